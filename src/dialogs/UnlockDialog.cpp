/*
 * Fills the unlock window, loads its picture and posts at most one story about the unlock. The
 * share button and a close request both go through post() and then close the dialog; they differ
 * in the flag that marks the story as shared on purpose. The picture comes in later through a
 * subscription that destroy() takes back. The network's reply goes to a free function that works
 * on copies of the type and value, and from there to analytics and perhaps to the game server.
 */
#include "dialogs/UnlockDialog.h"

#include <array>
#include <cmath>

#include "assets/kinds/PNGAsset.h"
#include "assets/localization/ApplicationLocale.h"
#include "assets/localization/ILocalizationController.h"
#include "assets/resources/TextureResource.h"
#include "model/levels/LevelPrototypeData.h"
#include "model/levels/UserLevelCollection.h"
#include "model/levels/UserLevelData.h"
#include "model/user/UserData.h"
#include "platform/core/Log.h"
#include "platform/core/Loose.h"
#include "platform/display/Image.h"
#include "shell/Application.h"
#include "shell/controllers/SystemController.h"
#include "shell/dialog/DialogServices.h"
#include "shell/server/IEnvironmentMediator.h"
#include "shell/server/ServerControllerMobile.h"
#include "ui/managers/UIManager.h"
#include "ui/view/LayoutController.h"
#include "ui/view/UIComponent.h"

