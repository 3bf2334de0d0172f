#pragma once

#include <memory>
#include <vector>

#include "map/LayerContainer.h"
#include "platform/display/CullingContainer.h"
#include "platform/display/Sprite.h"

namespace tovik {

class MapTile;

/// The level map: one tall scene in map units (x right, y down) whose elements stand on numbered layers, each layer a
/// culling container over the map's bounds that draws only what meets the viewport. Setting the viewport shifts the
/// layers so that its top left corner is drawn at the map's origin.
///
/// The background tiles that know their extent hold their pictures only while the map is on the stage and they lie
/// within a quarter of the view's height of it; they give them back once they are more than a whole view's height
/// away, or the map leaves the stage. So a screen's worth of land, and the lands beside it, are held, not all of them.
/// Pictures come in on workers as the view nears them, except in the frame in which the map comes on the stage or
/// back from an unload: the tiles in view then get theirs before that frame is drawn, so that the map never first
/// shows without its land.
class Map : public Sprite {
public:
    /// How finely each layer's index splits the map, in map units.
    static constexpr float CULLING_CELL = 100;

    /// `bounds` is shared, not copied: whoever holds it may move its edges, and a layer made later covers the
    /// rectangle as it is then.
    explicit Map(std::shared_ptr<Rect> bounds);

    /// Puts the child on its layer, making the layer on first use; returns the child.
    DisplayObject& addChildAtLayer(std::shared_ptr<DisplayObject> child, int layerIndex);
    /// The culling layer of that index, or none.
    [[nodiscard]] CullingContainer* getLayer(int layerIndex) const;
    [[nodiscard]] LayerContainer& layers() const { return *container_; }

    /// The map's extent, the very rectangle given at construction.
    [[nodiscard]] Rect& mapBounds() const { return *bounds_; }
    [[nodiscard]] const std::shared_ptr<Rect>& sharedBounds() const { return bounds_; }
    /// The part of the map in view; starts as the bounds.
    [[nodiscard]] const Rect& viewport() const { return viewport_; }
    /// Moves the view: the layers shift under it and cull to it.
    void setViewport(const Rect& viewport);

    /// The tiles near the view, which hold their pictures or are loading them.
    [[nodiscard]] int nearTiles() const;
    /// Whether a tile near the view is still loading its picture.
    [[nodiscard]] bool picturesPending() const;
    /// The tiles in view that have no picture to show.
    [[nodiscard]] int bareTilesInView() const;

    /// Elements go onto layers only.
    DisplayObject& addChild(const std::shared_ptr<DisplayObject>& child);
    DisplayObject& addChildAt(const std::shared_ptr<DisplayObject>& child, int index);

    /// Removes and disposes of every layer with every element on it.
    void dispose() override;

protected:
    void created() override;

private:
    /// Tells each tile whether it is near the view.
    void placeTiles();
    /// The next frame's step brings the pictures of the tiles in view in before it is drawn.
    void awaitArrival();
    void onArrivalFrame();

    std::shared_ptr<Rect> bounds_;
    Rect viewport_;
    /// Until the first assignment every layer shows all it holds.
    bool viewportSet_ = false;
    std::shared_ptr<LayerContainer> container_;
    /// The tiles on the layers; the layers own them.
    std::vector<MapTile*> tiles_;
};

} // namespace tovik
