#pragma once

#include <memory>

#include "platform/display/Sprite.h"

namespace tovik {

/// The busy animation of the component manager: six looping copies of one rising-bubble clip, each with another
/// bubble drawn in its replaceable part and started a few frames after the one in front of it, shrunk to 0.7.
/// Without its animation (not decoded yet) it shows nothing.
class PreloaderBubblesAnimation final : public Sprite {
public:
    static constexpr const char* CLASS_NAME = "PreloaderBubblesAnimation";

    /// An empty hook: the clips always run.
    void update(bool animated) { (void)animated; }

protected:
    void created() override;
};

} // namespace tovik
