#pragma once

#include <string>
#include <string_view>

#include "platform/core/EventDispatcher.h"

namespace tovik {

class Event;
class Stage;

/// The button actions that may come from any screen, handled once at the stage after every handler on the way up:
/// the invitation of friends, the sale offer and the mail box open at once, and "usePerk:" uses the booster on the
/// running field or, outside a level, asks the buy controller for it.
class UIActionController : public EventDispatcher {
public:
    /// Listens at `stage` for the whole run.
    explicit UIActionController(Stage& stage) : stage_(&stage) {}

    /// Acts on one action string; an action that matches no rule is ignored.
    static void handle(std::string_view action);
    /// The booster type that an action's "usePerk:" names ("penguin", "crab", "toad", or an ident "11" to "13"), or
    /// the empty text.
    [[nodiscard]] static std::string boosterOf(std::string_view action);

    void dispose() override;

protected:
    void created() override;

private:
    void pressed(Event& event);

    Stage* stage_;
};

} // namespace tovik
