/*
 * Resolves content folders from the stored root object, with a built-in default for each, and
 * checks names that are to be joined to them.
 */
#include "assets/content/AssetList.h"

#include "model/utils/SafeReadData.h"
#include "platform/core/Loose.h"

namespace tovik {
namespace {

Value& root() {
    // Stays an empty value until initialize runs, so earlier reads give the defaults.
    static Value stored;
    return stored;
}

} // namespace

void AssetList::initialize(Value rootObject) {
    root() = std::move(rootObject);
}

std::string AssetList::read(std::string_view path, std::string_view fallback) {
    const Value value = SafeReadData(root()).safeRead(path, Value());
    // A member that is present but null counts as missing.
    return value.isNullish() ? std::string(fallback) : loose::toText(value);
}

std::string AssetList::PATH_LEVEL_INFO() {
    return read("path/levels", "/data/levels/");
}

std::string AssetList::PATH_LOCALE() {
    return read("path/locale", "/data/locale/");
}

std::string AssetList::PATH_BG() {
    return read("path/backgrounds", "/img/backgrounds/");
}

std::string AssetList::PATH_SOUNDS() {
    return read("path/sounds", "/sounds/");
}

bool AssetList::isPlainName(std::string_view name) {
    // Refusing a leading dot rules out ".." as well as hidden names: "001.xml" passes,
    // "../001.xml" fails on its first character.
    if (name.empty() || name.size() > 128 || name.front() == '.') {
        return false;
    }
    for (const char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                           c == '-' || c == '.';
        if (!plain) {
            return false;
        }
    }
    return true;
}

} // namespace tovik
