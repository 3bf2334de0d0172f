/*
 * Shows the player's gifts as a list that is rebuilt whenever the collection reports a change. A
 * row's accept event travels up to the list, from there to accepted(), and on to the shared
 * mailer; the dialog itself removes no mail. The removal comes back as a change event, which
 * redraws the rows or closes the dialog. The collection is held weakly, so each use has to allow
 * for its being gone.
 */
#include "dialogs/MailBoxDialog.h"

#include "dialogs/MailItemRenderer.h"
#include "model/mail/UserGiftData.h"
#include "model/mail/UserGiftsCollection.h"
#include "model/tree/DataEvents.h"
#include "model/user/UserData.h"
#include "platform/controls/BoxLayout.h"
#include "platform/controls/List.h"
#include "platform/controls/ListCollection.h"
#include "platform/motion/AnimationClock.h"
#include "shell/dialog/DialogServices.h"
#include "ui/managers/UIManager.h"
#include "ui/view/LayoutController.h"
#include "ui/view/UIComponent.h"

namespace tovik {
namespace {

// One mailer serves all mail box dialogs; as a function-local static it is created on first use,
// with both functions empty.
MailBoxDialog::Mailer& mailer() {
    static MailBoxDialog::Mailer shared;
    return shared;
}

std::vector<std::any> mailsOf(const UserGiftsCollection& box) {
    std::vector<std::any> items;
    for (UserGiftData* mail : box.toArray()) {
        // The cast gives the std::any exactly the type that MailItemRenderer::setData asks for.
        // With another pointer type the any_cast there would yield null and the row would have no
        // mail.
        items.emplace_back(std::static_pointer_cast<UserGiftData>(mail->shared_from_this()));
    }
    return items;
}

} // namespace

// The parameter hides the function of the same name, hence the full qualification in the body.
void MailBoxDialog::setMailer(Mailer mailer) {
    ::tovik::mailer() = std::move(mailer);
}

MailBoxDialog::MailBoxDialog(const DialogParams& /*params*/) : LayoutDialog(LAYOUT_KEY) {}

// The lock ends with this statement, so the raw pointer keeps nothing alive. Use it at once and do
// not store it; it is null when the collection is gone or was never found.
UserGiftsCollection* MailBoxDialog::box() const {
    return box_.lock().get();
}

void MailBoxDialog::initLayoutContent() {
    onAction(ACCEPT_ALL_ACTION, [] {
        // The mailer is looked up at press time, so one set after the dialog was built still takes
        // effect.
        if (const auto& all = mailer().acceptAll) {
            all();
        }
    });
    if (UserData* player = DialogServices::player()) {
        box_ = std::static_pointer_cast<UserGiftsCollection>(player->gifts().shared_from_this());
    }
    mails_ = std::make_shared<ListCollection>();
    list_ = make<List>();
    list_->setItemRendererFactory([] { return make<MailItemRenderer>(); });
    list_->setShowsScrollBar(false);
    list_->setBackgroundSkin(nullptr);
    if (auto column = std::dynamic_pointer_cast<BoxLayout>(list_->layout())) {
        column->setGap(ROW_GAP);
    }
    if (UIComponent* area = layout().child("list")) {
        list_->setWidth(area->width());
        list_->setMaxHeight(area->height());
        area->addChild(list_);
    }
    // The list gets the still empty collection here; boxChanged() below fills it through mails_.
    list_->setDataProvider(mails_);
    list_->addEventListener(MailItemRenderer::EVENT_ACCEPT, this, &MailBoxDialog::accepted);
    if (UserGiftsCollection* held = box()) {
        held->addEventListener(DataBaseEvent::CHANGE, this, &MailBoxDialog::boxChanged);
    }
    building_ = true;
    boxChanged();
    building_ = false;
}

void MailBoxDialog::boxChanged() {
    UserGiftsCollection* held = box();
    if (held == nullptr || held->numChildren() == 0) {
        // The first look may come while the dialog is still being built: it closes on the next frame then.
        if (building_) {
            // Owned by this dialog, so that destroy() can cancel the call if the dialog goes away
            // within that frame.
            AnimationClock::shared().delayCall(this, Duration::frames(1), guarded([this] { close(); }));
        } else {
            close();
        }
        return;
    }
    const float scroll = list_->verticalScrollPosition();
    mails_->setItems(mailsOf(*held));
    // Lets the list lay out its new rows, so that the scroll limit read next belongs to them. If
    // the old position was 300 and the shorter list allows 240, the view ends at 240; a position
    // still in range is kept.
    list_->validate();
    list_->setVerticalScrollPosition(std::min(scroll, list_->maxVerticalScrollPosition()));
    layout().setLabelText("tfAmount", UIManager::inst().translate("gifts_menu::new_gifts_counter") + " " +
                                          std::to_string(held->numChildren()));
}

void MailBoxDialog::accepted(Event& event) {
    const auto* accept = dynamic_cast<const MailAcceptEvent*>(&event);
    if (accept == nullptr || !accept->mail()) {
        return;
    }
    // The controller may close this dialog by emptying the box: it stays alive until the call is over.
    const auto keep = shared_from_this();
    if (const auto& one = mailer().accept) {
        one(*accept->mail());
    }
}

// The collection belongs to the player and can outlive the dialog, so the listeners and the
// delayed call are dropped before the base class tears down the rest.
void MailBoxDialog::destroy() {
    AnimationClock::shared().cancelOwnedBy(this);
    if (UserGiftsCollection* held = box()) {
        held->removeEventListenersOf(this);
    }
    if (list_) {
        list_->removeEventListenersOf(this);
    }
    LayoutDialog::destroy();
}

} // namespace tovik
