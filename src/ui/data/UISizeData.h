#pragma once

#include <string_view>

#include "platform/core/Value.h"

namespace tovik {

/// One size of a layout element: a number of units, or a share of the parent's own size in percent, each with an
/// offset ("120", "100%", "100%-20", "10%+5", "50+10"); "auto" is 0.
struct UISizeData {
    double value = 0;
    double offset = 0;
    bool isRelative = false;
    bool isAuto = false;

    [[nodiscard]] static UISizeData parse(const Value& written);
    /// The size against a base: the parent's own size, or the screen's.
    [[nodiscard]] double resolve(double base) const;
};

} // namespace tovik
