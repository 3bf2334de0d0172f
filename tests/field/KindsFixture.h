/*
 * Gives the tests of special bubbles, boosters and flies what they need to run. KindsScope and
 * ClipsScope install shared state and remove it when they end, BoosterField builds a scene and
 * brings it to the point where it can shoot, and ballsLevel() and bubbleAt() write a level and
 * look into its cells. A scope has to be created before the field that depends on it.
 */
#pragma once

#include "FieldFixture.h"
#include "field/boosters/FieldBoosters.h"
#include "field/bubbles/BubbleKinds.h"
#include "field/flies/FieldFlies.h"
#include "platform/animation/Animation.h"

#include <map>

#include <string>
#include <vector>

namespace tovik::testing {

/// Every bubble kind has its own class while it lives.
struct KindsScope {
    KindsScope() { registerBubbleKinds(); }
    // Tests that rely on plain fallbacks need the kinds gone again.
    ~KindsScope() { unregisterBubbleKinds(); }
};

/// Small clips made in memory, each with two frames to every named sequence, found by the kinds while it lives.
struct ClipsScope {
    explicit ClipsScope(const std::map<std::string, std::vector<std::string>>& sequences) {
        for (const auto& [id, names] : sequences) {
            AnimationDescription description;
            description.id = id;
            description.frameRate = 30;
            description.frameCount = static_cast<int>(names.size()) * 2;
            // Frames count from 1, two to a name: the first sequence has 1 and 2, the second 3 and
            // 4, and four names make 8 frames.
            int frame = 1;
            for (const auto& name : names) {
                description.sequences.push_back({name, frame, frame + 1});
                frame += 2;
            }
            animations[id] = std::make_shared<const Animation>(description, std::vector<std::shared_ptr<Texture>>{});
        }
        // The source refers to this object's map, so the scope must stay in place until its
        // destructor clears the source.
        ClipLook::setAnimationSource([this](std::string_view id) -> std::shared_ptr<const Animation> {
            auto found = animations.find(std::string(id));
            return found == animations.end() ? nullptr : found->second;
        });
    }
    ~ClipsScope() { ClipLook::setAnimationSource({}); }
    std::map<std::string, std::shared_ptr<const Animation>> animations;
};

/// A field whose boosters and flies work, with a stock of each booster, and every event it raises written down.
struct BoosterField {
    // The members declared below are ready before this body runs, so the kinds are registered by
    // the time the level's bubbles are made.
    explicit BoosterField(const std::string& text, int stock = 3, std::uint64_t seed = 7) : random(seed) {
        ApplicationProperties::setSkinSource([] { return std::string("scene.character.height=160\n"); });
        ApplicationProperties::resetSkinProperties();
        GameSceneServices services;
        services.random = &random;
        services.boosters = std::make_shared<FieldBoosters>();
        services.flies = flies;
        scene = make<GameScene>(LevelFile::parse(text, "test.xml"), services);
        // Only these five types are recorded; count() gives 0 for others even if they were raised.
        for (const char* type : {GameSceneEvent::FIRE, GameSceneEvent::BUBBLES_ZERO, GameSceneEvent::USE_BOOSTER,
                                 GameSceneEvent::BUY_BOOSTER, GameSceneEvent::END_GAME}) {
            scene->addEventListener(type, scene.get(), [this](Event& event) { events.push_back(event.type()); });
        }
        // The listeners are attached first, so nothing raised during set-up is missed. After 71
        // frames the set-up is over, and a short field is ready to shoot.
        scene->handler_addedToStage();
        frames(71);
        for (auto& booster : scene->boosters()) {
            booster.count = stock;
        }
    }
    // Disposal happens while the members are still alive, among them the event list that the
    // listeners write to.
    ~BoosterField() { scene->dispose(); }

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene->advanceTime(1.0 / 60);
        }
    }
    [[nodiscard]] int count(const std::string& type) const {
        return static_cast<int>(std::count(events.begin(), events.end(), type));
    }
    // -1 means the scene has no such booster, while 0 means its stock is used up.
    [[nodiscard]] int stock(const std::string& type) const {
        for (const auto& booster : scene->boosters()) {
            if (booster.type == type) {
                return booster.count;
            }
        }
        return -1;
    }
    [[nodiscard]] std::vector<std::string> queue() const {
        std::vector<std::string> types;
        for (std::size_t i = 0; i < scene->cannon().numBubbles(); ++i) {
            types.push_back(scene->cannon().getBubbleAt(i)->data().type());
        }
        return types;
    }
    // This does not wait for the shot to land, and an aim that the scene refuses fires nothing.
    void fireAt(Point target) {
        scene->setCannonAngle(target);
        scene->fireCannonZoneClick();
    }

    // The order of these members matters: the scene is destroyed before the flies, the generator
    // it holds a pointer to, and the kinds.
    KindsScope kinds;
    Random random;
    std::shared_ptr<FieldFlies> flies = std::make_shared<FieldFlies>();
    Ref<GameScene> scene;
    std::vector<std::string> events;
};

/// A level whose cells are written as ball attributes (`type="hive" counter="3"`), "-" for an empty cell.
inline std::string ballsLevel(const std::vector<std::vector<std::string>>& rows, int shots = 10,
                              const std::string& start = {}) {
    std::string text = "<xml><config><stars star1=\"100000\" star2=\"200000\" star3=\"300000\"/><cannon balls=\"" +
                       std::to_string(shots) + "\"/></config><startballs><line>" + start +
                       "</line></startballs><balls>";
    for (const auto& row : rows) {
        text += "<line>";
        for (const auto& ball : row) {
            // An empty cell still gets an element, so the balls after it keep their columns.
            // Attributes go in unchanged and must be valid XML: a type="0" cell and a "-" give a
            // typed ball and a bare one.
            text += ball == "-" ? "<ball/>" : "<ball " + ball + "/>";
        }
        text += "</line>";
    }
    return text + "</balls></xml>";
}

/// The bubble in a grid cell (row and column from the top left), or none.
template <class T = Bubble>
T* bubbleAt(GameScene& scene, int row, int column) {
    auto* body = scene.grid().bodyAt(BubbleGrid::cellAt(row, column));
    // Null means either an empty cell or a bubble of another class, so only the default T shows
    // that a cell is empty.
    return body ? dynamic_cast<T*>(scene.bubbleOf(*body)) : nullptr;
}

} // namespace tovik::testing
