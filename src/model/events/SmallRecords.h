#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Object.h"

namespace tovik {

/// A screen component's registration: its registry key and the makers of its view and of its controller.
struct ComponentInfo {
    using Maker = std::function<std::shared_ptr<Object>()>;

    ComponentInfo(std::string name, Maker view, Maker controller = nullptr)
        : name(std::move(name)), view(std::move(view)), controller(std::move(controller)) {}

    std::string name;
    Maker view;
    Maker controller;
};

/// The content of a hint. With `autoFormat` the hint's text is 3 units wide per character and grows downwards.
class HintData {
public:
    explicit HintData(std::string text, bool autoFormat = true) : text_(std::move(text)), autoFormat_(autoFormat) {}
    [[nodiscard]] const std::string& text() const { return text_; }
    [[nodiscard]] bool autoFormat() const { return autoFormat_; }

private:
    std::string text_;
    bool autoFormat_;
};

} // namespace tovik
