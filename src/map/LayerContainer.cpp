/*
 * Keeps numbered layers as sorted children, with lookups both from index to layer and from layer
 * to index. The list of shared pointers holds the layers, while the two maps only point at them,
 * so all three must be filled and cleared together. The inherited ways of adding and sorting
 * children throw, which keeps unindexed children out.
 */
#include "map/LayerContainer.h"

#include <string>

#include "platform/core/Errors.h"

namespace tovik {

DisplayObjectContainer& LayerContainer::addLayer(int layerIndex, Layer layer) {
    if (!layer) {
        throw ArgumentError(0, "Parameter layer must be non-null");
    }
    if (layerByIndex_.contains(layerIndex)) {
        throw ArgumentError(0, "Layer with index " + std::to_string(layerIndex) + " already exists");
    }
    DisplayObjectContainer& added = *layer;
    layers_.push_back(layer);
    layerByIndex_[layerIndex] = &added;
    // Must be recorded before sorting, because the comparison looks up every child and would throw
    // for one without an index.
    indexByLayer_[&added] = layerIndex;
    Sprite::addChild(std::move(layer));
    // Adding layer 5 and then layer 2 gives the children as 2, 5, while the list of layers stays
    // 5, 2. The base class is called by name because this class's own version throws.
    Sprite::sortChildren([this](const DisplayObject& a, const DisplayObject& b) {
        return indexByLayer_.at(static_cast<const DisplayObjectContainer*>(&a)) <
               indexByLayer_.at(static_cast<const DisplayObjectContainer*>(&b));
    });
    return added;
}

DisplayObject& LayerContainer::addLayerChild(int layerIndex, std::shared_ptr<DisplayObject> child) {
    DisplayObjectContainer* layer = getLayer(layerIndex);
    if (!layer) {
        layer = &addLayer(layerIndex, make<Sprite>());
    }
    return layer->addChild(std::move(child));
}

DisplayObjectContainer* LayerContainer::getLayer(int layerIndex) const {
    const auto found = layerByIndex_.find(layerIndex);
    return found == layerByIndex_.end() ? nullptr : found->second;
}

std::optional<int> LayerContainer::indexOf(const DisplayObjectContainer* layer) const {
    const auto found = indexByLayer_.find(layer);
    return found == indexByLayer_.end() ? std::nullopt : std::optional<int>(found->second);
}

DisplayObject& LayerContainer::addChild(const std::shared_ptr<DisplayObject>&) {
    throw IllegalOperationError(0, "Use addLayerChild method");
}

DisplayObject& LayerContainer::addChildAt(const std::shared_ptr<DisplayObject>&, int) {
    throw IllegalOperationError(0, "Use addLayer method");
}

void LayerContainer::sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>&) {
    throw IllegalOperationError(0, "Method is unavailable");
}

void LayerContainer::dispose() {
    // The children go first, while the list still holds the layers that the maps point at.
    removeChildren(0, -1, true);
    layers_.clear();
    layerByIndex_.clear();
    indexByLayer_.clear();
    Sprite::dispose();
}

} // namespace tovik
