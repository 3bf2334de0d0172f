#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "platform/device/social/StandInSocialNetwork.h"

namespace tovik {

class DisplayObjectContainer;
class StandInSheet;
class TimerService;

/// The social stand-in's sheets on screen, one at a time on `layer`, the others waiting their turn: each is the
/// device's stand-in sheet with the text and the buttons "standInAccept" and "standInCancel". Once the layer has
/// gone, every question is cancelled on a later poll of `timers`, so a login still ends. Must be made by `make`.
class StandInSheetQueue final : public Object, public StandInSheets {
public:
    /// `layer` should lie above everything else; it does not own the queue.
    StandInSheetQueue(std::weak_ptr<DisplayObjectContainer> layer, float width, float height,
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

    std::weak_ptr<DisplayObjectContainer> layer_;
    float width_;
    float height_;
    TimerService* timers_;
    std::deque<Question> waiting_;
    std::shared_ptr<StandInSheet> sheet_;
};

} // namespace tovik
