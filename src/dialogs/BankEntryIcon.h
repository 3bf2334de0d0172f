#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace tovik {

class AnimClip;

/// The heap of diamonds on a row of the bank: one looping clip of the bank's diamond animation, whose sequences
/// grow with the rank of the pack's amount ("1" for the smallest pack). Its origin is the heap's centre.
class BankEntryIcon final : public Sprite {
public:
    /// The key under which the bank's diamond animation is registered.
    static constexpr const char* CLASS_NAME = "BankEntryIcon";

    /// Starts the looping sequence of a rank; a rank the animation lacks plays its whole timeline, and without the
    /// animation the icon stays empty.
    BankEntryIcon& setIconIdent(const std::string& iconToShow);
    [[nodiscard]] const std::string& iconIdent() const { return ident_; }
    [[nodiscard]] AnimClip* clip() const { return clip_.get(); }

    void dispose() override;

private:
    std::string ident_;
    std::shared_ptr<AnimClip> clip_;
};

} // namespace tovik
