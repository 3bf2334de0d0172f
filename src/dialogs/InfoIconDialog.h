#pragma once

#include <memory>
#include <string>

#include "shell/dialog/DialogParams.h"
#include "shell/dialog/LayoutDialog.h"

namespace tovik {

/// The contexts of the information window.
namespace InfoIconDialogConstants {
inline constexpr const char* NO_CONNECTION = "checkConnection";
inline constexpr const char* FB_CONNECTED = "fbConnected";
inline constexpr const char* FB_DISCONNECTED = "fbDisconnected";
} // namespace InfoIconDialogConstants

/// An information window with a picture: the outcome of a social synchronisation or a failed connection. Only one
/// shows at a time, always at once on top, never queued.
class InfoIconDialog : public LayoutDialog {
public:
    static constexpr const char* LAYOUT_KEY = "InfoWithIconDialog";
    static constexpr const char* HEADER_TF_NAME = "tfHeader";
    static constexpr const char* MAIN_TF_NAME = "tfInfo";

    explicit InfoIconDialog(const DialogParams& params) : InfoIconDialog(params.get<std::string>(0)) {}
    explicit InfoIconDialog(std::string context);

    [[nodiscard]] const std::string& context() const { return context_; }
    std::shared_ptr<Dialog> open(bool enqueue = false) override;

protected:
    void initLayoutContent() override;

private:
    std::string context_;
};

} // namespace tovik
