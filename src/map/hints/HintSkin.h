#pragma once

#include <memory>

#include "platform/display/Sprite.h"

namespace tovik {

class Scale9Image;

/// The rounded box behind a hint's text: the interface picture "skins/hint_skin" cut into nine slices, so that it
/// stretches to any size while its corners keep theirs. Without the picture it is a plain pale box.
class HintSkin : public Sprite {
public:
    static constexpr const char* TEXTURE = "skins/hint_skin";
    /// The stretchable centre of the picture, in its units.
    static constexpr Rect CENTRE{11, 11, 11, 11};

    void setSize(float width, float height);

protected:
    void created() override;

private:
    std::shared_ptr<DisplayObject> box_;
};

} // namespace tovik
