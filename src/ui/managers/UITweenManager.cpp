/*
 * Turns tween descriptions into plain structs and holds one shared registry, which is null until
 * start() creates it. start() asks UIManager for the layout document tied to the registry's class
 * and keeps a copy of that document's prototype.
 */
#include "ui/managers/UITweenManager.h"

#include <stdexcept>

#include "platform/core/Loose.h"
#include "ui/managers/UIManager.h"

namespace tovik {

UITweenStateData UITweenStateData::parse(const Value& state) {
    UITweenStateData data;
    // An absent member stays unset, which differs from zero: {"alpha": 0} gives alpha 0 and no
    // scale.
    if (state.has("alpha")) {
        data.alpha = loose::toNumber(state["alpha"]);
    }
    if (state.has("scale")) {
        data.scale = loose::toNumber(state["scale"]);
    }
    return data;
}

UITweenData UITweenData::parse(const Value& description) {
    const UIData reader(description);
    UITweenData data;
    data.time = reader.readNumber("time", 0);
    data.ident = reader.readString("ident", "");
    // Only an object counts as a state; with anything else the optional stays empty.
    if (description["start"].isObject()) {
        data.stateStart = UITweenStateData::parse(description["start"]);
    }
    if (description["end"].isObject()) {
        data.stateEnd = UITweenStateData::parse(description["end"]);
    }
    return data;
}

std::shared_ptr<UITweenManager>& UITweenManager::instance() {
    static std::shared_ptr<UITweenManager> registry;
    return registry;
}

const std::shared_ptr<UITweenManager>& UITweenManager::inst() {
    return instance();
}

void UITweenManager::start() {
    if (instance()) {
        return;
    }
    // Built in a local pointer and published last, so a throw on the way leaves no half-made
    // registry and start() can run again.
    auto registry = make<UITweenManager>();
    if (const UIPrototypeData* document = UIManager::inst().getPrototypeForClass(*registry)) {
        if (const Value* prototype = document->getDataByKey(document->ident())) {
            registry->document_ = *prototype;
        }
    }
    instance() = std::move(registry);
}

const UITweenData& UITweenManager::getTweenConfigByKey(std::string_view key) const {
    if (auto found = table_.find(key); found != table_.end()) {
        return found->second;
    }
    throw std::runtime_error("TweenManager: can't find config by key '" + std::string(key) + "'");
}

} // namespace tovik
