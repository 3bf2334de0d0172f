/*
 * Shows the end of a level as a win or a loss and routes the buttons from there. On a loss, giving
 * up, restarting and buying bubbles are sent out as dialog events for a listener to carry out. On
 * a win, the buttons lead to the next level's dialog and to the brag dialogs. The end-of-level
 * record in info_ feeds every step, and the session's win count links one window to the next. The
 * ways out meet in close(), whose extra steps run once per window.
 */
#include "dialogs/EndLevelDialog.h"

#include <array>
#include <stdexcept>

#include "assets/localization/ApplicationLocale.h"
#include "assets/localization/ILocalizationController.h"
#include "dialogs/TopFriendsBlock.h"
#include "dialogs/TopFriendsItem.h"
#include "model/levels/LevelPrototypeData.h"
#include "model/levels/UserLevelCollection.h"
#include "model/levels/UserLevelData.h"
#include "model/settings/ApplicationProperties.h"
#include "model/settings/ConfigBubbles.h"
#include "model/user/MoneyData.h"
#include "model/user/UserData.h"
#include "shell/Application.h"
#include "shell/ShellAnalytics.h"
#include "shell/controllers/GameController.h"
#include "shell/controllers/SystemController.h"
#include "shell/controllers/UserController.h"
#include "shell/dialog/CustomizationController.h"
#include "shell/dialog/DialogBindings.h"
#include "shell/dialog/DialogManager.h"
#include "shell/dialog/DialogServices.h"
#include "shell/server/IEnvironmentMediator.h"
#include "ui/managers/UIManager.h"
#include "ui/view/LayoutController.h"
#include "ui/view/UIScreenSizeContainer.h"

