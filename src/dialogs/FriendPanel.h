#pragma once

#include <memory>

#include "ui/view/UIComponent.h"

namespace tovik {

class AvatarLoader;
class TapGesture;
class UserData;

/// One cell of the friend grid: a friend's picture, first name and a tick when chosen. A tap anywhere on it flips the
/// choice. Built by the layouts for the element type "inviteFrField".
class FriendPanel : public UIComponent {
public:
    static constexpr const char* TYPE = "inviteFrField";
    /// Raised on the cell (not bubbling) when its choice changes.
    static constexpr const char* SELECT = "select";

    explicit FriendPanel(Value description = {}) : UIComponent(std::move(description)) {}

    [[nodiscard]] UserData* user() const { return user_; }
    /// A different user clears the choice, without an event.
    void setUser(UserData* user);
    [[nodiscard]] bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    [[nodiscard]] AvatarLoader* avatar() const { return avatar_.get(); }

    void dispose() override;

protected:
    void construct() override;

private:
    void refresh();

    UserData* user_ = nullptr;
    bool selected_ = false;
    std::shared_ptr<AvatarLoader> avatar_;
    std::shared_ptr<TapGesture> tap_;
};

} // namespace tovik
