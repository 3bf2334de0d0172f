#pragma once

#include <memory>

#include "platform/core/Object.h"

namespace tovik {

/// The link from a tween, a delayed call or a timer to the object whose life bounds it. It does not own: once the
/// owner has died or been disposed of, the link reads as gone.
class OwnerWatch {
public:
    /// `owner` must be made by `make<T>()`; `what` names the kind of thing linked, for the error otherwise.
    OwnerWatch(const Object* owner, const char* what);

    [[nodiscard]] const Object* address() const { return address_; }
    /// The owner, kept alive by the pointer, or null once it is gone.
    [[nodiscard]] std::shared_ptr<const Object> lock() const;
    [[nodiscard]] bool alive() const { return lock() != nullptr; }

private:
    std::weak_ptr<const Object> owner_;
    const Object* address_;
};

} // namespace tovik
