#include "platform/motion/OwnerWatch.h"

#include <stdexcept>
#include <string>

namespace tovik {
namespace {
std::weak_ptr<const Object> weakOwner(const Object* owner, const char* what) {
    if (owner == nullptr) {
        throw std::invalid_argument(std::string(what) + " needs an owner");
    }
    std::weak_ptr<const Object> weak = owner->weak_from_this();
    if (weak.expired()) {
        // Only an object made by make<T>() can tell what it links to that it died.
        throw std::logic_error(std::string("the owner of ") + what + " must be made by make<T>()");
    }
    return weak;
}
} // namespace

OwnerWatch::OwnerWatch(const Object* owner, const char* what) : owner_(weakOwner(owner, what)), address_(owner) {}

std::shared_ptr<const Object> OwnerWatch::lock() const {
    std::shared_ptr<const Object> owner = owner_.lock();
    if (owner && owner->isDisposed()) {
        return nullptr;
    }
    return owner;
}

} // namespace tovik
