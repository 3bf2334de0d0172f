#pragma once

#include "model/controllers/IBaseController.h"
#include "platform/core/EventDispatcher.h"

namespace tovik {

/// The base of the game's controllers: an event source that keeps the root controller it was made with. The link is
/// upwards and does not own; the root outlives every controller under it.
///
/// A root controller passes itself as its base controller and answers `dataBase` itself.
class AbstractController : public EventDispatcher, public virtual IController {
public:
    [[nodiscard]] IBaseController* baseController() const override { return baseController_; }
    /// The base controller's data root; none for a root controller that does not answer it itself.
    [[nodiscard]] DataBase* dataBase() const override;
    [[nodiscard]] EventDispatcher& events() override { return *this; }

protected:
    explicit AbstractController(IBaseController* baseController) : baseController_(baseController) {}

private:
    IBaseController* const baseController_;
};

} // namespace tovik
