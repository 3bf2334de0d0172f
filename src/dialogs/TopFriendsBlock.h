#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Sprite.h"

namespace tovik {

class Event;
class LayoutController;
namespace extension {
class ScrollContainer;
}
class TopFriendsItem;
class UIComponent;
class UserData;
class UserLevelData;

/// The friends ranking of a level inside the start-level and end-level dialogs: the player and the friends who
/// scored on it, best first, filled up with friends who could be invited. The phone shows three cards and carries the
/// connect button, which starts a synchronisation and reports its outcome; the web shows sliding rows in a scrolling
/// column.
class TopFriendsBlock : public Sprite {
public:
    static constexpr int USER_PER_PAGE = 6;
    static constexpr const char* LAYOUT_KEY = "layout^friendListMobile";
    static constexpr const char* LAYOUT_KEY_WEB = "layout^friendsList";
    static constexpr const char* CONNECT_ACTION = "fbConnect";
    static constexpr const char* INVITE_ACTION = "open:inviteFriends";

    /// One line of the ranking: a user and the user's record of the level, none for a friend who only fills the list.
    struct Entry {
        UserData* user = nullptr;
        UserLevelData* level = nullptr;
    };

    /// The entries of a level by its ident: the player's friends who play and the player, each with more than 0
    /// points, then friends who do not play, drawn at random, up to six.
    [[nodiscard]] static std::vector<Entry> entriesOf(std::string_view levelIdent);

    /// Empties `holder` and puts a new block into it; none without a holder.
    [[nodiscard]] static std::shared_ptr<TopFriendsBlock> putInto(UIComponent* holder);
    /// The heart of a row: one life to that friend.
    static void sendLifeTo(const std::string& friendId);

    /// The layout's controller, where the dialogs register their actions.
    [[nodiscard]] LayoutController& controller() const { return *controller_; }
    /// Sorts the entries (more points first, those without a record last) and shows them in place of the last ones.
    void setItems(std::vector<Entry> entries);
    [[nodiscard]] const std::vector<std::shared_ptr<TopFriendsItem>>& items() const { return items_; }

    void dispose() override;

protected:
    void created() override;

private:
    void onAddedToStage(Event& event);
    void onRemovedFromStage(Event& event);
    void fadeIn();
    [[nodiscard]] std::vector<UIComponent*> fadingParts() const;
    void hideInviteButton();
    void connect();
    void clearItems();

    std::shared_ptr<LayoutController> controller_;
    std::shared_ptr<extension::ScrollContainer> scroll_;
    std::vector<std::shared_ptr<TopFriendsItem>> items_;
};

} // namespace tovik
