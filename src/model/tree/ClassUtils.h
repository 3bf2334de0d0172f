#pragma once

#include <string>
#include <string_view>

namespace tovik {

/// Class names as the data tree prints them and as errors name them.
class ClassUtils final {
public:
    ClassUtils() = delete;

    /// The part after the last "::" when the name holds "::" after its first character; otherwise the name itself.
    [[nodiscard]] static std::string parseClassName(std::string_view qualifiedName);
};

} // namespace tovik
