#pragma once

#include "shell/dialog/DialogParams.h"
#include "shell/dialog/LayoutDialog.h"

namespace tovik {

/// Says what connecting the social account brings and offers to connect. It reports the outcome of any visible run
/// with the information window, and closes itself after a success.
class FacebookSyncMotivationDialog : public LayoutDialog {
public:
    static constexpr const char* LAYOUT_KEY = "fb_connect_motivation_window";
    static constexpr const char* CONNECT_BUTTON = "fbSyncBtn";

    explicit FacebookSyncMotivationDialog(const DialogParams& = {}) : LayoutDialog(LAYOUT_KEY) {}

    /// Starts a visible synchronisation, with the connecting window while it runs.
    void connect();

    void destroy() override;

protected:
    void initLayoutContent() override;

private:
    void refreshButton();
};

} // namespace tovik
