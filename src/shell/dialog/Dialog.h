#pragma once

#include <functional>
#include <memory>
#include <string>

#include "model/controllers/DisplayObjectController.h"
#include "shell/dialog/DialogGroup.h"
#include "shell/dialog/DialogInterface.h"

namespace tovik {

class UIScreenSizeContainer;

/// The base of every dialog: a controller over a full-screen container of its own that the dialog manager puts on
/// the dialog layer. The dialog builds what it shows in `construct()`, which runs when the manager first displays
/// it, and is destroyed when it closes. Its base controller is the manager's default one, the root controller.
///
/// A dialog may be dismissed rather than closed: the game drops it unanswered (the play it was offered for is
/// over). From then on `takeAnswer()` refuses, so none of its callbacks runs.
class Dialog : public DisplayObjectController, public DialogInterface {
public:
    /// The event raised on a dialog once it has closed.
    static constexpr const char* CLOSE = "close";

    Dialog();

    [[nodiscard]] bool needShadow() const override { return needShadow_; }
    std::shared_ptr<Dialog> open(bool enqueue = true) override;
    void close() override;
    [[nodiscard]] bool isActive() const override;

    /// The registry key it was built under; empty for a dialog built directly.
    [[nodiscard]] const std::string& dialogKey() const { return dialogKey_; }
    void setDialogKey(std::string key) { dialogKey_ = std::move(key); }
    /// The group whose end drops it, `kNoGroup` for none.
    [[nodiscard]] DialogGroup group() const { return group_; }
    void setGroup(DialogGroup group) { group_ = group; }
    [[nodiscard]] bool oneInstance() const { return oneInstance_; }

    /// Closes it without an answer: its own closing work and its callbacks are skipped.
    void dismiss();
    [[nodiscard]] bool dismissed() const { return dismissed_; }
    /// Whether the dialog has closed (or was dismissed) since it was built.
    [[nodiscard]] bool closed() const { return closed_; }

    /// The dialog's full-screen container.
    [[nodiscard]] UIScreenSizeContainer* screenContainer() const;

protected:
    /// True the first time a dialog gives its answer (a callback to its opener), false ever after and once it has
    /// been dismissed: one answer to an offer, however many buttons and timers race for it.
    [[nodiscard]] bool takeAnswer();
    /// A callback that keeps the dialog alive while it runs and does nothing once the dialog has closed.
    [[nodiscard]] std::function<void()> guarded(std::function<void()> action);

    bool needShadow_ = true;
    bool oneInstance_ = false;

private:
    friend class DialogManager;

    std::string dialogKey_;
    DialogGroup group_ = kNoGroup;
    bool answered_ = false;
    bool dismissed_ = false;
    bool closed_ = false;
};

} // namespace tovik
