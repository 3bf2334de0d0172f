/*
 * Turns a written grid into a Rect, throwing when the value cannot hold four entries.
 */
#include "ui/data/UIImageData.h"

#include <stdexcept>

#include "platform/core/Loose.h"

namespace tovik {

Rect UIImage9ScaleGridData::parse(const Value& written) {
    if (!written.isArray() || written.size() < 4) {
        throw std::runtime_error("UIImage9ScaleGridData: input data must be correct Array!");
    }
    // An entry that converts to NaN counts as 0; entries past the fourth are ignored.
    const auto number = [&](int i) { return static_cast<float>(loose::nanToZero(loose::toNumber(written[i]))); };
    return {number(0), number(1), number(2), number(3)};
}

} // namespace tovik
