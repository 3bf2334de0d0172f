#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Value.h"

namespace tovik {

class IFileLoader;

/// The game's texts in one language, looked up by branch and key, as the running application's current
/// localization answers them (see `ApplicationLocale`). It says "complete" once its file is read, and "error", with a
/// message that names the file, when the file is no locale file.
class ILocalizationController : public EventDispatcher {
public:
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* ERROR = "error";

    /// "male" makes gender blocks take their first form; anything else the second.
    virtual void setGender(std::string_view gender) = 0;
    /// Starts loading the locale file through the loader; "complete" comes later, never inside this call.
    virtual void init(std::shared_ptr<IFileLoader> fileLoader, bool needAntiCache) = 0;
    /// The resolved text, or "branch|key" when there is none.
    [[nodiscard]] virtual std::string getLocale(std::string_view branch, std::string_view key,
                                                std::span<const Value> args = {}) const = 0;
    [[nodiscard]] virtual std::string getLocaleInURLEncode(std::string_view branch, std::string_view key,
                                                           std::span<const Value> args = {}) const = 0;
    /// The branch exists and the key holds a text that is not empty.
    [[nodiscard]] virtual bool hasLocale(std::string_view branch, std::string_view key) const = 0;
    /// "en_US", "de_DE", "fr_FR", "it_IT", "es_LA" or "pt_PT".
    [[nodiscard]] virtual const std::string& localeIdent() const = 0;
    /// A branch's whole object as parsed; undefined when absent.
    [[nodiscard]] virtual Value getSourceObject(std::string_view branch) const = 0;
};

} // namespace tovik
