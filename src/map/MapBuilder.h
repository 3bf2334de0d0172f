#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/display/Geometry.h"

namespace tovik {

class DisplayObject;
class Map;
class Value;
class WorldData;

/// Builds the level map from its list of records, the main configuration's "level_protos" (the same list that the
/// level catalogue is read from). Each record is a JSON object whose "type" says what it makes:
///
///     {"type": "background", "tileAsset": "map_{0}.ctex", "tileSize": 512, "tileColumns": 6, "tileRows": 65,
///      "tileScale": 0.9375, "x": 0, "y": -31200, "width": 2880, "height": 31200}
///         a block of tiles, numbered row by row from 0 at the top left, each a compressed texture under
///         "/img/map/bg/" with its number in place of the first "{0}"; the block's last row on layer -1, the others
///         on layer 0; the rectangle (x, y, width, height) joins the map's bounds
///     {"type": "level", "ident": "7", "x": 1827, "y": -1200}
///         the button of a level that players see, on layer 3 when it is the player's current level, else on layer 2
///     {"type": "decor", "asset": "tree", "keys": "loop", "x": 400, "y": -900}
///         a decor animation on layer 1; skipped on a phone
///     {"type": "bubble", "x": 600, "y": -3000}
///         a column of rising bubbles on layer 3
///     {"type": "limiter"}
///         nothing: the map screen puts the cloud bank over the top itself
///
/// Positions are in map units, x to the right and y downwards. Every key that a type names is required; a record
/// without one, or of another type, fails the whole build with a message naming the record.
class MapBuilder {
public:
    /// The layers that the elements go on.
    static constexpr int LAYER_TILES_BOTTOM = -1;
    static constexpr int LAYER_TILES = 0;
    static constexpr int LAYER_DECOR = 1;
    static constexpr int LAYER_LEVELS = 2;
    static constexpr int LAYER_CURRENT = 3;
    static constexpr int LAYER_CLOUD = 100;
    static constexpr const char* TILE_FOLDER = "/img/map/bg/";

    MapBuilder();

    /// Builds every element of the list for the world's player. Throws a runtime error for a list that is not an array
    /// of records, an unknown type or a missing key.
    [[nodiscard]] static MapBuilder fromJSON(std::string_view text, WorldData& world);
    [[nodiscard]] static MapBuilder fromValue(const Value& records, WorldData& world);

    [[nodiscard]] const std::shared_ptr<Rect>& bounds() const { return bounds_; }
    void setBounds(const Rect& bounds);

    /// One block of tiles, `tileColumns` by `tileRows`, from (shiftX, shiftY); the last row goes one layer below.
    void addBackground(int layerIndex, std::string_view tileAssetPattern, int tileSize, int tileColumns, int tileRows,
                       double tileScale, int shiftX, int shiftY);
    void addObject(int layerIndex, std::shared_ptr<DisplayObject> object);

    /// The map with every element on its layer, over the builder's bounds (the same rectangle). Throws when no bounds
    /// were set.
    [[nodiscard]] std::shared_ptr<Map> getResult() const;

    /// The elements of exactly that class, in the order they were placed.
    template <class T>
    [[nodiscard]] std::vector<std::shared_ptr<T>> getObjectByType() const {
        std::vector<std::shared_ptr<T>> found;
        if (const auto list = objectsByType_.find(std::type_index(typeid(T))); list != objectsByType_.end()) {
            for (const auto& object : list->second) {
                found.push_back(std::static_pointer_cast<T>(object));
            }
        }
        return found;
    }
    /// Every element with its layer, in placing order.
    [[nodiscard]] const std::vector<std::pair<std::shared_ptr<DisplayObject>, int>>& objects() const {
        return objects_;
    }

    /// A tile pattern with its first "{0}" replaced by the tile's number.
    [[nodiscard]] static std::string tilePath(std::string_view pattern, int index);

private:
    /// The elements in placing order, but for the blocks' last rows, which go from the top of the map down.
    [[nodiscard]] std::vector<std::pair<std::shared_ptr<DisplayObject>, int>> bottomRowsFromTheTop() const;

    std::shared_ptr<Rect> bounds_;
    bool boundsSet_ = false;
    std::vector<std::pair<std::shared_ptr<DisplayObject>, int>> objects_;
    std::map<std::type_index, std::vector<std::shared_ptr<DisplayObject>>> objectsByType_;
};

} // namespace tovik
