#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/animation/AnimationDescription.h"
#include "platform/core/EventDispatcher.h"
#include "platform/motion/Animatable.h"
#include "platform/render/PixelImage.h"

namespace tovik {

class Animation;

/// Turns the bytes of an animation archive into decoded animations. A decoding never completes inside `start`: the
/// archive is read and its pictures decoded on a worker thread, so that the archives started together decode side
/// by side; a running decoder stands on the shared animation clock, and a given advance of the clock (the next one,
/// unless the caller asks for a later one), or an earlier `poll`, waits for that work, makes the textures and raises
/// "complete" when it succeeded, or "error", with the message as data, when it did not. Finishing on a counted
/// advance, whatever the worker's speed, keeps a seeded run the same from frame to frame. The clock does not keep the
/// decoder alive: its owner does. Made by `make<AnimationDecoder>()`.
class AnimationDecoder : public EventDispatcher, public Animatable {
public:
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* ERROR = "error";

    /// Starts decoding. `archiveName` names the archive in messages; `contentScale` is the atlases' pixels per
    /// point; the decoding completes on the clock's `advances`-th advance from now, or earlier by `poll`. Throws an
    /// illegal-operation error while a decoding runs. The results of an earlier decoding are dropped (a list handed
    /// out before keeps its contents).
    void start(std::vector<std::uint8_t> bytes, std::string archiveName, float contentScale = 1, int advances = 1);
    [[nodiscard]] bool isRunning() const { return running_; }
    /// Finishes a running decoding and raises its event; true when it did.
    bool poll();
    /// The shared clock's poll.
    void advanceTime(double seconds) override;

    /// After "complete": whether the archive held a bundle, and its animations (one, or all of the bundle in order).
    [[nodiscard]] bool isBundle() const { return bundle_; }
    [[nodiscard]] const std::vector<std::shared_ptr<const Animation>>& animations() const { return animations_; }
    /// After "error": what was wrong, beginning with the archive's name.
    [[nodiscard]] const std::string& errorMessage() const { return error_; }

    void dispose() override;

private:
    /// What the worker makes of the bytes.
    struct Decoded {
        std::optional<AnimationArchive> archive;
        std::vector<PixelImage> pictures;
        std::string error;
    };
    static Decoded decode(std::vector<std::uint8_t> bytes, const std::string& name);

    std::future<Decoded> work_;
    std::string name_;
    float contentScale_ = 1;
    int advancesLeft_ = 0;
    bool running_ = false;
    bool bundle_ = false;
    std::vector<std::shared_ptr<const Animation>> animations_;
    std::string error_;
};

} // namespace tovik
