/*
 * Presents a level before play, then loads its file and hands over to the game scene. Play creates
 * asset_, whose events lead to onLoaded() or onFailed(); a parsed file goes on to start(), which
 * shows the scene, removes the map, opens the loading dialog and closes this window. A failed load
 * leaves the window open for another try. asset_ doubles as the mark of a load in progress, and
 * dropLoad() is the one place that clears it.
 */
#include "dialogs/StartLevelDialog.h"

#include <regex>
#include <stdexcept>

#include "assets/content/LevelDataAsset.h"
#include "assets/loading/AssetEvent.h"
#include "assets/localization/LocalizationController.h"
#include "dialogs/TopFriendsBlock.h"
#include "dialogs/TopFriendsItem.h"
#include "field/LevelFile.h"
#include "model/boosters/UserBoosterCollection.h"
#include "model/boosters/UserBoosterData.h"
#include "model/levels/LevelPrototypeData.h"
#include "model/levels/UserLevelData.h"
#include "model/settings/ApplicationProperties.h"
#include "model/user/UserData.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/io/Bytes.h"
#include "shell/Application.h"
#include "shell/components/ComponentControllerInfo.h"
#include "shell/components/ComponentManager.h"
#include "shell/components/ComponentRegistry.h"
#include "shell/controllers/SystemController.h"
#include "shell/dialog/CustomizationController.h"
#include "shell/dialog/DialogBindings.h"
#include "shell/dialog/DialogManager.h"
#include "shell/dialog/DialogServices.h"
#include "shell/dialog/PreloaderDialogInterface.h"
#include "shell/frame/BoosterButton.h"
#include "ui/view/LayoutController.h"
#include "ui/view/UIScreenSizeContainer.h"

