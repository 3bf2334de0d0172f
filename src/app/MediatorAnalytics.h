/*
 * Adapts the shell's analytics interface to an environment mediator that it shares with other
 * owners. It keeps no state besides that pointer, so reports may come in any order.
 */
#pragma once

#include <memory>

#include "shell/ShellAnalytics.h"

namespace tovik {

class IEnvironmentMediator;

/// The shell's reports handed to the environment mediator, the one gateway to analytics and the social network.
class MediatorAnalytics final : public IShellAnalytics {
public:
    // The mediator must not be null: the methods call through it without a check.
    explicit MediatorAnalytics(std::shared_ptr<IEnvironmentMediator> mediator) : mediator_(std::move(mediator)) {}

    void trackEvent(const std::string& name, double level, double value, std::optional<std::string> st1,
                    std::optional<std::string> st2, std::optional<std::string> st3) override;
    void trackUserInformation(const Value& info) override;
    void saveScore(int score) override;
    void postNewObstacle(const std::string& title, const std::string& image, const std::string& description,
                         bool explicitShare) override;
    void postNewBooster(const std::string& title, const std::string& image, const std::string& description,
                        bool explicitShare) override;

    // Returns a reference to the member, so copy the pointer to keep the mediator beyond this
    // object's life.
    [[nodiscard]] const std::shared_ptr<IEnvironmentMediator>& mediator() const { return mediator_; }

private:
    std::shared_ptr<IEnvironmentMediator> mediator_;
};

} // namespace tovik
