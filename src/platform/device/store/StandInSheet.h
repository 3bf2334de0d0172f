#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace tovik {

class Button;
class StockTheme;

/// What a stand-in sheet says around its question: a store's words unless another stand-in gives its own.
struct StandInSheetWording {
    std::string title = "Test store";
    std::string note = "No money is taken.";
    std::string accept = "Buy";
};

/// The small sheet through which a stand-in (the store, the social network) asks whether to go on: a dimmed backdrop
/// that takes every touch, a panel with the product and the note that no money is taken, and the buttons
/// "standInAccept" and "standInCancel". Its answer comes once; then it leaves its parent. Must be made by
/// `make<StandInSheet>(...)`.
class StandInSheet final : public Sprite {
public:
    static constexpr const char* ACCEPT = "standInAccept";
    static constexpr const char* CANCEL = "standInCancel";

    using Answer = std::function<void(bool accepted)>;
    using Wording = StandInSheetWording;

    /// `width` and `height`: the space to cover, in stage units.
    StandInSheet(std::string productText, float width, float height, Answer answer, Wording wording = {});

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
    Wording wording_;
    std::shared_ptr<const StockTheme> look_;
};

} // namespace tovik
