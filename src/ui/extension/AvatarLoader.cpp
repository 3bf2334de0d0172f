/*
 * Loads a picture in stages: setSource clears the earlier state, fetch sends the request, arrived
 * puts the decode off, and handlerLoadComplete shows the result or falls back to the default. The
 * request and the delayed decode share one owner, pending_, through which drop ends them. Both
 * callbacks hold the loader weakly, so neither keeps it alive.
 */
#include "ui/extension/AvatarLoader.h"

#include "platform/core/Log.h"
#include "platform/display/Image.h"
#include "platform/io/Address.h"
#include "platform/motion/AnimationClock.h"
#include "platform/render/Texture.h"

namespace tovik {
namespace {

/// The owner of one fetch and its decode.
class PendingLoad : public Object {};

} // namespace

float AvatarLoader::width() const {
    // NaN marks a size that nobody requested, so a requested 0 still counts as a request.
    if (!std::isnan(width_)) {
        return width_;
    }
    return image_ ? image_->width() : 0;
}

float AvatarLoader::height() const {
    if (!std::isnan(height_)) {
        return height_;
    }
    return image_ ? image_->height() : 0;
}

void AvatarLoader::setWidth(float width) {
    width_ = width;
    if (image_) {
        image_->setWidth(width);
    }
}

void AvatarLoader::setHeight(float height) {
    height_ = height;
    if (image_) {
        image_->setHeight(height);
    }
}

void AvatarLoader::setSource(const std::string& address) {
    if (address.empty() || isDisposed()) {
        return;
    }
    attempts_ = 0;
    drop();
    fetch(address);
}

// Empties the loader at whatever stage it has reached. The image is removed before the texture it
// draws from is disposed, and a scheduled decode is cancelled through its owner before that owner
// goes.
void AvatarLoader::drop() {
    if (image_) {
        removeChild(image_.get(), true);
        image_.reset();
    }
    if (texture_) {
        texture_->dispose();
        texture_.reset();
    }
    if (pending_) {
        AnimationClock::shared().cancelOwnedBy(pending_.get());
        pending_->dispose();
        pending_.reset();
    }
}

void AvatarLoader::fetch(const std::string& address) {
    std::string why;
    const auto resolved = address::resolve(address, &why);
    if (!resolved) {
        log::warn("avatar '{}' refused: {}", address::redact(address), why);
        return;
    }
    HttpClient* http = client();
    if (http == nullptr) {
        log::warn("avatar '{}' not fetched: no client", address::redact(address));
        return;
    }
    pending_ = make<PendingLoad>();
    const std::weak_ptr<AvatarLoader> self = weakSelfAs<AvatarLoader>();
    // A web target is sent as resolved; an application file gets a leading slash.
    http->send(HttpRequest::get(resolved->kind == address::Kind::Web ? resolved->target : "/" + resolved->target),
               *pending_, [self](const HttpReply& reply) {
                   if (const auto loader = self.lock()) {
                       if (!reply.ok()) {
                           log::debug("avatar not fetched: {}", reply.error);
                           return;
                       }
                       loader->arrived(reply);
                   }
               });
}

void AvatarLoader::arrived(const HttpReply& reply) {
    if (reply.body.empty()) {
        return;
    }
    // Decoding waits for the next frame, so that it never ends inside the fetch's own answer.
    const std::weak_ptr<AvatarLoader> self = weakSelfAs<AvatarLoader>();
    // The reply is only borrowed for this call, so the decode keeps its own copy of the bytes.
    auto bytes = std::make_shared<Bytes>(reply.body);
    AnimationClock::shared().delayCall(pending_.get(), Duration::frames(0), [self, bytes] {
        const auto loader = self.lock();
        if (!loader) {
            return;
        }
        std::string why;
        auto pixels = picture::decode(ByteView(*bytes), &why, limits, "avatar");
        if (pixels) {
            loader->handlerLoadComplete(std::move(*pixels));
        } else {
            loader->handlerError(why);
        }
    });
}

void AvatarLoader::loadDefault() {
    fetch(DEFAULT_AVATAR);
}

void AvatarLoader::handlerLoadComplete(PixelImage pixels) {
    // The decoder's limits are wider than this one: a 3000 x 1000 picture decodes but is still
    // turned away here.
    if (pixels.width > MAX_SHOWN_SIDE || pixels.height > MAX_SHOWN_SIDE) {
        // With attempts_ at 0 or 1 the default is loaded; at 2 the loader gives up, stays empty
        // and raises no "complete". This stops an oversized default from reloading itself forever.
        if (attempts_ <= 1) {
            ++attempts_;
            loadDefault();
        }
        return;
    }
    texture_ = Texture::fromPixels(prepareBitmapData(std::move(pixels)));
    image_ = make<Image>(texture_);
    // Sizes requested before the picture arrived were only stored, so they are applied now.
    if (!std::isnan(width_)) {
        image_->setWidth(width_);
    }
    if (!std::isnan(height_)) {
        image_->setHeight(height_);
    }
    addChild(image_);
    // Raised last, so that a listener already finds the image in place and sized.
    dispatchEventWith("complete");
}

void AvatarLoader::handlerError(const std::string& why) {
    log::debug("avatar not shown: {}", why);
}

void AvatarLoader::dispose() {
    // Runs before the base disposal, while the image is still a child that can be removed.
    drop();
    Sprite::dispose();
}

} // namespace tovik
