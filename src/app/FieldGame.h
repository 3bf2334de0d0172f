#pragma once

#include <memory>
#include <string>

#include "field/LevelFile.h"
#include "platform/core/Object.h"
#include "platform/device/HostedGame.h"
#include "platform/display/Geometry.h"

namespace tovik {

class GameScene;
class Quad;
class Sprite;

/// One level's play field alone on the stage: it starts the assets, builds the field with every real piece, shows
/// it whole and centred at the largest scale that fits, with its touch zones over the stage, and steps it each frame.
/// The driver's `--level` runs it; it is also the quickest way to look at a level.
class FieldGame : public HostedGame {
public:
    /// The level must have been read and checked (`FieldAssembly::load`).
    explicit FieldGame(LevelFile level);
    ~FieldGame() override;

    void start(Host& host) override;
    void step() override;
    void stop() override;

    /// The field once the assets are in (or have failed: what is missing simply does not show); none before.
    [[nodiscard]] GameScene* scene() const { return scene_.get(); }
    /// A point of the field, in field units, on the stage.
    [[nodiscard]] Point fieldToStage(Point field) const;
    /// What went wrong while the assets loaded, a line each; empty when nothing did.
    [[nodiscard]] const std::string& faults() const { return faults_; }

private:
    void assetsReady();
    void layOut();

    LevelFile level_;
    Host* host_ = nullptr;
    std::shared_ptr<Sprite> frame_;
    std::shared_ptr<Quad> touchArea_;
    std::shared_ptr<Sprite> holder_;
    std::shared_ptr<GameScene> scene_;
    std::string faults_;
};

} // namespace tovik
