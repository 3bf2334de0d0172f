#pragma once

#include <memory>
#include <string>

namespace tovik {

/// A sound ready to play, made by `Audio`: decoded into memory whole (effects, which may play many times at once) or
/// streamed from its data as it plays (music, one stream at a time).
class Sound {
public:
    enum class Kind { Decoded, Streamed };

    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    [[nodiscard]] Kind kind() const;
    /// The name given when it was loaded, for messages.
    [[nodiscard]] const std::string& name() const;
    /// One playing's length in milliseconds; 0 when it cannot be told.
    [[nodiscard]] double durationMs() const;

    struct Impl;

private:
    friend class Audio;
    explicit Sound(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

} // namespace tovik
