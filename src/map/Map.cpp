#include "map/Map.h"

#include "platform/core/Errors.h"

namespace tovik {

Map::Map(std::shared_ptr<Rect> bounds) : bounds_(std::move(bounds)) {
    if (!bounds_) {
        throw ArgumentError(0, "Parameter bounds must be non-null");
    }
    viewport_ = *bounds_;
}

void Map::created() {
    Sprite::created();
    container_ = make<LayerContainer>();
    Sprite::addChild(container_);
}

DisplayObject& Map::addChildAtLayer(std::shared_ptr<DisplayObject> child, int layerIndex) {
    DisplayObjectContainer* layer = container_->getLayer(layerIndex);
    if (!layer) {
        auto culling = make<CullingContainer>(*bounds_, CULLING_CELL);
        if (viewportSet_) {
            culling->setViewport(viewport_);
        }
        layer = &container_->addLayer(layerIndex, culling);
    }
    return layer->addChild(std::move(child));
}

CullingContainer* Map::getLayer(int layerIndex) const {
    return dynamic_cast<CullingContainer*>(container_->getLayer(layerIndex));
}

void Map::setViewport(const Rect& viewport) {
    viewport_ = viewport;
    viewportSet_ = true;
    container_->setPosition(-viewport.x, -viewport.y);
    for (const LayerContainer::Layer& layer : container_->layers()) {
        if (auto* culling = dynamic_cast<CullingContainer*>(layer.get())) {
            culling->setViewport(viewport);
        }
    }
}

DisplayObject& Map::addChild(const std::shared_ptr<DisplayObject>&) {
    throw IllegalOperationError(0, "Use addChildAtLayer method");
}

DisplayObject& Map::addChildAt(const std::shared_ptr<DisplayObject>&, int) {
    throw IllegalOperationError(0, "Use addChildAtLayer method");
}

void Map::dispose() {
    if (container_) {
        container_->dispose();
    }
    Sprite::dispose();
}

} // namespace tovik
