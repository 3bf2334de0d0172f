#pragma once

#include <optional>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/Geometry.h"

namespace tovik {

class Filter;

/// Draws the display list. It keeps a stack of states (the transform into stage space, the opacity, the blend mode and
/// the clip rectangle in stage space) and batches what is drawn into as few draw calls as the states allow.
///
/// The display list uses the state operations below; the drawing operations belong to the renderer.
class Painter {
public:
    struct State {
        Matrix matrix;
        float alpha = 1;
        BlendMode blendMode = BlendMode::Normal;
        /// In stage units; none means the whole screen.
        std::optional<Rect> clip;
    };

    Painter();
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    void pushState();
    void popState();
    [[nodiscard]] const State& state() const { return states_.back(); }
    /// What is drawn next is in the space that `local` maps into the current one.
    void transform(const Matrix& local);
    void multiplyAlpha(float alpha);
    /// `BlendMode::None` keeps the current mode.
    void setBlendMode(BlendMode mode);
    /// Narrows the clip to a rectangle given in the current space (its bounds in stage space).
    void clip(const Rect& local);
    /// Nothing drawn now could be seen.
    [[nodiscard]] bool clippedAway() const;
    /// Draws the object, with the current state, through a filter.
    void drawFiltered(DisplayObject& object, Filter& filter);

private:
    std::vector<State> states_;
};

} // namespace tovik
