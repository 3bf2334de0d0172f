/*
 * Feeds a JSON record into the model's daily bonus, opens the daily dialog over the game's built
 * layouts and reads back what its day cells show. The dialog gets no arguments, so the record has
 * to be in the model first, and a few frames must pass before the cells are looked at. The static
 * helpers find a day's cell and turn its texts and picture key into plain strings, with fallback
 * values where a view is absent. The built game content has to be present, because SetUp loads it.
 */
#include <gtest/gtest.h>

#include "DialogFixture.h"
#include "dialogs/DailyDialog.h"
#include "dialogs/MapDialogs.h"
#include "model/mail/DailyBonusData.h"
#include "model/support/ModelWorld.h"
#include "shell/dialog/DialogBindings.h"
#include "ui/view/LayoutController.h"
#include "ui/view/UIComponent.h"
#include "ui/view/UITextField.h"

namespace tovik::testing {
namespace {

class DailyBonus : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // A failed assertion inside addGameContent ends only that call. The rest of this SetUp
        // still runs, and gtest then skips the test body.
        addGameContent();
        registerMapDialogs();
        model.addPlayer();
    }
    void TearDown() override {
        // Dialogs are dismissed while the stage is still there; the base TearDown disposes of it.
        DialogManager::dismissAll();
        DialogTest::TearDown();
    }
    std::shared_ptr<LayoutDialog> open(const char* record) {
        model.world->dailyBonus().readExternal(json::parse(record).value());
        auto dialog = std::dynamic_pointer_cast<LayoutDialog>(DialogManager::open(DialogBindings::DAILY_DIALOG, false));
        // Three frames let timers, animations and the validation queue run before a cell is read.
        step(3);
        return dialog;
    }
    // The layout has a holder per day, "day1" for the first, and the cell is the holder's first
    // child that is a UIComponent. Null means that the holder is missing or holds no such child.
    static UIComponent* cell(const LayoutDialog& dialog, int day) {
        UIComponent* holder = dialog.layout().child("day" + std::to_string(day));
        if (holder == nullptr) {
            return nullptr;
        }
        for (const auto& child : holder->children()) {
            if (auto* element = dynamic_cast<UIComponent*>(child.get())) {
                return element;
            }
        }
        return nullptr;
    }
    static std::string text(UIComponent& cell, std::string_view ident) {
        auto* field = dynamic_cast<UITextField*>(cell.child(ident));
        return field != nullptr ? field->text().value_or("") : "<none>";
    }
    static std::string picture(UIComponent& cell) {
        UIComponent* placeholder = cell.child("placeholder");
        if (placeholder == nullptr) {
            return "";
        }
        for (const auto& child : placeholder->children()) {
            if (const auto* image = dynamic_cast<UIComponent*>(child.get())) {
                // Reads the key from the layout description and not from the texture, because the
                // fixture hands out a plain texture for unknown keys. "?" marks a component
                // without a key, "" a placeholder without a component.
                return image->description()["properties"]["asset_key"].textOr("?");
            }
        }
        return "";
    }

    ModelWorld model;
};

TEST_F(DailyBonus, EachDayHasTheCellOfItsPlaceTheRewardsAmountAndAPictureChosenByTheAmount) {
    auto dialog = open(R"({"messid": "3", "dailyPrototypes": [
        {"id": "1", "reward": {"cash": 1}}, {"id": "2", "reward": {"boosters": "12|2"}},
        {"id": "3", "reward": {"cash": 3}}, {"id": "4", "reward": {"coin": 4}},
        {"id": "5", "reward": {"boosters": "12|5"}}]})");
    ASSERT_TRUE(dialog);
    struct Day {
        const char* cell;
        const char* amount;
        const char* picture;
    };
    // With "messid" 3, days 1 and 2 are past, 3 is present, 4 and 5 are future. A booster's amount
    // follows the bar, so "12|2" shows as x2. Amounts 4 and 5 share one picture.
    const Day days[] = {
        {"dailyPastField", "x1", "dialogs/daily/frog_one"},      {"dailyPastField", "x2", "dialogs/daily/frog_two"},
        {"dailyPresentField", "x3", "dialogs/daily/frog_three"}, {"dailyFutureField", "x4", "dialogs/daily/frog_heap"},
        {"dailyFutureField", "x5", "dialogs/daily/frog_heap"},
    };
    for (int day = 1; day <= 5; ++day) {
        SCOPED_TRACE(day);
        UIComponent* shown = cell(*dialog, day);
        ASSERT_NE(shown, nullptr);
        // Days count from 1 and the table from 0, hence day - 1.
        EXPECT_EQ(shown->description()["ident"].textOr(""), days[day - 1].cell);
        EXPECT_EQ(text(*shown, "tfDayNumber"), "Day " + std::to_string(day));
        EXPECT_EQ(text(*shown, "tfAmount"), days[day - 1].amount);
        EXPECT_EQ(picture(*shown), days[day - 1].picture);
    }
    // The check box swallows its touches and changes nothing; only the button closes the dialog.
    press(*dialog->layout().child("check"));
    step(2);
    EXPECT_TRUE(dialog->isActive());
    EXPECT_FALSE(dialog->layout().child("checkMark")->visible());
    press(*dialog->layout().child("btnCollect"));
    EXPECT_TRUE(dialog->closed());
}

TEST_F(DailyBonus, ADayWithoutARewardOrWithAnAmountBeyondFiveShowsNoPicture) {
    auto dialog = open(R"({"messid": "1", "dailyPrototypes": [{"id": "2", "reward": {"cash": 9}}]})");
    ASSERT_TRUE(dialog);
    UIComponent* first = cell(*dialog, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->description()["ident"].textOr(""), "dailyPresentField");
    EXPECT_EQ(text(*first, "tfAmount"), "");
    EXPECT_EQ(picture(*first), "");
    UIComponent* second = cell(*dialog, 2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(text(*second, "tfAmount"), "x9");
    EXPECT_EQ(picture(*second), "");
}

} // namespace
} // namespace tovik::testing
