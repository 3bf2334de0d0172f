/*
 * Gives field tests a running scene without a stage, together with a builder for the level text it
 * is made from. The constructor parses the text, listens for the scene's events and then sets the
 * field up; from there time moves only when a test steps frames. Event types are kept in the order
 * raised, and both count() and untilArmed() read that list.
 */
#pragma once

#include "field/BubbleFactory.h"
#include "field/GameScene.h"
#include "model/settings/ApplicationProperties.h"
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tovik::testing {

/// A field built from level text and set up without a stage, with every event it raises written down.
struct FieldFixture {
    // The fixed default seed makes the random draws repeat from run to run; a test may pass
    // another to get different ones.
    explicit FieldFixture(const std::string& text, std::uint64_t seed = 7) : random(seed) {
        ApplicationProperties::setSkinSource([] { return std::string("scene.character.height=160\n"); });
        ApplicationProperties::resetSkinProperties();
        GameSceneServices services;
        services.random = &random;
        scene = make<GameScene>(LevelFile::parse(text, "test.xml"), services);
        for (const char* type :
             {GameSceneEvent::GAME_READY, GameSceneEvent::FIRE, GameSceneEvent::BUBBLES_ZERO, GameSceneEvent::END_GAME,
              GameSceneEvent::END_GAME_SOON, GameSceneEvent::CLOSE, GameSceneEvent::CREATING_COMPLETE,
              GameSceneEvent::BUBBLES_TIGHT, GameSceneEvent::GAME_OVER_BUBBLE_FRAG}) {
            // Listeners go on before the set-up call below, so that events raised during it are
            // recorded as well. A type missing from this list is never written down, and count()
            // gives zero for it.
            scene->addEventListener(type, scene.get(), [this](Event& event) { events.push_back(event.type()); });
        }
        scene->handler_addedToStage();
    }
    ~FieldFixture() { scene->dispose(); }

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene->advanceTime(1.0 / 60);
        }
    }
    /// Runs frames until the cannon is armed again, or the level waits or ends; false when it never does.
    bool untilArmed(int limit = 3000) {
        // The state is tested before each step, so a cannon that is already armed returns true
        // with no frame run. The default limit of 3000 steps is 50 seconds of field time.
        for (int i = 0; i < limit; ++i) {
            if (!scene->cannonBlocked() && !scene->shot().inFlight()) {
                return true;
            }
            // A finished level, or one with no shots left, may never arm the cannon again, so
            // waiting on would only use up the limit.
            if (scene->gameOverStatus || count(GameSceneEvent::BUBBLES_ZERO) > 0) {
                return true;
            }
            frames(1);
        }
        return false;
    }
    [[nodiscard]] int count(const std::string& type) const {
        return static_cast<int>(std::count(events.begin(), events.end(), type));
    }
    void aimAt(Point field) { scene->setCannonAngle(field); }

    Random random;
    // Declared after the random source it points to, so it is released before it.
    Ref<GameScene> scene;
    std::vector<std::string> events;
};

/// A level of the given rows (types, "-" for an empty cell), shots and first star.
inline std::string levelText(const std::vector<std::vector<std::string>>& rows, int shots, int star1 = 100,
                             const std::vector<std::string>& start = {}) {
    // The other stars follow from the first: 100 gives 201 and 302, so the thresholds keep rising
    // for any star1 from zero up.
    std::string text = "<xml><config><stars star1=\"" + std::to_string(star1) + "\" star2=\"" +
                       std::to_string(star1 * 2 + 1) + "\" star3=\"" + std::to_string(star1 * 3 + 2) +
                       "\"/><cannon balls=\"" + std::to_string(shots) + "\"/></config><startballs><line>";
    for (const auto& type : start) {
        text += "<ball type=\"" + type + "\"/>";
    }
    text += "</line></startballs><balls>";
    for (const auto& row : rows) {
        text += "<line>";
        for (const auto& type : row) {
            // An empty cell still writes an element, so that the balls after it keep their
            // columns.
            text += type == "-" ? "<ball/>" : "<ball type=\"" + type + "\"/>";
        }
        text += "</line>";
    }
    return text + "</balls></xml>";
}

} // namespace tovik::testing
