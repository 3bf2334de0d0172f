#pragma once

#include <memory>

#include "platform/display/Quad.h"

namespace tovik {

class UIComponent;

/// An unseen sheet behind a view's content that takes the touches on the whole of the view's box. A layout's pictures
/// and texts take none, so without it a view answers only where a touchable child happens to lie. It follows the
/// view's size.
class TouchSheet final : public Quad {
public:
    /// Puts a sheet at the back of the view, once, and makes the view touchable.
    static void cover(UIComponent& view);

    explicit TouchSheet(UIComponent& view);

protected:
    void created() override;

private:
    void follow();

    UIComponent* view_;
};

} // namespace tovik
