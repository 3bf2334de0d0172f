/*
 * Turns the JSON list of map records into display objects paired with layer numbers, and later
 * puts them on a map. Control runs from fromJSON through fromValue, which checks each record by
 * way of Record, makes its elements and joins the background rectangles into the bounds. Elements
 * are only collected until getResult makes the Map, and that call needs setBounds to have run. The
 * builder shares its one bounds rectangle with the map it makes, so a later change to the edges is
 * seen by both.
 */
#include "map/MapBuilder.h"

#include <algorithm>
#include <cmath>

#include "assets/kinds/CompressedTextureAsset.h"
#include "assets/loading/AssetInfo.h"
#include "assets/loading/LoaderManager.h"
#include "assets/resources/TextureResource.h"
#include "map/Map.h"
#include "map/elements/MapAnimation.h"
#include "map/elements/MapBubbles.h"
#include "map/elements/MapLevelButton.h"
#include "map/elements/MapTile.h"
#include "model/levels/LevelPrototypeData.h"
#include "model/levels/LevelPrototypesCollectionData.h"
#include "model/levels/UserLevelCollection.h"
#include "model/settings/ApplicationProperties.h"
#include "model/user/UserData.h"
#include "model/world/WorldData.h"
#include "platform/core/Errors.h"
#include "platform/core/Json.h"
#include "platform/core/Loose.h"

namespace tovik {
namespace {

[[noreturn]] void fail(const std::string& message) {
    throw RuntimeError(RuntimeError::Kind::Error, 0, message);
}

/// One record of the list, read with the rule that every key its type names must be there.
class Record {
public:
    // Keeps a reference to the value, so a record must not outlive the list it is read from. The
    // index serves only the messages.
    Record(const Value& value, std::size_t index) : value_(value), index_(index) {}

    [[nodiscard]] std::string text(std::string_view key) const {
        const Value& member = require(key);
        if (!member.isText()) {
            fail(where() + ": \"" + std::string(key) + "\" must be a text");
        }
        return *member.text();
    }
    // Infinities and NaN are refused along with values that are not numbers, so positions and
    // sizes start out finite.
    [[nodiscard]] double number(std::string_view key) const {
        const Value& member = require(key);
        if (!member.isNumber() || !std::isfinite(member.numberOr(NAN))) {
            fail(where() + ": \"" + std::string(key) + "\" must be a number");
        }
        return member.numberOr(0);
    }
    [[nodiscard]] int integer(std::string_view key) const { return loose::toInt32(number(key)); }
    // For the fifth record this gives: map record 4 ("level"), as records count from 0.
    [[nodiscard]] std::string where() const {
        return "map record " + std::to_string(index_) + " (\"" + value_["type"].textOr("") + "\")";
    }

private:
    // Tests only that the key is there; text and number check the kind of its value.
    [[nodiscard]] const Value& require(std::string_view key) const {
        if (!value_.has(key)) {
            fail(where() + " lacks \"" + std::string(key) + "\"");
        }
        return value_[key];
    }
    const Value& value_;
    std::size_t index_;
};

// Halves go up on both sides of zero: 2.5 gives 3 and -2.5 gives -2, where std::round would give
// -3. Tiles at negative y are thus rounded in the same direction as those at positive y.
float roundHalfUp(double value) {
    return static_cast<float>(std::floor(value + 0.5));
}

} // namespace

MapBuilder::MapBuilder() : bounds_(std::make_shared<Rect>()) {}

MapBuilder MapBuilder::fromJSON(std::string_view text, WorldData& world) {
    std::string error;
    const auto records = json::parse(text, &error);
    if (!records) {
        fail("The map list is not JSON: " + error);
    }
    return fromValue(*records, world);
}

MapBuilder MapBuilder::fromValue(const Value& records, WorldData& world) {
    if (!records.isArray()) {
        fail("The map list must be an array of records");
    }
    // The player's progress decides the layer of each level button, so nothing can be built
    // without one.
    UserData* player = world.god();
    if (!player) {
        fail("The map is built for a player, and the world has none");
    }
    MapBuilder builder;
    // Only background records widen this; a button or a decor placed outside the land does not.
    Rect bounds;
    const std::string tileFolder = LoaderManager::remoteAssetFolderText() + TILE_FOLDER;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const Value& value = records[i];
        if (!value.isObject() || !value["type"].isText()) {
            fail("map record " + std::to_string(i) + " is not an object with a \"type\"");
        }
        const Record record(value, i);
        const std::string type = *value["type"].text();
        if (type == "background") {
            builder.addBackground(LAYER_TILES, tileFolder + record.text("tileAsset"), record.integer("tileSize"),
                                  record.integer("tileColumns"), record.integer("tileRows"), record.number("tileScale"),
                                  record.integer("x"), record.integer("y"));
            // The rectangle is read from the record, not worked out from the tiles. In the
            // header's example the two agree: 512 * 0.9375 is 480 a tile, so 6 columns make 2880
            // and 65 rows make 31200.
            const Rect block{static_cast<float>(record.integer("x")), static_cast<float>(record.integer("y")),
                             static_cast<float>(record.number("width")), static_cast<float>(record.number("height"))};
            bounds = bounds.united(block);
        } else if (type == "level") {
            const std::string ident = record.text("ident");
            const float x = static_cast<float>(record.number("x"));
            const float y = static_cast<float>(record.number("y"));
            LevelPrototypeData* proto = world.levelPrototypes().getProtoByIdent(ident);
            UserLevelData* level = player->levels().getLevelByIdent(ident);
            if (!proto || !level) {
                fail(record.where() + ": the catalogue has no level \"" + ident + "\"");
            }
            // Tested after the lookup, so even a hidden level must be in the catalogue. It gets no
            // button, and MapComponent::buttonOf then finds none for it.
            if (proto->isHidden()) {
                continue;
            }
            auto button = make<MapLevelButton>(std::static_pointer_cast<UserLevelData>(level->shared_from_this()));
            button->setPosition(x, y);
            // Unlocked but not passed counts as current; passed and locked levels share the other
            // layer. The choice is made once, here, so showing new progress on another layer takes
            // a new build.
            builder.addObject(level->isUnlocked() && !level->isPassed() ? LAYER_CURRENT : LAYER_LEVELS, button);
        } else if (type == "decor") {
            const std::string asset = record.text("asset");
            const std::string keys = record.text("keys");
            const float x = static_cast<float>(record.number("x"));
            const float y = static_cast<float>(record.number("y"));
            // The keys are read before this skip, so a faulty decor record fails the build on a
            // phone too.
            if (ApplicationProperties::IS_MOBILE) {
                continue;
            }
            auto decor = make<MapAnimation>(asset, keys);
            decor->setPosition(x, y);
            builder.addObject(LAYER_DECOR, decor);
        } else if (type == "bubble") {
            auto column = make<MapBubbles>();
            column->setPosition(static_cast<float>(record.number("x")), static_cast<float>(record.number("y")));
            builder.addObject(LAYER_CURRENT, column);
        } else if (type == "limiter") {
            continue;
        } else {
            fail("Unknown type of object: " + type);
        }
    }
    // Runs even for a list without backgrounds, so getResult does not throw for a builder that
    // came from here.
    builder.setBounds(bounds);
    return builder;
}

