#include "map/elements/MapTile.h"

#include "assets/resources/TextureResource.h"
#include "map/MapEvent.h"
#include "platform/core/Errors.h"
#include "platform/display/Image.h"

namespace tovik {

MapTile::MapTile(std::shared_ptr<TextureResource> resource, std::optional<float> extent)
    : resource_(std::move(resource)), extent_(extent), near_(!extent) {
    if (!resource_) {
        throw ArgumentError(0, "Parameter resource must be non-null");
    }
}

void MapTile::created() {
    Sprite::created();
    addEventListener(MapEvent::UNLOAD, this, &MapTile::onUnload);
    addEventListener(MapEvent::RESTORE, this, &MapTile::onRestore);
    if (near_) {
        resource_->subscribe(this, &MapTile::onPicture);
    }
}

std::optional<Rect> MapTile::area() const {
    if (!extent_) {
        return std::nullopt;
    }
    return Rect{x(), y(), *extent_ * scaleX(), *extent_ * scaleY()};
}

void MapTile::setNear(bool near) {
    if (!extent_ || near == near_ || !resource_) {
        return;
    }
    near_ = near;
    if (!near_) {
        release();
    } else if (!unloaded_) {
        resource_->subscribe(this, &MapTile::onPicture);
    }
}

void MapTile::fetchNow() {
    if (near_ && !unloaded_ && !image_ && resource_) {
        resource_->subscribe(this, &MapTile::onPicture);
        resource_->processNow(false);
    }
}

void MapTile::arriveNow() {
    if (near_ && !unloaded_ && !image_ && resource_) {
        resource_->subscribe(this, &MapTile::onPicture);
        resource_->processNow();
    }
}

void MapTile::onPicture(Resource&) {
    // A tile disposed of while its picture was on the way shows nothing.
    if (!resource_ || !resource_->texture() || image_) {
        return;
    }
    if (!near_) {
        // The view moved away while the picture was on its way.
        resource_->dispose();
        return;
    }
    image_ = make<Image>(resource_->texture());
    image_->setSmoothing(TextureSmoothing::Trilinear);
    addChild(image_);
    MapEvent change(MapEvent::CHANGE, nullptr, true);
    dispatchEvent(change);
}

void MapTile::release() {
    // A picture still loading is left to arrive; whoever wants it next finds it.
    if (!image_ || !resource_ || resource_->isProcessing()) {
        return;
    }
    removeChild(image_.get(), true);
    image_.reset();
    resource_->dispose();
}

void MapTile::onUnload() {
    unloaded_ = true;
    release();
}

void MapTile::onRestore() {
    unloaded_ = false;
    if (resource_ && near_) {
        resource_->subscribe(this, &MapTile::onPicture);
    }
}

void MapTile::dispose() {
    if (resource_) {
        resource_->unsubscribe(this, &MapTile::onPicture);
        // A load in flight cannot be given back; dropping the resource lets its late picture reach nobody.
        if (!resource_->isProcessing()) {
            resource_->dispose();
        }
        resource_.reset();
    }
    image_.reset();
    Sprite::dispose();
}

} // namespace tovik
