#include "platform/device/social/StandInSheetQueue.h"

#include "platform/core/Errors.h"
#include "platform/device/store/StandInSheet.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/motion/TimerService.h"

namespace tovik {

StandInSheetQueue::StandInSheetQueue(std::weak_ptr<DisplayObjectContainer> layer, float width, float height,
                                     TimerService* timers)
    : layer_(std::move(layer)), width_(width), height_(height),
      timers_(timers != nullptr ? timers : &TimerService::shared()) {}

void StandInSheetQueue::dispose() {
    waiting_.clear();
    if (auto sheet = std::move(sheet_)) {
        sheet->removeFromParent(true);
    }
    Object::dispose();
}

void StandInSheetQueue::ask(const std::string& text, std::function<void(bool)> answer) {
    waiting_.push_back({text, std::move(answer)});
    if (!sheet_) {
        showNext();
    }
}

void StandInSheetQueue::showNext() {
    const auto layer = layer_.lock();
    if (!layer) {
        auto cancelled = std::move(waiting_);
        waiting_.clear();
        for (auto& question : cancelled) {
            timers_->setTimeout(this, 0, [answer = std::move(question.answer)] { answer(false); });
        }
        return;
    }
    // One sheet at a time: an answer may ask the next question itself, which shows at once.
    if (waiting_.empty() || sheet_) {
        return;
    }
    sheet_ = make<StandInSheet>(
        waiting_.front().text, width_, height_,
        [weak = weakSelfAs<StandInSheetQueue>()](bool accepted) {
            // The queue owns the sheet and the sheet holds this callback, so a strong capture
            // would form a cycle. The locked pointer also keeps the queue alive while the answer
            // runs.
            const auto queue = weak.lock();
            if (!queue || queue->waiting_.empty()) {
                return;
            }
            Question question = std::move(queue->waiting_.front());
            queue->waiting_.pop_front();
            // This must come before the answer: if that asks a new question, `ask()` finds no
            // sheet and shows one at once, and the `showNext()` below then returns because
            // `sheet_` is set again.
            queue->sheet_.reset();
            uncaught::guard("a stand-in sheet's answer", [&] { question.answer(accepted); });
            queue->showNext();
        },
        StandInSheet::Wording{"Test social network", "", "Accept"});
    layer->addChild(sheet_);
}

} // namespace tovik
