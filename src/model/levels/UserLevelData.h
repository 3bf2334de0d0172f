#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "model/levels/LevelPrototypeData.h"
#include "model/tree/DataValueObjectContainer.h"

namespace tovik {

/// One user's progress on one level: best points, best stars and the failed attempts since the last pass. Every read,
/// pass and loss raises one "change" that does not bubble.
class UserLevelData final : public DataValueObjectContainer, public IUserDataAsset {
public:
    /// The stars of a level's best pass: 0 (not passed) to 3.
    static constexpr std::int32_t MAX_STARS = 3;

    explicit UserLevelData(std::shared_ptr<LevelPrototypeData> proto) : proto_(std::move(proto)) {}

    /// Keeps the better points and stars and clears the attempts.
    void writePass(std::int32_t points, std::int32_t stars);
    /// One more failed attempt.
    void writeLose();

    [[nodiscard]] LevelPrototypeData& proto() const { return *proto_; }
    [[nodiscard]] std::int32_t points() const { return points_; }
    [[nodiscard]] std::int32_t starsNum() const { return starsNum_; }
    [[nodiscard]] std::int32_t attempts() const { return attempts_; }
    /// Passes and losses written during this run.
    [[nodiscard]] std::int32_t inSessionPlayCount() const { return inSessionPlayCount_; }

    [[nodiscard]] bool isPassed() const { return starsNum_ > 0; }
    /// The owning user's record of the previous level, made on demand.
    [[nodiscard]] UserLevelData* prev() const;
    /// The owning user's record of the next visible level, made on demand.
    [[nodiscard]] UserLevelData* next() const;
    /// Not hidden, and the first level or one after a passed level.
    [[nodiscard]] bool isUnlocked() const;
    /// Passed, and no app friend passed with more points.
    [[nodiscard]] bool isCrowned() const;
    /// The app friends who passed the level, most points first.
    [[nodiscard]] std::vector<UserData*> getFriendsPassThisLevel() const;
    /// The app friends for whom the level is open and not passed, in the order of the app-friend list.
    [[nodiscard]] std::vector<UserData*> getFriendsStuckOnThisLevel() const;

    [[nodiscard]] UserData* user() const override { return user_; }
    void setUser(UserData* user) override { user_ = user; }
    [[nodiscard]] std::string className() const override { return "UserLevelData"; }

protected:
    /// Throws "Can't update level: idents are different" for another level's ident; values replace ours outright,
    /// each kept within its range (stars 0 to 3, points and attempts from 0).
    void deserialize(const Value& input) override;
    void serialize(Value& output) const override;

private:
    /// The owning user's records of this level for each app friend who has one.
    [[nodiscard]] std::vector<std::pair<UserData*, UserLevelData*>> friendRecords() const;

    std::shared_ptr<LevelPrototypeData> proto_;
    std::int32_t points_ = 0;
    std::int32_t starsNum_ = 0;
    std::int32_t attempts_ = 0;
    std::int32_t inSessionPlayCount_ = 0;
    UserData* user_ = nullptr;
};

/// Points of a user on a level: 0 for a user without a record of it.
[[nodiscard]] std::int32_t pointsOn(UserData& user, const LevelPrototypeData& level);

} // namespace tovik
