/*
 * Maps member names to paths below the application directory and reads the files there, keeping
 * their bytes for the life of the process or until forget. A request by member goes through pathOf
 * to bytesAt, the one place that touches the disk and fills the map; text builds on bytes. The map
 * is shared by all callers and has no lock, so calls must not overlap on different threads.
 */
#include "assets/store/EmbeddedFiles.h"

#include <array>
#include <map>

#include "assets/loading/AssetServices.h"
#include "platform/io/Files.h"

namespace tovik {
namespace {

// The size is written out and must grow with the rows: too many rows do not compile, while too few
// leave blank entries at the end that entries would hand out.
constexpr std::array<EmbeddedFiles::Entry, 28> table{{
    {"skin", "embedded/skin.properties"},
    {"sampleState", "embedded/sample_state.json"},
    {"bgPattern", "embedded/img/bg_pattern.png"},
    {"gameSceneBorderRoot", "embedded/img/gamefiled_border_pattern_vertical_root.png"},
    {"gameSceneBorderColoriser", "embedded/img/gamefiled_border_pattern_vertical.png"},
    {"gameSceneVerticalBg", "embedded/img/gameScene_verticalBg.png"},
    {"FireConfig", "embedded/particles/drugs.pex"},
    {"BubbleFireConfig", "embedded/particles/fire.pex"},
    {"BubbleConfig", "embedded/particles/bubble.pex"},
    {"anim_bear", "embedded/anim/Bear.zip"},
    {"anim_rabbit", "embedded/anim/Rabbit.zip"},
    {"anim_firefly", "embedded/anim/Firefly.zip"},
    {"friend_crab", "embedded/anim/crab.zip"},
    {"friend_frog", "embedded/anim/froggy_tmp.zip"},
    {"friend_penguin", "embedded/anim/penguin.zip"},
    {"anim_preloader_bubbles", "embedded/anim/preloader_bubbles.zip"},
    {"anim_preloader_rabbit", "embedded/anim/preloader_rabbit.zip"},
    {"anim_bear_button", "embedded/anim/BearButton.zip"},
    {"anim_diamonds", "embedded/anim/diamonds.zip"},
    {"anim_tutorial", "embedded/anim/Tutorial.zip"},
    {"anim_bubbles", "embedded/anim/Bubbles.zip"},
    {"anim_fb_connect_wait", "embedded/anim/fbConnectWaiting.zip"},
    {"startupBgVertical", "embedded/img/preloader_mobile_vertical.jpg"},
    {"startupBgHorizontal", "embedded/img/preloader_mobile_horisontal.jpg"},
    {"startupLogo", "embedded/img/logos.png"},
    {"fontFaces", "embedded/fonts/fonts.json"},
    {"bitmapFontDescription", "embedded/fonts/DR_agu_28_striked.fnt"},
    {"bitmapFontPage", "embedded/fonts/DR_agu_28_striked_0.ctex"},
}};

// A static inside the function is built on first use, so a call during another file's static
// initialisation finds it ready. The key is the path, not the member, so bytes and bytesAt share
// one copy of a file.
std::map<std::string, std::shared_ptr<const Bytes>, std::less<>>& cache() {
    static std::map<std::string, std::shared_ptr<const Bytes>, std::less<>> read;
    return read;
}

} // namespace

std::span<const EmbeddedFiles::Entry> EmbeddedFiles::entries() {
    return table;
}

// Names must match exactly, case included. The view points at a string literal and so stays valid
// for the whole run.
std::optional<std::string_view> EmbeddedFiles::pathOf(std::string_view member) {
    for (const Entry& entry : table) {
        if (entry.member == member) {
            return entry.path;
        }
    }
    return std::nullopt;
}

// Builds the path without looking for the file: "ball_collision_1" gives
// "embedded/sounds/ball_collision_1.mp3", which bytesAt can take.
std::string EmbeddedFiles::soundPath(std::string_view file) {
    return "embedded/sounds/" + std::string(file) + ".mp3";
}

std::shared_ptr<const Bytes> EmbeddedFiles::bytes(std::string_view member, std::string* error) {
    const auto path = pathOf(member);
    if (!path) {
        if (error != nullptr) {
            *error = "No embedded file is named " + std::string(member);
        }
        return nullptr;
    }
    return bytesAt(*path, error);
}

std::shared_ptr<const Bytes> EmbeddedFiles::bytesAt(std::string_view path, std::string* error) {
    auto& read = cache();
    // A file already read is served before the directory is looked at.
    if (const auto known = read.find(path); known != read.end()) {
        return known->second;
    }
    const std::filesystem::path& folder = AssetServices::applicationDirectory();
    // An empty folder would leave a relative path, which the system would look for in the current
    // working directory.
    if (folder.empty()) {
        if (error != nullptr) {
            *error = "The embedded file " + std::string(path) + " cannot be read: no application directory is set";
        }
        return nullptr;
    }
    std::string why;
    auto bytes = files::readBytes(folder / std::string(path), &why);
    if (!bytes) {
        if (error != nullptr) {
            *error = "The embedded file " + std::string(path) + " cannot be read: " + why;
        }
        // Failures are not kept, so the next call tries the disk again, for instance once the
        // directory is set.
        return nullptr;
    }
    auto held = std::make_shared<const Bytes>(std::move(*bytes));
    read.emplace(std::string(path), held);
    return held;
}

std::optional<std::string> EmbeddedFiles::text(std::string_view member, std::string* error) {
    const auto read = bytes(member, error);
    // The test is on the pointer and not on the length: a file held with zero bytes gives an empty
    // text, not none.
    return read ? std::optional<std::string>(textOf(*read)) : std::nullopt;
}

// Callers that still hold bytes keep them, since the map gives up its own share and no more.
void EmbeddedFiles::forget() {
    cache().clear();
}

} // namespace tovik
