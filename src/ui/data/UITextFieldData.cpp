/*
 * Reads the text properties on top of the general ones, which the base constructor has already
 * read. The defaults here repeat the header's member initialisers, so change both together.
 */
#include "ui/data/UITextFieldData.h"

#include "platform/core/Loose.h"

namespace tovik {

UITextFieldData::UITextFieldData(const Value& description) : UIComponentData(description) {
    const UIData& p = properties;
    fontSize = p.readNumber("fontSize", 12);
    // The number may be written as hexadecimal text: "0xFF0000" is read as 16711680 before the
    // conversion to 32 bits.
    color = loose::toUint32(p.readNumber("color", 0));
    wordWrap = p.readBoolean("wordWrap", true);
    kerning = p.readBoolean("kerning", true);
    underline = p.readBoolean("underline", false);
    textAlign = p.readString("textAlign", "left");
    leading = p.readNumber("leading", 0);
    letterSpacing = p.readNumber("letterSpacing", 0);
    leftMargin = p.readNumber("leftMargin", 0);
    rightMargin = p.readNumber("rightMargin", 0);
    indent = p.readNumber("indent", 0);
    isInput = p.readBoolean("isInput", false);
    useAutosize = p.readBoolean("useAutosize", false);
    useGutter = p.readBoolean("useGutter", false);
}

} // namespace tovik
