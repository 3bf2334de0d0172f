/*
 * Fills two factory slots of the caller's view table, each building a new view from the layout
 * description passed to it.
 */
#include "dialogs/FriendViews.h"

#include "dialogs/FriendList.h"
#include "dialogs/FriendPanel.h"
#include "ui/neighbours/LayoutElementTypes.h"

namespace tovik {

void addFriendViews(NeighbourViewTypes& views) {
    views.friendList = [](const Value& description) { return make<FriendList>(description); };
    views.friendPanel = [](const Value& description) { return make<FriendPanel>(description); };
}

} // namespace tovik
