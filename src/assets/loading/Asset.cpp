/*
 * Carries a file from request to finished content. `load` starts a loader whose events lead to
 * `onBytes` or `onLoadError`, while `readNow` takes packaged bytes directly; both roads for bytes
 * meet in `receive`, which unpacks them and calls the kind's `prepareAsset`. A load ends in
 * `setAsseetAsReady` or `fail`. The loader manager holds the asset from the start of a load until
 * `end` lets go.
 */
#include "assets/loading/Asset.h"

#include <exception>

#include "assets/loading/AssetEvent.h"
#include "assets/loading/AssetServices.h"
#include "assets/loading/LoaderManager.h"
#include "assets/loading/LoaderWeb.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/io/Address.h"
#include "platform/io/Gzip.h"
#include "platform/io/HttpClient.h"

namespace tovik {

namespace {
// Only this one byte is compared, so data that begins with 31 is treated as gzip whatever follows.
constexpr std::uint8_t gzipFirstByte = 31;
}

Asset::Asset(std::optional<AssetInfo> info) : info_(std::move(info)) {
    if (info_) {
        path_ = info_->assetPath().value_or("");
    }
}

Asset::~Asset() = default;

std::string Asset::key() const {
    return info_ ? info_->key().value_or("") : std::string();
}

std::string Asset::type() const {
    return info_ ? info_->type().value_or("") : std::string();
}

Asset& Asset::gzipped(bool value) {
    // Passing false does not undo an earlier true, and a gzip file once received sets the flag for
    // later loads too.
    gzipped_ = gzipped_ || value;
    return *this;
}

Asset& Asset::useCb(bool value) {
    cacheBreaker_ = value;
    return *this;
}

Asset& Asset::load(std::optional<std::string> address) {
    if (address) {
        path_ = std::move(*address);
    }
    if (path_.empty()) {
        log::debug("Asset path not set!");
    }
    if (cacheBreaker_) {
        path_ += "?" + std::to_string(Clock::shared().unixMs());
    }
    // An earlier loader loses its listeners first, so its late reply cannot be taken for the new
    // one's.
    detachLoader();
    loader_ = make<LoaderWeb>(path_);
    loader_->addEventListener(LoaderEvent::LOADING_COMPLETE, this, &Asset::onBytes);
    loader_->addEventListener(LoaderEvent::LOADING_ERROR, this, &Asset::onLoadError);
    status_ = STATUS_LOADING;
    failure_.clear();
    LoaderManager::current().hold(selfAs<Asset>());
    loader_->load();
    return *this;
}

// Sends the refusal through a loader, so it arrives by `onLoadError` like any failed request, with
// the asset held until then.
void Asset::failLater(std::string message) {
    detachLoader();
    loader_ = make<LoaderWeb>(path_);
    loader_->addEventListener(LoaderEvent::LOADING_ERROR, this, &Asset::onLoadError);
    status_ = STATUS_LOADING;
    failure_.clear();
    LoaderManager::current().hold(selfAs<Asset>());
    loader_->refuse(std::move(message));
}

Asset& Asset::loadNow() {
    readNow();
    // Still preparing means that the kind returned false from `prepareAsset`. For a file that is
    // not packaged the status is loading here, and the request simply goes on.
    if (status_ == STATUS_PREPARING) {
        finishPreparing();
    }
    return *this;
}

Asset& Asset::readNow() {
    if (status_ == STATUS_PREPARING || status_ == STATUS_READY_SUCCESS) {
        return *this;
    }
    const HttpClient* http = AssetServices::http();
    // With the cache breaker on, the packaged read is skipped and the asset goes through `load`.
    std::optional<Bytes> bytes = http != nullptr && !cacheBreaker_ ? http->readPackagedNow(path_) : std::nullopt;
    if (!bytes) {
        // A request already under way is left to finish instead of being started again.
        if (status_ != STATUS_LOADING) {
            load();
        }
        return *this;
    }
    // `receive` may end the load and with it the manager's hold, so this reference keeps the asset
    // alive meanwhile.
    const auto self = selfAs<Asset>();
    detachLoader();
    failure_.clear();
    LoaderManager::current().hold(self);
    receive(std::move(*bytes));
    return *this;
}

void Asset::onBytes(Event& event) {
    const auto& loaded = static_cast<LoaderEvent&>(event);
    const auto self = selfAs<Asset>();
    detachLoader();
    // The event shares ownership of the bytes, so they survive the loader's disposal. A reply
    // without bytes is received as an empty file.
    receive(loaded.rawData() ? *loaded.rawData() : Bytes());
}

void Asset::receive(Bytes bytes) {
    // Set before `prepareAsset`, so that `loadNow` can tell a preparation left running from a
    // finished one.
    status_ = STATUS_PREPARING;
    raw_ = std::move(bytes);
    if (!raw_.empty() && raw_.front() == gzipFirstByte) {
        gzipped_ = true;
    }
    if (gzipped_) {
        std::string error;
        auto unpacked = gzip::decompress(raw_, &error, gzip::defaultLimit, shownName());
        if (!unpacked) {
            fail(error);
            return;
        }
        raw_ = std::move(*unpacked);
    }
    bool ready = false;
    try {
        ready = prepareAsset(raw_);
    } catch (const std::exception& e) {
        fail(shownName() + ": " + e.what());
        return;
    }
    // Kept outside the `try`, so an exception from a ready listener is not mistaken for content
    // that could not be made.
    if (ready) {
        setAsseetAsReady();
    }
}

void Asset::onLoadError(Event& event) {
    const auto self = selfAs<Asset>();
    detachLoader();
    fail(static_cast<LoaderEvent&>(event).message());
}

bool Asset::prepareAsset(const Bytes&) {
    return true;
}

void Asset::setAsseetAsReady() {
    const auto self = selfAs<Asset>();
    // The status changes before the event, so listeners already see `isReady()` as true; the hold
    // is released after it.
    status_ = STATUS_READY_SUCCESS;
    AssetEvent ready(AssetEvent::ASSET_PREPARED, this);
    dispatchEvent(ready);
    end();
}

void Asset::fail(std::string message) {
    const auto self = selfAs<Asset>();
    log::error("{}", message);
    status_ = STATUS_READY_FAIL;
    // Copied before the message is moved into the event below.
    failure_ = message;
    AssetEvent failed(AssetEvent::ASSET_FAILED, this, std::move(message));
    dispatchEvent(failed);
    end();
}

void Asset::end() {
    LoaderManager::current().release(this);
}

std::string Asset::shownName() const {
    return path_.empty() ? std::string("(an asset without a path)") : address::redact(path_);
}

void Asset::detachLoader() {
    if (loader_) {
        // Listeners go before the disposal, so nothing the loader does while closing can call back
        // into the asset.
        loader_->removeEventListenersOf(this);
        loader_->dispose();
        loader_.reset();
    }
}

void Asset::stopLoading() {
    if (loader_) {
        loader_->stop();
        // Nothing will come now: the asset is the caller's again.
        end();
    }
}

void Asset::unload() {
    detachLoader();
    raw_.clear();
    // `clear` alone would keep the buffer's capacity; this asks for the memory back.
    raw_.shrink_to_fit();
    releaseContent();
    status_ = STATUS_IDLE;
    failure_.clear();
    end();
}

void Asset::dispose() {
    unload();
    info_.reset();
    EventDispatcher::dispose();
}

} // namespace tovik
