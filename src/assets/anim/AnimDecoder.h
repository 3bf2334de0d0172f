#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/io/Bytes.h"

namespace tovik {

class Animation;
class AnimationDecoder;

/// Turns the bytes of one animation archive into decoded animations, on a later advance of the shared animation
/// clock, and then says "complete", whether it succeeded or not. A damaged archive gives no results and a log line
/// that names it. Made by `make<AnimDecoder>()`.
class AnimDecoder final : public EventDispatcher {
public:
    static constexpr const char* COMPLETE = "complete";

    /// Throws "Decoder is already running" while a decoding runs. `name` names the archive in messages; the decoding
    /// completes on the clock's `advances`-th advance from now, or earlier by `finish`.
    void decodeByteArray(Bytes bytes, std::string name = "an animation archive", int advances = 1);
    /// Completes a running decoding now, waiting for its worker, for a caller that shows the animations at once;
    /// false when none runs.
    bool finish();
    [[nodiscard]] bool isDecoding() const { return converter_ != nullptr; }
    /// At least one animation was decoded.
    [[nodiscard]] bool isSuccess() const { return !results_.empty(); }
    /// The first decoded animation, or none.
    [[nodiscard]] std::shared_ptr<const Animation> result() const;
    /// Every decoded animation: the single one, or all of a bundle in its order. A list handed out earlier keeps its
    /// contents when a new decoding starts.
    [[nodiscard]] std::vector<std::shared_ptr<const Animation>> results() const { return results_; }
    /// What was wrong with the archive after a decoding that gave nothing.
    [[nodiscard]] const std::string& errorMessage() const { return error_; }

    void dispose() override;

private:
    void onConverted();

    std::shared_ptr<AnimationDecoder> converter_;
    std::vector<std::shared_ptr<const Animation>> results_;
    std::string error_;
};

} // namespace tovik
