#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Value.h"
#include "shell/dialog/Dialog.h"

namespace tovik {

class LayoutController;

/// A dialog whose content is one layout view built by key. When it is first displayed it builds the view, lets the
/// subclass bind its actions and texts, puts the view into its container fitted to the screen and plays the window
/// sound. "close:root" from its layout closes it through `closeRequested()`.
class LayoutDialog : public Dialog {
public:
    static constexpr const char* CLOSE_ACTION = "close:root";

    explicit LayoutDialog(std::string layoutKey = {});

    [[nodiscard]] LayoutController& layout() const { return *layout_; }
    [[nodiscard]] const std::string& layoutKey() const { return layoutKey_; }
    /// Puts the current locale's text of `branch` and `key`, with the arguments filled in, into a text field.
    void setLabelTranslation(std::string_view ident, std::string_view branch, std::string_view key,
                             const std::vector<Value>& args = {});

    /// Drops the layout's callbacks and disposes of its view.
    void destroy() override;

protected:
    void construct() final;
    /// Builds the view of the layout key; throws for a key without layout data.
    virtual void initLayout();
    /// Binds the dialog's actions and fills its texts.
    virtual void initLayoutContent() = 0;
    /// Adds the view to the container and fits it to the screen.
    virtual void addLayoutToContainer();
    /// The player asked to close it ("close:root"); a dialog that owes its opener an answer gives it here.
    virtual void closeRequested() { close(); }

    /// Binds an action string or a button ident of the layout; the callback keeps the dialog alive while it runs
    /// and is skipped once the dialog has closed.
    void onAction(const std::string& action, std::function<void()> callback);
    void onButton(const std::string& ident, std::function<void()> callback);

private:
    std::string layoutKey_;
    std::shared_ptr<LayoutController> layout_;
};

} // namespace tovik
