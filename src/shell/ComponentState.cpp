/*
 * Stores the new state before raising the change event, so listeners already read it from
 * `current`.
 */
#include "shell/ComponentState.h"

namespace tovik {

void ComponentState::setState(const std::string& state) {
    if (state == current_) {
        return;
    }
    current_ = state;
    dispatchEventWith(CHANGE);
}

} // namespace tovik
