#pragma once

#include "field/FieldInterfaces.h"
#include "platform/display/Sprite.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tovik {

class DelayedCall;
class Event;
class GameSceneBackgroundAsset;
class Image;
struct LevelFile;
class Quad;
class Texture;

/// The picture behind the play field, chosen by the level's background ident. Until it shows, a clear quad of the
/// field's size takes the touches over the field. A picture that cannot be loaded is logged and a plain fill stands
/// in for it, so the level still starts.
class GameBackground final : public Sprite, public IGameBackground {
public:
    /// Raised on the background (not bubbling) each time the picture, or the fill in its place, is shown.
    static constexpr const char* FILL_COLOR_READY = "fill_color_ready";
    /// The picture is drawn at this many times its pixel size.
    static constexpr float PICTURE_SCALE = 1.14f;
    /// Where the picture's top-left corner stands, in field units.
    static constexpr Point PICTURE_AT{-520, -115};
    /// The colour of the fill that stands in for a picture that did not come.
    static constexpr std::uint32_t PLAIN_FILL = 0xE6F2F8;

    enum class State { Waiting, Loading, Shown, Cleared };

    explicit GameBackground(const LevelFile& level);
    explicit GameBackground(std::string ident);

    /// Shows the picture: at once from a file already held, else once the file has come. `ready` is called when
    /// it shows, never inside this call; a second call while it loads starts no second load.
    void init(std::function<void()> ready) override;
    /// Takes the picture away and lets its texture go; `dropFile` also lets the file go, so that the next `init`
    /// loads it again.
    void clear(bool dropFile) override;
    [[nodiscard]] std::shared_ptr<DisplayObject> view() override;
    void dispose() override;

    [[nodiscard]] const std::string& assetIdent() const { return ident_; }
    [[nodiscard]] State state() const { return state_; }
    /// The shown picture, or none.
    [[nodiscard]] Image* picture() const { return picture_.get(); }
    /// Whether the plain fill stands in for a picture that failed.
    [[nodiscard]] bool showsPlainFill() const { return fill_ != nullptr; }
    [[nodiscard]] GameSceneBackgroundAsset* asset() const { return asset_.get(); }
    /// The clear quad that takes touches until the picture shows, while there is one.
    [[nodiscard]] Quad* touchZone() const { return touchZone_.get(); }

protected:
    void created() override;

private:
    void onAssetReady(Event& event);
    void onAssetFailed(Event& event);
    void showPicture();
    void showPlainFill(const std::string& why);
    void announce();
    void dropTouchZone();
    void releaseAsset();

    std::shared_ptr<GameSceneBackgroundAsset> asset_;
    std::string ident_;
    std::shared_ptr<Quad> touchZone_;
    std::shared_ptr<Image> picture_;
    std::shared_ptr<Texture> texture_;
    std::shared_ptr<Quad> fill_;
    State state_ = State::Waiting;
    std::vector<std::function<void()>> waiting_;
    std::shared_ptr<DelayedCall> pendingAnnounce_;
};

} // namespace tovik
