#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "assets/getters/IAssetManager.h"
#include "assets/localization/ILocalizationManager.h"
#include "assets/sound/ISoundManager.h"
#include "platform/controls/Theme.h"
#include "platform/controls/ValidationQueue.h"
#include "platform/core/Clock.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/input/InputProcessor.h"
#include "platform/motion/AnimationClock.h"
#include "platform/motion/TimerService.h"
#include "platform/render/Texture.h"
#include "platform/text/FontLibrary.h"
#include "ui/controller/UIController.h"
#include "ui/managers/UIManager.h"
#include "ui/managers/UIVariablesManager.h"
#include "ui/neighbours/LayoutElementTypes.h"

namespace tovik::testing {

/// Textures of solid colours under any key it was given, by their size.
class FakeTextures : public IAssetManager {
public:
    void add(const std::string& key, int width, int height, std::uint32_t rgba = 0x3080E0FF);
    void add(const std::string& key, std::shared_ptr<Texture> texture) { textures[key] = std::move(texture); }
    [[nodiscard]] std::shared_ptr<Texture> getTextureByKey(std::string_view key) const override;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures;
};

/// Answers "branch::key" from a table, and the key itself where the table has none.
class FakeTranslations : public ILocalizationManager {
public:
    [[nodiscard]] std::string translate(std::string_view key, std::span<const Value> args) const override;
    std::map<std::string, std::string, std::less<>> texts;
    mutable std::vector<std::string> asked;
};

/// Remembers the keys it was asked to play.
class FakeSounds : public ISoundManager {
public:
    void playByKey(std::string_view key, int) override { played.emplace_back(key); }
    std::vector<std::string> played;
};

/// The layout framework started afresh over a stage of 1024 by 768 with input, on a clock that moves only when told,
/// with the game's font and fake ports. Debug lines are collected.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Reads layout documents from JSON text.
    void addDocuments(std::string_view json);
    [[nodiscard]] static Value parse(std::string_view json);
    /// A frame: the clocks move on, timers fire, controls are validated.
    void step(int frames = 1);
    void validate() { ValidationQueue::shared().validate(); }
    void tap(float x, float y);
    [[nodiscard]] int linesContaining(std::string_view text) const;

    std::shared_ptr<ManualClock> clock;
    std::shared_ptr<Stage> stage;
    std::shared_ptr<InputProcessor> input;
    std::shared_ptr<FakeTextures> textures = std::make_shared<FakeTextures>();
    std::shared_ptr<FakeTranslations> translations = std::make_shared<FakeTranslations>();
    std::shared_ptr<FakeSounds> sounds = std::make_shared<FakeSounds>();
    std::vector<std::string> logLines;

private:
    log::Observer previousObserver_;
};

} // namespace tovik::testing