namespace tovik {
namespace {

/// What a story of each type is made of.
struct Story {
    std::string_view type;
    const char* branch;
    const char* subtype2;
};
// The branch is the localization section a story's texts are read from, and subtype2 goes into the
// analytics record. A type without a row here is not posted, as post() stops when the lookup finds
// nothing.
constexpr std::array<Story, 3> kStories{{
    {UnlockDialog::TYPE_BOOSTER, "opengraph_boosters", "unlock"},
    {UnlockDialog::TYPE_OBSTACLE, "opengraph_obstacles", "encounter"},
    {UnlockDialog::TYPE_LOCATION, "opengraph_locations", "unlock"},
}};

const Story* storyOf(std::string_view type) {
    for (const Story& story : kStories) {
        if (story.type == type) {
            return &story;
        }
    }
    return nullptr;
}

/// A story text as the network's address takes it.
std::string encoded(std::string_view branch, const std::string& key) {
    // Without a locale the text is empty, and the story still goes out with it.
    const ILocalizationController* locale = ApplicationLocale::locale();
    return locale != nullptr ? locale->getLocaleInURLEncode(branch, key) : std::string();
}

// Gives 0 when there is no player or no last level, so analytics still gets a number.
double lastUnlockedLevel() {
    UserData* god = DialogServices::player();
    UserLevelData* last = god != nullptr ? god->levels().last() : nullptr;
    return last != nullptr ? loose::leadingInteger(last->proto().ident()) : 0;
}

/// The network's answer to a story; it may come after the dialog has gone, so it holds nothing of it.
void onStory(const std::string& type, const std::string& value, bool explicitShare, const Value& reply) {
    // A reply that is no object, or that carries an error, means the story was not taken: it is
    // neither tracked nor rewarded.
    if (!reply.isObject() || reply.has("error")) {
        return;
    }
    if (const auto mediator = DialogServices::mediator()) {
        // The lookup is used without a null test because post() sends a story only for a type it
        // has found in the same table.
        mediator->trackStreamPost(loose::toText(reply["id"]),
                                  Value::object({{"subtype1", explicitShare ? "explicit" : "implicit"},
                                                 {"subtype2", storyOf(type)->subtype2},
                                                 {"subtype3", lastUnlockedLevel()}}));
    }
    // Boosters bring no reward even when shared on purpose. If the application, its system
    // controller or the server controller is absent, no reward is asked for.
    if (explicitShare && type != UnlockDialog::TYPE_BOOSTER) {
        Application* application = Application::current();
        SystemController* system = application != nullptr ? application->system() : nullptr;
        if (ServerControllerMobile* server = system != nullptr ? system->serverController() : nullptr) {
            server->askRewardForUnlock(type, value);
        }
    }
}

} // namespace

UnlockDialog::UnlockDialog(const DialogParams& params)
    : UnlockDialog(params.get<std::string>(0), params.get<std::string>(1), params.get<std::string>(2),
                   params.get<std::string>(3), params.get<std::string>(4), params.get<bool>(5, false),
                   params.get<bool>(6, false)) {}

UnlockDialog::UnlockDialog(std::string type, std::string value, std::string title, std::string upperText,
                           std::string lowerText, bool showFireworks, bool showPresent)
    : LayoutDialog(LAYOUT_KEY), type_(std::move(type)), value_(std::move(value)), title_(std::move(title)),
      upperText_(std::move(upperText)), lowerText_(std::move(lowerText)), showFireworks_(showFireworks),
      showPresent_(showPresent) {}

bool UnlockDialog::explicitPost(const std::string& type) const {
    return type == TYPE_BOOSTER    ? explicitBooster_
           : type == TYPE_OBSTACLE ? explicitObstacle_
           : type == TYPE_LOCATION ? explicitLocation_
                                   : false;
}

// A picture larger than its holder gets a negative place, cut towards zero: 100 wide in the holder
// and 151 in the picture gives -25.5, which becomes -25.
std::pair<float, float> UnlockDialog::centred(float holderWidth, float holderHeight, float width, float height) {
    return {std::trunc((holderWidth - width) / 2), std::trunc((holderHeight - height) / 2)};
}

void UnlockDialog::initLayoutContent() {
    onAction(SHARE_ACTION, [this] { share(); });
    layout().setLabelText("levelUnlockTf", title_);
    layout().setLabelText("unlockTf", upperText_);
    layout().setLabelText("scoreTf", lowerText_);
    setLabelTranslation("tfButton", "unlock_window", "button_text");
    layout().setChildVisible("decorFireworks", showFireworks_);
    layout().setChildVisible("decorPresent", showPresent_);
    // The path itself is a localized text; type "obstacle" with value "x" asks for
    // "unlock_window::image_obstacle_x".
    const std::string path = UIManager::inst().translate("unlock_window::image_" + type_ + "_" + value_);
    // A result that still holds key separators is no usable path. The texts are set by now, so the
    // window just goes without a picture.
    if (path.empty() || path.find("::") != std::string::npos || path.find('|') != std::string::npos) {
        log::warn("WARNING! No picture is named for the unlocked {} {}", type_, value_);
        return;
    }
    auto asset = make<PNGAsset>(AssetInfo(Value::object({{"assetPath", path}, {"key", path}})));
    resource_ = make<TextureResource>(std::move(asset), 1.0);
    // Subscribed before process(), so that a load finishing at once would not be missed.
    resource_->subscribe(this, &UnlockDialog::onPicture);
    resource_->process();
}

void UnlockDialog::onPicture() {
    UIComponent* place = layout().child("imagePlaceholder");
    // The load may end after the dialog has closed, and a layout may lack the placeholder; in
    // either case the picture is dropped.
    if (!resource_ || !resource_->isSuccess() || !resource_->texture() || place == nullptr || closed()) {
        return;
    }
    auto picture = make<Image>(resource_->texture());
    // A size set explicitly on the placeholder wins over its measured one.
    const auto [x, y] = centred(place->explicitWidth().value_or(place->width()),
                                place->explicitHeight().value_or(place->height()), picture->width(), picture->height());
    picture->setX(x);
    picture->setY(y);
    place->addChild(picture);
}

void UnlockDialog::closeRequested() {
    post(false);
    close();
}

void UnlockDialog::share() {
    post(true);
    close();
}

void UnlockDialog::post(bool explicitShare) {
    const Story* story = storyOf(type_);
    // One story to an announcement, however its buttons race.
    if (story == nullptr || posted_) {
        return;
    }
    // Set before the mediator is looked up: without one, the single post is used up all the same,
    // yet the flag that explicitPost() reads is still recorded.
    posted_ = true;
    const auto mediator = DialogServices::mediator();
    const std::string branch = story->branch;
    std::string title;
    // The title keys are built in opposite order: "<value>_title" for a booster, "title_<value>"
    // for the other two types.
    if (type_ == TYPE_BOOSTER) {
        explicitBooster_ = explicitShare;
        title = encoded(branch, value_ + "_title");
    } else {
        (type_ == TYPE_OBSTACLE ? explicitObstacle_ : explicitLocation_) = explicitShare;
        title = encoded(branch, "title_" + value_);
    }
    if (!mediator) {
        return;
    }
    const std::string image = encoded(branch, "image_" + value_);
    const std::string description = encoded(branch, "description_" + value_);
    // Copies are captured and `this` is left out, so the reply does not depend on the dialog's
    // lifetime.
    SocialCallback answer(nullptr, [type = type_, value = value_, explicitShare](const Value& reply) {
        onStory(type, value, explicitShare, reply);
    });
    if (type_ == TYPE_BOOSTER) {
        mediator->postNewBooster(title, image, description, explicitShare, std::move(answer));
    } else if (type_ == TYPE_OBSTACLE) {
        mediator->postNewObstacle(title, image, description, explicitShare, std::move(answer));
    } else {
        // Only a location can get here, since types outside the table were turned away at the top.
        mediator->postNewLocation(title, image, description, explicitShare, std::move(answer));
    }
}

void UnlockDialog::destroy() {
    if (resource_) {
        // Unsubscribing comes first, so that stopping or disposing of the resource cannot call
        // back into a dialog being torn down.
        resource_->unsubscribe(this, &UnlockDialog::onPicture);
        if (resource_->isProcessing()) {
            resource_->stopLoading();
        } else {
            resource_->dispose();
        }
        // With the pointer cleared, a repeated destroy() skips the resource.
        resource_.reset();
    }
    LayoutDialog::destroy();
}

} // namespace tovik
