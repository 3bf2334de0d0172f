/*
 * Plays a cut-out animation by keeping one slot, and one child on stage, for each part and posing
 * them all anew for the frame shown. `advanceTime` and the goto and sequence methods end in
 * `show`, which stores the frame, lets `applyFrame` pose and order the parts, and only then sends
 * events. Listeners may call back into the clip or dispose of it, so methods that go on after an
 * event hold a shared pointer to the clip and check its state again. The slots follow the order of
 * the animation's parts, and `created` must fill them before a part can be looked up.
 */
#include "platform/animation/MovieClip.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <numbers>

#include "platform/core/Errors.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/motion/AnimationClock.h"

namespace tovik {
namespace {

// Floating sums of frame times fall a hair short of a whole frame: that hair must not cost a frame.
constexpr double frameSlack = 1e-9;

float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

// Multiplies two 0xRRGGBB colours channel by channel, rounding to the nearest step: 0x80 by 0x80
// gives (16384 + 127) / 255 = 64, or 0x40. White leaves the other colour exactly as it was.
std::uint32_t multiplied(std::uint32_t a, std::uint32_t b) {
    std::uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const std::uint32_t channel = ((a >> shift) & 0xFF) * ((b >> shift) & 0xFF);
        out |= ((channel + 127) / 255) << shift;
    }
    return out;
}

} // namespace

MovieClip::MovieClip(std::shared_ptr<const Animation> animation, FilterMaker filterMaker)
    : animation_(std::move(animation)), filterMaker_(std::move(filterMaker)) {
    if (!animation_) {
        throw ArgumentError(0, "a movie clip needs an animation");
    }
    // A rate of 0 means that the animation states none, and `fps_` keeps `DEFAULT_FPS`.
    if (animation_->frameRate() > 0) {
        fps_ = animation_->frameRate();
    }
}

void MovieClip::created() {
    const auto& parts = animation_->parts();
    slots_.resize(parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        Slot& slot = slots_[i];
        slot.image = make<Image>(animation_->partTexture(i));
        slot.image->setName(parts[i].id);
        slot.image->setPivot(parts[i].pivot.x, parts[i].pivot.y);
        slot.image->setSmoothing(smoothing_);
        // Worked out once, so that parts whose keyframes name no filter skip the filter step on
        // each frame, and `applyPart` leaves alone a filter that other code puts on their image.
        slot.usesFilters = std::any_of(parts[i].keyframes.begin(), parts[i].keyframes.end(),
                                       [](const Keyframe& key) { return !key.filter.isUndefined(); });
        // Until its first keyframe a part gets no depth from the timeline, so its place in the
        // list stands in for one when the parts are sorted.
        slot.depth = static_cast<int>(i);
        addChild(slot.image);
    }
    show(1, Draw::Silent);
    setOnSharedClock(true);
}

void MovieClip::setFps(double fps) {
    // Written as a negation so that NaN is refused too. An infinite rate would make a frame last 0
    // seconds, and the loop in `advanceTime` would never run out of time to spend on a looping
    // clip.
    if (!(fps > 0) || !std::isfinite(fps)) {
        throw ArgumentError(0, fmt::format("a frame rate must be above 0, not {}", fps));
    }
    fps_ = fps;
}

void MovieClip::play() {
    if (playing_ || numFrames() < 2 || isDisposed()) {
        return;
    }
    startPlaying();
}

void MovieClip::stop() {
    if (playing_) {
        stopPlaying();
    }
}

// The state is set before the event goes out, so a listener that calls `stop` or asks `isPlaying`
// finds the clip already playing.
void MovieClip::startPlaying() {
    playing_ = true;
    elapsed_ = 0;
    dispatchEventWith(PLAY);
}

void MovieClip::stopPlaying() {
    playing_ = false;
    elapsed_ = 0;
    dispatchEventWith(STOP);
}

