#pragma once

#include "platform/core/Value.h"
#include "ui/view/UIComponent.h"

namespace tovik {

class Event;

/// A small block that layouts set into panels as the way to the bank (the element types "cacheWindow" and
/// "cacheBigWindow"): its "open:bank" button opens the bank at once over whatever is open. A lives text in it
/// ("tfLivesAmount") reads "MAX" when the block is built while the player's lives are full. Other presses go on to
/// the handlers above it.
class BuyStaffBlock : public UIComponent {
public:
    static constexpr const char* OPEN_BANK = "open:bank";

    explicit BuyStaffBlock(Value description = {}) : UIComponent(std::move(description)) {}

    void dispose() override;

protected:
    void created() override;

private:
    void onButtonPressed(Event& event);
};

} // namespace tovik
