/*
 * Gives the asset tests a small world: archives and pictures built in memory, and a fixture with a
 * temporary application directory, an HTTP client reading from it and a manual clock. A test
 * writes its files into the folder, starts an operation, and calls frame() or frameUntil() to let
 * replies, timers and animations move on. The fixture's constructor installs the client and the
 * clock as process-wide services, and its destructor resets them together with the singletons, so
 * that tests in one process do not share that state.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "assets/anim/AnimManager.h"
#include "assets/content/AssetList.h"
#include "assets/getters/UIAssetManagerAdapter.h"
#include "assets/index/AssetFactory.h"
#include "assets/index/AssetManager.h"
#include "assets/loading/AssetServices.h"
#include "assets/loading/LoaderManager.h"
#include "assets/localization/ApplicationLocale.h"
#include "assets/localization/ILocalizationController.h"
#include "assets/sound/SoundManager.h"
#include "assets/store/Assets.h"
#include "model/settings/ApplicationProperties.h"
#include "platform/animation/Animation.h"
#include "platform/animation/AnimationArchiveFormat.h"
#include "platform/animation/PngEncoder.h"
#include "platform/core/Clock.h"
#include "platform/io/Files.h"
#include "platform/io/HttpClient.h"
#include "platform/io/TempFolder.h"
#include "platform/motion/AnimationClock.h"
#include "platform/motion/TimerService.h"

namespace tovik::testing {

inline std::string readAssetData(const std::string& name) {
    auto text = files::readText(std::filesystem::path(TOVIK_TEST_DATA) / "assets" / name);
    if (!text) {
        throw std::runtime_error("missing test file assets/" + name);
    }
    return *text;
}

/// A picture of one colour.
inline PixelImage solidPicture(int width, int height, std::uint8_t shade = 200) {
    // Four bytes a pixel, each set to shade, so 32 by 16 takes 2048 bytes.
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4), shade)};
}

/// The bytes of an animation archive made from a description of tests/data/assets over its small atlas.
inline Bytes archiveBytes(const std::string& descriptionFile) {
    std::string error;
    auto document = animation_archive::readDocument(readAssetData(descriptionFile), descriptionFile, &error);
    if (!document) {
        throw std::runtime_error(error);
    }
    AnimationArchive archive;
    archive.bundle = document->bundle;
    archive.animations = document->animations;
    AnimationAtlas atlas;
    atlas.file = "parts.xml";
    atlas.description = TextureAtlas::parse(readAssetData("parts.xml"), "parts.xml");
    atlas.png = encodePng(solidPicture(32, 16));
    archive.atlases.push_back(std::move(atlas));
    return animation_archive::write(archive);
}

/// The animation of a description, decoded at once.
inline std::shared_ptr<const Animation> decodedAnimation(const std::string& descriptionFile) {
    std::string error;
    auto archive = animation_archive::read(archiveBytes(descriptionFile), descriptionFile, &error);
    // Both steps report into the same error, and the second is skipped when the first failed, so
    // the exception carries the text of the step that went wrong.
    auto animations = archive ? Animation::fromArchive(*archive, descriptionFile, 1, &error) : std::nullopt;
    if (!animations) {
        throw std::runtime_error(error);
    }
    // Only the first animation is handed out, even if the description holds several.
    return animations->front();
}

/// An application directory of its own with a client that fetches from it, a clock that moves only when told, and
/// every process-wide object of the asset library made anew for each test.
class AssetWorld : public ::testing::Test {
protected:
    AssetWorld() {
        clock_ = std::make_shared<ManualClock>(1'700'000'000'000);
        Clock::install(clock_);
        http_ = std::make_unique<HttpClient>(folder_.path());
        // AssetServices gets a plain pointer; http_ keeps the ownership and must outlive its use
        // there.
        AssetServices::setHttp(http_.get());
        AssetServices::setApplicationDirectory(folder_.path());
    }
    ~AssetWorld() override {
        // The singletons go while the HTTP client and the manual clock are still in place.
        SoundManager::resetInstance();
        Assets::resetInstance();
        AnimManager::resetInstance();
        AssetManager::resetInstance();
        AssetFactory::resetInstance();
        UIAssetManagerAdapter::resetInstance();
        LoaderManager::resetInstance();
        AssetList::initialize(Value());
        ApplicationLocale::setLocale(nullptr);
        ApplicationProperties::resetSkinProperties();
        AnimationClock::shared().clear();
        // Must come before http_.reset(), or AssetServices would be left with a pointer to a
        // deleted client.
        AssetServices::reset();
        http_.reset();
        Clock::install(std::make_shared<SystemClock>());
    }

    [[nodiscard]] const std::filesystem::path& folder() const { return folder_.path(); }
    [[nodiscard]] HttpClient& http() { return *http_; }
    [[nodiscard]] ManualClock& clock() { return *clock_; }

    void write(const std::string& relative, const Bytes& bytes) {
        // A failed ASSERT here leaves only this helper; the test records the failure and runs on.
        ASSERT_TRUE(files::writeAtomically(folder_ / relative, bytes));
    }
    void write(const std::string& relative, std::string_view text) { write(relative, bytesOf(text)); }

    /// One frame: replies, timers and the animation clock.
    void frame() {
        // Time moves first, so that timers falling due within these 16 ms are seen by the polls
        // after it. The animation clock is given its own step of 1/60 s and does not follow
        // clock_.
        clock_->advance(16);
        http_->poll();
        TimerService::shared().poll();
        AnimationClock::shared().advanceTime(1.0 / 60);
    }
    /// Frames until `done` holds; false when it never did.
    template <class Condition>
    bool frameUntil(Condition done, int frames = 120) {
        for (int i = 0; i < frames && !done(); ++i) {
            frame();
        }
        // Asked once more after the loop, so a condition met by the last frame counts; done must
        // therefore bear repeated calls.
        return done();
    }

private:
    TempFolder folder_;
    std::shared_ptr<ManualClock> clock_;
    std::unique_ptr<HttpClient> http_;
};

} // namespace tovik::testing
