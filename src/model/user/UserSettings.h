#pragma once

#include "model/tree/DataValueObjectContainer.h"

namespace tovik {

/// The player's two mute flags, saved with the user state under "settings" as {"muteMusic", "muteSounds"}, each 1
/// or 0.
class UserSettings final : public DataValueObjectContainer, public IUserDataAsset {
public:
    [[nodiscard]] bool musicMuted() const { return musicMuted_; }
    [[nodiscard]] bool soundsMuted() const { return soundsMuted_; }
    /// Each setter raises a bubbling "change", also when the flag keeps its value.
    void setMusicMuted(bool muted);
    void setSoundsMuted(bool muted);

    [[nodiscard]] UserData* user() const override { return user_; }
    void setUser(UserData* user) override { user_ = user; }
    [[nodiscard]] std::string className() const override { return "UserSettings"; }

protected:
    /// A flag is off only when its member's leading integer is 0, so a missing member reads as muted. Raises nothing.
    void deserialize(const Value& input) override;
    void serialize(Value& output) const override;

private:
    bool musicMuted_ = false;
    bool soundsMuted_ = false;
    UserData* user_ = nullptr;
};

} // namespace tovik
