/*
 * Checks the collection and comic catalogues of worlds read from JSON: empty without their
 * sections, and otherwise searchable by position or ident.
 */
#include <gtest/gtest.h>

#include "model/catalogues/PrototypeCatalogue.h"
#include "model/support/ModelWorld.h"

namespace tovik {
namespace {

using testing::ModelWorld;
using testing::parse;

TEST(Catalogues, EmptyWithoutTheirSections) {
    ModelWorld game(1);
    EXPECT_EQ(game.world->collectionPrototypes().length(), 0);
    EXPECT_EQ(game.world->comixPrototypes().length(), 0);
    // A position outside the list gives null, even 0 when the list is empty.
    EXPECT_EQ(game.world->collectionPrototypes().getProtoByIndex(0), nullptr);
}

TEST(Catalogues, LookupsByPositionAndIdentGiveCopiesOfTheLists) {
    ModelWorld game(1, parse(R"({
        "collection_prototypes": [{"ident": "fruit", "exchangeIdent": "12", "exchangeNum": "2",
                                   "itemIdents": ["apple", 7]}, {"ident": "fruit"}, {"exchangeNum": 1}],
        "comix_prototypes": [{"ident": "intro", "urls": ["a.png", "b.png"], "lockLevelIdent": 3}, {"ident": "end"}]})"));
    auto& collections = game.world->collectionPrototypes();
    // The repeated ident and the entry without one each keep a place in the list.
    ASSERT_EQ(collections.length(), 3);
    EXPECT_EQ(collections.getProtoByIndex(-1), nullptr);
    EXPECT_EQ(collections.getProtoByIndex(3), nullptr);
    const CollectionPrototypeData& fruit = *collections.getProtoByIndex(0);
    EXPECT_EQ(fruit.exchangeIdent(), "12");
    EXPECT_EQ(fruit.exchangeNum(), 2);
    auto items = fruit.itemIdens();
    // The number 7 in the JSON list arrives as the text "7".
    EXPECT_EQ(items, (std::vector<std::string>{"apple", "7"}));
    // Clearing the returned list must leave the prototype's own two items in place.
    items.clear();
    EXPECT_EQ(fruit.itemIdens().size(), 2u);
    // For a repeated ident the later entry answers, while the first can still be reached by its
    // position.
    EXPECT_EQ(collections.getProtoByIdent("fruit"), collections.getProtoByIndex(1));
    EXPECT_TRUE(collections.getProtoByIndex(1)->itemIdens().empty());

    auto& comics = game.world->comixPrototypes();
    EXPECT_EQ(comics.length(), 2);
    // The lock level was given as the number 3 and is kept as text.
    EXPECT_EQ(comics.getProtoByIdent("intro")->lockLevelIdent(), "3");
    EXPECT_EQ(comics.getProtoByIdent("intro")->urls(), (std::vector<std::string>{"a.png", "b.png"}));
    EXPECT_TRUE(comics.getProtoByIdent("end")->urls().empty());
}

} // namespace
} // namespace tovik
