#pragma once

#include <memory>
#include <string>

#include "platform/core/Object.h"
#include "platform/core/Value.h"

namespace tovik {

class IEnvironmentMediator;
class UserData;

/// Invites friends who do not play yet through the social network's request dialog. Each invitation keeps its own
/// recipients and statistics until its dialog answers, so overlapping invitations do not mix. Must be made by `make`.
class FriendsController final : public Object {
public:
    FriendsController(std::shared_ptr<IEnvironmentMediator> mediator, const std::shared_ptr<UserData>& player);

    /// `recipients` are friend ids separated by commas, or empty to let the player choose; `statistics` holds
    /// "st1", "st2" and "st3" for the report.
    void sendInvites(const std::string& recipients, const Value& statistics = {});

private:
    std::shared_ptr<IEnvironmentMediator> mediator_;
    std::weak_ptr<UserData> player_;
};

} // namespace tovik
