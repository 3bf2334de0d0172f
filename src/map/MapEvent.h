#pragma once

#include <memory>
#include <string>

#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace tovik {

/// What the map's elements tell the map screen, as display events: a tapped level or friend, a developer's reset, a
/// changed size, and the broadcasts that release and restore the map's pictures. `subject` is the record an event is
/// about: the level of a button, the friend of an avatar.
class MapEvent : public Event {
public:
    /// Bubbles from a level button whose open level was tapped.
    static constexpr const char* TRIGGERED = "triggered";
    /// Bubbles from a level button tapped with Ctrl held in a developer build.
    static constexpr const char* RESET = "reset";
    /// Bubbles from a friend's avatar that was tapped.
    static constexpr const char* FRIEND_HELP = "friendHelp";
    /// An element whose size changed, so that its culling layer places it anew.
    static constexpr const char* CHANGE = "change";
    /// Sent into the whole map while it is hidden: the tiles let their pictures go.
    static constexpr const char* UNLOAD = "unload";
    /// Sent into the whole map when it shows again: the tiles load their pictures anew.
    static constexpr const char* RESTORE = "restore";

    MapEvent(std::string type, std::shared_ptr<Object> subject, bool bubbles = true)
        : Event(std::move(type), bubbles), subject_(std::move(subject)) {}

    [[nodiscard]] const std::shared_ptr<Object>& subject() const { return subject_; }
    /// The subject as the record it is, or none.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> subjectAs() const {
        return std::dynamic_pointer_cast<T>(subject_);
    }

    [[nodiscard]] std::unique_ptr<Event> clone() const override {
        return std::make_unique<MapEvent>(type(), subject_, bubbles());
    }

private:
    std::shared_ptr<Object> subject_;
};

} // namespace tovik
