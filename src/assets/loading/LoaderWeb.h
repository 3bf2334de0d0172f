#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "assets/loading/AbstractLoader.h"

namespace tovik {

class Timer;

/// Fetches one address as bytes through the application's client: a packaged file of the application directory for
/// an address without a scheme, else an http or https request. It tries once. A reply raises "loading_complete" with
/// the bytes; no usable reply (a missing file, a refused address, a failed transfer) is logged and raises
/// "loading_error" with the reason. Neither ever comes inside `load`. Made by `make<LoaderWeb>(address)`.
class LoaderWeb final : public AbstractLoader {
public:
    explicit LoaderWeb(std::string address) : address_(std::move(address)) {}

    [[nodiscard]] const std::string& address() const { return address_; }
    /// Starts a new request, dropping a previous one of this loader.
    LoaderWeb& load() override;
    /// Makes no request and fails with `message` on a later poll, for an address refused before it was asked for.
    LoaderWeb& refuse(std::string message);
    void clear() override;
    void stop() override;
    [[nodiscard]] bool isLoading() const { return request_.has_value() || pendingFailure_ != nullptr; }
    void dispose() override;

private:
    void failLater(std::string message);
    void finish(std::string message);

    std::string address_;
    std::optional<std::uint64_t> request_;
    std::shared_ptr<Timer> pendingFailure_;
};

} // namespace tovik
