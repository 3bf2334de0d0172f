#include <gtest/gtest.h>

#include "platform/controls/ControlsFixture.h"
#include "platform/core/Json.h"
#include "platform/device/Settings.h"
#include "platform/device/social/StandInSheetQueue.h"
#include "platform/device/social/StandInSocialNetwork.h"
#include "platform/display/Sprite.h"
#include "platform/io/BackgroundWriter.h"
#include "platform/io/HttpClient.h"
#include "platform/io/LocalStores.h"
#include "platform/io/TempFolder.h"
#include "platform/motion/TimerService.h"

namespace tovik::testing {
namespace {

// An Object, so that it can be the owner named when listeners are added.
struct Heard : Object {
    std::vector<std::string> events;
};

class StandInTest : public ControlsTest {
protected:
    // The base goes first because the stage is used here, and the layer must exist before the
    // sheet queue that draws on it.
    void SetUp() override {
        ControlsTest::SetUp();
        layer = make<Sprite>();
        stage->addChild(layer);
        sheet = make<StandInSheetQueue>(layer, 400, 400);
        network->setSheets(sheet);
        for (const char* type :
             {SocialEvent::DIALOG_FINISHED, SocialEvent::DIALOG_CANCELLED, SocialEvent::LOGGED_IN,
              SocialEvent::LOGIN_CANCELLED, SocialEvent::GRAPH_RESPONSE, SocialEvent::GRAPH_FAILED}) {
            network->addEventListener(type, heard.get(), [this](Event& event) {
                const auto& social = dynamic_cast<const SocialEvent&>(event);
                // Type, request id, text, then the reply as JSON if there is one. With neither
                // text nor reply the line still ends in a space, which the expected login line
                // includes.
                heard->events.push_back(social.type() + " " + std::to_string(social.requestId()) + " " + social.text() +
                                        (social.reply().isUndefined() ? "" : json::stringify(social.reply())));
            });
        }
    }
    // Sheets and network are disposed of while the base's stage is still set up.
    void TearDown() override {
        sheet->dispose();
        network->dispose();
        ControlsTest::TearDown();
    }
    /// Presses one of the sheet's buttons, as its trigger does.
    void press(const char* name) {
        DisplayObject* button = sheetShown() != nullptr ? sheetShown()->childByName(name) : nullptr;
        ASSERT_NE(button, nullptr) << name;
        button->dispatchEventWith(control_events::TRIGGERED);
    }
    // Null when the layer is empty or its first child is not a container.
    [[nodiscard]] DisplayObjectContainer* sheetShown() const {
        return layer->numChildren() == 0 ? nullptr : dynamic_cast<DisplayObjectContainer*>(layer->childAt(0));
    }

