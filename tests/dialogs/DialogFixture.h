#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "assets/getters/IAssetManager.h"
#include "assets/localization/ILocalizationController.h"
#include "assets/localization/ILocalizationManager.h"
#include "assets/sound/ISoundManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/input/InputProcessor.h"
#include "platform/render/Texture.h"
#include "shell/dialog/DialogManager.h"
#include "ui/view/UIScreenSizeContainer.h"

namespace tovik::testing {

/// The textures of the built atlases that were loaded, and a plain one for any other key asked for.
class AnyTextures : public IAssetManager {
public:
    [[nodiscard]] std::shared_ptr<Texture> getTextureByKey(std::string_view key) const override;
    /// Adds every texture of a built atlas (".png" and ".xml" beside each other); false when it is not there.
    bool loadAtlas(const std::string& path);
    mutable std::map<std::string, std::shared_ptr<Texture>, std::less<>> made;
    std::vector<std::shared_ptr<void>> atlases;
};

/// "branch::key" from a table, else the key itself; the arguments fill the locale's placeholders.
class TableTexts : public ILocalizationManager {
public:
    [[nodiscard]] std::string translate(std::string_view key, std::span<const Value> args) const override;
    /// Adds every text of a built locale file.
    void loadLocale(const std::string& path);
    std::map<std::string, std::string, std::less<>> texts;
};

/// The same table answering as the application's current localization does, in English.
class TableLocale : public ILocalizationController {
public:
    explicit TableLocale(std::shared_ptr<TableTexts> texts) : texts_(std::move(texts)) {}
    void setGender(std::string_view) override {}
    void init(std::shared_ptr<IFileLoader>, bool) override {}
    [[nodiscard]] std::string getLocale(std::string_view branch, std::string_view key,
                                        std::span<const Value> args) const override;
    [[nodiscard]] std::string getLocaleInURLEncode(std::string_view branch, std::string_view key,
                                                   std::span<const Value> args) const override;
    [[nodiscard]] bool hasLocale(std::string_view branch, std::string_view key) const override;
    [[nodiscard]] const std::string& localeIdent() const override { return ident_; }
    [[nodiscard]] Value getSourceObject(std::string_view) const override { return {}; }

private:
    std::shared_ptr<TableTexts> texts_;
    std::string ident_ = "en_US";
};

class HeardSounds : public ISoundManager {
public:
    void playByKey(std::string_view key, int) override { played.emplace_back(key); }
    std::vector<std::string> played;
};

/// The layout framework and the dialog manager started afresh over a 1024 by 768 stage that holds a dialog layer, on
/// a clock that moves only when told. Debug lines are collected.
class DialogTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Reads layout documents from JSON text (and starts the framework's ports).
    void addLayouts(std::string_view json);
    /// Reads the game's built layout documents, its interface atlases and its English texts.
    void addGameContent();
    /// The phone build for this test; the build goes back to what it was when the test ends.
    void asPhoneBuild();
    void step(int frames = 1);
    /// Presses and releases at a stage point.
    void tap(float x, float y);
    /// Taps the middle of a view, as a finger would.
    void press(UIComponent& button);
    [[nodiscard]] int linesContaining(std::string_view text) const;
    /// The layer's children, bottom first: a dialog's key, or "shade".
    [[nodiscard]] std::vector<std::string> layerOrder() const;

    std::shared_ptr<ManualClock> clock;
    std::shared_ptr<Stage> stage;
    std::shared_ptr<InputProcessor> input;
    std::shared_ptr<UIScreenSizeContainer> layer;
    std::shared_ptr<AnyTextures> textures = std::make_shared<AnyTextures>();
    std::shared_ptr<TableTexts> texts = std::make_shared<TableTexts>();
    std::shared_ptr<HeardSounds> sounds = std::make_shared<HeardSounds>();
    std::vector<std::string> logLines;

private:
    log::Observer previousObserver_;
    std::optional<bool> wasMobile_;
};

} // namespace tovik::testing
