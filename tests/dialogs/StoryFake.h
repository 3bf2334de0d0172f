/*
 * Records the social requests a dialog makes, so that a test can inspect them and answer them when
 * it chooses. The four story calls that are kept, for a level, a booster, an obstacle and a
 * location, end in one list in the order they came. Each entry holds the caller's callback
 * uncalled, so the code under test stays waiting until the test runs it. The remaining calls do
 * nothing or give a neutral value, and the callbacks passed to them are dropped.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "shell/server/IEnvironmentMediator.h"

namespace tovik::testing {

/// A gateway that keeps the stories it is asked to post and the stream posts it is told of.
class StoryFake final : public IEnvironmentMediator {
public:
    // One list serves several kinds of story, so kind tells them apart. The post methods fill this
    // by position, so a change in the order of the fields must be made in their braces too.
    struct Post {
        std::string kind, title, image, description;
        bool explicitShare;
        // Moved in from the caller and never run here. A test calls it to play the reply, and can
        // check the dialog's state before and after.
        SocialCallback answer;
    };
    std::vector<Post> posts;
    std::vector<std::pair<std::string, Value>> streamPosts;
    /// The languages of the like prompts asked for.
    std::vector<std::string> likePrompts;

    // Both values are copied, so the entry still holds what was sent if the caller later changes
    // its parameters.
    void trackStreamPost(const std::string& tag, const Value& params) override {
        streamPosts.emplace_back(tag, params);
    }
    void trackEvent(const std::string&, double, double, Text, Text, Text) override {}
    std::string getUniqueTag(const std::string&) override { return {}; }
    void trackInviteSent(const std::string&, Text, Text, Text, Text) override {}
    void trackUserInformation(const Value&) override {}
    void trackAPA(const Value&) override {}
    void trackError(const std::string&) override {}
    void initBaseTracking(const Value&, std::function<void(const std::string&)>) override {}
    void changeApiKey(const std::string&) override {}
    int getElapsedTime() override { return 0; }
    void getFriends(SocialCallback) override {}
    void getUserInfo(const std::string&, SocialCallback) override {}
    // Only the locale is kept. The callback is dropped, so code that waits for the answer to a
    // like prompt will not get one from this fake.
    void showLikeWindow(const std::string& locale, SocialCallback) override { likePrompts.push_back(locale); }
    void showInviteBox(const std::string&, const std::string&, Text, const Value&, const Value&,
                       SocialCallback) override {}
    void wallPost(const std::string&, const std::string&, const std::string&, const std::string&, const std::string&,
                  Text, SocialCallback) override {}
    void postCompleteLevel(const std::string& levelIdent, const std::string& title, const std::string& image,
                           const std::string& description, bool explicitShare, SocialCallback answer) override {
        // The level's identifier is joined to the kind: "12" is kept as "level 12", so one
        // comparison checks both the sort of story and its level.
        posts.push_back({"level " + levelIdent, title, image, description, explicitShare, std::move(answer)});
    }
    // This and the other empty post methods leave no trace in posts, so an empty list does not
    // prove that no such story was asked for.
    void postChangeAccessory(const std::string&, const std::string&, const std::string&, bool,
                             SocialCallback) override {}
    void postBeatFriend(const Value&, bool, SocialCallback) override {}
    void postNewBooster(const std::string& title, const std::string& image, const std::string& description,
                        bool explicitShare, SocialCallback answer) override {
        posts.push_back({"booster", title, image, description, explicitShare, std::move(answer)});
    }
    void postNewObstacle(const std::string& title, const std::string& image, const std::string& description,
                         bool explicitShare, SocialCallback answer) override {
        posts.push_back({"obstacle", title, image, description, explicitShare, std::move(answer)});
    }
    void postNewLocation(const std::string& title, const std::string& image, const std::string& description,
                         bool explicitShare, SocialCallback answer) override {
        posts.push_back({"location", title, image, description, explicitShare, std::move(answer)});
    }
    void postNewAbility(const std::string&, const std::string&, const std::string&, bool, SocialCallback) override {}
    void postFindCollectible(const std::string&, const std::string&, const std::string&, bool,
                             SocialCallback) override {}
    void saveScore(int, SocialCallback) override {}
    void showPaymentBox(const std::string&, double, double, const std::string&, SocialCallback) override {}
    void setStatus(const std::string&, SocialCallback) override {}
    void showRedeemBox(SocialCallback) override {}
};

} // namespace tovik::testing
