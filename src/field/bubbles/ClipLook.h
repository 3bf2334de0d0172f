#pragma once

#include "assets/anim/AnimClip.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tovik {

class Sprite;

/// The animated look of a bubble kind: its clip, built once from the animation of the kind's id and scaled by a skin
/// property. Until the game's animations are loaded a kind simply shows no clip, and every request of it is dropped.
class ClipLook {
public:
    using AnimationSource = std::function<std::shared_ptr<const Animation>(std::string_view id)>;
    /// Where the kinds find their animations; the game's animation manager when none is set.
    static void setAnimationSource(AnimationSource from) { source() = std::move(from); }

    /// The clip's scale for a skin value: half of it, enlarged by the art's margin.
    [[nodiscard]] static float scaleFor(double skinValue) { return static_cast<float>(skinValue / 2 * 1.13); }
    /// The skin property as a number, or the fallback.
    [[nodiscard]] static double skinNumber(std::string_view key, double fallback);

    /// Builds the clip on the first call only, adds it to `host` and plays `first`.
    void build(Sprite& host, std::string_view animId, float scale, bool loop, std::optional<std::string> first);
    [[nodiscard]] bool built() const { return built_; }
    [[nodiscard]] AnimClip* clip() const { return clip_.get(); }

    /// Plays a sequence now; one the clip lacks is logged and skipped.
    void play(const std::string& sequence) const;
    /// Plays a sequence after the ones that wait.
    void queue(const std::string& sequence) const;
    [[nodiscard]] bool has(std::string_view sequence) const { return clip_ && clip_->hasSequence(sequence); }
    [[nodiscard]] bool playing() const { return clip_ && clip_->isPlaying(); }
    [[nodiscard]] std::optional<std::string> current() const;
    void dispose();

private:
    static AnimationSource& source();
    [[nodiscard]] bool knows(const std::string& sequence) const;

    Ref<AnimClip> clip_;
    bool built_ = false;
};

} // namespace tovik
