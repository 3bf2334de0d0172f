#pragma once

#include <memory>
#include <vector>

#include "platform/core/Object.h"
#include "platform/device/HostedGame.h"

namespace tovik {

class Image;
class ParticleSystem;
class PhysicsBody;
class PhysicsSpace;
class Quad;
class Sprite;
class TextSprite;

/// The platform's own test scene, shown until the game stands in its place: pictures, texts, a clip, particles,
/// colour filters, a tween and bouncing bodies, each made with the platform's parts, so that a look at the screen shows
/// them working. "kick" throws the balls up; "taps" counts the kicks.
class PlatformTestScene : public HostedGame {
public:
    PlatformTestScene();
    ~PlatformTestScene() override;

    void start(Host& host) override;
    void step() override;
    void stop() override;

private:
    class Root;
    struct Ball {
        std::shared_ptr<PhysicsBody> body;
        std::shared_ptr<Image> image;
    };

    void layOut();
    void buildBalls();
    void kick();

    Host* host_ = nullptr;
    std::shared_ptr<Root> root_;
    std::shared_ptr<Quad> background_;
    std::shared_ptr<PhysicsSpace> space_;
    std::shared_ptr<PhysicsBody> floor_;
    std::vector<Ball> balls_;
    std::shared_ptr<ParticleSystem> particles_;
    std::shared_ptr<TextSprite> taps_;
    int kicks_ = 0;
};

} // namespace tovik
