#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/levels/UserLevelData.h"
#include "model/tree/DataValueObjectContainer.h"

namespace tovik {

class LevelPrototypesCollectionData;

/// One user's progress over all levels, saved under "levels" as [{"ident", "points", "starsNum", "attempts"}]. Records
/// are made on demand, for levels of the catalogue only, and never removed. The collection answers which levels are
/// open: the number of open levels (`amount`) is the player's progress throughout the game.
class UserLevelCollection final : public DataValueObjectContainer, public IUserDataAsset {
public:
    /// The most entries that one read of "levels" takes, far above the catalogue's levels; the rest are dropped with a
    /// warning.
    static constexpr std::size_t MAX_ENTRIES = 10'000;

    /// The user's record of the level, made when the catalogue holds the level; none otherwise.
    UserLevelData* getLevelByIdent(std::string_view ident);
    /// The open levels by number: every existing record that is unlocked, and the next level after the last of them.
    [[nodiscard]] const std::vector<UserLevelData*>& unlocked();
    [[nodiscard]] std::int32_t amount() { return static_cast<std::int32_t>(unlocked().size()); }
    [[nodiscard]] UserLevelData* last();
    /// Stars over the open levels.
    [[nodiscard]] std::int32_t starsNum();

    [[nodiscard]] UserData* user() const override { return user_; }
    void setUser(UserData* user) override { user_ = user; }
    [[nodiscard]] std::string className() const override { return "UserLevelCollection"; }

protected:
    /// Entries replace the values of their records outright, as the game server's states do; of two entries of one
    /// level in the same read, the one with more stars counts. A level can be passed
    /// only after the one before it, so a passed level whose earlier levels hold no stars (a damaged entry) counts them
    /// as passed with one star: no read loses the levels that the player had opened.
    void deserialize(const Value& input) override;
    /// Always writes "levels": the open levels only.
    void serialize(Value& output) const override;

private:
    void dropCaches();
    void passEarlierLevels();
    [[nodiscard]] LevelPrototypesCollectionData* catalogue() const;

    std::vector<std::shared_ptr<UserLevelData>> records_;
    std::map<std::string, UserLevelData*, std::less<>> byIdent_;
    std::optional<std::vector<UserLevelData*>> unlocked_;
    std::int32_t starsNum_ = -1;
    UserData* user_ = nullptr;
};

} // namespace tovik
