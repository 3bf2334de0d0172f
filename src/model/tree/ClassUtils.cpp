/*
 * Cuts a qualified name to its last part: "a::B" gives "B", while "::B" stays whole.
 */
#include "model/tree/ClassUtils.h"

namespace tovik {

std::string ClassUtils::parseClassName(std::string_view qualifiedName) {
    const std::size_t last = qualifiedName.rfind("::");
    if (last == std::string_view::npos || last == 0) {
        return std::string(qualifiedName);
    }
    return std::string(qualifiedName.substr(last + 2));
}

} // namespace tovik
