/*
 * Carries one request through to a clickable picture: it is sent while the layout is being filled,
 * its reply is parsed into banner_, and only from then on do touches have an effect. The HTTP
 * client and the link opener are pointers shared by all instances, so whoever sets them must keep
 * them alive while a dialog may use them. The pending request, the picture and the touch listener
 * are released in destroy().
 */
#include "dialogs/CrossPromoDialog.h"

#include "model/promo/UserCrossPromoData.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Loose.h"
#include "platform/device/links/LinkOpener.h"
#include "platform/input/TouchEvent.h"
#include "platform/io/HttpClient.h"
#include "shell/dialog/DialogManager.h"
#include "shell/dialog/DialogServices.h"
#include "ui/extension/AvatarLoader.h"
#include "ui/extension/TouchSheet.h"
#include "ui/view/LayoutController.h"
#include "ui/view/UIComponent.h"

namespace tovik {
namespace {

// Returns a reference to the static pointer, so the setter can assign through it. It is null until
// then.
HttpClient*& client() {
    static HttpClient* shared = nullptr;
    return shared;
}

LinkOpener*& opener() {
    static LinkOpener* shared = nullptr;
    return shared;
}

// Gives an empty string when the value under the key is not text, so callers test the result for
// emptiness.
std::string nonEmpty(const Value& banner, const char* key) {
    const Value& value = banner[key];
    return value.isText() ? *value.text() : std::string();
}

} // namespace

void CrossPromoDialog::setHttpClient(HttpClient* http) {
    client() = http;
}

void CrossPromoDialog::setLinkOpener(LinkOpener* linkOpener) {
    opener() = linkOpener;
}

LinkOpener* CrossPromoDialog::linkOpener() {
    return opener();
}

CrossPromoDialog::CrossPromoDialog(std::shared_ptr<UserCrossPromoData> slot)
    : LayoutDialog(LAYOUT_KEY), slot_(std::move(slot)) {}

void CrossPromoDialog::initLayoutContent() {
    if (UIComponent* placeholder = layout().child(PLACEHOLDER)) {
        placeholder->setTouchable(false);
        placeholder->addEventListener("touch", this, &CrossPromoDialog::touched);
    }
    sendRequest();
}

void CrossPromoDialog::sendRequest() {
    HttpClient* http = client();
    if (http == nullptr || !slot_) {
        // Put off by one frame so that the dialog does not close in the middle of filling its
        // layout.
        DialogManager::callLater(kNoGroup, Duration::frames(1), guarded([this] { close(); }));
        return;
    }
    request_ = http->send(HttpRequest::get(slot_->url()), *this,
                          [weak = weakSelfAs<CrossPromoDialog>()](const HttpReply& reply) {
                              // The callback holds a weak reference, so a slow request does not
                              // keep the dialog alive, and a reply that arrives after closing is
                              // dropped.
                              if (const auto self = weak.lock(); self && !self->closed()) {
                                  self->answered(reply);
                              }
                          });
}

void CrossPromoDialog::answered(const HttpReply& reply) {
    // The request is over, so its id is forgotten before any close() below could lead destroy() to
    // cancel it.
    request_.reset();
    // The length is checked before parsing. A body of exactly 65536 bytes is still accepted.
    if (!reply.ok() || reply.body.size() > MAX_REPLY_BYTES) {
        log::debug("No cross-promotion banner: {}", reply.ok() ? "the reply is too long" : reply.error);
        close();
        return;
    }
    const auto banner = json::parse(reply.text());
    if (!banner || !banner->isObject() || loose::truthy((*banner)["error"])) {
        close();
        return;
    }
    // From here showing() is true and taps work. It is set before the placeholder check, so tap()
    // has a banner even in a layout without one.
    banner_ = *banner;
    UIComponent* placeholder = layout().child(PLACEHOLDER);
    if (placeholder == nullptr) {
        return;
    }
    TouchSheet::cover(*placeholder);
    layout().setChildVisible("tfLoading", false);
    picture_ = make<AvatarLoader>();
    picture_->setWidth(placeholder->width());
    picture_->setHeight(placeholder->height());
    placeholder->addChild(picture_);
    picture_->setSource(nonEmpty(*banner_, "banner"));
    // The impression is named by the project text alone. The click event in tap() adds to that
    // same text.
    track(nonEmpty(*banner_, "project"));
}

// A half never borrows the other half's link: a left tap without "androidLink" goes to "link",
// even if "iosLink" is there, and then the platform is empty.
CrossPromoDialog::Target CrossPromoDialog::targetOf(const Value& banner, bool left) {
    const std::string own = nonEmpty(banner, left ? "androidLink" : "iosLink");
    if (!own.empty()) {
        return {own, left ? "android" : "ios"};
    }
    return {nonEmpty(banner, "link"), ""};
}

void CrossPromoDialog::touched(Event& event) {
    const auto* touches = dynamic_cast<const TouchEvent*>(&event);
    UIComponent* placeholder = layout().child(PLACEHOLDER);
    if (touches == nullptr || placeholder == nullptr || !banner_) {
        return;
    }
    if (const Touch* ended = touches->touch(*placeholder, TouchPhase::Ended)) {
        // The location is in the placeholder's own coordinates, so it compares directly with its
        // width. At a width of 300, x = 149 is left and x = 150 is right.
        tap(ended->location(*placeholder).x < placeholder->width() / 2);
    }
}

void CrossPromoDialog::tap(bool left) {
    if (!banner_) {
        return;
    }
    const Target target = targetOf(*banner_, left);
    if (!target.link.empty()) {
        LinkOpener* links = opener();
        // The link is checked before either opener call, and the browser is tried only when the
        // store call returns false. Whatever the outcome, the tap is tracked and the dialog
        // closes.
        if (links == nullptr || !LinkOpener::isOpenable(target.link)) {
            log::warn("A cross-promotion link was not opened");
        } else if (!links->openInStore(target.link)) {
            links->openInBrowser(target.link);
        }
    }
    // For project "p" this gives "pandroid_link_click" with the Android link and "p_link_click"
    // with the common one.
    track(nonEmpty(*banner_, "project") + target.platform + "_link_click");
    close();
}

void CrossPromoDialog::track(const std::string& name) const {
    DialogAnalytics event;
    event.name = name;
    event.level = DialogServices::unlockedLevels();
    event.st1 = "Monitoring";
    event.st2 = "Crosspromo";
    event.st3 = slot_ ? slot_->id() : std::string();
    DialogServices::track(event);
}

// The base class comes last, because the placeholder is still looked up in the layout to remove
// the listener.
void CrossPromoDialog::destroy() {
    if (request_ && client() != nullptr) {
        client()->cancel(*request_);
    }
    request_.reset();
    if (picture_) {
        picture_->dispose();
        picture_.reset();
    }
    if (UIComponent* placeholder = layout().child(PLACEHOLDER)) {
        placeholder->removeEventListenersOf(this);
    }
    LayoutDialog::destroy();
}

} // namespace tovik
