/*
 * Runs one request or one postponed failure at a time and reports the outcome as an event. The
 * client's reply and the timer both reach the loader through a weak pointer, so neither keeps it
 * alive, and both kinds of failure end in `finish`.
 */
#include "assets/loading/LoaderWeb.h"

#include "assets/loading/AssetEvent.h"
#include "assets/loading/AssetServices.h"
#include "platform/core/Log.h"
#include "platform/io/Address.h"
#include "platform/io/HttpClient.h"
#include "platform/motion/TimerService.h"

namespace tovik {

LoaderWeb& LoaderWeb::load() {
    clear();
    HttpClient* http = AssetServices::http();
    if (http == nullptr) {
        failLater(address::redact(address_) + ": no client is installed to fetch it");
        return *this;
    }
    const std::weak_ptr<LoaderWeb> weak = weakSelfAs<LoaderWeb>();
    request_ = http->send(HttpRequest::get(address_), *this, [weak](const HttpReply& reply) {
        const auto self = weak.lock();
        if (!self) {
            return;
        }
        // Cleared before the event goes out, so a listener sees `isLoading()` as false and may
        // call `load` again without cancelling a request that was already answered.
        self->request_.reset();
        if (reply.ok()) {
            LoaderEvent done(LoaderEvent::LOADING_COMPLETE, std::make_shared<const Bytes>(reply.body));
            self->dispatchEvent(done);
        } else {
            self->finish(address::redact(self->address_) + ": " + reply.error);
        }
    });
    return *this;
}

LoaderWeb& LoaderWeb::refuse(std::string message) {
    clear();
    failLater(std::move(message));
    return *this;
}

void LoaderWeb::failLater(std::string message) {
    const std::weak_ptr<LoaderWeb> weak = weakSelfAs<LoaderWeb>();
    // The zero delay still goes through the timer, so the caller has returned from `load` and can
    // have added its listeners.
    pendingFailure_ = TimerService::shared().setTimeout(this, 0, [weak, message = std::move(message)] {
        if (const auto self = weak.lock()) {
            self->pendingFailure_.reset();
            self->finish(message);
        }
    });
}

void LoaderWeb::finish(std::string message) {
    // Logged first, because the next line moves the message away.
    log::debug("{}", message);
    LoaderEvent failed(LoaderEvent::LOADING_ERROR, nullptr, std::move(message));
    dispatchEvent(failed);
}

void LoaderWeb::clear() {
    stop();
}

void LoaderWeb::stop() {
    if (request_) {
        // With the client already uninstalled there is nothing to cancel with, and the id is just
        // dropped.
        if (HttpClient* http = AssetServices::http()) {
            http->cancel(*request_);
        }
        request_.reset();
    }
    if (pendingFailure_) {
        pendingFailure_->stop();
        pendingFailure_.reset();
    }
}

void LoaderWeb::dispose() {
    clear();
    AbstractLoader::dispose();
}

} // namespace tovik
