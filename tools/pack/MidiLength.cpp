/*
 * Walks the events of a MIDI file to find its length in whole bars and in seconds. `Reader` is the
 * one cursor over the bytes, and it throws rather than read past the end. While the tracks are
 * walked, one tempo map, one bar length and the latest end tick are gathered across them all; only
 * afterwards are ticks turned into bars and bars into seconds, since a later track may still
 * change any of the three.
 */
#include "MidiLength.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <map>
#include <stdexcept>

namespace tovik::pack {
namespace {

class Reader {
public:
    Reader(std::span<const std::uint8_t> bytes, const std::string& shown) : bytes_(bytes), shown_(shown) {}

    [[nodiscard]] bool done() const { return at_ >= bytes_.size(); }
    [[nodiscard]] std::size_t at() const { return at_; }
    std::uint8_t byte() {
        need(1);
        return bytes_[at_++];
    }
    std::uint32_t big(int count) {
        std::uint32_t v = 0;
        for (int i = 0; i < count; ++i) {
            v = (v << 8) | byte();
        }
        return v;
    }
    // Seven bits to a byte, high bits first, with the top bit set while more follow: 0x81 0x48
    // gives 1 * 128 + 72 = 200.
    std::uint32_t variable() {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            const std::uint8_t b = byte();
            v = (v << 7) | (b & 0x7F);
            if ((b & 0x80) == 0) {
                return v;
            }
        }
        fail("a length runs past four bytes");
    }
    void skip(std::size_t count) {
        need(count);
        at_ += count;
    }
    [[noreturn]] void fail(const std::string& what) const {
        throw std::runtime_error(fmt::format("{}: the MIDI file is damaged: {}", shown_, what));
    }

private:
    // The subtraction cannot wrap, because `at_` moves only after this check and so never passes
    // the size.
    void need(std::size_t count) const {
        if (bytes_.size() - at_ < count) {
            fail("it ends too soon");
        }
    }
    std::span<const std::uint8_t> bytes_;
    const std::string& shown_;
    std::size_t at_ = 0;
};

} // namespace

MidiLength midiLength(std::span<const std::uint8_t> midi, const std::string& shown) {
    Reader in(midi, shown);
    // The chunk name "MThd" and its fixed length of 6.
    if (in.big(4) != 0x4D546864 || in.big(4) != 6) {
        in.fail("no header");
    }
    in.skip(2);
    const std::uint32_t tracks = in.big(2);
    const std::uint32_t division = in.big(2);
    // A set top bit means timing by SMPTE frames, where ticks do not divide a quarter note.
    if (division == 0 || (division & 0x8000) != 0) {
        in.fail("only tick-based timing is read");
    }
    // Microseconds per quarter note, by the tick where they take effect. The entry at 0 is the
    // standard's default of 120 beats a minute; a tempo event at tick 0 replaces it.
    std::map<std::uint64_t, double> tempo{{0, 500000.0}};
    std::uint64_t barTicks = 4ull * division;
    std::uint64_t end = 0;
    for (std::uint32_t t = 0; t < tracks && !in.done(); ++t) {
        const std::uint32_t id = in.big(4);
        const std::uint32_t length = in.big(4);
        if (id != 0x4D54726B) {
            in.skip(length);
            continue;
        }
        const std::size_t stop = in.at() + length;
        std::uint64_t time = 0;
        std::uint8_t status = 0;
        while (in.at() < stop) {
            time += in.variable();
            std::uint8_t first = in.byte();
            if (first == 0xFF) {
                const std::uint8_t type = in.byte();
                const std::uint32_t size = in.variable();
                if (type == 0x51 && size == 3) {
                    tempo[time] = in.big(3);
                } else if (type == 0x58 && size >= 2) {
                    const std::uint8_t numerator = in.byte();
                    const std::uint8_t power = in.byte();
                    in.skip(size - 2);
                    if (numerator > 0 && power < 8) {
                        // With 480 ticks to a quarter, 6/8 (numerator 6, power 3) gives 6 * 480 *
                        // 4 / 8 = 1440. The last signature read sets the bar length for the whole
                        // score.
                        barTicks = static_cast<std::uint64_t>(numerator) * division * 4 / (1u << power);
                    }
                } else {
                    in.skip(size);
                }
                if (type == 0x2F) {
                    break;
                }
                continue;
            }
            if (first == 0xF0 || first == 0xF7) {
                in.skip(in.variable());
                continue;
            }
            // A byte with its top bit clear is already the first data byte of an event that reuses
            // the last status, so `first` is replaced only when it was a status.
            if ((first & 0x80) != 0) {
                status = first;
                first = in.byte();
            } else if (status == 0) {
                in.fail("a running status with nothing before it");
            }
            const int kind = status >> 4;
            // Program change and channel pressure carry one data byte, the other channel events
            // two.
            if (kind != 0xC && kind != 0xD) {
                in.byte();
            }
        }
        end = std::max(end, time);
        // An end-of-track event may come before the chunk's declared end; the rest is passed over
        // so that the next chunk header is read from the right place.
        if (in.at() < stop) {
            in.skip(stop - in.at());
        }
    }
    // Integer division can reach 0: one tick to a quarter in 1/8 gives 1 * 1 * 4 / 8 = 0, which
    // would then be the divisor below.
    if (barTicks == 0) {
        in.fail("a time signature with no length");
    }
    // With bars of 1920 ticks, an end at 7683 gives 4 bars. Less than half a bar rounds to 0 and
    // is refused.
    const auto bars = static_cast<int>(std::llround(static_cast<double>(end) / static_cast<double>(barTicks)));
    if (bars < 1) {
        throw std::runtime_error(fmt::format("{}: the score holds no whole bar to loop", shown));
    }
    const std::uint64_t loopTicks = static_cast<std::uint64_t>(bars) * barTicks;
    double seconds = 0;
    // Each tempo lasts until the next change or the loop's end, and changes at or past that end do
    // not count. At the default tempo and 480 ticks to a quarter, 7680 ticks last 7680 * 0.5 / 480
    // = 8 seconds.
    for (auto it = tempo.begin(); it != tempo.end() && it->first < loopTicks; ++it) {
        const auto next = std::next(it);
        const std::uint64_t until = next == tempo.end() ? loopTicks : std::min(loopTicks, next->first);
        seconds += static_cast<double>(until - it->first) * it->second / 1e6 / division;
    }
    return {seconds, bars};
}

} // namespace tovik::pack
