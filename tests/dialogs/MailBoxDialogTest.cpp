/*
 * Fills a player's gift box from JSON, opens the mail dialog on it and checks the rows, the accept
 * buttons and the closing of an empty box. The dialog does not take mails out itself: a press goes
 * to the mailer callbacks, which only record it here, and the test then removes the gifts as the
 * controller would. The dialog is expected to follow the box within a few frames. The mailer is
 * static and captures the fixture, so each test installs its own and clears it again.
 */
#include <gtest/gtest.h>

#include "DialogFixture.h"
#include "dialogs/MailBoxDialog.h"
#include "dialogs/MailItemRenderer.h"
#include "dialogs/MapDialogs.h"
#include "model/mail/UserGiftData.h"
#include "model/mail/UserGiftsCollection.h"
#include "model/support/ModelWorld.h"
#include "platform/controls/List.h"
#include "shell/dialog/DialogBindings.h"
#include "shell/dialog/DialogServices.h"
#include "ui/view/LayoutController.h"
#include "ui/view/UIComponent.h"
#include "ui/view/UITextField.h"

namespace tovik::testing {
namespace {

class MailBox : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        addGameContent();
        registerMapDialogs();
        // User 0 is the one that stands in for senders the model does not know, so it has to exist
        // before any mail is shown.
        model.addUser("0", Value::object({{"firstName", "Zabble"}}));
        model.addUser("201", Value::object({{"firstName", "Mira"}}));
        player = model.addPlayer("player", Value::object({{"lives", 2}}));
        MailBoxDialog::setMailer(
            {[this](UserGiftData& mail) { accepted.push_back(mail.id()); }, [this] { ++allAccepted; }});
    }
    void TearDown() override {
        // Cleared before the dialogs are dismissed, so nothing that happens during the teardown
        // can be recorded through the captured fixture.
        MailBoxDialog::setMailer({});
        DialogManager::dismissAll();
        DialogTest::TearDown();
    }
    void fill(const char* mails) {
        player->gifts().readExternal(Value::object({{"gifts", json::parse(mails).value()}}));
    }
    // Returns the dialog even if it has closed itself in the meantime, since the shared pointer
    // keeps it alive; callers can then ask closed().
    std::shared_ptr<MailBoxDialog> open() {
        auto dialog =
            std::dynamic_pointer_cast<MailBoxDialog>(DialogManager::open(DialogBindings::MAILBOX_DIALOG, false));
        step(3);
        return dialog;
    }
    // The index must belong to a row that currently has a renderer. The list has none for rows out
    // of view, so scroll there first.
    static MailItemRenderer& row(const MailBoxDialog& dialog, int index) {
        auto* row = dynamic_cast<MailItemRenderer*>(dialog.list()->itemToRenderer(index));
        EXPECT_NE(row, nullptr) << "row " << index;
        return *row;
    }
    // A missing field and an invisible one both read as "<hidden>", unlike a visible field without
    // text, which gives an empty string.
    static std::string text(const LayoutController& layout, std::string_view ident) {
        auto* field = dynamic_cast<UITextField*>(layout.child(ident));
        return field != nullptr && field->visible() ? field->text().value_or("") : "<hidden>";
    }
    // Joins all visible icons with commas in a fixed order, so a row that wrongly shows two gives
    // "imgLive,imgCash" and fails against a single name.
    static std::string icons(const LayoutController& layout) {
        std::string shown;
        for (const char* icon : {"imgLive", "imgCash", "imgPenguin", "imgToad", "imgCrab"}) {
            if (UIComponent* element = layout.child(icon); element != nullptr && element->visible()) {
                shown += (shown.empty() ? "" : ",") + std::string(icon);
            }
        }
        return shown;
    }

    ModelWorld model;
    Ref<UserData> player;
    std::vector<std::string> accepted;
    int allAccepted = 0;
};

