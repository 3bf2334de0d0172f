#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "shell/dialog/Dialog.h"
#include "shell/dialog/DialogParams.h"

namespace tovik {

class Event;
class UIComponent;

/// A message with up to two buttons, each bound to a callback of the opener: the question before leaving a level,
/// the notice after a fatal server error. Any press closes the dialog first and then calls the callback of its
/// action, if there is one, so that a dialog the callback opens is not covered by the message.
class MessageDialog : public Dialog {
public:
    static constexpr const char* LAYOUT_KEY = "messageWindow";
    static constexpr const char* ACTION_ACCEPT = "accept";
    static constexpr const char* ACTION_CANCEL = "cancel";
    using Callback = std::function<void()>;

    /// Built from (text, accept label, accept, cancel label, cancel), each optional; texts are shown as given.
    explicit MessageDialog(const DialogParams& params);
    MessageDialog(std::optional<std::string> label, std::optional<std::string> acceptLabel, Callback accept,
                  std::optional<std::string> cancelLabel, Callback cancel);

    [[nodiscard]] UIComponent* view() const { return view_.get(); }
    void destroy() override;

protected:
    void construct() override;
    void destruct() override;

private:
    void pressed(Event& event);

    std::optional<std::string> label_, acceptLabel_, cancelLabel_;
    Callback accept_, cancel_;
    std::shared_ptr<UIComponent> view_;
};

} // namespace tovik
