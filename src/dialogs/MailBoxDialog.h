#pragma once

#include <functional>
#include <memory>

#include "shell/dialog/DialogParams.h"
#include "shell/dialog/LayoutDialog.h"

namespace tovik {

class Event;
class List;
class ListCollection;
class UserGiftData;
class UserGiftsCollection;

/// The player's mail box: a scrolling list of mails, each with its own accept button, a counter and a button that
/// accepts them all. It only shows the box and hands the player's choices to the mail controller, which credits the
/// mails and takes them out of the box; the dialog follows the box and closes once it is empty.
class MailBoxDialog : public LayoutDialog {
public:
    static constexpr const char* LAYOUT_KEY = "layout^mailboxWindow";
    static constexpr const char* ACCEPT_ALL_ACTION = "send";
    /// Neighbouring rows overlap by this much, in units.
    static constexpr float ROW_GAP = -8;

    /// Where accepting goes: the mail controller's one mail and every mail. Set by the launcher once the mail
    /// controller exists; without it the buttons do nothing.
    struct Mailer {
        std::function<void(UserGiftData&)> accept;
        std::function<void()> acceptAll;
    };
    static void setMailer(Mailer mailer);

    explicit MailBoxDialog(const DialogParams& /*params*/ = {});

    /// The list of rows, once the dialog is shown.
    [[nodiscard]] List* list() const { return list_.get(); }

    void destroy() override;

protected:
    void initLayoutContent() override;

private:
    void boxChanged();
    void accepted(Event& event);
    [[nodiscard]] UserGiftsCollection* box() const;

    std::shared_ptr<List> list_;
    std::shared_ptr<ListCollection> mails_;
    std::weak_ptr<UserGiftsCollection> box_;
    bool building_ = false;
};

} // namespace tovik
