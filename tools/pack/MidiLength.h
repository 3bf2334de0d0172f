#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace tovik::pack {

/// How long a score's MIDI file plays, as music that loops needs to know it.
struct MidiLength {
    /// The whole bars up to the end of the last track, in seconds, with the tempo changes on the way.
    double loopSeconds = 0;
    int bars = 0;
};

/// Reads a standard MIDI file. The end of its longest track is taken to the nearest bar line of its time signature
/// (4/4 when it gives none), since the score writer ends tracks a few ticks after the last bar. Throws
/// `std::runtime_error` naming `shown` for a damaged file or one with no whole bar.
[[nodiscard]] MidiLength midiLength(std::span<const std::uint8_t> midi, const std::string& shown);

} // namespace tovik::pack
