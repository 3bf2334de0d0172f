#pragma once

namespace tovik {

struct NeighbourViewTypes;

/// Gives the layouts the friend grid ("friendFieldList") and its cell ("inviteFrField").
void addFriendViews(NeighbourViewTypes& views);

} // namespace tovik
