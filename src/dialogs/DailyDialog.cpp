/*
 * Builds the five day cells from the player's daily bonus record, which it only reads. For each
 * day it picks a cell layout by comparing the day with today, then looks up the reward and derives
 * text and picture from its amount. Without a record or a bonus id today counts as day 0, so all
 * five cells look like days to come. A missing holder or cell ends the work for that day alone.
 */
#include "dialogs/DailyDialog.h"

#include <array>

#include "model/mail/DailyBonusData.h"
#include "model/mail/DailyBonusPrototype.h"
#include "model/user/MoneyData.h"
#include "model/user/UserData.h"
#include "model/world/WorldData.h"
#include "platform/core/Loose.h"
#include "shell/dialog/DialogServices.h"
#include "ui/managers/UIManager.h"
#include "ui/view/LayoutController.h"
#include "ui/view/UIComponent.h"
#include "ui/view/UIFactory.h"
#include "ui/view/UITextField.h"

namespace tovik {
namespace {

// Indexed by amount minus one, so amounts 4 and 5 share a picture.
constexpr std::array<const char*, 5> kPictures{"frog2", "frog3", "frog4", "frog", "frog"};

// Both the reward ids and the current bonus id go through this conversion, which is what makes
// them comparable as day numbers.
int dayOf(const std::string& text) {
    return loose::toInt32(loose::leadingInteger(text));
}

// The pointer refers into the player's world data and is not owned. It is null without a player or
// a world.
const DailyBonusData* bonusRecord() {
    const UserData* player = DialogServices::player();
    const WorldData* world = player != nullptr ? player->worldData() : nullptr;
    return world != nullptr ? &world->dailyBonus() : nullptr;
}

} // namespace

DailyDialogBase::DailyDialogBase(std::string prefix) : LayoutDialog(LAYOUT_KEY), prefix_(std::move(prefix)) {}

// With today at 3, days 1 and 2 are past, 3 is current, and 4 and 5 are future.
const char* DailyDialogBase::cellKey(int day, int current) {
    if (day < current) {
        return PAST;
    }
    return day > current ? FUTURE : CURRENT;
}

// Null entries are skipped, and the first reward whose id matches the day wins.
std::optional<int> DailyDialogBase::amountOf(const DailyBonusData& bonus, int day) {
    for (const auto& reward : bonus.prototypes()) {
        if (reward && dayOf(reward->id()) == day) {
            return reward->money() ? reward->money()->value() : reward->boosterAmount();
        }
    }
    return std::nullopt;
}

const char* DailyDialogBase::pictureOf(int amount) {
    // The range is tested before indexing: 1 gives "frog2", 5 gives "frog", and 0 or 6 gives null.
    return amount >= 1 && amount <= static_cast<int>(kPictures.size()) ? kPictures[amount - 1] : nullptr;
}

void DailyDialogBase::initLayoutContent() {
    onAction(FARM_ACTION, [this] { close(); });
    const DailyBonusData* bonus = bonusRecord();
    const int current = bonus != nullptr && bonus->bonusID() ? dayOf(*bonus->bonusID()) : 0;
    for (int day = 1; day <= DAYS; ++day) {
        buildDay(day, current, bonus);
    }
    // The check box is only a picture: it swallows its touches and changes nothing.
    if (UIComponent* mark = layout().child("checkMark")) {
        mark->setVisible(false);
        mark->setTouchable(false);
    }
    if (UIComponent* check = layout().child("check")) {
        check->addEventListener("touch", this, &DailyDialogBase::checkTouched);
    }
}

void DailyDialogBase::checkTouched(Event& event) {
    event.stopPropagation();
}

void DailyDialogBase::buildDay(int day, int current, const DailyBonusData* bonus) {
    UIComponent* holder = layout().child("day" + std::to_string(day));
    if (holder == nullptr) {
        return;
    }
    auto cell = UIFactory::inst().createViewElement(cellKey(day, current));
    if (!cell) {
        return;
    }
    holder->addChild(cell);
    // A child that is missing or is not a text field is passed over, so a cell layout may leave
    // out either label.
    auto setText = [&cell](std::string_view ident, const std::string& text) {
        if (auto* field = dynamic_cast<UITextField*>(cell->child(ident))) {
            field->setText(text);
        }
    };
    setText("tfDayNumber", UIManager::inst().translate("daily_bonus::day", std::vector<Value>{Value(day)}));
    const std::optional<int> amount = bonus != nullptr ? amountOf(*bonus, day) : std::nullopt;
    if (!amount) {
        // A day without a reward shows its label alone.
        setText("tfAmount", "");
        return;
    }
    setText("tfAmount", prefix_ + std::to_string(*amount));
    // An amount outside 1 to 5 keeps its text, such as "x7", and just has no picture.
    const char* picture = pictureOf(*amount);
    UIComponent* placeholder = cell->child("placeholder");
    if (picture == nullptr || placeholder == nullptr) {
        return;
    }
    Value merge = Value::object();
    merge["properties"] = Value::object({{"align", "C,M"}});
    if (auto image = UIFactory::inst().createViewElement(std::string("image^") + picture, merge)) {
        placeholder->addChild(image);
    }
}

} // namespace tovik