namespace tovik {

namespace {

// Runs in the constructor's initialiser list before info_ exists, so it takes the reason as an
// argument.
std::string layoutKeyOf(const std::string& reason) {
    const bool won = !EndLevelInfo::isBad(reason);
    if (ApplicationProperties::IS_MOBILE) {
        return won ? "layout^endLevelPositiveMobile" : "layout^endLevelNegativeMobile";
    }
    return won ? "layout^endLevelPositive" : "layout^endLevelNegative";
}

// Null when there is no running application, so callers test the result before using it.
SystemController* root() {
    Application* application = Application::current();
    return application != nullptr ? application->system() : nullptr;
}

GameController* games() {
    SystemController* system = root();
    return system != nullptr ? system->gameController() : nullptr;
}

std::string uiText(std::string_view branch, std::string_view key) {
    return UIManager::inst().translate(std::string(branch) + "::" + std::string(key), {});
}

} // namespace

// The base is initialised before info_, so info can still be read for the layout key although it
// is moved from right after. A null info passes an empty key here and is rejected in the body.
EndLevelDialog::EndLevelDialog(std::shared_ptr<EndLevelInfo> info)
    : LayoutDialog(info ? layoutKeyOf(info->reason) : std::string()), info_(std::move(info)) {
    if (!info_) {
        throw std::invalid_argument("The end-level window needs the end of a level");
    }
}

void EndLevelDialog::initLayoutContent() {
    // The filling and button handlers below read the level without a test, so nothing is
    // registered or filled when it is missing.
    if (info_->level == nullptr) {
        close();
        return;
    }
    onAction(CLOSE_ACTION, [this] { closeRequested(); });
    onAction("level:playNext", [this] { playNext(); });
    onAction(BUY_BUBBLES, [this] { buyBubbles(); });
    onAction(RESTART, [this] { restart(); });
    onButton(SHARE_BUTTON, [this] { share(); });
    if (won()) {
        fillWin();
    } else {
        fillLoss();
    }
    buildRanking();
    if (UserData* god = UserData::current(); layout().child("shareBlock") != nullptr) {
        layout().setChildVisible("shareBlock",
                                 god != nullptr && god->appFriendsIDs() && !god->appFriendsIDs()->empty());
    }
}

void EndLevelDialog::buildRanking() {
    // The ranking is optional: without a block the window works the same, and destroy() checks for
    // it.
    ranking_ = TopFriendsBlock::putInto(layout().child("friendList"));
    if (!ranking_) {
        return;
    }
    ranking_->setVisible(true);
    ranking_->setItems(TopFriendsBlock::entriesOf(info_->level->proto().ident()));
    ranking_->controller().addActionListener(TopFriendsBlock::INVITE_ACTION, [] {
        DialogServices::track({"Invite", DialogServices::unlockedLevels(), std::nullopt, "Interface", "Level_End", ""});
    });
    // Registered with this dialog as the owner, which lets destroy() remove it from the container
    // without naming the event.
    if (UIScreenSizeContainer* container = screenContainer()) {
        container->addEventListener(TopFriendsItem::GIFT_CLICK, this,
                                    [](Event& event) { TopFriendsBlock::sendLifeTo(event.data().textOr("")); });
    }
}

// Detaches from the shared event sources first. That includes the sync listener that share()
// leaves behind when the window goes before the player has connected.
void EndLevelDialog::destroy() {
    DialogServices::events().removeEventListenersOf(this);
    if (UIScreenSizeContainer* container = screenContainer()) {
        container->removeEventListenersOf(this);
    }
    if (ranking_) {
        ranking_->dispose();
        ranking_.reset();
    }
    LayoutDialog::destroy();
}

void EndLevelDialog::fillWin() {
    // Counts wins in a row within the session, since fillLoss() sets it back to 0. close() reads
    // it later, so this has to run once per won window.
    ++Application::SESSION_DATA.CONTRACT_WINS;
    // The comparison is strict: 500 points after an earlier 500 read as an ordinary score, not a
    // new best.
    const bool best = info_->prevScore < info_->score;
    layout().setChildVisible("scoreBackwardBest", best);
    layout().setChildVisible("scoreBackward", !best);
    for (int i = 1; i <= 3; ++i) {
        // With 2 stars, the first two images show and the third is hidden.
        layout().setChildVisible("imgStar" + std::to_string(i), info_->stars >= i);
    }
    setLabelTranslation("scoreTf", "end_level_window", best ? "good_highscore" : "good_your_score",
                        {Value(info_->score)});
    const std::string& ident = info_->level->proto().ident();
    layout().setLabelText("endLevelHeaderTf",
                          uiText("level_names", ident) + " " + uiText("end_level_window", "good_postfix"));
    // After the last level there is nothing to continue to, and playNext() then closes without
    // opening a level, so the label says so.
    if (info_->level->next() == nullptr) {
        setLabelTranslation("continueTf", "buttons", "close");
    }
}

void EndLevelDialog::fillLoss() {
    Application::SESSION_DATA.CONTRACT_WINS = 0;
    // The cost is optional. Without one the text is blank, the badge is hidden, and buyBubbles()
    // does nothing.
    layout().setLabelText("cost", info_->cost ? std::to_string(info_->cost->value()) : std::string());
    layout().setChildVisible("costBadge", info_->cost != nullptr);
    const std::string& ident = info_->level->proto().ident();
    const std::string& reason = info_->reason;
    layout().setLabelText("endLevelHeaderTf",
                          uiText("level_names", ident) + " " + uiText("end_level_window", "bad_postfix"));
    // Any reason other than the two named here gets the "bad_no_bubbles" text. The pictures below
    // are stricter and show only for an exact match.
    const char* why = reason == "bad_bubble_frag"      ? "bad_lotus"
                      : reason == "bad_bubble_timeout" ? "bad_pretty_flower"
                                                       : "bad_no_bubbles";
    setLabelTranslation("endLevelExplanationTF", "end_level_window", why);
    const bool bubbles = reason == "bad_no_bubbles";
    layout().setChildVisible("imgBubbles", bubbles);
    layout().setChildVisible("tfBubbles", bubbles);
    layout().setChildVisible("imgPinkFlower", reason == "bad_bubble_timeout");
    layout().setChildVisible("imgVioletFlower", reason == "bad_bubble_frag");
    // The cast to int keeps decimals out of the label, so it reads like "+5".
    layout().setLabelText("tfBubbles",
                          "+" + std::to_string(static_cast<int>(ConfigBubbles::bubbleBuyAmount().value())));
}

void EndLevelDialog::closeRequested() {
    if (!won()) {
        // Sent before close(), so listeners hear of it while the window is still open.
        dispatchDialogEvent(GIVE_UP);
        close();
        return;
    }
    // Bragging about passing a friend's level is allowed only when there is a next level. Bragging
    // about the score does not depend on it.
    brag(true, info_->level->next() != nullptr);
    close();
}

void EndLevelDialog::playNext() {
    if (!won()) {
        return;
    }
    // info_ is read again after this call, so the dialog object has to outlive its own closing.
    close();
    if (UserLevelData* next = info_->level->next();
        next != nullptr && CustomizationController::isRegistered(DialogBindings::START_LEVEL_DIALOG)) {
        // The std::any carries the pointer under its exact type, UserLevelData*, so the receiving
        // dialog has to ask for that same type.
        DialogManager::open(DialogBindings::START_LEVEL_DIALOG, true, DialogParams{std::any(next)});
    }
    brag(true, info_->level->next() != nullptr);
}

// Takes no money and does not close the window. It only announces the purchase once the game
// controller has confirmed the price, and the listener does the rest.
void EndLevelDialog::buyBubbles() {
    if (won() || !info_->cost) {
        return;
    }
    GameController* game = games();
    if (game != nullptr && game->checkMoney(*info_->cost)) {
        dispatchDialogEvent(BUY_BUBBLES);
    }
}

void EndLevelDialog::restart() {
    if (won()) {
        return;
    }
    UserData* god = UserData::current();
    // Needs at least two lives: with 2 the restart event goes out, while with 1, or without a
    // user, the dialog for more lives is opened.
    if (god != nullptr && god->lives() > 1) {
        dispatchDialogEvent(RESTART);
        return;
    }
    if (CustomizationController::isRegistered(DialogBindings::GET_MORE_LIVES_DIALOG)) {
        // Spelled out as std::function so that the std::any below holds exactly that type. Calling
        // it runs restart() from the top, so the lives are counted again and the event goes out
        // only if there are now enough.
        std::function<void()> again = guarded([this] { restart(); });
        DialogManager::open(DialogBindings::GET_MORE_LIVES_DIALOG, false, DialogParams{std::any(again)});
    }
}

void EndLevelDialog::brag(bool byScore, bool byLevel) {
    if (!CustomizationController::isRegistered(DialogBindings::BRAG_DIALOG)) {
        return;
    }
    // The downcast is unchecked, so the level's prototype must really be a LevelPrototypeData. The
    // brag dialog reads a std::string, a UserData* and a const LevelPrototypeData* by position,
    // and std::any gives back only the exact stored type, hence the explicit string and this
    // pointer type.
    const auto* proto = static_cast<const LevelPrototypeData*>(&info_->level->proto());
    // Both conditions can hold at once. Then two dialogs are requested, the level one first.
    if (byLevel && info_->beatByLevel != nullptr) {
        DialogManager::open(
            DialogBindings::BRAG_DIALOG, false,
            DialogParams{std::any(std::string("level")), std::any(info_->beatByLevel), std::any(proto)});
    }
    if (byScore && info_->beatByScore != nullptr) {
        DialogManager::open(
            DialogBindings::BRAG_DIALOG, false,
            DialogParams{std::any(std::string("score")), std::any(info_->beatByScore), std::any(proto)});
    }
}

void EndLevelDialog::share() {
    if (ApplicationProperties::IS_MOBILE && !DialogServices::isSynchronized()) {
        // Sharing needs the account: once the player has connected, the share goes on.
        DialogServices::events().addEventListener(DialogServices::SYNC_SUCCESS, this, &EndLevelDialog::share);
        if (DialogServices::synchronize() &&
            CustomizationController::isRegistered(DialogBindings::FACEBOOK_CONNECT_LOADING_DIALOG)) {
            DialogManager::open(DialogBindings::FACEBOOK_CONNECT_LOADING_DIALOG, false);
        }
        return;
    }
    // Once the share goes ahead the listener must go, or a later sync would share again.
    DialogServices::events().removeEventListener(DialogServices::SYNC_SUCCESS, this, &EndLevelDialog::share);
    const ILocalizationController* locale = ApplicationLocale::locale();
    const std::string& ident = info_->level->proto().ident();
    const std::string image = "image_" + ident;
    // Only a level with a picture of its own has a story.
    if (locale == nullptr || !locale->hasLocale("opengraph_levels", image)) {
        return;
    }
    const std::array<Value, 2> words{Value(locale->getLocale("level_names", ident)), Value(info_->score)};
    const Value subtypes = Value::object({{"subtype1", "explicit"},
                                          {"subtype2", "complete"},
                                          {"subtype3", static_cast<double>(info_->level->proto().number())}});
    if (const auto mediator = DialogServices::mediator()) {
        // The answer may come after the window has gone; it is still reported.
        SocialCallback answer(nullptr, [subtypes](const Value& reply) {
            // Only an object reply without an error counts as a post. The mediator is fetched
            // again at that moment instead of being kept alive by the callback.
            if (reply.isObject() && reply["error"].isNullish()) {
                if (const auto reporter = DialogServices::mediator()) {
                    reporter->trackStreamPost(reply["id"].textOr(""), subtypes);
                }
            }
        });
        mediator->postCompleteLevel("Level_" + ident, locale->getLocaleInURLEncode("level_names", ident),
                                    locale->getLocaleInURLEncode("opengraph_levels", image),
                                    locale->getLocaleInURLEncode("opengraph_levels", "description", words), true,
                                    std::move(answer));
    }
    // Reached with or without a mediator, but not after the early returns above, which leave the
    // window open. On a lost level playNext() does nothing, so the window stays there too.
    playNext();
}

void EndLevelDialog::dispatchDialogEvent(const char* type) {
    // The event lives on the stack, so a listener must not keep a pointer to it after the
    // dispatch.
    Event event(type);
    dispatchEvent(event);
}

void EndLevelDialog::close() {
    if (closeStepsRun_) {
        return;
    }
    // Set before the base class closes, so a nested or repeated close() returns at once and
    // neither the like window nor the reminder count runs twice.
    closeStepsRun_ = true;
    LayoutDialog::close();
    UserData* god = UserData::current();
    if (god != nullptr && won() && Application::SESSION_DATA.CONTRACT_WINS >= 1 && !god->isCommunityLiked() &&
        god->levels().amount() > 4) {
        // Marked when the window is offered, not when the player likes anything, and even if no
        // mediator is there to show it. The condition needs more than 4 levels, so 5 is the first
        // amount that passes.
        god->setIsCommunityLiked(true);
        const ILocalizationController* locale = ApplicationLocale::locale();
        if (const auto mediator = DialogServices::mediator(); mediator && locale != nullptr) {
            mediator->showLikeWindow(locale->localeIdent());
        }
        UserController::saveCurrent();
        if (SystemController* system = root(); system != nullptr && system->services().analytics) {
            system->services().analytics->trackEvent("Impression", god->levels().amount(), NAN, "Interface", "LikeUs");
        }
    }
    // On the phone, every eleventh close reminds a player who never connected what connecting brings.
    if (ApplicationProperties::IS_MOBILE && !DialogServices::isSynchronized() &&
        ApplicationProperties::LEVEL_START_CURRENT >= ApplicationProperties::FB_CONNECTION_REMINDER_PER_LEVELS() &&
        CustomizationController::isRegistered(DialogBindings::FACEBOOK_SYNC_MOTIVATION_DIALOG)) {
        // The count restarts with each reminder. With a threshold of 10, ten closes raise it from
        // 0 to 10 and the eleventh passes the test.
        DialogManager::open(DialogBindings::FACEBOOK_SYNC_MOTIVATION_DIALOG, false);
        ApplicationProperties::LEVEL_START_CURRENT = 0;
    } else {
        // Closes that fail any of the conditions count too, so a player may be past the threshold
        // by the time the others hold.
        ++ApplicationProperties::LEVEL_START_CURRENT;
    }
    UserController::saveCurrent();
}

} // namespace tovik
