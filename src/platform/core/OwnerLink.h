#pragma once

#include <memory>

#include "platform/core/Object.h"

namespace tovik {

/// The link from something pending (a tween, a timer, a write, a request, a sound) to the object whose life bounds
/// it. It does not own: once the owner has died or been disposed of, the link reads as gone and the pending thing is
/// dropped unheard. An unowned link (no owner given) always reads as alive.
class OwnerLink {
public:
    OwnerLink() = default;
    /// `owner` must be made by `make<T>()`, or be null for an unowned link; `what` names the linked kind in the
    /// error otherwise.
    explicit OwnerLink(const Object* owner, const char* what = "a callback");
    /// A link that must have an owner: a null one throws.
    [[nodiscard]] static OwnerLink required(const Object* owner, const char* what);

    [[nodiscard]] bool owned() const { return owned_; }
    [[nodiscard]] const Object* address() const { return address_; }
    /// The owner, kept alive by the pointer, or null once it is gone (or when unowned).
    [[nodiscard]] std::shared_ptr<const Object> lock() const;
    [[nodiscard]] bool alive() const { return !owned_ || lock() != nullptr; }

private:
    std::weak_ptr<const Object> owner_;
    const Object* address_ = nullptr;
    bool owned_ = false;
};

} // namespace tovik
