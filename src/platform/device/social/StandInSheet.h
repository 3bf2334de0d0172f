#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "platform/device/social/StandInSocialNetwork.h"

namespace tovik {

class DisplayObjectContainer;
class Sprite;
class StockTheme;
class TimerService;

/// The stand-in's sheets on screen: a small panel at the middle of `layer` with the text, an accept button named
/// "standInAccept" and a cancel button named "standInCancel". One sheet shows at a time; the others wait their turn.
/// Once the layer has gone, every question is cancelled on a later poll of `timers`, so a login still ends.
/// Must be made by `make`.
class StandInSheet final : public Object, public StandInSheets {
public:
    /// `layer` should lie above everything else; it does not own the sheet.
    StandInSheet(std::weak_ptr<DisplayObjectContainer> layer, float width, float height,
                 TimerService* timers = nullptr);

    void ask(const std::string& text, std::function<void(bool accepted)> answer) override;
    [[nodiscard]] bool showing() const { return sheet_ != nullptr; }

    void dispose() override;

private:
    struct Question {
        std::string text;
        std::function<void(bool)> answer;
    };
    void showNext();
    void close(bool accepted);

    std::weak_ptr<DisplayObjectContainer> layer_;
    float width_;
    float height_;
    TimerService* timers_;
    std::shared_ptr<StockTheme> theme_;
    std::deque<Question> waiting_;
    std::shared_ptr<Sprite> sheet_;
};

} // namespace tovik
