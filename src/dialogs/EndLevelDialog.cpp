#include "dialogs/EndLevelDialog.h"

#include <stdexcept>

#include "assets/localization/LocalizationController.h"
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
#include "ui/managers/UIManager.h"
#include "ui/view/LayoutController.h"
#include "ui/view/UIScreenSizeContainer.h"

namespace tovik {

namespace {

std::string layoutKeyOf(const std::string& reason) {
    const bool won = !EndLevelInfo::isBad(reason);
    if (ApplicationProperties::IS_MOBILE) {
        return won ? "layout^endLevelPositiveMobile" : "layout^endLevelNegativeMobile";
    }
    return won ? "layout^endLevelPositive" : "layout^endLevelNegative";
}

SystemController* root() {
    Application* application = Application::current();
    return application != nullptr ? application->system() : nullptr;
}

GameController* games() {
    SystemController* system = root();
    return system != nullptr ? system->gameController() : nullptr;
}

std::string translate(std::string_view branch, std::string_view key) {
    return UIManager::inst().translate(std::string(branch) + "::" + std::string(key), {});
}

} // namespace

EndLevelDialog::EndLevelDialog(std::shared_ptr<EndLevelInfo> info)
    : LayoutDialog(info ? layoutKeyOf(info->reason) : std::string()), info_(std::move(info)) {
    if (!info_) {
        throw std::invalid_argument("The end-level window needs the end of a level");
    }
}

int& EndLevelDialog::contractWins() {
    static int wins = 0;
    return wins;
}

void EndLevelDialog::initLayoutContent() {
    if (info_->level == nullptr) {
        close();
        return;
    }
    onAction(CLOSE_ACTION, [this] { closeRequested(); });
    onAction("level:playNext", [this] { playNext(); });
    onAction(BUY_BUBBLES, [this] { buyBubbles(); });
    onAction(RESTART, [this] { restart(); });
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
    ranking_ = TopFriendsBlock::putInto(layout().child("friendList"));
    if (!ranking_) {
        return;
    }
    ranking_->setVisible(true);
    ranking_->setItems(TopFriendsBlock::entriesOf(info_->level->proto().ident()));
    ranking_->controller().addActionListener(TopFriendsBlock::INVITE_ACTION, [] {
        DialogServices::track({"Invite", DialogServices::unlockedLevels(), std::nullopt, "Interface", "Level_End", ""});
    });
    if (UIScreenSizeContainer* container = screenContainer()) {
        container->addEventListener(TopFriendsItem::GIFT_CLICK, this,
                                    [](Event& event) { TopFriendsBlock::sendLifeTo(event.data().textOr("")); });
    }
}

void EndLevelDialog::destroy() {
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
    ++contractWins();
    const bool best = info_->prevScore < info_->score;
    layout().setChildVisible("scoreBackwardBest", best);
    layout().setChildVisible("scoreBackward", !best);
    for (int i = 1; i <= 3; ++i) {
        layout().setChildVisible("imgStar" + std::to_string(i), info_->stars >= i);
    }
    setLabelTranslation("scoreTf", "end_level_window", best ? "good_highscore" : "good_your_score",
                        {Value(info_->score)});
    const std::string& ident = info_->level->proto().ident();
    layout().setLabelText("endLevelHeaderTf",
                          translate("level_names", ident) + " " + translate("end_level_window", "good_postfix"));
    if (info_->level->next() == nullptr) {
        setLabelTranslation("continueTf", "buttons", "close");
    }
}

void EndLevelDialog::fillLoss() {
    contractWins() = 0;
    layout().setLabelText("cost", info_->cost ? std::to_string(info_->cost->value()) : std::string());
    const std::string& ident = info_->level->proto().ident();
    const std::string& reason = info_->reason;
    layout().setLabelText("endLevelHeaderTf",
                          translate("level_names", ident) + " " + translate("end_level_window", "bad_postfix"));
    const char* why = reason == "bad_bubble_frag"      ? "bad_lotus"
                      : reason == "bad_bubble_timeout" ? "bad_pretty_flower"
                                                       : "bad_no_bubbles";
    setLabelTranslation("endLevelExplanationTF", "end_level_window", why);
    const bool bubbles = reason == "bad_no_bubbles";
    layout().setChildVisible("imgBubbles", bubbles);
    layout().setChildVisible("tfBubbles", bubbles);
    layout().setChildVisible("imgPinkFlower", reason == "bad_bubble_timeout");
    layout().setChildVisible("imgVioletFlower", reason == "bad_bubble_frag");
    layout().setLabelText("tfBubbles",
                          "+" + std::to_string(static_cast<int>(ConfigBubbles::bubbleBuyAmount().value())));
    // A lost level has nothing to share.
    layout().setChildVisible("btnShare", false);
}

void EndLevelDialog::closeRequested() {
    if (!won()) {
        dispatchDialogEvent(GIVE_UP);
        close();
        return;
    }
    brag(true, info_->level->next() != nullptr);
    close();
}

void EndLevelDialog::playNext() {
    if (!won()) {
        return;
    }
    close();
    if (UserLevelData* next = info_->level->next();
        next != nullptr && CustomizationController::isRegistered(DialogBindings::START_LEVEL_DIALOG)) {
        DialogManager::open(DialogBindings::START_LEVEL_DIALOG, true, DialogParams{std::any(next)});
    }
    brag(true, info_->level->next() != nullptr);
}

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
    if (god != nullptr && god->lives() > 1) {
        dispatchDialogEvent(RESTART);
        return;
    }
    if (CustomizationController::isRegistered(DialogBindings::GET_MORE_LIVES_DIALOG)) {
        std::function<void()> again = guarded([this] { restart(); });
        DialogManager::open(DialogBindings::GET_MORE_LIVES_DIALOG, false, DialogParams{std::any(again)});
    }
}

void EndLevelDialog::brag(bool byScore, bool byLevel) {
    if (!CustomizationController::isRegistered(DialogBindings::BRAG_DIALOG)) {
        return;
    }
    const auto* proto = static_cast<const LevelPrototypeData*>(&info_->level->proto());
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

void EndLevelDialog::dispatchDialogEvent(const char* type) {
    Event event(type);
    dispatchEvent(event);
}

void EndLevelDialog::close() {
    if (closeStepsRun_) {
        return;
    }
    closeStepsRun_ = true;
    LayoutDialog::close();
    UserData* god = UserData::current();
    if (god != nullptr && won() && contractWins() >= 1 && !god->isCommunityLiked() && god->levels().amount() > 4) {
        god->setIsCommunityLiked(true);
        UserController::saveCurrent();
        if (SystemController* system = root(); system != nullptr && system->services().analytics) {
            system->services().analytics->trackEvent("Impression", god->levels().amount(), NAN, "Interface", "LikeUs");
        }
    }
    // On the phone, every eleventh close reminds a player who never connected what connecting brings.
    if (ApplicationProperties::IS_MOBILE && !DialogServices::isSynchronized() &&
        ApplicationProperties::LEVEL_START_CURRENT >= ApplicationProperties::FB_CONNECTION_REMINDER_PER_LEVELS() &&
        CustomizationController::isRegistered(DialogBindings::FACEBOOK_SYNC_MOTIVATION_DIALOG)) {
        DialogManager::open(DialogBindings::FACEBOOK_SYNC_MOTIVATION_DIALOG, false);
        ApplicationProperties::LEVEL_START_CURRENT = 0;
    } else {
        ++ApplicationProperties::LEVEL_START_CURRENT;
    }
    UserController::saveCurrent();
}

} // namespace tovik
