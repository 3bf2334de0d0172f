#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/audio/Sound.h"
#include "platform/io/Bytes.h"

namespace tovik {

class Object;

struct AudioSettings {
    /// The audio driver to ask for ("pulseaudio", "alsa", "dummy"); empty leaves the choice to the system. When no
    /// device can be opened, the output falls back to a silent one, on which everything works but nothing is heard.
    std::string driver;
    int frequency = 44100;
    /// Decoded sounds that may play at once.
    int channels = 32;
};

/// How a sound plays. Volumes run from 0 (silent) to 1 (full), panning from -1 (left) through 0 to 1 (right).
struct PlayOptions {
    double volume = 1;
    double pan = 0;
    /// Times played back to back; 0 or less plays on until stopped.
    int repeats = 1;
};

/// The sound output: loads sounds, plays them on channels with volume and panning, and tells when a playing ends.
/// Above every channel sits a whole-output volume. Without a sound device it runs silently and reports no errors:
/// playings still take their time and end.
///
/// One output may be open at a time. Notices of ended playings are delivered on the main thread by `poll`, never
/// inside the call that started them; a stopped playing ends without a notice.
class Audio {
public:
    using PlayId = std::uint64_t;
    using Ended = std::function<void()>;

    explicit Audio(AudioSettings settings = {});
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    /// False when the output is the silent one.
    [[nodiscard]] bool hasDevice() const;
    /// The driver in use, "dummy" for the silent output.
    [[nodiscard]] std::string driverName() const;

    /// A decoded sound from the bytes of a WAV, OGG or MP3 file; none, with `error` naming it, when they cannot be
    /// decoded.
    [[nodiscard]] std::shared_ptr<Sound> load(ByteView bytes, const std::string& name, std::string* error = nullptr);
    /// The bytes that every decoded sound in existence holds, streams apart.
    [[nodiscard]] static std::size_t decodedBytes();
    [[nodiscard]] std::shared_ptr<Sound> loadFile(const std::filesystem::path& file, std::string* error = nullptr);
    /// A streamed sound, read as it plays. Only one stream plays at a time: starting another stops the first, which
    /// then ends without a notice.
    [[nodiscard]] std::shared_ptr<Sound> openStream(Bytes bytes, const std::string& name, std::string* error = nullptr);

    /// Starts a sound from its beginning. None when no channel is free. `ended` runs in a later `poll` once every
    /// repeat has played, unless `owner` has died or been disposed by then.
    std::optional<PlayId> play(const std::shared_ptr<Sound>& sound, PlayOptions options = {}, Ended ended = {},
                               const Object* owner = nullptr);
    /// Ends a playing at once, without its notice; an id that has ended does nothing.
    void stop(PlayId id);
    void stopAll();
    [[nodiscard]] bool isPlaying(PlayId id) const;
    /// Changes a playing's volume and panning; false when it is not playing.
    bool setVolume(PlayId id, double volume, double pan = 0);

    /// The whole-output volume, over every playing now and later.
    void setMasterVolume(double volume);
    [[nodiscard]] double masterVolume() const;

    /// Notices the playings that have ended and delivers their notices. Call once a frame.
    void poll();

    struct Core;

private:
    struct Playing;
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace tovik