TEST_F(MailBox, EachRowSaysWhoSentWhatWithTheItemsIconAndACountOnlyForSeveral) {
    // The box lists its mails newest first: the last of the server's list comes first.
    fill(R"([{"mid": "a", "from": "201", "boosters": "12|3"},
             {"mid": "b", "from": "201", "lives": 1},
             {"mid": "c", "from": "201", "boosters": "13|1"},
             {"mid": "d", "from": "201", "isRequest": true, "lives": 1},
             {"mid": "e", "from": "999", "cash": 5},
             {"mid": "f", "from": "201", "boosters": "11|2", "isRequest": true}])");
    auto dialog = open();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(text(dialog->layout(), "tfAmount"), "New mail: 6");
    struct Row {
        const char* id;
        const char* sender;
        const char* info;
        const char* icons;
        const char* amount;
    };
    // Boosters come as ident|count: "12|3" is the toad icon with a 3, while "13|1" hides its
    // amount because it is just one. Sender 999 is unknown, so mail e is shown as coming from user
    // 0.
    const Row rows[] = {
        {"f", "Mira", "asks you for a toad", "imgPenguin", "2"},
        {"e", "Zabble", "A reward from Zabble!", "imgCash", "5"},
        {"d", "Mira", "asks you for a life", "imgLive", "<hidden>"},
        {"c", "Mira", "sent you a toad", "imgCrab", "<hidden>"},
        {"b", "Mira", "sent you a life", "imgLive", "<hidden>"},
        {"a", "Mira", "sent you a toad", "imgToad", "3"},
    };
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(rows[i].id);
        if (dialog->list()->itemToRenderer(i) == nullptr) {
            // Rows below the view come as the list scrolls, in rows that showed other mails before.
            dialog->list()->setVerticalScrollPosition(dialog->list()->maxVerticalScrollPosition());
            step(2);
        }
        // Fetched anew for each index, because scrolling may have given a renderer to another
        // mail.
        MailItemRenderer& shown = row(*dialog, i);
        ASSERT_TRUE(shown.mail());
        EXPECT_EQ(shown.mail()->id(), rows[i].id);
        EXPECT_EQ(text(shown.layout(), "tfSenderName"), rows[i].sender);
        EXPECT_EQ(text(shown.layout(), "tfInfo"), rows[i].info);
        EXPECT_EQ(icons(shown.layout()), rows[i].icons);
        EXPECT_EQ(text(shown.layout(), "tfAmount"), rows[i].amount);
        // A longer line wraps in its box, which ends before the picture of what the mail brings.
        const UIComponent* line = shown.layout().child("tfInfo");
        for (const char* icon : {"imgLive", "imgCash", "imgPenguin", "imgToad", "imgCrab"}) {
            EXPECT_LT(line->x() + line->actualWidth(), shown.layout().child(icon)->x()) << icon;
        }
        // The parity follows the position in the list and not the renderer, so a reused row has to
        // update its background too.
        EXPECT_EQ(shown.layout().child("imgBackground")->visible(), i % 2 == 0) << "every other row has a background";
    }
}

TEST_F(MailBox, ARowsAcceptHandsItsMailOnAndTheDialogFollowsTheBoxUntilItIsEmpty) {
    fill(R"([{"mid": "a", "from": "201", "lives": 1}, {"mid": "b", "from": "201", "lives": 1},
             {"mid": "c", "from": "0", "cash": 2}])");
    auto dialog = open();
    ASSERT_TRUE(dialog);
    // With the newest first the rows are c, b, a, so index 1 is mail b.
    UIComponent* accept = row(*dialog, 1).layout().child("btnAccept");
    ASSERT_NE(accept, nullptr);
    press(*accept);
    EXPECT_EQ(accepted, std::vector<std::string>{"b"});
    EXPECT_EQ(allAccepted, 0);
    // The controller takes mails out of the box; the dialog follows.
    player->gifts().removeGifts({player->gifts().getById("b")});
    step(2);
    EXPECT_TRUE(dialog->isActive());
    EXPECT_EQ(text(dialog->layout(), "tfAmount"), "New mail: 2");
    // With b gone the rows are c and a, so a has moved up from index 2 to 1.
    EXPECT_EQ(row(*dialog, 1).mail()->id(), "a");
    press(*dialog->layout().child("btnAcceptAll"));
    EXPECT_EQ(allAccepted, 1) << "accepting everything is one call to the controller";
    // The press on its own left the two mails in the box; emptying it is what closes the dialog.
    player->gifts().removeGifts(player->gifts().toArray());
    step(2);
    EXPECT_TRUE(dialog->closed()) << "an empty box closes the dialog";
    EXPECT_TRUE(DialogManager::openedKeys().empty());
}

TEST_F(MailBox, OpenedOnAnEmptyBoxItClosesAtOnceAndAMissingSenderReadsAsTheBotFriend) {
    auto empty = open();
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->closed());
    fill(R"([{"mid": "x", "from": "12345", "lives": 1}])");
    UserGiftData* stranger = player->gifts().getById("x");
    ASSERT_NE(stranger, nullptr);
    const UserData* sender = MailItemRenderer::senderOf(*stranger);
    ASSERT_NE(sender, nullptr);
    EXPECT_EQ(sender->id().value_or(""), "0");
    auto dialog = open();
    // The line depends on the sender found: the mail brings a life, yet it reads as a reward, not
    // as "sent you a life".
    EXPECT_EQ(text(row(*dialog, 0).layout(), "tfInfo"), "A reward from Zabble!");
}

} // namespace
} // namespace tovik::testing
