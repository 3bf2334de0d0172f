/*
 * Connects each special ball type to the functions that build its data and its view. A data maker
 * reads the attributes of a ball's description, and a view maker then takes ownership of that data
 * and wraps it in the matching class. Both are handed to the bubble factory under the type's name,
 * so this is the place where a kind's data and view classes are paired.
 */
#include "field/bubbles/BubbleKinds.h"

#include "field/BubbleFactory.h"
#include "field/boosters/PerkBubbles.h"
#include "field/bubbles/AddingBubblesBubble.h"
#include "field/bubbles/BlackHoleBubble.h"
#include "field/bubbles/BombBubble.h"
#include "field/bubbles/FragileBubble.h"
#include "field/bubbles/GameOverBubble.h"
#include "field/bubbles/IceBubble.h"
#include "field/bubbles/MorphBubble.h"
#include "field/bubbles/SpawnerBubble.h"

namespace tovik {

namespace {

// Only the exact text "true" freezes a ball; a missing attribute or any other spelling leaves it
// unfrozen.
bool frozen(const BallSpec& ball) {
    return ball.get("freeze") == std::optional<std::string>("true");
}

// A missing attribute reads as an empty string, so the data constructors get a text either way.
std::string text(const BallSpec& ball, const char* name) {
    return ball.get(name).value_or(std::string());
}

// Data maker for kinds whose constructor takes a type, the frozen flag and the counter as unparsed
// text. The lambda keeps only the pointer to the type name, so the name must outlive the
// registration, as the constants passed below do.
template <class Data>
BubbleFactory::DataMaker counting(const char* type) {
    return [type](const BallSpec& ball) { return std::make_unique<Data>(type, frozen(ball), text(ball, "counter")); };
}

// The data class registered beside a view must be the one that view expects: the bumblebee, for
// one, casts its data with static_cast, so a wrong pair would compile and go unnoticed at run
// time.
template <class View>
BubbleFactory::ViewMaker view() {
    return [](std::unique_ptr<BubbleData> data) -> Ref<Bubble> { return make<View>(std::move(data)); };
}

constexpr const char* kKinds[] = {BubbleData::TYPE_CLOUD,     BubbleData::TYPE_HIVE,   BubbleData::TYPE_BUMBLEBEE,
                                  BubbleData::TYPE_GAME_OVER, BubbleData::TYPE_MORPH,  BubbleData::TYPE_CACTUS,
                                  BubbleData::TYPE_FLOWER,    BubbleData::TYPE_PRESENT};

} // namespace

void registerBubbleKinds() {
    BubbleFactory::registerKind(
        BubbleData::TYPE_CLOUD,
        [](const BallSpec& ball) { return std::make_unique<IceBubbleData>(BubbleData::TYPE_CLOUD, frozen(ball)); },
        view<IceBubble>());
    BubbleFactory::registerKind(BubbleData::TYPE_HIVE, counting<SpawnerBubbleData>(BubbleData::TYPE_HIVE),
                                view<SpawnerBubble>());
    BubbleFactory::registerKind(BubbleData::TYPE_BUMBLEBEE, counting<BlackHoleBubbleData>(BubbleData::TYPE_BUMBLEBEE),
                                view<BlackHoleBubble>());
    BubbleFactory::registerKind(BubbleData::TYPE_GAME_OVER, counting<GameOverBubbleData>(BubbleData::TYPE_GAME_OVER),
                                view<GameOverBubble>());
    BubbleFactory::registerKind(
        BubbleData::TYPE_MORPH,
        [](const BallSpec& ball) {
            return std::make_unique<MorphBubbleData>(BubbleData::TYPE_MORPH, frozen(ball), text(ball, "colorType1"),
                                                     text(ball, "colorType2"));
        },
        view<MorphBubble>());
    BubbleFactory::registerKind(BubbleData::TYPE_CACTUS, {}, view<BombBubble>());
    BubbleFactory::registerKind(BubbleData::TYPE_FLOWER, {}, view<FragileBubble>());
    // Here the counter and colour are read as integers, unlike the counting kinds above, which
    // pass their counter on as text.
    BubbleFactory::registerKind(
        BubbleData::TYPE_PRESENT,
        [](const BallSpec& ball) {
            return std::make_unique<AddingBubblesBubbleData>(BubbleData::TYPE_PRESENT, frozen(ball),
                                                             ball.integer("counter"), ball.integer("colorType"));
        },
        view<AddingBubblesBubble>());
    BubbleFactory::registerKind(BubbleData::TYPE_PENGUIN, {}, view<PenguinBubble>());
    BubbleFactory::registerKind(BubbleData::TYPE_CRAB, {}, view<CrabBubble>());
    BubbleFactory::registerKind(BubbleData::TYPE_TOAD, {}, view<RandomFrogBubble>());
}

void unregisterBubbleKinds() {
    for (const char* type : kKinds) {
        BubbleFactory::unregisterKind(type);
    }
}

} // namespace tovik
