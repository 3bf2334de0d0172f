#pragma once

#include <any>
#include <string>

#include "platform/controls/Button.h"
#include "platform/controls/ItemRenderer.h"

namespace tovik {

/// The text that the stock renderer shows for an item: a text as it is, a loose value's text, or the "label" member
/// of a loose object; nothing for anything else.
[[nodiscard]] std::string itemLabel(const std::any& item);

/// The stock item renderer: a button whose label is the item's text and whose selected look shows the list's
/// selection.
class DefaultItemRenderer : public Button, public ItemRenderer {
public:
    void setData(const std::any& data) override;
    void setSelected(bool selected) override;
    [[nodiscard]] bool isSelected() const { return Button::isSelected(); }

    [[nodiscard]] std::string_view styleKind() const override { return "DefaultItemRenderer"; }
};

} // namespace tovik
