#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Value.h"

namespace tovik {

/// Where an element stands on one axis of its parent: an edge or the centre, with an offset in whole units.
struct UIAlignValue {
    enum class Axis { Horizontal, Vertical };
    /// "left", "center" or "right" across; "top", "center" or "bottom" down.
    std::string value;
    int offset = 0;

    /// Reads one axis: its letter (L, C, R across; T, M, B down) and the offset after it. A leading "-" counts for
    /// nothing, and without a letter the axis takes its first edge.
    [[nodiscard]] static UIAlignValue parse(std::string_view text, Axis axis);
};

/// The two axes of an element's "align": a text "C-3,M-2", or an object with "horizontal" and "vertical".
struct UIAlignData {
    std::optional<UIAlignValue> horizontal;
    std::optional<UIAlignValue> vertical;

    [[nodiscard]] static UIAlignData parse(const Value& written);
};

} // namespace tovik
