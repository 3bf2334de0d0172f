#pragma once

#include "model/controllers/IController.h"

namespace tovik {

class DisplayObjectContainer;

/// The root controller of the running game: besides what every controller answers, it holds the display container on
/// which the game draws. A root controller is its own base controller.
class IBaseController : public virtual IController {
public:
    [[nodiscard]] virtual DisplayObjectContainer* container() const = 0;
};

} // namespace tovik
