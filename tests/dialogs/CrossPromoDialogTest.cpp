/*
 * Tests the cross-promotion dialog from request to click, with files in a temporary folder
 * standing for server replies and recorders for the link opener and the tracker. A test writes or
 * removes the reply, opens the dialog for the slot, runs frames until the answer is handled, then
 * taps the banner or checks that the dialog closed by itself. The last test needs none of this and
 * checks the rules for links on their own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "DialogFixture.h"
#include "dialogs/CrossPromoDialog.h"
#include "dialogs/MapDialogs.h"
#include "model/promo/UserCrossPromoData.h"
#include "model/settings/ApplicationProperties.h"
#include "model/support/ModelWorld.h"
#include "platform/device/links/LinkOpener.h"
#include "platform/io/HttpClient.h"
#include "platform/io/TempFolder.h"
#include "shell/dialog/DialogBindings.h"
#include "shell/dialog/DialogServices.h"
#include "ui/extension/AvatarLoader.h"
#include "ui/view/LayoutController.h"

namespace tovik::testing {
namespace {

namespace fs = std::filesystem;

/// The banner's server is the application directory: the slot's address, with no server, names a file there.
class CrossPromo : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        addGameContent();
        registerMapDialogs();
        model.addPlayer();
        // The server address is global state, so it is kept here and put back in TearDown() for
        // the tests that follow.
        previousServer_ = ApplicationProperties::BASE_SERVER_URL;
        ApplicationProperties::BASE_SERVER_URL = "";
        CrossPromoDialog::setHttpClient(&http);
        CrossPromoDialog::setLinkOpener(&links);
        AvatarLoader::setHttpClient(&http);
        DialogServices::setTracker([this](const DialogAnalytics& event) { tracked.push_back(event); });
        slot = make<UserCrossPromoData>();
        slot->readExternal(Value::object({{"item_id", "android_level_end"}}));
    }
    // The dialog classes hold plain pointers to this fixture's members. They are cleared after the
    // dialogs are dismissed and before the members are destroyed; otherwise a later test would use
    // a dead client.
    void TearDown() override {
        DialogManager::dismissAll();
        CrossPromoDialog::setHttpClient(nullptr);
        CrossPromoDialog::setLinkOpener(nullptr);
        AvatarLoader::setHttpClient(nullptr);
        DialogServices::reset();
        ApplicationProperties::BASE_SERVER_URL = previousServer_;
        DialogTest::TearDown();
    }
    /// The reply the slot's address gives; none leaves it missing.
    void reply(const std::optional<std::string>& body) {
        // The leading slash has to go: joining a folder with an absolute path would drop the
        // folder altogether.
        const fs::path file = folder.path() / fs::path(slot->url()).relative_path();
        // Removed first, so that an empty body leaves no reply from the round before. Removing a
        // file that is not there is no error.
        fs::remove(file);
        if (body) {
            fs::create_directories(file.parent_path());
            // The stream is a temporary, so the file is flushed and closed by the end of this
            // statement, before the dialog can ask for it.
            std::ofstream(file) << *body;
        }
    }
    std::shared_ptr<CrossPromoDialog> open() {
        return std::dynamic_pointer_cast<CrossPromoDialog>(
            DialogManager::open(DialogBindings::CROSSPROMO_DIALOG, false, DialogParams{slot}));
    }
    /// Runs frames until the request has been answered.
    void settle() {
        for (int i = 0; i < 100; ++i) {
            http.wait(std::chrono::milliseconds(2));
            http.poll();
            step();
        }
    }

    TempFolder folder;
    // Must be declared after folder, whose path it takes; members are built in the order of
    // declaration and destroyed in reverse.
    HttpClient http{folder.path()};
    RecordingLinkOpener links;
    ModelWorld model;
    Ref<UserCrossPromoData> slot;
    std::vector<DialogAnalytics> tracked;

private:
    std::string previousServer_;
};

// The left half stands for Android and the right for iOS. A half uses its own link when the banner
// has one and adds its platform to the click, as in "Zoo" + "android" + "_link_click". With no
// such link, or an empty one, it falls back to the common link and the plain name.
TEST_F(CrossPromo, EachHalfOpensItsOwnStoreLinkOrTheCommonOneAndNamesItsPlatformInTheClick) {
    struct Case {
        const char* banner;
        bool left;
        const char* link;
        const char* click;
    };
    const Case cases[] = {
        {R"({"project": "Zoo", "link": "https://play.invalid/common"})", true, "https://play.invalid/common",
         "Zoo_link_click"},
        {R"({"project": "Zoo", "link": "https://play.invalid/common"})", false, "https://play.invalid/common",
         "Zoo_link_click"},
        {R"({"project": "Zoo", "link": "https://c.invalid", "androidLink": "market://details?id=zoo",
             "iosLink": "itms-apps://apps.invalid/zoo"})",
         true, "market://details?id=zoo", "Zooandroid_link_click"},
        {R"({"project": "Zoo", "link": "https://c.invalid", "androidLink": "market://details?id=zoo",
             "iosLink": "itms-apps://apps.invalid/zoo"})",
         false, "itms-apps://apps.invalid/zoo", "Zooios_link_click"},
        {R"({"project": "Zoo", "link": "https://c.invalid", "androidLink": ""})", true, "https://c.invalid",
         "Zoo_link_click"},
    };
    // The recorder starts as a device without a store and would refuse openInStore().
    links.setHasStore(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.banner) + (c.left ? " left" : " right"));
        // Clearing the list makes entry 0 the impression and entry 1 the click in every round.
        tracked.clear();
        reply(std::string(c.banner));
        auto dialog = open();
        settle();
        ASSERT_TRUE(dialog->showing());
        ASSERT_EQ(tracked.size(), 1u) << "the impression";
        EXPECT_EQ(tracked[0].name, "Zoo");
        EXPECT_EQ(tracked[0].st1 + "/" + tracked[0].st2 + "/" + tracked[0].st3,
                  "Monitoring/Crosspromo/android_level_end");
        // A touch that ends on one half of the picture.
        UIComponent* banner = dialog->layout().child(CrossPromoDialog::PLACEHOLDER);
        const Rect area = banner->bounds(stage.get());
        // Taps at a quarter or three quarters of the width, the middle of either half and well
        // away from the dividing line. The bounds are taken relative to the stage, where the touch
        // is made.
        tap(area.x + area.width * (c.left ? 0.25F : 0.75F), area.y + area.height / 2);
        EXPECT_EQ(links.last(), c.link);
        EXPECT_EQ(links.lastWay(), "store");
        ASSERT_EQ(tracked.size(), 2u);
        EXPECT_EQ(tracked[1].name, c.click);
        EXPECT_TRUE(dialog->closed());
    }
}

TEST_F(CrossPromo, NoBannerAFailedOrUnreadableReplyClosesQuietlyAndATapBeforeTheBannerDoesNothing) {
    // Four ways to have no banner: no file at all, JSON cut off in the middle, an error flag
    // beside a usable link, and valid JSON that is not an object.
    for (const std::optional<std::string>& body :
         {std::optional<std::string>{}, std::optional<std::string>{"{\"banner\": "},
          std::optional<std::string>{"{\"error\": true, \"link\": \"https://c.invalid\"}"},
          std::optional<std::string>{"[1, 2]"}}) {
        SCOPED_TRACE(body.value_or("no reply"));
        reply(body);
        auto dialog = open();
        step();
        // Only one frame has passed, so no banner is there yet. The tap must neither open a link
        // nor close the dialog.
        dialog->tap(true);
        EXPECT_TRUE(dialog->isActive()) << "nothing to tap yet";
        settle();
        EXPECT_TRUE(dialog->closed());
    }
    EXPECT_TRUE(tracked.empty());
    EXPECT_EQ(links.last(), "");
    // Closed while it asks, it asks no more and reports nothing.
    reply(std::string(R"({"project": "Zoo", "link": "https://c.invalid"})"));
    auto dialog = open();
    step();
    dialog->close();
    settle();
    EXPECT_TRUE(tracked.empty());
}

TEST(LinkOpener, OnlyWebAndStoreLinksWithoutBlanksOrQuotesMayBeOpened) {
    for (const char* good : {"https://play.invalid/x?id=1&b=2", "http://a.invalid", "market://details?id=zoo",
                             "itms-apps://apps.invalid/app/id1"}) {
        EXPECT_TRUE(LinkOpener::isOpenable(good)) << good;
    }
    // Besides foreign schemes the list holds near misses: one slash instead of two, no scheme, a
    // dash in front of it, and a scheme with nothing after it.
    for (const char* bad : {"", "file:///etc/passwd", "javascript:alert(1)", "https://a.invalid/x y",
                            "https://a.invalid/$(reboot)'", "https://a.invalid/\";rm", "ftp://a.invalid",
                            "https:/a.invalid", "a.invalid", "-https://a.invalid", "https://"}) {
        EXPECT_FALSE(LinkOpener::isOpenable(bad)) << bad;
    }
    // Without setHasStore() the recorder has no store, so even a valid store link is refused
    // there. The refused attempts leave "browser" as the last way recorded.
    RecordingLinkOpener recorder;
    EXPECT_FALSE(recorder.openInStore("market://details?id=zoo")) << "no store on this device";
    EXPECT_FALSE(recorder.openInBrowser("market://details?id=zoo")) << "a browser opens web links only";
    EXPECT_TRUE(recorder.openInBrowser("https://a.invalid"));
    EXPECT_EQ(recorder.lastWay(), "browser");
}

} // namespace
} // namespace tovik::testing
