/*
 * Turns a level's ball description into bubble data and then into a view, through one table of
 * makers keyed by kind. `getBallFromXML` settles the type, takes data from the kind's maker or
 * falls back to plain data, and stores the current scene in it. `getBubbleFromData` then picks the
 * view by the type that the data ended up with. Random draws come from the current scene's
 * generator while there is one, else from the shared one.
 */
#include "field/BubbleFactory.h"

#include "field/GameScene.h"
#include "platform/core/Errors.h"
#include "platform/core/Random.h"

#include <algorithm>
#include <map>

namespace tovik {

namespace {

struct Kind {
    BubbleFactory::DataMaker data;
    BubbleFactory::ViewMaker view;
};

std::map<std::string, Kind, std::less<>>& kinds() {
    // Built on the first call, so a kind can be registered during static initialisation too.
    static std::map<std::string, Kind, std::less<>> table;
    return table;
}

Random& chance() {
    return BubbleFactory::currentScene ? BubbleFactory::currentScene->random() : Random::shared();
}

} // namespace

void BubbleFactory::registerKind(const std::string& type, DataMaker data, ViewMaker view) {
    kinds()[type] = Kind{std::move(data), std::move(view)};
}

void BubbleFactory::unregisterKind(const std::string& type) {
    kinds().erase(type);
}

bool BubbleFactory::isAvailable(const std::string& type) {
    return std::find(AVAILABLE_TYPES.begin(), AVAILABLE_TYPES.end(), type) != AVAILABLE_TYPES.end();
}

void BubbleFactory::addAvailable(const std::string& type) {
    if (!isAvailable(type)) {
        AVAILABLE_TYPES.push_back(type);
    }
}

std::string BubbleFactory::randomColour() {
    const std::vector<std::string>* pool = &AVAILABLE_TYPES;
    // With no colour left on the field a random bubble still needs one: the colours met in this level serve.
    if (pool->empty() && currentScene) {
        pool = &currentScene->superAvBallTypes();
    }
    if (pool->empty()) {
        return BubbleData::TYPE_0;
    }
    // A draw of 0.5 over three colours gives 1.5, cut to index 1. The `min` below keeps a product
    // that reaches the pool's size inside the list.
    auto index = static_cast<std::size_t>(chance().next() * static_cast<double>(pool->size()));
    return (*pool)[std::min(index, pool->size() - 1)];
}

Ref<Bubble> BubbleFactory::getBallFromXML(const BallSpec& ball) {
    auto typeText = ball.get("type");
    if (!typeText) {
        throw ArgumentError(0, "Ball must have a type");
    }
    std::string type = *typeText == BubbleData::RANDOM ? randomColour() : *typeText;
    const bool freeze = ball.get("freeze") == std::optional<std::string>("true");

    std::unique_ptr<BubbleData> data;
    if (type == BubbleData::TYPE_PRESENT) {
        // A present becomes a bonus ball by chance, else a plain bubble of its colour.
        auto chanceOf = ball.number("chanceOfAppearance");
        // Drawn before the conditions are tested, so each present uses up one number whether or
        // not it has a chance or a maker. With a chance of 25, a draw up to 0.25 makes the bonus
        // ball.
        double draw = chance().next();
        auto registered = kinds().find(type);
        if (chanceOf && draw <= *chanceOf / 100.0 && registered != kinds().end() && registered->second.data) {
            data = registered->second.data(ball);
        } else {
            // The data carries the colour as its type, so the view is chosen for the colour and
            // not for "present".
            data = std::make_unique<BubbleData>(ball.get("colorType").value_or(BubbleData::TYPE_0), freeze);
        }
    } else if (auto registered = kinds().find(type); registered != kinds().end() && registered->second.data) {
        data = registered->second.data(ball);
    }
    if (!data) {
        data = std::make_unique<BubbleData>(type, freeze);
    } else if (data->type().empty()) {
        // A maker may leave the type empty; it is filled in here because the view lookup depends
        // on it.
        data->setType(type);
    }
    // Set before the view is made, so that a view maker can already reach the field.
    data->setScene(currentScene);
    return getBubbleFromData(std::move(data));
}

Ref<Bubble> BubbleFactory::getBubbleFromData(std::unique_ptr<BubbleData> data) {
    if (!data) {
        throw ArgumentError(0, "Parameter data must be non null");
    }
    if (auto registered = kinds().find(data->type()); registered != kinds().end() && registered->second.view) {
        return registered->second.view(std::move(data));
    }
    return make<Bubble>(std::move(data));
}

std::string BubbleFactory::getTypeByIdent(std::string_view ident) {
    if (ident == "11")
        return BubbleData::TYPE_PENGUIN;
    if (ident == "12")
        return BubbleData::TYPE_TOAD;
    if (ident == "13")
        return BubbleData::TYPE_CRAB;
    if (ident == "14")
        return BubbleData::TYPE_TURNS;
    return {};
}

std::string BubbleFactory::getIdentByType(std::string_view type) {
    if (type == BubbleData::TYPE_PENGUIN)
        return "11";
    if (type == BubbleData::TYPE_TOAD)
        return "12";
    if (type == BubbleData::TYPE_CRAB)
        return "13";
    if (type == BubbleData::TYPE_TURNS)
        return "14";
    return {};
}

} // namespace tovik
