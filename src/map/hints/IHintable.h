#pragma once

namespace tovik {

class HintData;

/// A display object that offers a hint while the mouse pointer rests over it.
class IHintable {
public:
    virtual ~IHintable() = default;
    /// The hint to show, or none: an object without one shows no hint.
    [[nodiscard]] virtual const HintData* hint() const = 0;

protected:
    IHintable() = default;
    IHintable(const IHintable&) = default;
    IHintable& operator=(const IHintable&) = default;
};

} // namespace tovik
