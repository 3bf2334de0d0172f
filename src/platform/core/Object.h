#pragma once

#include <cstddef>
#include <memory>
#include <utility>

namespace tovik {

/// Base of every shared object of the game. Objects are made by `make<T>(...)`, which constructs the object and then
/// calls `created()`: whatever subscribes, adds children or calls an override belongs there, since only then is the
/// object owned and reachable through `weak_from_this()`.
///
/// Parents own their children and links upwards do not own. `dispose()` releases what an object holds; it may run
/// twice and never frees the object itself.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Releases listeners, children and resources. Safe to call again; the object stays valid until its last owner
    /// lets go of it.
    virtual void dispose() { disposed_ = true; }
    [[nodiscard]] bool isDisposed() const { return disposed_; }

    /// How many objects exist now, for leak checks and the driver's `liveObjects`.
    [[nodiscard]] static std::size_t liveCount();

protected:
    Object();
    /// The hook that `make` calls once the object is owned.
    virtual void created() {}

    template <class T>
    [[nodiscard]] std::shared_ptr<T> selfAs() {
        return std::static_pointer_cast<T>(shared_from_this());
    }
    template <class T>
    [[nodiscard]] std::weak_ptr<T> weakSelfAs() {
        return std::static_pointer_cast<T>(shared_from_this());
    }

private:
    friend struct ObjectFactory;
    bool disposed_ = false;
};

struct ObjectFactory {
    template <class T, class... Args>
    static std::shared_ptr<T> make(Args&&... args) {
        auto object = std::make_shared<T>(std::forward<Args>(args)...);
        static_cast<Object&>(*object).created();
        return object;
    }
};

/// Makes a shared object and runs its `created()` hook.
template <class T, class... Args>
[[nodiscard]] std::shared_ptr<T> make(Args&&... args) {
    return ObjectFactory::make<T>(std::forward<Args>(args)...);
}

template <class T>
using Ref = std::shared_ptr<T>;

} // namespace tovik
