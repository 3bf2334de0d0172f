#include "app/FieldGame.h"

#include <algorithm>

#include "assets/anim/AnimManager.h"
#include "assets/content/AssetList.h"
#include "assets/loading/AssetServices.h"
#include "assets/loading/LoaderManager.h"
#include "assets/sound/SoundManager.h"
#include "assets/store/Assets.h"
#include "assets/store/FontManager.h"
#include "field/FieldAssembly.h"
#include "field/GameScene.h"
#include "model/settings/ApplicationProperties.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/device/Host.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/io/Files.h"
#include "platform/io/IoPump.h"

namespace tovik {

FieldGame::FieldGame(LevelFile level) : level_(std::move(level)) {}

FieldGame::~FieldGame() = default;

void FieldGame::start(Host& host) {
    host_ = &host;
    const auto& folder = host.device().applicationDirectory();
    AssetServices::setHttp(&host.io().http());
    AssetServices::setAudio(&host.audio());
    AssetServices::setApplicationDirectory(folder);
    // The root file says where the backgrounds lie; without one the defaults stand.
    if (auto text = files::readText(folder / "root.json")) {
        if (auto root = json::parse(*text)) {
            AssetList::initialize(*root);
            LoaderManager::current().initialize((*root)["asset_url"].textOr(""));
        }
    }
    static const FontManager fonts;
    (void)fonts;

    Stage& stage = host.stage();
    stage.setColor(0x9FD8F0);
    frame_ = make<Sprite>();
    // Every touch on the stage reaches the frame, whose touch zones decide what it does.
    touchArea_ = make<Quad>(stage.stageWidth(), stage.stageHeight(), 0xFFFFFF);
    touchArea_->setAlpha(0);
    frame_->addChild(touchArea_);
    holder_ = make<Sprite>();
    frame_->addChild(holder_);
    stage.addChild(frame_);
    stage.addEventListener(display_events::RESIZE, frame_.get(), [this](Event&) { layOut(); });
    layOut();

    Assets::instance().init([this] { assetsReady(); },
                            [this](const std::string& faults) {
                                // What is missing shows as missing; the field plays without it.
                                faults_ = faults;
                                log::warn("some content did not load:\n{}", faults);
                                assetsReady();
                            });
}

void FieldGame::assetsReady() {
    // The heroes, flies and obstacles show their animations from the first frame.
    AnimManager::inst().finishDecoding();
    scene_ = FieldAssembly::build(level_, host_->random());
    scene_->ident = level_.fileName;
    // As the level's frame does: the field joins the stage once its background shows.
    scene_->addEventListener(GameSceneEvent::GAME_LOADED, frame_.get(), [this](Event&) {
        if (scene_ && !scene_->parent()) {
            holder_->addChild(scene_);
        }
    });
    scene_->initContent();
}

void FieldGame::layOut() {
    if (!host_) {
        return;
    }
    Stage& stage = host_->stage();
    const float width = static_cast<float>(ApplicationProperties::GAME_FIELD_WIDTH());
    const float height = static_cast<float>(ApplicationProperties::GAME_FIELD_HEIGHT());
    const float scale = std::min(stage.stageWidth() / width, stage.stageHeight() / height);
    holder_->setScale(scale);
    holder_->setPosition((stage.stageWidth() - width * scale) / 2, (stage.stageHeight() - height * scale) / 2);
    touchArea_->setSize(stage.stageWidth(), stage.stageHeight());
}

Point FieldGame::fieldToStage(Point field) const {
    return holder_->localToGlobal(field);
}

void FieldGame::step() {
    if (scene_) {
        scene_->advanceTime(1.0 / 60);
    }
}

void FieldGame::stop() {
    if (scene_) {
        scene_->dispose();
        scene_.reset();
    }
    if (host_) {
        host_->stage().removeEventListenersOf(frame_.get());
    }
    if (frame_) {
        frame_->dispose();
    }
    // What the assets made lives in process-wide stores; a game that starts again later starts from nothing.
    SoundManager::resetInstance();
    Assets::resetInstance();
    AnimManager::resetInstance();
    LoaderManager::resetInstance();
    AssetServices::reset();
}

} // namespace tovik
