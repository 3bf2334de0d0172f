#include "platform/core/OwnerLink.h"

#include <stdexcept>
#include <string>

namespace tovik {

OwnerLink::OwnerLink(const Object* owner, const char* what) : address_(owner), owned_(owner != nullptr) {
    if (owner == nullptr) {
        return;
    }
    owner_ = owner->weak_from_this();
    if (owner_.expired()) {
        // Only an object made by make<T>() can tell what it links to that it died.
        throw std::logic_error(std::string("the owner of ") + what + " must be made by make<T>()");
    }
}

OwnerLink OwnerLink::required(const Object* owner, const char* what) {
    if (owner == nullptr) {
        throw std::invalid_argument(std::string(what) + " needs an owner");
    }
    return OwnerLink(owner, what);
}

std::shared_ptr<const Object> OwnerLink::lock() const {
    std::shared_ptr<const Object> owner = owner_.lock();
    if (owner && owner->isDisposed()) {
        return nullptr;
    }
    return owner;
}

} // namespace tovik