    // The client and the timers are declared before the network because its initialiser uses both,
    // and members are initialised in the order of declaration.
    HttpClient http{"."};
    Ref<TimerService> timers = make<TimerService>(clock);
    Ref<StandInSocialNetwork> network =
        make<StandInSocialNetwork>(http, "http://127.0.0.1:1/graph/", "t", timers.get());
    Ref<Sprite> layer;
    Ref<StandInSheetQueue> sheet;
    Ref<Heard> heard = make<Heard>();
};

TEST_F(StandInTest, EachLoginAndRequestShowsASheetInTurnAndAnswersAsItsButtonSays) {
    EXPECT_FALSE(network->isLoggedIn());
    const auto login = network->login("public_profile");
    // The ids in "201,202" come back as the reply's array {"to":["201","202"]}.
    const auto dialog = network->requestDialog({"Have a life", "Gift", "201,202", "send", "og"});
    const auto story = network->graphRequest("/me/tz:beat", SocialNetwork::Method::Post, Value::object(), "publish");
    EXPECT_TRUE(heard->events.empty()) << "nothing answers inside the call";
    ASSERT_NE(sheetShown(), nullptr);
    EXPECT_EQ(layer->numChildren(), 1) << "one sheet at a time";

    // Sheets come in the order of asking: this accepts the login, the next press accepts the
    // dialog, and the third cancels the story.
    press(StandInSheets::ACCEPT);
    EXPECT_TRUE(network->isLoggedIn());
    EXPECT_EQ(network->accessToken(), "t");
    press(StandInSheets::ACCEPT);
    press(StandInSheets::CANCEL);
    EXPECT_EQ(sheetShown(), nullptr);
    ASSERT_EQ(heard->events.size(), 3u);
    EXPECT_EQ(heard->events[0], std::string(SocialEvent::LOGGED_IN) + " " + std::to_string(login) + " ");
    EXPECT_EQ(heard->events[1],
              std::string(SocialEvent::DIALOG_FINISHED) + " " + std::to_string(dialog) + " {\"to\":[\"201\",\"202\"]}");
    // Looking backwards from position 0 finds a match at the start alone, so this compares type
    // and id and leaves the rest of the line open.
    EXPECT_EQ(heard->events[2].rfind(std::string(SocialEvent::GRAPH_FAILED) + " " + std::to_string(story), 0), 0u);
}

TEST_F(StandInTest, AQuestionAskedFromAnAnswerTakesTheOneSheetAndNoneIsLeftBehind) {
    // As when the answer to one request dialog starts the next one that was waiting.
    std::vector<std::string> answers;
    sheet->ask("first", [&](bool accepted) {
        answers.push_back(std::string("first ") + (accepted ? "yes" : "no"));
        // Asked while the first answer is still being given, so the queue must already be able to
        // show a new sheet at that point.
        sheet->ask("second", [&](bool second) { answers.push_back(std::string("second ") + (second ? "yes" : "no")); });
    });
    press(StandInSheets::ACCEPT);
    EXPECT_EQ(layer->numChildren(), 1) << "one sheet, for the second question";
    press(StandInSheets::CANCEL);
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_EQ(answers, (std::vector<std::string>{"first yes", "second no"}));
}

TEST_F(StandInTest, WithoutSheetsOnScreenALoginEndsCancelled) {
    auto bare = make<StandInSocialNetwork>(http, "http://127.0.0.1:1/graph", "t", timers.get());
    std::vector<std::string> types;
    bare->addEventListener(SocialEvent::LOGIN_CANCELLED, heard.get(),
                           [&](Event& event) { types.push_back(event.type()); });
    // No sheets have been set at all here; the second login below has a queue, but its weak
    // pointer to the layer is empty.
    bare->login("public_profile");
    // Sheets whose layer has gone cancel as well.
    auto orphan = make<StandInSheetQueue>(std::weak_ptr<DisplayObjectContainer>(), 400, 400, timers.get());
    bare->setSheets(orphan);
    bare->login("public_profile");
    // Neither login answers inside its call; both cancellations arrive with the poll.
    EXPECT_TRUE(types.empty());
    timers->poll();
    EXPECT_EQ(types, (std::vector<std::string>{SocialEvent::LOGIN_CANCELLED, SocialEvent::LOGIN_CANCELLED}));
    orphan->dispose();
    bare->dispose();
}

TEST_F(StandInTest, ALoginGivenOnceIsKeptForTheNextRunAndACancelledOneIsNot) {
    TempFolder folder;
    BackgroundWriter writer;
    LocalStores stores(folder.path(), writer);
    network->keepLoginIn(stores.open(StandInSocialNetwork::LOGIN_STORE));
    EXPECT_FALSE(network->isLoggedIn());
    network->login("public_profile");
    press(StandInSheets::ACCEPT);
    // The store is written in the background, so it must reach the folder before other stores open
    // it.
    ASSERT_TRUE(writer.flush());

    LocalStores later(folder.path(), writer);
    auto again = make<StandInSocialNetwork>(http, "http://127.0.0.1:1/graph", "t", timers.get());
    again->setSheets(sheet);
    // Besides naming where to keep the login, this takes over the one already there.
    again->keepLoginIn(later.open(StandInSocialNetwork::LOGIN_STORE));
    EXPECT_TRUE(again->isLoggedIn()) << "the next run starts logged in, with no sheet";
    EXPECT_EQ(again->accessToken(), "t");
    EXPECT_EQ(sheetShown(), nullptr);

    // Logging in anew and cancelling forgets the login.
    again->login("public_profile");
    // Cancelling removes the login from this object and from the store, as the third opening
    // shows.
    press(StandInSheets::CANCEL);
    EXPECT_FALSE(again->isLoggedIn());
    ASSERT_TRUE(writer.flush());
    LocalStores third(folder.path(), writer);
    auto after = make<StandInSocialNetwork>(http, "http://127.0.0.1:1/graph", "t", timers.get());
    after->keepLoginIn(third.open(StandInSocialNetwork::LOGIN_STORE));
    EXPECT_FALSE(after->isLoggedIn());
    again->dispose();
    after->dispose();
}

TEST_F(StandInTest, TheSettingsTurnTheStandInOn) {
    EXPECT_FALSE(StandInSocialNetwork::forSettings(Settings(), http)->isSupported());
    // A server address alone is not enough; it takes social_url.
    EXPECT_FALSE(StandInSocialNetwork::forSettings(Settings::parse("server_url=http://x\n"), http)->isSupported());
    const auto on = StandInSocialNetwork::forSettings(Settings::parse("social_url=http://127.0.0.1:9/graph/\n"), http);
    EXPECT_TRUE(on->isSupported());
    // The slash at the end of the setting is dropped.
    EXPECT_EQ(on->publicGraphAddress(), "http://127.0.0.1:9/graph");
}

} // namespace
} // namespace tovik::testing
