#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Json.h"
#include "platform/io/Bytes.h"
#include "platform/io/Gzip.h"

namespace tovik::testing {
namespace {

// The shipped layouts, read as the game reads them, and held to the rules that keep every language's texts clear of
// the pictures around them.

/// The ribbon's band stops 20 units short of each end (its swallowtails), and a title keeps 20 more from the band's
/// rounded ends.
constexpr double kRibbonInset = 80;

Value shippedLayouts() {
    const std::string path = std::string(TOVIK_CONTENT_DIR) + "/data/gui.json.gz";
    std::ifstream file(path, std::ios::binary);
    const Bytes packed{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const auto text = gzip::decompress(packed);
    if (!text) {
        ADD_FAILURE() << "no built layouts at " << path;
        return {};
    }
    return json::parse(textOf(*text)).value_or(Value{});
}

/// The variant `ident` of the document `prototype`.
const Value* variant(const Value& layouts, const std::string& prototype, const std::string& ident) {
    for (const Value& document : layouts.items()) {
        if (document["PROTOTYPE"]["ident"].textOr("") != prototype) {
            continue;
        }
        for (const Value& item : document["OVERRIDERS"].items()) {
            if (item["ident"].textOr("") == ident) {
                return &item;
            }
        }
    }
    return nullptr;
}

struct Ribbon {
    std::string dialog;
    double ribbon;
    double title;
};

/// Every content list that holds a ribbon and a title on it, found anywhere in the documents.
void findRibbons(const Value& node, const std::string& owner, double defaultTitle, std::vector<Ribbon>& out) {
    if (node.isArray()) {
        std::optional<double> ribbon;
        std::optional<double> title;
        for (const Value& item : node.items()) {
            const std::string target = item["target_ident"].textOr("");
            if (target == "image9scale^headerBg") {
                ribbon = item["properties"]["size"]["width"].numberOr(0);
            } else if (target == "textfield^dialogTitle") {
                title = item["properties"]["size"]["width"].numberOr(defaultTitle);
            }
        }
        if (ribbon && title) {
            out.push_back({owner, *ribbon, *title});
        }
        for (const Value& item : node.items()) {
            findRibbons(item, owner, defaultTitle, out);
        }
    } else if (node.isObject()) {
        const std::string ident = node["ident"].textOr("");
        for (const auto& [key, value] : node.members()) {
            findRibbons(value, ident.empty() ? owner : ident, defaultTitle, out);
        }
    }
}

TEST(ShippedLayouts, EveryDialogTitleStaysInsideTheBandOfItsRibbon) {
    const Value layouts = shippedLayouts();
    const Value* title = variant(layouts, "textfield", "dialogTitle");
    ASSERT_NE(title, nullptr);
    // Only a title that shrinks to its width keeps a long translation inside it.
    EXPECT_EQ((*title)["properties"]["useAutosize"].textOr(""), "true");
    std::vector<Ribbon> ribbons;
    findRibbons(layouts, "", (*title)["properties"]["size"]["width"].numberOr(0), ribbons);
    ASSERT_GE(ribbons.size(), 20u);
    for (const Ribbon& r : ribbons) {
        EXPECT_LE(r.title, r.ribbon - kRibbonInset) << r.dialog;
    }
}

/// The left and right ends of an element of a row of that width, from its "L+x" or "R+x" alignment.
std::pair<double, double> across(const Value& item, double rowWidth) {
    const Value& properties = item["properties"];
    const double width = properties["size"]["width"].numberOr(0);
    const std::string align = properties["align"].textOr("");
    const double offset = std::stod(align.substr(1, align.find(',') - 1));
    return align[0] == 'R' ? std::pair{rowWidth - offset - width, rowWidth - offset}
                           : std::pair{offset, offset + width};
}

TEST(ShippedLayouts, TheTextsOfAMailRowEndBeforeThePictureOfItsGift) {
    const Value layouts = shippedLayouts();
    const Value* row = variant(layouts, "layout", "mailboxField");
    ASSERT_NE(row, nullptr);
    const double width = (*row)["properties"]["size"]["width"].numberOr(0);
    std::vector<std::pair<std::string, double>> textEnds;
    double picturesStart = width;
    for (const Value& item : (*row)["content"].items()) {
        const std::string ident = item["ident"].textOr("");
        if (ident == "tfSenderName" || ident == "tfInfo") {
            textEnds.emplace_back(ident, across(item, width).second);
        } else if (ident.starts_with("img") && ident != "imgBackground" && ident != "imgFrom") {
            picturesStart = std::min(picturesStart, across(item, width).first);
        }
    }
    ASSERT_EQ(textEnds.size(), 2u);
    ASSERT_LT(picturesStart, width);
    for (const auto& [ident, end] : textEnds) {
        EXPECT_LE(end, picturesStart) << ident;
    }
}

} // namespace
} // namespace tovik::testing