namespace tovik {

StartLevelDialog::StartLevelDialog(UserLevelData* level)
    : LayoutDialog(ApplicationProperties::IS_MOBILE ? LAYOUT_KEY : LAYOUT_KEY_WEB), level_(level) {
    // Refusing null here lets the other methods use level_ unchecked. The pointer is not owned, so
    // the level must stay valid while the window is in use.
    if (level_ == nullptr) {
        throw std::invalid_argument("The start-level window needs a level");
    }
}

void StartLevelDialog::initLayoutContent() {
    const int stars = level_->starsNum();
    // With two stars, star1 and star2 are shown and star3 is hidden.
    for (int i = 1; i <= 3; ++i) {
        layout().setChildVisible("star" + std::to_string(i), stars >= i);
    }
    setLabelTranslation("headerTextfield", "level_names", level_->proto().ident());
    lockBoosters();
    onAction(CLOSE_ACTION, [this] { close(); });
    onAction(PLAY_ACTION, [this] { play(); });
    buildRanking();
    // A synchronisation that the player started may bring new friends.
    DialogServices::events().addEventListener(DialogServices::SYNC_SUCCESS, this, [this](Event&) {
        if (!closed()) {
            buildRanking();
        }
    });
    if (UIScreenSizeContainer* container = screenContainer()) {
        // Listening on the container rather than on single items means buildRanking() can replace
        // the list without wiring the gift buttons again.
        container->addEventListener(TopFriendsItem::GIFT_CLICK, this, &StartLevelDialog::onGiftClick);
    }
}

void StartLevelDialog::buildRanking() {
    // The block and its invite listener are made once; later calls just refresh the items. If the
    // layout has no place for the block, ranking_ stays null and the next call tries again.
    if (!ranking_) {
        ranking_ = TopFriendsBlock::putInto(layout().child("friendList"));
        if (!ranking_) {
            return;
        }
        ranking_->controller().addActionListener(TopFriendsBlock::INVITE_ACTION, [] {
            DialogServices::track(
                {"Invite", DialogServices::unlockedLevels(), std::nullopt, "Interface", "Level_Start", ""});
        });
    }
    ranking_->setItems(TopFriendsBlock::entriesOf(level_->proto().ident()));
}

void StartLevelDialog::onGiftClick(Event& event) {
    TopFriendsBlock::sendLifeTo(event.data().textOr(""));
}

void StartLevelDialog::lockBoosters() {
    UserData* god = UserData::current();
    const auto& root = layout().view();
    if (god == nullptr || !root) {
        return;
    }
    static const std::regex button("perk(\\d+)");
    for (UIComponent* view : root->childrenByReg("perk\\d+")) {
        auto* booster = dynamic_cast<BoosterButton*>(view);
        std::smatch id;
        // The match keeps iterators into this string, so it has to be a named variable that lives
        // as long as `id` is read.
        const std::string name = view->ident().value_or("");
        // The order matters: id[1] is filled by a successful match. For "perk12" it holds "12",
        // the ident looked up among the player's boosters. Children that are not booster buttons
        // are passed over.
        if (booster != nullptr && std::regex_match(name, id, button) &&
            god->boosters().getBoosterByIdent(id[1].str()).isLocked()) {
            booster->setState(BoosterButton::LOCKED);
        }
    }
}

void StartLevelDialog::play() {
    // A load already under way makes a further press do nothing, so two loads never compete for
    // asset_.
    if (asset_ || closed()) {
        return;
    }
    layout().setButtonEnabled(PLAY_BUTTON, false);
    asset_ = make<LevelDataAsset>();
    // Both listeners are in place before load() is called, so an early result is not missed.
    asset_->addEventListener(AssetEvent::ASSET_PREPARED, this, [this](Event&) { onLoaded(); });
    asset_->addEventListener(AssetEvent::ASSET_FAILED, this,
                             [this](Event& event) { onFailed(static_cast<AssetEvent&>(event).message()); });
    asset_->load(level_->proto().url());
}

void StartLevelDialog::onLoaded() {
    const std::string url = level_->proto().url();
    std::any config;
    try {
        if (!asset_ || asset_->rawBytes().empty()) {
            // Thrown into the catch below, so an empty file and a file that does not parse end the
            // same way, in onFailed().
            throw std::runtime_error("the file is empty");
        }
        config = LevelFile::parse(textOf(asset_->rawBytes()), url);
    } catch (const std::exception& e) {
        onFailed(e.what());
        return;
    }
    // The bytes were needed until the parse was done. The load is dropped before start(), which
    // ends by closing the window.
    dropLoad();
    start(std::move(config));
}

void StartLevelDialog::onFailed(const std::string& message) {
    log::error("Level info file does not loaded correctly! Level {} from {}: {}", level_->proto().ident(),
               level_->proto().url(), message);
    // Told as an uncaught error, which goes to the analytics service; the window stays and play may be tried again.
    uncaught::report(LOAD_FAILED, DialogBindings::START_LEVEL_DIALOG);
    // Clearing asset_ is what allows another try; play() would otherwise return at its first
    // check, even with the button enabled.
    dropLoad();
    if (!closed()) {
        layout().setButtonEnabled(PLAY_BUTTON, true);
    }
}

void StartLevelDialog::dropLoad() {
    if (asset_) {
        // Listeners come off before unload(), so no event from it can call back into this window.
        asset_->removeEventListenersOf(this);
        asset_->unload();
        asset_.reset();
    }
}

void StartLevelDialog::start(std::any config) {
    ComponentManager* components = Application::components();
    if (components == nullptr) {
        return;
    }
    ComponentControllerInfo args;
    args.baseController = DialogManager::defaultBaseController();
    args.values["ident"] = level_->proto().ident();
    args.config = std::move(config);
    // The scene is asked for before the map is destroyed, and the loading dialog opens after both.
    components->show(ComponentRegistry::SCENE, args);
    components->destroy(ComponentRegistry::MAP);
    if (CustomizationController::isRegistered(DialogBindings::PRELOADER_DIALOG)) {
        if (auto shown = DialogManager::init(DialogBindings::PRELOADER_DIALOG)) {
            // The text is set before the dialog opens. If there is no locale, or the dialog is of
            // another type, it opens without that text.
            if (auto* preloader = dynamic_cast<PreloaderDialogInterface*>(shown.get())) {
                Application* application = Application::current();
                SystemController* root = application != nullptr ? application->system() : nullptr;
                if (root != nullptr && root->locale()) {
                    preloader->setText(root->locale()->getLocale("general", "level_load"));
                }
            }
            shown->open(false);
        }
    }
    close();
}

void StartLevelDialog::destroy() {
    // A window closed while its level loads drops the load.
    dropLoad();
    // The dispatcher outlives this window, and the sync listener holds a plain `this`.
    DialogServices::events().removeEventListenersOf(this);
    if (UIScreenSizeContainer* container = screenContainer()) {
        container->removeEventListenersOf(this);
    }
    // The block is null if the layout had no place for it.
    if (ranking_) {
        ranking_->dispose();
        ranking_.reset();
    }
    LayoutDialog::destroy();
}

} // namespace tovik
