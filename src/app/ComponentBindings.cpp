#include "app/ComponentBindings.h"

namespace tovik {

std::vector<ComponentRegistration> componentBindings() {
    return {};
}

} // namespace tovik
