#pragma once

#include <memory>
#include <vector>

#include "ui/view/UIComponent.h"

namespace tovik {

class FriendPanel;
class Sprite;
class TransformGesture;
class UserData;

/// The grid of friends that the pickers show, two cells a row in its container "list", dragged up and down by a
/// finger when the cells do not fit. It keeps its own copies of the users shown and of the choice. Built by the
/// layouts for the element type "friendFieldList".
class FriendList : public UIComponent {
public:
    static constexpr const char* TYPE = "friendFieldList";
    /// Raised when a tap on a cell changed the choice.
    static constexpr const char* SELECT = "select";
    static constexpr float GAP = 4;

    explicit FriendList(Value description = {}) : UIComponent(std::move(description)) {}

    [[nodiscard]] const std::vector<UserData*>& users() const { return users_; }
    /// Builds a cell for each user, in order, and scrolls back to the top.
    void setUsers(std::vector<UserData*> users);
    [[nodiscard]] const std::vector<UserData*>& selection() const { return selection_; }
    /// Ticks exactly the cells of these users.
    void setSelection(std::vector<UserData*> selection);

    [[nodiscard]] const std::vector<std::shared_ptr<FriendPanel>>& cells() const { return cells_; }
    /// The cells' place: 0 at the top, negative once dragged up.
    [[nodiscard]] float scrollPosition() const;
    /// Moves the cells by `step` units, held so that they never leave a gap above or below.
    void scrollBy(float step);
    /// The height of all the cells' rows with the gaps between them.
    [[nodiscard]] float fullHeight() const;

    void dispose() override;

protected:
    void construct() override;

private:
    void clearCells();
    void cellSelected(FriendPanel& cell);
    void dragged();
    [[nodiscard]] float windowHeight() const;

    std::vector<UserData*> users_;
    std::vector<UserData*> selection_;
    std::vector<std::shared_ptr<FriendPanel>> cells_;
    std::shared_ptr<Sprite> content_;
    std::shared_ptr<TransformGesture> drag_;
    float dragLast_ = 0;
    bool syncing_ = false;
};

} // namespace tovik
