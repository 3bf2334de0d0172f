/*
 * Tests KeyPoll, which follows key events on a stage and answers whether a key code is held. The
 * fixture sends keys through the input of InputTest, and the tests ask the poller from inside its
 * own events, around activation changes, and after it is released or disposed.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "model/input/ActivationEvents.h"
#include "model/utils/KeyPoll.h"
#include "platform/input/InputEvents.h"
#include "platform/input/InputFixture.h"
#include "platform/input/KeyboardEvent.h"

namespace tovik::testing {
namespace {

using Lines = std::vector<std::string>;

class KeyPollTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        // The base SetUp must come first, because the poller is built on the stage used here.
        keys = make<KeyPoll>(*stage);
    }
    void down(int code) { input->key(true, code, 0, {}); }
    void up(int code) { input->key(false, code, 0, {}); }

    std::shared_ptr<KeyPoll> keys;
};

TEST_F(KeyPollTest, ListenersHearTheKeysAfterTheStateChanged) {
    keys->addEventListener(input_events::KEY_DOWN, journal.get(), [&](Event& e) {
        const auto& key = static_cast<KeyboardEvent&>(e);
        // The state is queried inside the listener, so "held=true" on a press proves that the
        // poller updates itself before it passes the event on.
        journal->lines.push_back(fmt::format("down {} held={} from={}", key.keyCode(), keys->isDown(key.keyCode()),
                                             e.target() == keys.get() ? "poll" : "elsewhere"));
    });
    keys->addEventListener(input_events::KEY_UP, journal.get(), [&](Event& e) {
        const auto& key = static_cast<KeyboardEvent&>(e);
        journal->lines.push_back(fmt::format("up {} held={}", key.keyCode(), keys->isDown(key.keyCode())));
    });
    // Keys reach the stage also through a focused object below it.
    auto field = addBox(*stage, {0, 0, 10, 10}, "field");
    input->setFocus(field.get());
    // The chord presses 17 and then 65 and releases them in reverse, which gives the four expected
    // lines.
    input->pressChord(*parseKeyChord("ctrl+a"));
    EXPECT_EQ(journal->lines, (Lines{"down 17 held=true from=poll", "down 65 held=true from=poll", "up 65 held=false",
                                     "up 17 held=false"}));
}

TEST_F(KeyPollTest, KeysHeldWhileAwayReadAsUp) {
    // Codes 0 and 255 are the two ends of the tracked range; a code outside it is ignored and
    // reads as not down.
    for (int code : {0, 17, 65, 255}) {
        down(code);
        EXPECT_TRUE(keys->isDown(code)) << code;
        EXPECT_FALSE(keys->isUp(code)) << code;
    }
    down(256); // beyond the tracked codes
    down(-1);
    EXPECT_FALSE(keys->isDown(256));
    EXPECT_FALSE(keys->isDown(-1));
    EXPECT_FALSE(keys->isDown(16)) << "a neighbour of a held key";

    // The releases happen in the background and never come.
    stage->dispatchEventWith(activation_events::DEACTIVATE);
    stage->dispatchEventWith(activation_events::ACTIVATE);
    for (int code : {0, 17, 65, 255}) {
        EXPECT_TRUE(keys->isUp(code)) << code;
    }
    down(65);
    // No deactivation comes before this one, so the clearing cannot depend on having seen both
    // events.
    stage->dispatchEventWith(activation_events::ACTIVATE);
    EXPECT_TRUE(keys->isUp(65)) << "activation alone clears as well";
}

TEST_F(KeyPollTest, ThePollerIsNotKeptAliveByItsObject) {
    // The fixture holds the only strong reference, so the poller's subscription to the stage must
    // not own it. The keys sent afterwards must not reach the destroyed object.
    std::weak_ptr<KeyPoll> weak = keys;
    keys.reset();
    EXPECT_TRUE(weak.expired());
    down(65);
    up(65);

    auto again = make<KeyPoll>(*stage);
    // Here the object stays alive, so only dispose can have ended its subscription.
    again->dispose();
    down(66);
    EXPECT_TRUE(again->isUp(66)) << "a disposed poller follows nothing";
}

} // namespace
} // namespace tovik::testing
