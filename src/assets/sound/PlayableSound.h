#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/EventDispatcher.h"

namespace tovik {

class Sound;

/// A sound that the sound manager plays by key: an effect embedded in the application, decoded on its first play,
/// or a file of the content folders, fetched on first use and then streamed (music) or decoded. A fetched sound
/// says "complete" once it can play, or "ioError" (with the message) when it cannot. Made by the factories below.
class PlayableSound final : public EventDispatcher {
public:
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* IO_ERROR = "ioError";

    enum class State { Waiting, Loading, Ready, Failed };

    /// An embedded effect at a path of the application directory.
    [[nodiscard]] static std::shared_ptr<PlayableSound> embedded(std::string path);
    /// A file to fetch from an address; `streamed` plays it as a stream.
    [[nodiscard]] static std::shared_ptr<PlayableSound> fetched(std::string address, bool streamed);
    /// A sound that is ready already.
    [[nodiscard]] static std::shared_ptr<PlayableSound> of(std::shared_ptr<Sound> sound);

    PlayableSound(std::string source, bool fetched, bool streamed);

    [[nodiscard]] const std::string& source() const { return source_; }
    [[nodiscard]] State state() const { return state_; }
    [[nodiscard]] bool isStreamed() const { return streamed_; }
    /// The sound to play: an embedded one is decoded now, on first use; a fetched one once it has come. None while
    /// it is on its way, after a failure, or without a sound output.
    [[nodiscard]] std::shared_ptr<Sound> sound();
    /// Starts fetching a fetched sound; nothing for one that is on its way or there.
    void load();

    /// Whether this is an embedded sound long enough to be decoded for each play rather than kept decoded (the
    /// level-end jingles, some 3 MB each decoded); known once it has been decoded.
    [[nodiscard]] bool isLong() const { return long_; }
    /// Lets go of an embedded sound's decoded data, which a playing keeps for as long as it plays; the next `sound`
    /// decodes it again. Nothing for a fetched sound, whose data would have to be fetched again.
    void releaseDecoded();

    void dispose() override;

private:
    void arrived(std::vector<std::uint8_t> bytes);
    void failed(std::string message);

    std::string source_;
    bool fetched_;
    bool streamed_;
    State state_ = State::Waiting;
    std::shared_ptr<Sound> sound_;
    bool long_ = false;
    std::optional<std::uint64_t> request_;
};

} // namespace tovik
