#pragma once

#include <map>
#include <memory>

#include "platform/display/Geometry.h"
#include "shell/components/AbstractComponent.h"

namespace tovik {

class LevelPrototypeData;
class Map;
class MapCloud;
class MapLevelButton;
class Tween;

/// The level map screen ("map"): the map built from the level list, scaled to the screen's width and seen through a
/// viewport one screen high, with the cloud over its top. It moves the viewport (at once or with a one second glide)
/// and passes a tapped level on as "levelBegin". Its controller handles the touches, the wheel and the keys.
class MapComponent : public AbstractComponent {
public:
    static constexpr const char* SHOW = "mapShow";
    /// Raised on the screen itself; its subject is the player's record of the tapped level.
    static constexpr const char* LEVEL_BEGIN = "levelBegin";
    /// Where the cloud closes the map at the top, in map units.
    static constexpr float TOP_EDGE = -30924;

    MapComponent(ComponentRegistration info, ComponentControllerInfo args);

    void initialize() override;
    void resize() override;
    void show() override;
    void dispose() override;

    /// Moves the viewport's top left corner to (x, y), kept inside the map.
    void moveTo(int x, int y, bool tween);
    /// Centres the viewport on the level's button; throws an argument error when the level has none.
    void moveToLevel(const LevelPrototypeData& level, bool tween);
    /// Lets the tiles' pictures go while the map is hidden, until `restore`.
    void unload();
    void restore();

    [[nodiscard]] int shiftX() const;
    [[nodiscard]] int shiftY() const;
    /// Device pixels per map unit.
    [[nodiscard]] double scale() const;
    [[nodiscard]] const Rect& viewport() const { return viewport_; }
    [[nodiscard]] Map* map() const { return map_.get(); }
    [[nodiscard]] MapLevelButton* buttonOf(const LevelPrototypeData& level) const;
    [[nodiscard]] bool gliding() const;

protected:
    void created() override;

private:
    void build();
    /// A developer's Ctrl tap on a locked level: every level up to it passed, and the map built anew where it stood.
    void developerReset(Event& event);
    void fit();
    void assignViewport();
    void stopGlide();

    std::shared_ptr<Map> map_;
    std::shared_ptr<MapCloud> cloud_;
    std::shared_ptr<Sprite> overlay_;
    std::map<const LevelPrototypeData*, std::shared_ptr<MapLevelButton>> levelToButton_;
    Rect viewport_;
    std::shared_ptr<Tween> glide_;
    bool built_ = false;
    bool unloaded_ = false;
};

} // namespace tovik
