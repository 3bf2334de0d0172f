#pragma once

#include "field/BubbleData.h"
#include "platform/display/Sprite.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tovik {

class Image;
class PhysicsBody;
class Texture;

/// The view of one bubble, in the cannon, in flight, on the grid or falling, and the base of every bubble kind. A
/// kind changes its look by overriding `updateView` or `viewFactory` and acts through the hooks `tick` (once per
/// shot, for special kinds), `strew` (the bubble leaves the grid to fall) and `destroyOnStage` (a bonus bubble was
/// destroyed in place). Its origin is the ball's centre; it never takes touches.
class Bubble : public Sprite {
public:
    /// Throws `ArgumentError` "Parameter data must be non null" without data.
    explicit Bubble(std::unique_ptr<BubbleData> data);

    virtual void tick() {}
    virtual void strew() {}
    [[nodiscard]] int mode() const { return mode_; }
    /// FLY also shows the bubble.
    virtual void setMode(int mode);
    /// Rebuilds the look from the data; called after every change of the data.
    virtual void updateView(const std::string& postfix = {});
    virtual void destroyOnStage() {}

    /// The colour that this bubble matches as, if any: its own for the six colours.
    [[nodiscard]] virtual std::optional<std::string> matchColour() const;
    /// The colours that this bubble keeps on the field, for random draws and the cannon's check.
    [[nodiscard]] virtual std::vector<std::string> fieldColours() const;
    /// The colour of the aim line while this bubble is first in the cannon: its type, or a toad's drawn colour.
    [[nodiscard]] virtual std::string aimColour() const { return data_->type(); }
    /// A bonus bubble is destroyed in place when its group pops, and earns no pop points.
    [[nodiscard]] virtual bool isBonus() const { return false; }
    /// A popped neighbour's knock; the obstacles that count hits mark it for their next tick.
    virtual void markHit() {}
    /// An exploding kind puts itself and what it destroys into the field's bomb list.
    virtual void explode() {}

    /// The grid body, or none off the grid.
    [[nodiscard]] PhysicsBody* body() const { return body_.lock().get(); }
    void setBody(const std::shared_ptr<PhysicsBody>& body) { body_ = body; }
    [[nodiscard]] BubbleData& data() { return *data_; }
    [[nodiscard]] const BubbleData& data() const { return *data_; }
    [[nodiscard]] bool isSimpleType() const { return data_->isSimple(); }

    /// The picture that the last rebuild chose, "bubbles/ball_" and the type and postfix.
    [[nodiscard]] const std::string& textureName() const { return textureName_; }
    [[nodiscard]] bool showsFreezeIcon() const { return freezeIconShown_; }
    /// The ball picture, once a texture was found for it.
    [[nodiscard]] Image* view() const { return view_.get(); }

    using TextureSource = std::function<std::shared_ptr<Texture>(const std::string& name)>;
    /// Where every bubble finds its pictures; without one, or for a name it does not know, a bubble draws no
    /// picture and keeps its place and hooks.
    static void setTextureSource(TextureSource source) { textureSource() = std::move(source); }

protected:
    void created() override;
    /// A picture from the bubbles' texture source, or none.
    [[nodiscard]] static std::shared_ptr<Texture> picture(const std::string& name);
    /// The base look: texture by type, scale 1 for colours (1.14 for other kinds), the frozen overlay.
    virtual void viewFactory(const std::string& viewType = {}, const std::string& postfix = {});

private:
    static TextureSource& textureSource();
    /// Fits a picture to the ball's diameter, centred on the bubble's origin.
    static void fit(Image& image);

    std::weak_ptr<PhysicsBody> body_;
    std::shared_ptr<Image> view_;
    std::shared_ptr<Image> freezeIcon_;
    std::unique_ptr<BubbleData> data_;
    int mode_ = BubbleMode::NONE;
    std::string textureName_;
    bool freezeIconShown_ = false;
};

} // namespace tovik
