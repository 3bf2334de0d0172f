/*
 * Feeds markup text to a BankProductData and checks what its getters give afterwards. One page
 * shared by the tests mixes meta tags in the head and the body with repeated and malformed
 * properties, so a single read covers prices paired with currencies, lists and number parsing. The
 * second test reads twice into the same object, because a later read builds on the earlier state.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "model/store/BankProductData.h"

namespace tovik {
namespace {

constexpr const char* serverPage = R"(<html prefix="og: x"><head>
  <meta property="og:url" content="https://example.test/bank/diamonds_52.html"/>
  <meta property="product:price:amount" content="1.99"/>
  <meta property="product:price:currency" content="USD"/>
  <meta property="product:price:amount" content="0"/>
  <meta property="product:price:currency" content="EUR"/>
  <meta property="custom:order" content="02"/><meta property="custom:order" content="99"/>
  <meta property="custom:type" content="cash,coin"/>
  <meta property="custom:quantity" content="52,x7"/>
  <meta property="custom:free" content="12 free"/>
  <meta property="custom:discount" content="0.25"/>
  <meta property="custom:starter" content="false"/>
  <body><div><og:meta property="mobile:currency" content="US"/><meta property="mobile:currency" content="D"/></div></body>
</head></html>)";

TEST(BankProductData, ReadsAServerPage) {
    BankProductData pack;
    ASSERT_TRUE(pack.readExternal(serverPage));
    EXPECT_EQ(pack.order(), "02");
    ASSERT_TRUE(pack.types());
    EXPECT_EQ(*pack.types(), (std::vector<std::string>{"cash", "coin"}));
    ASSERT_EQ(pack.internalValues()->size(), 2u);
    EXPECT_EQ((*pack.internalValues())[0], 52);
    // An entry that is no number stays in the list as NaN, so "52,x7" still gives two values and
    // the positions hold.
    EXPECT_TRUE(std::isnan((*pack.internalValues())[1]));
    EXPECT_EQ(pack.free(), 12);
    EXPECT_DOUBLE_EQ(pack.discount(), 0.25);
    EXPECT_TRUE(pack.isStarter()); // presence counts, not content
    EXPECT_EQ(pack.currencyID(), "USD");
    EXPECT_DOUBLE_EQ(pack.getPriceByCurrency("USD", 5), 1.99);
    EXPECT_DOUBLE_EQ(pack.getPriceByCurrency("EUR", 0.5), 0);
    // The page has no RUB price, so the USD amount is divided by the second argument: 1.99 / 0.5 =
    // 3.98. EUR is listed at 0, which counts as a price, so no conversion replaces it.
    EXPECT_DOUBLE_EQ(pack.getPriceByCurrency("RUB", 0.5), 3.98);
}

TEST(BankProductData, SecondReadMerges) {
    BankProductData pack;
    pack.readExternal(serverPage);
    pack.readExternal(
        R"(<p><meta property="og:url" content="sku"/><meta property="product:price:amount" content="2,49 €"/>
        <meta property="mobile:intPrice" content="2.49"/><meta property="mobile:localizedPrice" content="2,49 €"/></p>)");
    // The starter flag follows the latest page, while the order, equally absent from it, keeps its
    // old value.
    EXPECT_FALSE(pack.isStarter());
    EXPECT_EQ(pack.order(), "02");
    EXPECT_EQ(pack.url(), "sku");
    EXPECT_DOUBLE_EQ(pack.intPrice(), 2.49);
    EXPECT_DOUBLE_EQ(pack.getPriceByCurrency("USD", 1), 1.99); // amounts without a currency change nothing
    EXPECT_FALSE(pack.readExternal("not <xml"));
    EXPECT_EQ(pack.url(), "sku");
}

} // namespace
} // namespace tovik
