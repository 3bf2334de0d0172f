#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/Sprite.h"

namespace tovik {

/// The map's stack of numbered layers: a layer with a lower index is drawn below one with a higher index, whatever
/// order they were made in. Its children are exactly its layers; elements go onto a layer, never onto the stack.
class LayerContainer : public Sprite {
public:
    using Layer = std::shared_ptr<DisplayObjectContainer>;

    /// Puts a layer under a free index. Throws an argument error for no layer or for an index already taken.
    DisplayObjectContainer& addLayer(int layerIndex, Layer layer);
    /// Adds the child to the layer of that index, which becomes a plain sprite when there is none yet.
    DisplayObject& addLayerChild(int layerIndex, std::shared_ptr<DisplayObject> child);
    [[nodiscard]] DisplayObjectContainer* getLayer(int layerIndex) const;
    /// The layers in the order they were made.
    [[nodiscard]] const std::vector<Layer>& layers() const { return layers_; }
    /// The index of a layer, or none when it is not one of ours.
    [[nodiscard]] std::optional<int> indexOf(const DisplayObjectContainer* layer) const;

    /// The stack keeps its own order: children are added by `addLayer` and `addLayerChild` only.
    DisplayObject& addChild(const std::shared_ptr<DisplayObject>& child);
    DisplayObject& addChildAt(const std::shared_ptr<DisplayObject>& child, int index);
    void sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>& less);

    /// Removes and disposes of every layer with all that is on it.
    void dispose() override;

private:
    std::vector<Layer> layers_;
    std::map<int, DisplayObjectContainer*> layerByIndex_;
    std::map<const DisplayObjectContainer*, int> indexByLayer_;
};

} // namespace tovik
