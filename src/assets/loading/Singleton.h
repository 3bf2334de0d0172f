#pragma once

#include <memory>
#include <type_traits>

#include "platform/core/Errors.h"
#include "platform/core/Object.h"

namespace tovik {

/// The one instance of a process-wide class, made on first use. A second construction while one lives throws the
/// class's own refusal; `resetInstance` lets the next use make a fresh one (tests, shutdown).
template <class T>
class Singleton {
public:
    [[nodiscard]] static T& instanceOf() {
        std::shared_ptr<T>& held = slot();
        if (!held) {
            if constexpr (std::is_base_of_v<Object, T>) {
                held = make<T>();
            } else {
                held = std::make_shared<T>();
            }
        }
        return *held;
    }
    [[nodiscard]] static bool hasInstance() { return slot() != nullptr; }
    static void resetInstance() {
        std::shared_ptr<T> gone = std::move(slot());
        slot().reset();
        if constexpr (std::is_base_of_v<Object, T>) {
            if (gone) {
                gone->dispose();
            }
        }
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    explicit Singleton(const char* refusal) {
        if (alive()) {
            throw RuntimeError(RuntimeError::Kind::Error, 0, refusal);
        }
        alive() = true;
    }
    ~Singleton() { alive() = false; }

private:
    static std::shared_ptr<T>& slot() {
        static std::shared_ptr<T> held;
        return held;
    }
    static bool& alive() {
        static bool flag = false;
        return flag;
    }
};

} // namespace tovik
