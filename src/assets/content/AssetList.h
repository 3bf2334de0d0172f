#pragma once

#include <string>
#include <string_view>

#include "platform/core/Value.h"

namespace tovik {

/// The folders of the four kinds of content that lie behind the remote asset folder: level files, locale files,
/// play-field backgrounds and streamed sounds. The root file may move each with a member of its object "path":
///
///     "path": {"levels": "/data/levels/", "locale": "/data/locale/", "backgrounds": "/img/backgrounds/",
///              "sounds": "/sounds/"}
///
/// Every member is optional; a missing one, or a "path" that is no object, gives the default above. The getters read
/// the root object at every call.
class AssetList final {
public:
    AssetList() = delete;

    static constexpr const char* UI_DATAFILE = "/data/gui.json.gz";

    /// Stores the root file's object; the launcher calls it before anything reads a path.
    static void initialize(Value root);

    [[nodiscard]] static std::string PATH_LEVEL_INFO();
    [[nodiscard]] static std::string PATH_LOCALE();
    [[nodiscard]] static std::string PATH_BG();
    [[nodiscard]] static std::string PATH_SOUNDS();

    /// Whether a name taken from data (a level's file name, a background's ident) may stand in a path as one file
    /// name: letters, digits, "_", "-" and "." only, not beginning with ".", at most 128 characters. Anything else
    /// could climb out of its folder or change the address.
    [[nodiscard]] static bool isPlainName(std::string_view name);

private:
    [[nodiscard]] static std::string read(std::string_view path, std::string_view fallback);
};

} // namespace tovik
