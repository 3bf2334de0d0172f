/*
 * Hands out callback type ids and object serials from two independent atomic counters, both of
 * which start at 1.
 */
#include "platform/physics/CallbackType.h"

#include "platform/physics/PhysicsInternal.h"

#include <atomic>

namespace tovik {

namespace {
std::atomic<std::uint64_t> lastCallbackType{0};
std::atomic<std::uint64_t> lastSerial{0};
} // namespace

CallbackType::CallbackType() : id_(++lastCallbackType) {}

std::uint64_t physics_internal::nextSerial() {
    return ++lastSerial;
}

} // namespace tovik
