#include "map/elements/MapTile.h"

#include "assets/resources/TextureResource.h"
#include "map/MapEvent.h"
#include "platform/core/Errors.h"
#include "platform/display/Image.h"

namespace tovik {

MapTile::MapTile(std::shared_ptr<TextureResource> resource) : resource_(std::move(resource)) {
    if (!resource_) {
        throw ArgumentError(0, "Parameter resource must be non-null");
    }
}

void MapTile::created() {
    Sprite::created();
    addEventListener(MapEvent::UNLOAD, this, &MapTile::onUnload);
    addEventListener(MapEvent::RESTORE, this, &MapTile::onRestore);
    resource_->subscribe(this, &MapTile::onPicture);
}

void MapTile::onPicture(Resource&) {
    // A tile disposed of while its picture was on the way shows nothing.
    if (!resource_ || !resource_->texture() || image_) {
        return;
    }
    image_ = make<Image>(resource_->texture());
    image_->setSmoothing(TextureSmoothing::Trilinear);
    addChild(image_);
    MapEvent change(MapEvent::CHANGE, nullptr, true);
    dispatchEvent(change);
}

void MapTile::onUnload() {
    // A picture still loading is left to arrive; the next "restore" finds it.
    if (!image_ || !resource_ || resource_->isProcessing()) {
        return;
    }
    removeChild(image_.get(), true);
    image_.reset();
    resource_->dispose();
}

void MapTile::onRestore() {
    if (resource_) {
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
