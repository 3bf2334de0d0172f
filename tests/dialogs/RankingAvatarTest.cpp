/*
 * Checks that a friend's picture replaces the placeholder on a ranking card, whether the download
 * finishes before or after the card is put on the stage. The fixture writes a small PNG into a
 * temporary folder and lets an HttpClient serve it from there, so the real loading path runs
 * without a network. Time passes only through settle and step, which lets each round fix the order
 * of the two events.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "DialogFixture.h"
#include "dialogs/TopFriendsItem.h"
#include "dialogs/TrimmedImageLoader.h"
#include "model/settings/ApplicationProperties.h"
#include "model/support/ModelWorld.h"
#include "platform/io/HttpClient.h"
#include "platform/io/TempFolder.h"
#include "platform/render/PictureFile.h"
#include "ui/extension/AvatarLoader.h"
#include "ui/view/LayoutController.h"
#include "ui/view/UIComponent.h"

namespace tovik::testing {
namespace {

/// A card of the friends' ranking, whose friend's picture is served from a folder of its own.
class RankingAvatar : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        asPhoneBuild();
        addGameContent();
        std::filesystem::create_directories(folder.path() / "friends");
        // A 40 by 40 picture with four bytes for each pixel, 6400 in all.
        writePng(PixelImage{40, 40, std::vector<std::uint8_t>(40 * 40 * 4, 200)},
                 (folder.path() / "friends/ann.png").string());
        AvatarLoader::setHttpClient(&http);
        model.addPlayer("me");
        ann = model.addUser(
            "a", Value::object({{"firstName", "Ann"}, {"icon", Value::object({{"url", "friends/ann.png"}})}}));
    }
    void TearDown() override {
        // The loader was given a pointer to a member of this fixture, so it is cleared before that
        // member is destroyed.
        AvatarLoader::setHttpClient(nullptr);
        DialogTest::TearDown();
    }
    /// Runs frames until the picture has been fetched and decoded.
    void settle() {
        for (int i = 0; i < 60; ++i) {
            http.wait(std::chrono::milliseconds(2));
            http.poll();
            step();
        }
    }
    /// The holder of the card's picture, or none while it has none.
    static const DisplayObject* pictureHolder(const TopFriendsItem& card) {
        for (const auto& child : card.layout()->view()->children()) {
            const auto* holder = dynamic_cast<const DisplayObjectContainer*>(child.get());
            // The holder is recognised by its first child being the loaded image, not by a name.
            if (holder != nullptr && holder->numChildren() > 0 &&
                dynamic_cast<const TrimmedImageLoader*>(holder->childAt(0)) != nullptr) {
                return holder;
            }
        }
        return nullptr;
    }

    ModelWorld model;
    Ref<UserData> ann;
    // Must stay above the client, whose initialiser takes this folder's path.
    TempFolder folder;
    HttpClient http{folder.path()};
};

TEST_F(RankingAvatar, APictureTakesTheStandInsPlaceWhetherItArrivesBeforeOrAfterTheCardIsShown) {
    // The stand-in's place in the card ("photoPlace" at L+32,T+14).
    for (const bool shownFirst : {true, false}) {
        auto card = make<TopFriendsItem>(1, ann.get());
        if (shownFirst) {
            layer->addChild(card);
            step(2);
        }
        settle();
        if (!shownFirst) {
            // The picture has been fetched by now, but the card has to keep it until its layout
            // exists.
            EXPECT_EQ(pictureHolder(*card), nullptr) << "a card not yet shown has no places for its parts";
            layer->addChild(card);
            step(2);
        }
        const DisplayObject* holder = pictureHolder(*card);
        ASSERT_NE(holder, nullptr) << shownFirst;
        EXPECT_EQ(holder->x(), 32) << shownFirst;
        EXPECT_EQ(holder->y(), 14) << shownFirst;
        // The placeholder is removed, not just covered.
        EXPECT_EQ(card->layout()->child("photoPlace"), nullptr) << shownFirst;
        // Each round starts with a new card, so the old one is taken off the stage first.
        card->removeFromParent(true);
    }
}

} // namespace
} // namespace tovik::testing
