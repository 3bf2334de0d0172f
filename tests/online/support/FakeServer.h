/*
 * Replaces the game-server client with one that makes no requests. Each request method returns an
 * identifier at once, and a test later calls `answer` with that identifier to raise the completion
 * event that listeners match against. What was asked is kept in the public fields for the test to
 * read.
 */
#pragma once

#include <string>
#include <vector>

#include "shell/server/IServerController.h"
#include "shell/server/ServerControllerEvent.h"

namespace tovik::testing {

/// A game-server client that writes its calls down; the test raises its answers.
class FakeServer final : public IServerController {
public:
    void init() override {}
    [[nodiscard]] double serverTime() const override { return 0; }
    std::string loadPlayerInfo() override { return "load"; }
    std::string savePlayerInfo(const Value& state, const std::string& locale) override {
        (void)state, (void)locale;
        return "save";
    }
    // Keeps the ids of the latest call only. The identifier is the same for every call, so a test
    // answers with "friends_1".
    std::optional<std::string> loadFriendsInfo(const std::vector<std::string>& ids) override {
        friendsAsked = ids;
        return "friends_1";
    }
    // Returns the shared event name and not an identifier of its own, so every listener for gift
    // checks matches the same answer.
    std::string checkGifts() override {
        calls.push_back("checkGifts");
        return EVENT_SERVER_CHECK_GIFTS;
    }
    std::string takeGiftsById(const std::vector<std::string>& ids) override {
        // Joins the ids with commas, so "1" and "2" are noted as "take 1,2"; an empty list leaves
        // "take " with its trailing space.
        std::string text;
        for (const auto& id : ids) {
            text += (text.empty() ? "" : ",") + id;
        }
        calls.push_back("take " + text);
        return EVENT_SERVER_TAKE_GIFTS_BY_ID;
    }
    std::string getGiftsFriends() override {
        calls.push_back("giftsFriends");
        return EVENT_SERVER_GET_GIFTS_FRIENDS;
    }
    std::string sendGift(const std::string& giftId, const std::string& friendIds) override {
        calls.push_back("gift " + giftId + " " + friendIds);
        return "sendGift";
    }
    std::string sendRequest(const std::string& requestId, const std::string& friendIds) override {
        calls.push_back("request " + requestId + " " + friendIds);
        return "sendRequest";
    }
    // Keeps the state and the success callback for the test to inspect and run. The failure
    // callback is dropped, so only success can be played from here, and a second call replaces
    // both kept values.
    std::string facebookSync(const Value& state, const Object* owner, SyncDone done, SyncFailed failed) override {
        (void)owner, (void)failed;
        posted = state;
        syncDone = std::move(done);
        return "sync_1";
    }
    [[nodiscard]] bool hasWiFi() const override { return true; }
    std::string checkServerPayment(const std::string& id) override { return id; }
    std::string checkMail() override { return "mailbox"; }
    std::string takeGifts() override { return "takeGifts"; }
    std::string discardGifts() override { return ""; }
    std::string checkOffers() override { return "checkOffers"; }
    void askRewardForUnlock(const std::string& type, const std::string& value) override { (void)type, (void)value; }

    // For a success, pass `ident` with the data; for a failure, pass no `ident` and name the
    // request in `failedIdent`. Both travel as `REQUEST_COMPLETE`, so listeners must tell them
    // apart by these two identifiers. The event lives on the stack and is valid only during the
    // dispatch.
    void answer(std::optional<std::string> ident, Value data, std::optional<std::string> failedIdent = {}) {
        ServerControllerEvent event(ServerControllerEvent::REQUEST_COMPLETE, std::move(ident), false, std::move(data),
                                    std::move(failedIdent));
        dispatchEvent(event);
    }

    std::vector<std::string> calls;
    std::vector<std::string> friendsAsked;
    Value posted;
    SyncDone syncDone;
};

} // namespace tovik::testing
