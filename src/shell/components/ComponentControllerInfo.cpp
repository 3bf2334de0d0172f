/*
 * Reads "ident" from the open values, falling back to "".
 */
#include "shell/components/ComponentControllerInfo.h"

namespace tovik {

std::string ComponentControllerInfo::ident() const {
    return values["ident"].textOr("");
}

} // namespace tovik
