#pragma once

#include <string>

#include "platform/core/EventDispatcher.h"

namespace tovik {

/// Which screen the game shows: loading, the map, a level being played, or a level closing. Raises "change" (not
/// bubbling) on itself when the state becomes a different one.
class ComponentState final : public EventDispatcher {
public:
    static constexpr const char* LOADING = "loading";
    static constexpr const char* MAP = "map";
    static constexpr const char* SCENE = "scene";
    static constexpr const char* SCENE_CLOSING = "sceneClosing";
    static constexpr const char* CHANGE = "change";

    /// Empty until the loading dialog first opens.
    [[nodiscard]] const std::string& current() const { return current_; }
    /// An equal state raises nothing.
    void setState(const std::string& state);

private:
    std::string current_;
};

} // namespace tovik
