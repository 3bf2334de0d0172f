#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace tovik {

class Control;

/// The controls on the stage that wait to be validated. The frame runs the queue once, after the frame's steps and
/// before drawing, so that a control changed many times in a frame is validated once. Parents go before their
/// children; a control that a validation marks again is taken up by a further round of the same run.
class ValidationQueue {
public:
    [[nodiscard]] static ValidationQueue& shared();

    /// Queues a control once; it is not kept alive by the queue.
    void add(Control& control);
    /// Validates every queued control that is still on the stage. An error thrown by one control's validation is
    /// reported and ends only that one.
    void validate();
    [[nodiscard]] bool isEmpty() const { return waiting_.empty(); }
    [[nodiscard]] std::size_t size() const { return waiting_.size(); }

private:
    std::vector<std::weak_ptr<Control>> waiting_;
    bool running_ = false;
};

} // namespace tovik
