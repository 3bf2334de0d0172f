#pragma once

#include <memory>
#include <optional>

#include "model/events/SmallRecords.h"
#include "platform/display/Sprite.h"

namespace tovik {

class HintSkin;
class TextSprite;

/// The view of a hint: its text on a rounded box 20 units larger. An auto-formatted text is set in a narrow column,
/// 3 units wide for each character, that grows downwards; any other takes the size of its text. It takes no touches.
class Hint : public Sprite {
public:
    static constexpr float FONT_SIZE = 16;
    static constexpr float UNITS_PER_CHARACTER = 3;
    static constexpr float MARGIN = 20;

    [[nodiscard]] const std::optional<HintData>& data() const { return data_; }
    /// Lays the view out for the new content.
    void setData(HintData data);

    [[nodiscard]] const std::shared_ptr<TextSprite>& text() const { return text_; }
    [[nodiscard]] const std::shared_ptr<HintSkin>& skin() const { return skin_; }
    /// The box's size.
    [[nodiscard]] Point size() const { return size_; }

protected:
    void created() override;

private:
    std::optional<HintData> data_;
    std::shared_ptr<HintSkin> skin_;
    std::shared_ptr<TextSprite> text_;
    Point size_;
};

} // namespace tovik
