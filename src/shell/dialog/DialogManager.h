#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/motion/Duration.h"
#include "shell/dialog/DialogGroup.h"
#include "shell/dialog/DialogParams.h"

namespace tovik {

class Dialog;
class DisplayObjectContainer;
class IBaseController;
class PreloaderDialogInterface;
class ScreenSizeShadow;

/// Where every dialog of the game opens and closes: a stack of open dialogs (all visible, the last on top and
/// active), a first-in, first-out queue of dialogs that wait until none is open, and one shade that dims and blocks
/// everything under the top shaded dialog. Dialogs are built by registry key (`CustomizationController`).
///
/// Dialogs that belong to one occasion (the offers of one play) can share a group; ending the group drops them all
/// unanswered, and refuses any of it that would open later.
class DialogManager {
public:
    DialogManager() = delete;

    /// Builds the dialog bound to `key` and opens it: at once on top unless `enqueue` is true, when it waits while
    /// any dialog is open. Gives the dialog (not shown when its group has ended), or none for 12 arguments or more.
    /// Throws for a key that nothing is bound to.
    static std::shared_ptr<Dialog> open(std::string_view key, std::optional<bool> enqueue = std::nullopt,
                                        const DialogParams& params = {}, DialogGroup group = kNoGroup);
    /// Builds the dialog without opening it; its own `open()` later queues it by default.
    static std::shared_ptr<Dialog> init(std::string_view key, const DialogParams& params = {},
                                        DialogGroup group = kNoGroup);

    /// Whether a dialog of the same class as `like` is on the stack (queued ones do not count).
    [[nodiscard]] static bool hasOpenedInstance(const Dialog& like);
    [[nodiscard]] static bool hasOpenedInstance(const std::type_info& type);
    /// The topmost open dialog of that registry key, or none.
    [[nodiscard]] static std::shared_ptr<Dialog> findOpened(std::string_view key);
    /// The registry keys of the open dialogs, bottom first.
    [[nodiscard]] static std::vector<std::string> openedKeys();
    [[nodiscard]] static const std::vector<std::shared_ptr<Dialog>>& opened();
    [[nodiscard]] static const std::vector<std::shared_ptr<Dialog>>& queued();

    // The dialogs' own road in and out.
    static void openDialog(const std::shared_ptr<Dialog>& dialog, bool enqueue);
    static void close(Dialog& dialog);
    [[nodiscard]] static bool isActive(const Dialog& dialog);

    /// A new group, open until `endGroup`.
    [[nodiscard]] static DialogGroup beginGroup();
    /// Drops every queued and open dialog of the group without its answer, cancels the group's pending calls, and
    /// from now on refuses to open a dialog of it.
    static void endGroup(DialogGroup group);
    [[nodiscard]] static bool groupEnded(DialogGroup group);
    /// The group's queued and open dialogs.
    [[nodiscard]] static std::vector<std::shared_ptr<Dialog>> dialogsOf(DialogGroup group);
    /// Calls `callback` after `delay` on the frame clock, unless the group has ended by then.
    static void callLater(DialogGroup group, Duration delay, std::function<void()> callback);
    /// Drops every dialog, queued or open, without answers (the display is being cleared).
    static void dismissAll();

    /// The loading dialog on the stage now, or none.
    [[nodiscard]] static std::shared_ptr<PreloaderDialogInterface> lastPreloader();
    static void setLastPreloader(const std::shared_ptr<PreloaderDialogInterface>& preloader);
    /// The root controller, every dialog's base controller.
    [[nodiscard]] static IBaseController* defaultBaseController();
    static void setDefaultBaseController(IBaseController* controller);
    /// The dialog layer, which holds the shade and the dialogs' containers.
    [[nodiscard]] static std::shared_ptr<DisplayObjectContainer> defaultContainer();
    static void setDefaultContainer(const std::shared_ptr<DisplayObjectContainer>& container);
    /// The shared shade, made on first use.
    [[nodiscard]] static ScreenSizeShadow& shade();

    /// The window sound that a layout dialog plays as it is built; by default the interface's "TabClick".
    static void setWindowSound(std::function<void()> play);
    static void playWindowSound();

    /// Forgets every dialog, group and link without closing anything, as at start (for tests).
    static void reset();

private:
    static void display(Dialog& dialog);
};

} // namespace tovik
