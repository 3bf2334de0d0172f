#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace tovik {

class AnimClip;
class DelayedCall;

/// A decor animation of the map ("map_" and the record's asset name among the decoded animations), shown at twice its
/// size. A looping decor plays on; any other plays once, then again after a pause of 6 to 20 seconds. One clip exists
/// per name for the whole run, so rebuilding the map makes no new clips; a later decor of the same name takes the
/// clip over and the earlier one stays empty. A name without an animation leaves the element empty.
class MapAnimation : public Sprite {
public:
    static constexpr const char* ID_PREFIX = "map_";
    static constexpr int FIRST_FRAME = 10;
    static constexpr double PAUSE_MIN = 6;
    static constexpr double PAUSE_SPREAD = 14;

    /// `keys` is a comma-separated list of flags; "loop" makes the decor loop.
    MapAnimation(std::string asset, std::string_view keys);

    [[nodiscard]] const std::shared_ptr<AnimClip>& clip() const { return clip_; }
    [[nodiscard]] bool loops() const { return loop_; }
    /// Position, and the clip's size; empty while it has no clip.
    [[nodiscard]] Rect bounds(const DisplayObject* targetSpace) const override;

    void dispose() override;

protected:
    void created() override;

private:
    void place();
    void replay();
    void onClipStop();
    /// Lets the clip go, to the next decor of its name or back to the cache.
    void release();

    std::string asset_;
    bool loop_ = false;
    std::shared_ptr<AnimClip> clip_;
    std::shared_ptr<DelayedCall> delay_;
};

} // namespace tovik
