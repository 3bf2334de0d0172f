#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Value.h"

namespace tovik {

class ILocalizationController;

/// The running application's current localization, its slot `locale`: the start-up sets it once it has made the
/// localization controller, before that loads its file. Every text lookup reads it; none may come before it is set.
class ApplicationLocale final {
public:
    ApplicationLocale() = delete;

    /// None until set.
    [[nodiscard]] static ILocalizationController* locale();
    static void setLocale(std::shared_ptr<ILocalizationController> locale);
};

/// A text of the current localization by branch and key, its plural blocks and placeholders filled from `args`
/// ("=1=" is the first). Before a localization is set, "branch|key" with a warning.
[[nodiscard]] std::string translate(std::string_view branch, std::string_view key, std::span<const Value> args = {});
[[nodiscard]] inline std::string translate(std::string_view branch, std::string_view key,
                                           std::initializer_list<Value> args) {
    return translate(branch, key, std::span<const Value>(args.begin(), args.size()));
}

} // namespace tovik
