#pragma once

#include <cstdint>
#include <string>

#include "ui/data/UIData.h"

namespace tovik {

/// A text field's record: its font, colour, wrapping and spacing, and whether it is an input or shrinks to fit.
class UITextFieldData : public UIComponentData {
public:
    explicit UITextFieldData(const Value& description);

    double fontSize = 12;
    std::uint32_t color = 0;
    bool wordWrap = true;
    bool kerning = true;
    bool underline = false;
    std::string textAlign = "left";
    double leading = 0;
    double letterSpacing = 0;
    double leftMargin = 0, rightMargin = 0, indent = 0;
    bool isInput = false;
    bool useAutosize = false;
    bool useGutter = false;
};

} // namespace tovik
