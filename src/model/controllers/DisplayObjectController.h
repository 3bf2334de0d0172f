#pragma once

#include <memory>

#include "model/controllers/AbstractController.h"
#include "platform/display/DisplayObjectContainer.h"

namespace tovik {

class DelayedCall;

/// A controller that drives one display container: it builds what it shows in `construct()` each time the container
/// comes onto the stage and takes it down in `destruct()` each time it leaves, so the two strictly alternate, starting
/// with `construct()`. A container that is on the stage when the controller is made is checked one frame later on
/// the shared animation clock, once the subclass is complete. A controller without a container never constructs.
///
/// Subclasses that override `created()` call this one.
class DisplayObjectController : public AbstractController {
public:
    DisplayObjectController(IBaseController* baseController, std::shared_ptr<DisplayObjectContainer> container);

    [[nodiscard]] DisplayObjectContainer* container() const { return container_.get(); }
    /// True from just before `construct()` runs until just before `destruct()` runs.
    [[nodiscard]] bool constructed() const { return constructed_; }

    /// Releases everything; called by the owner when it discards the controller. The stage tracking stays.
    virtual void destroy() {}

    /// Ends the stage tracking and the pending check.
    void dispose() override;

protected:
    void created() override;
    /// Builds what the controller shows and starts listening.
    virtual void construct() {}
    /// Undoes what `construct()` did.
    virtual void destruct() {}

private:
    void onAddedToStage();
    void onRemovedFromStage();
    void checkOnStage();

    std::shared_ptr<DisplayObjectContainer> container_;
    std::shared_ptr<DelayedCall> check_;
    bool constructed_ = false;
};

} // namespace tovik
