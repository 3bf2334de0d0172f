#pragma once

#include <functional>

#include "shell/dialog/LayoutDialog.h"

namespace tovik {

/// The first screen of a device that was never connected to the social network: play without an account, connect
/// (which brings the reward shown on the screen), or read why to connect. It stands on the start-up pictures, which it
/// moves under the dialogs. Play starts the game and closes it; so does a connection that succeeds.
class StartScreen final : public LayoutDialog {
public:
    static constexpr const char* LAYOUT = "layout^game_start_screen";
    static constexpr const char* KEY = "startScreen";

    /// `start` may be empty.
    explicit StartScreen(std::function<void()> start);

    /// Calls the start once and closes.
    void start();

    void destroy() override;

protected:
    void initLayoutContent() override;

private:
    void connect();
    void refreshButtons();
    void synchronized(bool success);
    static void openInfo(const char* context);

    std::function<void()> start_;
};

} // namespace tovik
