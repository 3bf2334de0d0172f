#pragma once

#include <functional>
#include <utility>

#include "platform/core/OwnerLink.h"
#include "platform/core/Value.h"

namespace tovik {

/// A caller's callback for the reply of a social operation: a plain object with "error" when it failed or was
/// cancelled, "to" with the recipients of a sent request, or the network's reply. It is dropped unheard once its
/// owner has gone, and an exception it throws ends only itself.
class SocialCallback {
public:
    SocialCallback() = default;
    /// `owner` must be made by `make`, or be null for a callback that nothing bounds.
    SocialCallback(const Object* owner, std::function<void(const Value& reply)> call)
        : owner_(owner, "a social callback"), call_(std::move(call)) {}

    [[nodiscard]] explicit operator bool() const { return static_cast<bool>(call_); }
    /// Calls it with the reply, unless its owner has gone.
    void operator()(const Value& reply) const;

private:
    OwnerLink owner_;
    std::function<void(const Value&)> call_;
};

} // namespace tovik
