#pragma once

#include <memory>

#include "platform/core/Object.h"

namespace tovik {

/// The owner of a pending callback (a write's, a request's, a sound's): the callback is dropped once its owner has
/// died or been disposed. Without an owner the callback always runs.
class OwnerLink {
public:
    OwnerLink() = default;
    explicit OwnerLink(const Object* owner) : owned_(owner != nullptr) {
        if (owner != nullptr) {
            owner_ = owner->weak_from_this();
        }
    }

    [[nodiscard]] bool alive() const {
        if (!owned_) {
            return true;
        }
        const auto owner = owner_.lock();
        return owner && !owner->isDisposed();
    }
    [[nodiscard]] bool owned() const { return owned_; }

private:
    std::weak_ptr<const Object> owner_;
    bool owned_ = false;
};

} // namespace tovik
