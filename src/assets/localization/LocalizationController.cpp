/*
 * Loads one locale file through a file loader, keeps its parsed object and answers lookups from
 * it. `init` subscribes and starts the load, and `onFileLoaded` parses the text and raises
 * "complete" or "error". Lookups find the raw text with `textOf`, then resolve gender blocks and
 * arguments. A file that fails to parse leaves the object held before in place.
 */
#include "assets/localization/LocalizationController.h"

#include <array>
#include <utility>

#include "assets/content/AssetList.h"
#include "assets/localization/LocaleText.h"
#include "model/loading/IFileLoader.h"
#include "platform/core/Clock.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"

namespace tovik {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 6> idents{{
    {"en", "en_US"},
    {"de", "de_DE"},
    {"fr", "fr_FR"},
    {"it", "it_IT"},
    {"es", "es_LA"},
    {"pt", "pt_PT"},
}};

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

} // namespace

LocalizationController::LocalizationController(std::string_view locale, bool isMan)
    : locale_(validateLocale(locale)), isMan_(isMan) {}

std::string LocalizationController::validateLocale(std::string_view locale) {
    // Without a "_", `find` gives `npos` and the whole string is the language, so "de" and "de_AT"
    // both lead to "de_DE".
    const std::string_view language = locale.substr(0, locale.find('_'));
    for (const auto& [code, ident] : idents) {
        if (language == code) {
            return std::string(ident);
        }
    }
    return "en_US";
}

void LocalizationController::init(std::shared_ptr<IFileLoader> fileLoader, bool needAntiCache) {
    // On a repeated `init`, the earlier loader must no longer call this object, as `localeURL_` is
    // about to change.
    if (fileLoader_) {
        fileLoader_->removeEventListenersOf(this);
    }
    fileLoader_ = std::move(fileLoader);
    localeURL_ = AssetList::PATH_LOCALE() + "locale_" + locale_ + ".json";
    if (needAntiCache) {
        localeURL_ += "?anticache=" + std::to_string(Clock::shared().unixMs());
    }
    // Subscribed before the load starts, so the completion cannot be missed. `localeURL_` must
    // then stay as it is, anticache part included, because `onFileLoaded` looks the file up by it.
    fileLoader_->addEventListener(IFileLoader::COMPLETE, this, &LocalizationController::onFileLoaded);
    fileLoader_->loadFile(localeURL_, true);
}

void LocalizationController::onFileLoaded() {
    // The loader's event does not say here which file it is about, so one that comes before this
    // file is in is ignored and the subscription stays.
    if (!fileLoader_->isLoaded(localeURL_)) {
        return;
    }
    fileLoader_->removeEventListenersOf(this);
    // Keeps the controller alive until the end of this method, even if a listener drops the last
    // other reference to it.
    const auto self = selfAs<LocalizationController>();
    // A missing text becomes "", which is not JSON and so ends in the error branch.
    std::string text = fileLoader_->getTextFileDataByUrl(localeURL_).value_or("");
    if (text.starts_with(byteOrderMark)) {
        text.erase(0, byteOrderMark.size());
    }
    std::string error;
    auto parsed = json::parse(text, &error);
    if (!parsed || !parsed->isObject()) {
        const std::string message =
            "The locale file " + localeURL_ + " is no locale file: " + (parsed ? "not a JSON object" : error);
        log::error("{}", message);
        dispatchEventWith(ERROR, false, Value(message));
        return;
    }
    localization_ = std::move(*parsed);
    dispatchEventWith(COMPLETE);
}

// An empty text counts as missing. The pointer leads into `localization_`, so it must not be kept
// across another load.
const std::string* LocalizationController::textOf(std::string_view branch, std::string_view key) const {
    const std::string* text = localization_[branch][key].text();
    return text != nullptr && !text->empty() ? text : nullptr;
}

std::string LocalizationController::getLocale(std::string_view branch, std::string_view key,
                                              std::span<const Value> args) const {
    const std::string* text = textOf(branch, key);
    if (text == nullptr) {
        return std::string(branch) + "|" + std::string(key);
    }
    // Gender goes first, so a "!|" inside an argument's text is not read as a gender block.
    return locale_text::resolveArguments(locale_text::resolveGender(*text, isMan_), args, locale_);
}

std::string LocalizationController::getLocaleInURLEncode(std::string_view branch, std::string_view key,
                                                         std::span<const Value> args) const {
    // The fallback for a missing text is encoded as well, its bar as "%7C".
    return locale_text::uriEncode(getLocale(branch, key, args));
}

bool LocalizationController::hasLocale(std::string_view branch, std::string_view key) const {
    return textOf(branch, key) != nullptr;
}

Value LocalizationController::getSourceObject(std::string_view branch) const {
    return localization_[branch];
}

void LocalizationController::dispose() {
    if (fileLoader_) {
        fileLoader_->removeEventListenersOf(this);
    }
    ILocalizationController::dispose();
}

} // namespace tovik