void MovieClip::advanceTime(double seconds) {
    if (!playing_ || !(seconds > 0) || isDisposed()) {
        return;
    }
    // Listeners may let go of the clip while it reports.
    const auto self = selfAs<MovieClip>();
    elapsed_ += seconds;
    // Each frame passed is shown in turn, none skipped: at 30 fps a step of 0.1 seconds draws
    // three. The conditions are read again each round because a listener may have stopped or
    // disposed of the clip or changed its rate.
    while (playing_ && !isDisposed() && elapsed_ + frameSlack >= 1 / fps_) {
        // The slack can let a frame through slightly early, which would leave a tiny negative
        // remainder.
        elapsed_ = std::max(0.0, elapsed_ - 1 / fps_);
        const AnimationSequence* sequence = selectedSequence();
        const int first = sequence != nullptr ? sequence->startFrame : 1;
        const int last = sequence != nullptr ? sequence->endFrame : numFrames();
        // The last frame gets its full time too, since the end is noticed one step later. With a
        // sequence of frames 5 to 8, the step after 8 shows 5 when looping; otherwise the clip
        // stops and 8 stays on stage.
        if (frame_ < last) {
            show(frame_ + 1, Draw::Reported);
        } else if (loop_) {
            show(first, Draw::Reported);
        } else {
            stopPlaying();
        }
    }
}

bool MovieClip::isOnSharedClock() const {
    return AnimationClock::shared().contains(this);
}

void MovieClip::setOnSharedClock(bool on) {
    // Asking for the clock after disposal takes the clip off it instead, so a disposed clip cannot
    // join again.
    if (on && !isDisposed()) {
        AnimationClock::shared().add(selfAs<MovieClip>());
    } else {
        AnimationClock::shared().remove(this);
    }
}

bool MovieClip::selectSequence(std::string_view name) {
    const AnimationSequence* sequence = findSequence(name);
    if (sequence == nullptr) {
        clearSequence();
        return false;
    }
    const auto self = selfAs<MovieClip>();
    // The subtraction needs `findSequence` to point into this same vector. The selection is stored
    // before `play`, so a "play" listener already sees the new sequence.
    selected_ = static_cast<std::size_t>(sequence - animation_->sequences().data());
    play();
    // `play` does nothing when the clip is already playing, so time left from the previous frame
    // has to be cleared here for the start frame to last its full length.
    elapsed_ = 0;
    if (!isDisposed()) {
        show(sequence->startFrame, Draw::Reported);
    }
    return true;
}

void MovieClip::clearSequence() {
    selected_.reset();
}

const AnimationSequence* MovieClip::selectedSequence() const {
    return selected_ ? &animation_->sequences()[*selected_] : nullptr;
}

std::optional<std::string> MovieClip::sequenceName() const {
    const AnimationSequence* sequence = selectedSequence();
    return sequence != nullptr ? std::optional<std::string>(sequence->name) : std::nullopt;
}

bool MovieClip::isSequenceEnded() const {
    const AnimationSequence* sequence = selectedSequence();
    return sequence == nullptr || frame_ == sequence->endFrame;
}

const AnimationSequence* MovieClip::findSequence(std::string_view name) const {
    return animation_->findSequence(name);
}

// Callers run this before they change anything, so a bad frame number leaves the selection, the
// playing state and the picture as they were.
void MovieClip::checkFrame(int frame) const {
    if (frame < 1 || frame > numFrames()) {
        throw RangeError(0, fmt::format("frame {} is not in the animation's frames 1 to {}", frame, numFrames()));
    }
}

void MovieClip::gotoAndPlay(int frame) {
    checkFrame(frame);
    const auto self = selfAs<MovieClip>();
    // Kept, a sequence of frames 5 to 8 would pull a clip sent to frame 20 back to 5, or stop it,
    // on the next step, because 20 is already past its end.
    if (const AnimationSequence* sequence = selectedSequence(); sequence != nullptr && !sequence->contains(frame)) {
        clearSequence();
    }
    play();
    elapsed_ = 0;
    if (!isDisposed()) {
        show(frame, Draw::Reported);
    }
}

void MovieClip::gotoAndStop(int frame) {
    checkFrame(frame);
    const auto self = selfAs<MovieClip>();
    if (const AnimationSequence* sequence = selectedSequence(); sequence != nullptr && !sequence->contains(frame)) {
        clearSequence();
    }
    // Stopping comes before drawing, so the jump itself sends no "frame" event unless a "stop"
    // listener starts the clip again. A sequence that ends on the frame is still reported.
    stop();
    if (!isDisposed()) {
        show(frame, Draw::Reported);
    }
}

