#pragma once

#include <memory>
#include <string>

#include "platform/core/Event.h"
#include "platform/io/Bytes.h"

namespace tovik {

class Asset;

/// What an asset says about itself: "asset_ready" once its content is ready, or "asset_failed", with the message
/// naming its file, when the file could not be fetched or its content could not be made. Neither bubbles nor can be
/// cancelled.
class AssetEvent final : public Event {
public:
    static constexpr const char* ASSET_PREPARED = "asset_ready";
    /// Declared for completeness; nothing sends it.
    static constexpr const char* ASSET_LOADED = "asset_loaded";
    static constexpr const char* ASSET_FAILED = "asset_failed";

    AssetEvent(std::string type, Asset* asset, std::string message = {})
        : Event(std::move(type)), asset_(asset), message_(std::move(message)) {}

    /// The asset that sent it; kept alive by the dispatch while it runs.
    [[nodiscard]] Asset* asset() const { return asset_; }
    /// Why it failed; empty for "asset_ready".
    [[nodiscard]] const std::string& message() const { return message_; }

    [[nodiscard]] std::unique_ptr<Event> clone() const override { return std::make_unique<AssetEvent>(*this); }

private:
    Asset* asset_;
    std::string message_;
};

/// What a byte loader says: "loading_complete" with the reply's bytes, "loading_progress", and "loading_error" with
/// the reason when no usable reply came. Not bubbling.
class LoaderEvent final : public Event {
public:
    static constexpr const char* LOADING_COMPLETE = "loading_complete";
    static constexpr const char* LOADING_PROGRESS = "loading_progress";
    static constexpr const char* LOADING_ERROR = "loading_error";

    LoaderEvent(std::string type, std::shared_ptr<const Bytes> rawData, std::string message = {})
        : Event(std::move(type)), rawData_(std::move(rawData)), message_(std::move(message)) {}

    /// The reply's bytes on completion, else none.
    [[nodiscard]] const std::shared_ptr<const Bytes>& rawData() const { return rawData_; }
    [[nodiscard]] const std::string& message() const { return message_; }

    [[nodiscard]] std::unique_ptr<Event> clone() const override { return std::make_unique<LoaderEvent>(*this); }

private:
    std::shared_ptr<const Bytes> rawData_;
    std::string message_;
};

} // namespace tovik
