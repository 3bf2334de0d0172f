/*
 * Owns the current localization through a shared pointer and sends each `translate` call to it.
 */
#include "assets/localization/ApplicationLocale.h"

#include "assets/localization/ILocalizationController.h"
#include "platform/core/Log.h"

namespace tovik {
namespace {

std::shared_ptr<ILocalizationController>& slot() {
    static std::shared_ptr<ILocalizationController> current;
    return current;
}

} // namespace

ILocalizationController* ApplicationLocale::locale() {
    // The pointer is borrowed: once `setLocale` replaces the slot, it may dangle unless someone
    // else holds the controller.
    return slot().get();
}

void ApplicationLocale::setLocale(std::shared_ptr<ILocalizationController> locale) {
    slot() = std::move(locale);
}

std::string translate(std::string_view branch, std::string_view key, std::span<const Value> args) {
    if (ILocalizationController* locale = ApplicationLocale::locale()) {
        return locale->getLocale(branch, key, args);
    }
    log::warn("A text was looked up before the localization was set: {}::{}", branch, key);
    // The same "branch|key" form that the controller gives for a missing text; `args` are not
    // used.
    return std::string(branch) + "|" + std::string(key);
}

} // namespace tovik
