#pragma once

#include <string>
#include <vector>

#include "model/services/GameServices.h"
#include "model/tree/DataContainer.h"
#include "model/user/UserData.h"
#include "model/world/WorldData.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"

namespace tovik::testing {

/// "level_protos" with a background block and the levels 1 to `count`.
inline Value levelSection(int count) {
    Value levels = Value::array();
    levels.push(Value::object({{"type", "background"}, {"x", 0}, {"y", -1000}}));
    for (int number = 1; number <= count; ++number) {
        levels.push(Value::object({{"type", "level"}, {"ident", std::to_string(number)}, {"x", 0}, {"y", -number}}));
    }
    return levels;
}

/// A running game's model: the data root with a world whose catalogue holds `levels` levels, installed as the
/// running world for as long as it lives.
struct ModelWorld {
    Ref<DataBase> root = make<DataBase>();
    Ref<WorldData> world = make<WorldData>();

    explicit ModelWorld(int levels = 20, Value config = Value::object()) {
        root->addChild(world);
        GameServices::setWorld(world);
        config["level_protos"] = levelSection(levels);
        world->readConfiguration(config);
    }
    ~ModelWorld() { GameServices::reset(); }
    ModelWorld(const ModelWorld&) = delete;
    ModelWorld& operator=(const ModelWorld&) = delete;

    /// A user given its id and state, then added to the world.
    Ref<UserData> addUser(const std::string& id, const Value& state = Value::object(), bool isGod = false) {
        auto user = make<UserData>(isGod);
        user->readExternal(Value::object({{"id", id}}));
        world->addChild(user);
        if (state.size() > 0) {
            user->readExternal(state);
        }
        return user;
    }
    Ref<UserData> addPlayer(const std::string& id = "player", const Value& state = Value::object()) {
        return addUser(id, state, true);
    }
};

/// Collects the log's lines while it lives.
class LogCapture {
public:
    LogCapture() {
        previous_ = log::setObserver([this](log::Level level, std::string_view line) {
            if (level != log::Level::Debug) {
                lines.emplace_back(line);
            }
        });
    }
    ~LogCapture() { log::setObserver(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// Whether some warning or error holds the text.
    [[nodiscard]] bool saw(std::string_view text) const {
        for (const std::string& line : lines) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    std::vector<std::string> lines;

private:
    log::Observer previous_;
};

/// A JSON text as a value; the test fails on a typo.
inline Value parse(std::string_view text) {
    std::string error;
    auto value = json::parse(text, &error);
    if (!value) {
        throw std::runtime_error("bad JSON in test: " + error);
    }
    return *value;
}

/// A plain container for building subtrees.
class Holder : public DataContainer {};

/// Counts the events of one type that reach a node.
class Counter : public Object {
public:
    int count = 0;
    std::vector<EventPhase> phases;
    std::vector<EventDispatcher*> targets;
    void hear(Event& event) {
        ++count;
        phases.push_back(event.phase());
        targets.push_back(event.target());
    }
    void listen(EventDispatcher& source, std::string_view type) { source.addEventListener(type, this, &Counter::hear); }
};

} // namespace tovik::testing
