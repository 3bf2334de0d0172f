#include "platform/render/Painter.h"

namespace tovik {

Painter::Painter() {
    states_.emplace_back();
}
Painter::~Painter() = default;

void Painter::pushState() {
    states_.push_back(states_.back());
}

void Painter::popState() {
    if (states_.size() > 1) {
        states_.pop_back();
    }
}

void Painter::transform(const Matrix& local) {
    states_.back().matrix = local.followedBy(states_.back().matrix);
}

void Painter::multiplyAlpha(float alpha) {
    states_.back().alpha *= alpha;
}

void Painter::setBlendMode(BlendMode mode) {
    if (mode != BlendMode::None) {
        states_.back().blendMode = mode;
    }
}

void Painter::clip(const Rect& local) {
    State& s = states_.back();
    const Rect inStage = s.matrix.applyToRect(local);
    s.clip = s.clip ? s.clip->intersection(inStage) : inStage;
}

bool Painter::clippedAway() const {
    return state().clip && state().clip->isEmpty();
}

void Painter::drawFiltered(DisplayObject& object, Filter&) {
    // Until the renderer draws filters, the object is drawn as it is.
    object.render(*this);
}

} // namespace tovik
