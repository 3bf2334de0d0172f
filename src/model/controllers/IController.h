#pragma once

namespace tovik {

class DataBase;
class EventDispatcher;
class IBaseController;

/// What every controller of the game answers: the root controller it was made with, and through it the root of the
/// data tree. A controller is also an event source, reached through `events()`.
class IController {
public:
    virtual ~IController() = default;

    [[nodiscard]] virtual IBaseController* baseController() const = 0;
    /// The data tree's root; none while the root controller has none.
    [[nodiscard]] virtual DataBase* dataBase() const = 0;
    /// Where the controller raises its events and where others listen for them.
    [[nodiscard]] virtual EventDispatcher& events() = 0;

protected:
    IController() = default;
    IController(const IController&) = default;
    IController& operator=(const IController&) = default;
};

} // namespace tovik
