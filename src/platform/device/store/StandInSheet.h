#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace tovik {

class Button;
class StockTheme;

/// The small sheet through which the stand-in store asks whether to buy: a dimmed backdrop that takes every touch,
/// a panel with the product and the note that no money is taken, and the buttons "standInAccept" and
/// "standInCancel". Its answer comes once; then it leaves its parent. Must be made by `make<StandInSheet>(...)`.
class StandInSheet final : public Sprite {
public:
    static constexpr const char* ACCEPT = "standInAccept";
    static constexpr const char* CANCEL = "standInCancel";

    using Answer = std::function<void(bool accepted)>;

    /// `width` and `height`: the space to cover, in stage units.
    StandInSheet(std::string productText, float width, float height, Answer answer);

    /// Answers as the cancel button would, when no answer has come yet.
    void cancel();

protected:
    void created() override;

private:
    void finish(bool accepted);
    [[nodiscard]] std::shared_ptr<Button> makeButton(const std::string& name, const std::string& label);

    std::string productText_;
    float width_;
    float height_;
    Answer answer_;
    std::shared_ptr<const StockTheme> look_;
};

} // namespace tovik
