#pragma once

#include <memory>

#include "ui/view/UIScreenSizeContainer.h"

namespace tovik {

class Image;

/// The faint pattern behind every screen outside a level: one picture repeated at its own size over the whole
/// device screen, so that a larger screen shows more of it rather than a stretched one.
class ApplicationBackground final : public UIScreenSizeContainer {
public:
    ApplicationBackground() : UIScreenSizeContainer(true, false) {}
    /// Puts the pattern in, once the embedded pictures can be read.
    void showPattern();
    void dispose() override;

protected:
    void init() override;
    void align() override;

private:
    std::shared_ptr<Image> image_;
};

} // namespace tovik
