/*
 * Shows a window onto a large layered map and has tiles load or drop their pictures as that window
 * moves. Setting the viewport shifts the layer stack, passes the view to each culling layer and
 * then sorts the tiles into near and far. When the map comes onto the stage or is restored, a
 * handler that runs for one frame also finishes the pictures already in view. Tile work waits
 * until a viewport has been set and the map is on the stage.
 */
#include "map/Map.h"

#include <algorithm>

#include "assets/resources/TextureResource.h"
#include "map/MapEvent.h"
#include "map/elements/MapTile.h"
#include "platform/core/Errors.h"
#include "platform/display/DisplayEvents.h"

namespace tovik {

Map::Map(std::shared_ptr<Rect> bounds) : bounds_(std::move(bounds)) {
    if (!bounds_) {
        throw ArgumentError(0, "Parameter bounds must be non-null");
    }
    // Only a starting value: viewportSet_ stays false, so no tile is loaded for the whole bounds.
    viewport_ = *bounds_;
}

namespace {

/// How near the view a tile's picture comes in, and how far away it goes, in views' heights: apart, so that a view
/// moving to and fro by a little neither loads nor drops a tile at every step.
constexpr float kLoadMargin = 0.25f;
// For a view 800 high, tiles start to load within 200 of it and are dropped once they are beyond
// 800. Between the two they keep their present state.
constexpr float kKeepMargin = 1.0f;

Rect grown(const Rect& view, float margin) {
    const float by = view.height * margin;
    return {view.x - by, view.y - by, view.width + 2 * by, view.height + 2 * by};
}

} // namespace

void Map::created() {
    Sprite::created();
    container_ = make<LayerContainer>();
    Sprite::addChild(container_);
    addEventListener(display_events::ADDED_TO_STAGE, this, [this](Event& event) {
        // The same event from a child is ignored; only the map's own arrival or departure counts.
        if (event.target() == this) {
            placeTiles();
            awaitArrival();
        }
    });
    addEventListener(MapEvent::RESTORE, this, [this](Event&) { awaitArrival(); });
    addEventListener(display_events::REMOVED_FROM_STAGE, this, [this](Event& event) {
        if (event.target() != this) {
            return;
        }
        for (MapTile* tile : tiles_) {
            tile->setNear(false);
        }
    });
}

void Map::placeTiles() {
    if (!viewportSet_ || !isOnStage()) {
        return;
    }
    const Rect load = grown(viewport_, kLoadMargin);
    const Rect keep = grown(viewport_, kKeepMargin);
    for (MapTile* tile : tiles_) {
        // A tile that has no area yet cannot be compared with the view, so its state is left as it
        // is.
        const std::optional<Rect> area = tile->area();
        if (!area) {
            continue;
        }
        if (area->intersects(load)) {
            tile->setNear(true);
        } else if (!area->intersects(keep)) {
            tile->setNear(false);
        }
    }
}

void Map::awaitArrival() {
    // Removing the handler first keeps it registered once, even if arrival and restore are both
    // reported before the next frame.
    removeEventListener(display_events::ENTER_FRAME, this, &Map::onArrivalFrame);
    addEventListener(display_events::ENTER_FRAME, this, &Map::onArrivalFrame);
}

void Map::onArrivalFrame() {
    removeEventListener(display_events::ENTER_FRAME, this, &Map::onArrivalFrame);
    if (!viewportSet_ || !isOnStage()) {
        return;
    }
    // Every file is read and its decoding started before the first is waited for: the workers decode side by side.
    std::vector<MapTile*> arriving;
    for (MapTile* tile : tiles_) {
        const std::optional<Rect> area = tile->area();
        // Uses the bare view without the load margin, so that the waiting below is limited to
        // tiles that would show as gaps.
        if (area && area->intersects(viewport_) && !tile->image()) {
            arriving.push_back(tile);
            tile->fetchNow();
        }
    }
    for (MapTile* tile : arriving) {
        tile->arriveNow();
    }
}

bool Map::picturesPending() const {
    return std::any_of(tiles_.begin(), tiles_.end(),
                       [](const MapTile* t) { return t->isNear() && t->resource() && t->resource()->isProcessing(); });
}

int Map::bareTilesInView() const {
    return static_cast<int>(std::count_if(tiles_.begin(), tiles_.end(), [this](const MapTile* t) {
        const std::optional<Rect> area = t->area();
        return area && area->intersects(viewport_) && !t->image();
    }));
}

int Map::nearTiles() const {
    return static_cast<int>(std::count_if(tiles_.begin(), tiles_.end(), [](const MapTile* t) { return t->isNear(); }));
}

DisplayObject& Map::addChildAtLayer(std::shared_ptr<DisplayObject> child, int layerIndex) {
    DisplayObjectContainer* layer = container_->getLayer(layerIndex);
    if (!layer) {
        auto culling = make<CullingContainer>(*bounds_, CULLING_CELL);
        if (viewportSet_) {
            // Viewport changes reach only layers that exist at the time, so a layer made later is
            // given the current view here.
            culling->setViewport(viewport_);
        }
        layer = &container_->addLayer(layerIndex, culling);
    }
    // Tiles are also kept as plain pointers in one list across the layers; the layer holds the
    // child itself.
    if (auto* tile = dynamic_cast<MapTile*>(child.get())) {
        tiles_.push_back(tile);
    }
    DisplayObject& added = layer->addChild(std::move(child));
    placeTiles();
    return added;
}

CullingContainer* Map::getLayer(int layerIndex) const {
    return dynamic_cast<CullingContainer*>(container_->getLayer(layerIndex));
}

void Map::setViewport(const Rect& viewport) {
    viewport_ = viewport;
    viewportSet_ = true;
    // The stack moves against the view: a viewport at x 300 puts it at x -300.
    container_->setPosition(-viewport.x, -viewport.y);
    for (const LayerContainer::Layer& layer : container_->layers()) {
        if (auto* culling = dynamic_cast<CullingContainer*>(layer.get())) {
            culling->setViewport(viewport);
        }
    }
    placeTiles();
}

DisplayObject& Map::addChild(const std::shared_ptr<DisplayObject>&) {
    throw IllegalOperationError(0, "Use addChildAtLayer method");
}

DisplayObject& Map::addChildAt(const std::shared_ptr<DisplayObject>&, int) {
    throw IllegalOperationError(0, "Use addChildAtLayer method");
}

void Map::dispose() {
    // The list does not own the tiles, so it is emptied before the container disposes of them. A
    // removal event raised on the way then finds no tiles to visit.
    tiles_.clear();
    if (container_) {
        container_->dispose();
    }
    Sprite::dispose();
}

} // namespace tovik