// Every draw takes a new number from `draws_`. When a listener causes another draw, the number no
// longer matches and the outer call drops its remaining reports, which would speak of a frame no
// longer shown.
void MovieClip::show(int frame, Draw draw) {
    const bool changed = frame != frame_;
    frame_ = frame;
    const std::uint64_t drawn = ++draws_;
    applyFrame();
    if (draw == Draw::Silent) {
        return;
    }
    const auto stillShown = [&] { return draws_ == drawn && !isDisposed(); };
    if (changed && playing_ && hasEventListener(FRAME)) {
        dispatchEventWith(FRAME);
    }
    // All sequences are looked at, not just the selected one, so two that end on the same frame
    // are both reported, in the animation's order.
    for (const AnimationSequence& sequence : animation_->sequences()) {
        if (!stillShown()) {
            return;
        }
        if (sequence.endFrame == frame && hasEventListener(SEQUENCE_END)) {
            dispatchEventWith(SEQUENCE_END, false, Value(sequence.name));
        }
    }
}

void MovieClip::applyFrame() {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        applyPart(i);
    }
    orderByDepth();
}

// The child that stands on stage for a slot: the holder while the part is replaced, else the
// part's own image.
DisplayObject& MovieClip::shown(const Slot& slot) const {
    return slot.holder ? static_cast<DisplayObject&>(*slot.holder) : *slot.image;
}

void MovieClip::applyPart(std::size_t index) {
    Slot& slot = slots_[index];
    DisplayObject& target = shown(slot);
    const auto state = partStateAt(animation_->parts()[index], frame_);
    if (!state) {
        // Depth, colour and filter keep their last values while the part is hidden.
        target.setVisible(false);
        return;
    }
    const PartPose& pose = state->pose;
    target.setPosition(pose.x, pose.y);
    target.setScaleX(pose.scaleX);
    target.setScaleY(pose.scaleY);
    target.setRotation(radians(pose.rotation));
    target.setSkewX(radians(pose.skewX));
    target.setSkewY(radians(pose.skewY));
    target.setAlpha(pose.alpha);
    target.setVisible(pose.visible);
    slot.depth = pose.depth;
    // The clip's tint and the keyframe's colour combine on the part's own image, even while that
    // is off stage; a replacement is not tinted.
    slot.image->setColor(multiplied(slot.tint, pose.color));
    // Comparing addresses settles the common case, a frame still under the same keyframe. Only a
    // new keyframe leads to comparing the descriptions, and equal ones keep the filter already
    // made. The stored address stays good because the clip holds the animation.
    if (slot.usesFilters && filterMaker_ && slot.filterShown != &state->keyframe->filter) {
        const Value& description = state->keyframe->filter;
        const bool same = slot.filterShown != nullptr && *slot.filterShown == description;
        if (!same) {
            slot.image->setFilter(description.isUndefined() ? nullptr : filterMaker_(description));
        }
        slot.filterShown = &description;
    }
    // Copied on each pose, not only on a change, because a holder may be made long after the image
    // got its filter.
    if (slot.holder) {
        slot.holder->setFilter(slot.image->filter());
    }
}

void MovieClip::orderByDepth() {
    // Parts of equal depth keep their order in the animation; most frames change no depth at all.
    ranks_.resize(slots_.size());
    for (std::size_t i = 0; i < ranks_.size(); ++i) {
        ranks_[i] = i;
    }
    // Sorts indices, not slots, since a slot's index ties it to its part. Depths 2, 0, 0 give the
    // ranks 1, 2, 0, so the first part is drawn on top.
    std::stable_sort(ranks_.begin(), ranks_.end(),
                     [&](std::size_t a, std::size_t b) { return slots_[a].depth < slots_[b].depth; });
    bool same = order_.size() == ranks_.size();
    for (std::size_t i = 0; same && i < ranks_.size(); ++i) {
        same = order_[i] == &shown(slots_[ranks_[i]]);
    }
    if (same) {
        return;
    }
    order_.clear();
    for (const std::size_t i : ranks_) {
        order_.push_back(&shown(slots_[i]));
    }
    // Filled from the bottom up: once a child is in place, later moves only take children from
    // above it, so no position is disturbed twice.
    for (std::size_t i = 0; i < order_.size(); ++i) {
        if (childAt(static_cast<int>(i)) != order_[i]) {
            setChildIndex(order_[i], static_cast<int>(i));
        }
    }
}

