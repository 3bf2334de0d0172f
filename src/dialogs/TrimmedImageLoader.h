#pragma once

#include <string>

#include "ui/extension/AvatarLoader.h"

namespace tovik {

/// A friend's picture in the rankings and the mail rows: cut to a rounded card 5 % inside its edges and framed by a
/// white ring. It never shows a hint (nothing gives it one), and takes a touch only on its picture.
class TrimmedImageLoader : public AvatarLoader {
public:
    /// The hover text of the hint framework; left empty.
    [[nodiscard]] const std::string& hint() const { return hint_; }

    /// The cut and the frame, in pixels: exposed for the look's test.
    [[nodiscard]] static PixelImage trim(PixelImage pixels);
    /// A touch on any part of the picture is a touch on the loader.
    [[nodiscard]] DisplayObject* hitTest(Point local) override;

protected:
    PixelImage prepareBitmapData(PixelImage pixels) override;

private:
    std::string hint_;
};

} // namespace tovik