// Writes into the shared rectangle instead of replacing it, so whoever already holds the pointer
// sees the new edges.
void MapBuilder::setBounds(const Rect& bounds) {
    *bounds_ = bounds;
    boundsSet_ = true;
}

std::string MapBuilder::tilePath(std::string_view pattern, int index) {
    std::string path(pattern);
    if (const auto at = path.find("{0}"); at != std::string::npos) {
        path.replace(at, 3, std::to_string(index));
    }
    return path;
}

// Tiles are placed column by column but numbered row by row: with 6 columns, column 2 of row 3 is
// number 3 * 6 + 2 = 20.
void MapBuilder::addBackground(int layerIndex, std::string_view tileAssetPattern, int tileSize, int tileColumns,
                               int tileRows, double tileScale, int shiftX, int shiftY) {
    for (int c = 0; c < tileColumns; ++c) {
        for (int r = 0; r < tileRows; ++r) {
            const std::string path = tilePath(tileAssetPattern, r * tileColumns + c);
            auto asset = make<CompressedTextureAsset>(AssetInfo(Value::object({{"assetPath", path}, {"key", path}})));
            auto tile = make<MapTile>(make<TextureResource>(std::move(asset), 1.0));
            tile->setScale(static_cast<float>(tileScale));
            // Each position is worked out from the block's corner, not from the tile before, so
            // rounding does not add up along a row. In the header's example row 64 lands at 64 *
            // 480 - 31200 = -480.
            tile->setPosition(roundHalfUp(c * tileSize * tileScale + shiftX),
                              roundHalfUp(r * tileSize * tileScale + shiftY));
            // For LAYER_TILES this is LAYER_TILES_BOTTOM, the layer that bottomRowsFromTheTop
            // looks for. A block of one row goes there whole.
            addObject(r == tileRows - 1 ? layerIndex - 1 : layerIndex, tile);
        }
    }
}

// The object must not be null. typeid on the reference gives its dynamic class, which is why
// getObjectByType finds exact classes and not derived ones. The list by type takes its copy before
// the pointer is moved away.
void MapBuilder::addObject(int layerIndex, std::shared_ptr<DisplayObject> object) {
    const DisplayObject& placed = *object;
    objectsByType_[std::type_index(typeid(placed))].push_back(object);
    objects_.emplace_back(std::move(object), layerIndex);
}

std::vector<std::pair<std::shared_ptr<DisplayObject>, int>> MapBuilder::bottomRowsFromTheTop() const {
    // The land below fades in over a block's last row, which lies on the layer under the tiles. A block of one row
    // fades in with that same row over the last row of the block above it: there the rows go from the top of the map
    // down, each drawn over the one above it, whatever the order of the records.
    auto placed = objects_;
    // Only these places trade their elements; the rest keep theirs. A list of decor, row at -480,
    // button, row at -960 comes out as decor, row at -960, button, row at -480.
    std::vector<std::size_t> slots;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        if (placed[i].second == LAYER_TILES_BOTTOM) {
            slots.push_back(i);
        }
    }
    std::vector<std::pair<std::shared_ptr<DisplayObject>, int>> rows;
    rows.reserve(slots.size());
    for (const std::size_t slot : slots) {
        rows.push_back(placed[slot]);
    }
    // Tiles of one row have equal y, and the stable sort keeps them in placing order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.first->y() < b.first->y(); });
    for (std::size_t k = 0; k < slots.size(); ++k) {
        placed[slots[k]] = rows[k];
    }
    return placed;
}

std::shared_ptr<Map> MapBuilder::getResult() const {
    if (!boundsSet_) {
        fail("Map bounds is not set (user setBounds() method)");
    }
    // The map is new, but it receives the builder's own objects, so buttons got from
    // getObjectByType are the very ones on the map.
    auto map = make<Map>(bounds_);
    for (const auto& [object, layer] : bottomRowsFromTheTop()) {
        map->addChildAtLayer(object, layer);
    }
    return map;
}

} // namespace tovik