Image* MovieClip::partImage(std::string_view id) const {
    const Slot* slot = slotOf(id);
    // This is the part's own image even while a replacement is drawn in its stead.
    return slot != nullptr ? slot->image.get() : nullptr;
}

MovieClip::Slot* MovieClip::slotOf(std::string_view id) {
    const auto index = animation_->partIndex(id);
    return index ? &slots_[*index] : nullptr;
}

const MovieClip::Slot* MovieClip::slotOf(std::string_view id) const {
    const auto index = animation_->partIndex(id);
    return index ? &slots_[*index] : nullptr;
}

void MovieClip::setReplacement(std::string_view id, std::shared_ptr<DisplayObject> replacement) {
    Slot* slot = slotOf(id);
    if (slot == nullptr || slot->replacement == replacement || isDisposed()) {
        return;
    }
    DisplayObject& was = shown(*slot);
    // Read before the swap, so that the new child can enter at the same place among the children.
    const int place = childIndex(&was);
    if (slot->holder) {
        slot->holder->removeChildren();
    }
    slot->replacement = std::move(replacement);
    if (slot->replacement) {
        if (!slot->holder) {
            slot->holder = make<Sprite>();
            slot->holder->setName(slot->image->name());
        }
        slot->holder->addChild(slot->replacement);
    } else {
        slot->holder.reset();
    }
    std::shared_ptr<DisplayObject> now =
        slot->holder ? std::static_pointer_cast<DisplayObject>(slot->holder) : slot->image;
    // Exchanging one replacement for another reuses the holder, and the clip's own child list then
    // stays as it is.
    if (now.get() != &was) {
        removeChild(&was);
        addChildAt(now, place);
    }
    // The list holds plain pointers, one of which may now name a removed child. Emptying it makes
    // the next sort check the real child order.
    order_.clear();
    // A new holder has no pose yet; this draw gives it the part's.
    show(frame_, Draw::Silent);
}

DisplayObject* MovieClip::replacement(std::string_view id) const {
    const Slot* slot = slotOf(id);
    return slot != nullptr ? slot->replacement.get() : nullptr;
}

void MovieClip::setTint(std::uint32_t color) {
    for (Slot& slot : slots_) {
        // Only the colour bits are kept: 0xFF336699 is stored as 0x336699.
        slot.tint = color & 0xFFFFFF;
    }
    applyFrame();
}

void MovieClip::setTint(std::uint32_t color, const std::vector<std::string>& ids, bool allButListed) {
    const auto& parts = animation_->parts();
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const bool listed = std::find(ids.begin(), ids.end(), parts[i].id) != ids.end();
        // Picks the listed parts, or with `allButListed` the others; an empty list then tints
        // every part. Ids that match no part have no effect.
        if (listed != allButListed) {
            slots_[i].tint = color & 0xFFFFFF;
        }
    }
    applyFrame();
}

std::uint32_t MovieClip::tint(std::string_view id) const {
    const Slot* slot = slotOf(id);
    return slot != nullptr ? slot->tint : 0xFFFFFF;
}

void MovieClip::setSmoothing(TextureSmoothing smoothing) {
    smoothing_ = smoothing;
    for (Slot& slot : slots_) {
        slot.image->setSmoothing(smoothing);
    }
}

Rect MovieClip::bounds(const DisplayObject* targetSpace) const {
    std::optional<Rect> united;
    // Hidden parts, among them those before their first keyframe, do not stretch the box. With
    // nothing visible the result is an empty rectangle at the clip's origin, expressed in the
    // target space.
    for (const auto& child : children()) {
        if (child->visible()) {
            const Rect r = child->bounds(targetSpace);
            united = united ? united->united(r) : r;
        }
    }
    if (united) {
        return *united;
    }
    const Point origin = transformationMatrixTo(targetSpace).apply({0, 0});
    return {origin.x, origin.y, 0, 0};
}

void MovieClip::dispose() {
    setOnSharedClock(false);
    // Cleared directly, so disposal sends no "stop" event.
    playing_ = false;
    for (Slot& slot : slots_) {
        // The image of a replaced part is not among the clip's children, so it is disposed of here
        // by way of its slot.
        slot.image->dispose();
        if (slot.holder) {
            slot.holder->dispose();
        }
    }
    DisplayObjectContainer::dispose();
}

} // namespace tovik
