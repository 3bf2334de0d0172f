#pragma once

#include <string>

namespace tovik {

/// A display object that shows a text. The test driver's `text NAME` reads it through this.
class ShowsText {
public:
    virtual ~ShowsText() = default;
    /// The text as shown, UTF-8.
    [[nodiscard]] virtual std::string shownText() const = 0;
};

} // namespace tovik
