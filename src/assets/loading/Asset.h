#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "assets/loading/AssetInfo.h"
#include "platform/core/EventDispatcher.h"
#include "platform/io/Bytes.h"

namespace tovik {

class Event;
class LoaderWeb;

/// One file of content, fetched by address and turned into what the game uses: it fetches the bytes with one
/// request, gunzips them when they begin with the gzip magic (or when told to), lets its kind build the content and
/// then says "asset_ready". A file that cannot be fetched, unpacked or read ends in "asset_failed" instead, with a
/// message that names the file; the status is then "status_ready:fail". Neither ever comes inside `load`.
///
/// A loading asset is kept alive by the loader manager until it ends, so a caller may chain making, listening and
/// loading in one expression and let go of the asset.
class Asset : public EventDispatcher {
public:
    static constexpr const char* STATUS_IDLE = "status_idle";
    static constexpr const char* STATUS_LOADING = "status_loading";
    static constexpr const char* STATUS_PREPARING = "status_preparing";
    static constexpr const char* STATUS_READY_SUCCESS = "status_ready:success";
    /// Declared for completeness; never entered.
    static constexpr const char* STATUS_CREATING = "status_creating";
    static constexpr const char* STATUS_READY_FAIL = "status_ready:fail";

    explicit Asset(std::optional<AssetInfo> info = std::nullopt);
    ~Asset() override;

    [[nodiscard]] const std::string& status() const { return status_; }
    [[nodiscard]] bool isReady() const { return status_ == STATUS_READY_SUCCESS; }
    /// The bytes as loaded, gunzipped where they were gzip data; empty before they come and after `unload`.
    [[nodiscard]] const Bytes& rawBytes() const { return raw_; }
    /// Where it loads from; a cache breaker is appended here when it is on.
    [[nodiscard]] const std::string& path() const { return path_; }
    [[nodiscard]] const std::optional<AssetInfo>& info() const { return info_; }
    /// The description's key and type; "" without a description.
    [[nodiscard]] std::string key() const;
    [[nodiscard]] std::string type() const;
    /// Why the last load failed; empty unless the status is "status_ready:fail".
    [[nodiscard]] const std::string& failure() const { return failure_; }

    /// Gunzips the bytes whatever their first byte. Never cleared.
    Asset& gzipped(bool value = true);
    [[nodiscard]] bool isGzipped() const { return gzipped_; }
    /// Appends "?" and the milliseconds since 1970 to the path at each `load`.
    Asset& useCb(bool value = true);
    [[nodiscard]] bool usesCacheBreaker() const { return cacheBreaker_; }

    /// Starts loading, from `address` when one is given (it becomes the path), else from the path. There is no
    /// queue: each load issues its request at once.
    Asset& load(std::optional<std::string> address = std::nullopt);
    /// Loads as `load` does, except that a packaged file is read in this call and its preparation started, for
    /// content wanted on the very next frame; a load under way is taken over. Another kind of address, or a
    /// packaged file that cannot be read, goes the ordinary road, which reports it later.
    Asset& readNow();
    /// `readNow`, and a preparation that goes on elsewhere is waited for: a packaged file is ready, or has failed,
    /// when this returns.
    Asset& loadNow();

    template <class T>
    Asset& addEventListenerChain(std::string_view type, T* owner, void (T::*method)(Event&), int priority = 0) {
        addEventListener(type, owner, method, priority);
        return *this;
    }
    Asset& addEventListenerChain(std::string_view type, const Object* owner, Callback callback, int priority = 0) {
        addEventListener(type, owner, std::move(callback), priority);
        return *this;
    }

    /// Drops the request, the bytes and the content; back to "status_idle" with the path and description kept, so
    /// that a later `load` fetches again.
    virtual void unload();
    /// Closes the running request, if any.
    void stopLoading();
    /// `unload`, then drops the description: `key` and `type` give "" afterwards.
    void dispose() override;

protected:
    /// Builds the content from the bytes: true when it is ready now, false when the kind will call
    /// `setAsseetAsReady` (or `fail`) itself later. A `std::exception` means the content cannot be made: the asset
    /// fails with its message. The base builds nothing.
    virtual bool prepareAsset(const Bytes& bytes);
    /// Lets go of the kind's content.
    virtual void releaseContent() {}
    /// Brings a preparation that `prepareAsset` left running to its end now: the kind calls `setAsseetAsReady` (or
    /// `fail`) before returning. The base has none.
    virtual void finishPreparing() {}
    void setAsseetAsReady();
    /// Ends the load as a failure now: logs the message, sets "status_ready:fail" and says "asset_failed".
    void fail(std::string message);
    /// The same on a later poll, for a load refused before it started.
    void failLater(std::string message);
    /// The name that messages give the file: its path without query or secrets.
    [[nodiscard]] std::string shownName() const;

private:
    void onBytes(Event& event);
    /// Unpacks and prepares the bytes that came.
    void receive(Bytes bytes);
    void onLoadError(Event& event);
    void detachLoader();
    void end();

    std::optional<AssetInfo> info_;
    std::string status_ = STATUS_IDLE;
    std::string path_;
    std::string failure_;
    Bytes raw_;
    std::shared_ptr<LoaderWeb> loader_;
    bool gzipped_ = false;
    bool cacheBreaker_ = false;
};

} // namespace tovik
