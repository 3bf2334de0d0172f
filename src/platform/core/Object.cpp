/*
 * Counts objects from construction to destruction; a disposed one still counts until freed.
 */
#include "platform/core/Object.h"

namespace tovik {
namespace {
std::size_t liveObjects = 0;
}

Object::Object() {
    ++liveObjects;
}
Object::~Object() {
    --liveObjects;
}
std::size_t Object::liveCount() {
    return liveObjects;
}

} // namespace tovik
