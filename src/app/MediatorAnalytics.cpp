/*
 * Passes each report straight to the mediator, with its arguments in the same order and no check,
 * buffer or filter in between. Whatever the mediator does on a failure therefore reaches the
 * shell's caller directly.
 */
#include "app/MediatorAnalytics.h"

#include "shell/server/IEnvironmentMediator.h"

namespace tovik {

void MediatorAnalytics::trackEvent(const std::string& name, double level, double value, std::optional<std::string> st1,
                                   std::optional<std::string> st2, std::optional<std::string> st3) {
    // The three optional strings arrive by value, so they can be moved on here; nothing may read
    // them after this call.
    mediator_->trackEvent(name, level, value, std::move(st1), std::move(st2), std::move(st3));
}

void MediatorAnalytics::trackUserInformation(const Value& info) {
    mediator_->trackUserInformation(info);
}

void MediatorAnalytics::saveScore(int score) {
    mediator_->saveScore(score);
}

void MediatorAnalytics::postNewObstacle(const std::string& title, const std::string& image,
                                        const std::string& description, bool explicitShare) {
    mediator_->postNewObstacle(title, image, description, explicitShare);
}

void MediatorAnalytics::postNewBooster(const std::string& title, const std::string& image,
                                       const std::string& description, bool explicitShare) {
    mediator_->postNewBooster(title, image, description, explicitShare);
}

} // namespace tovik
