#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/Value.h"

namespace tovik {

class BackgroundWriter;

/// The player's saved state on this device: "data/state.json" in the storage folder, a JSON list holding one
/// user-state object (a bare object is read too; the packaged seed is one).
///
/// Every save replaces the whole file atomically, in the background: a save never holds up a frame, the last one
/// issued wins and two never mix. Before the first save of a run replaces the file that the run started from, that
/// file is kept as "data/state.previous.json". A file that cannot be read as a state is never overwritten: it is set
/// aside as "data/state.damaged-<milliseconds>.json", with a warning, and the game goes on from the previous good
/// file, else from the packaged seed.
class UserStateFile {
public:
    static constexpr const char* STATE_FILE_PATH = "data/state.json";
    static constexpr const char* PREVIOUS_FILE_PATH = "data/state.previous.json";
    /// The most that a saved state may hold. What the player's record keeps is bounded far below this (a full game
    /// saves some tens of kilobytes); a larger file is damage and goes aside unread, as reading it would hold up the
    /// start for seconds.
    static constexpr std::size_t MAX_STATE_BYTES = 4u << 20;

    /// What a load found.
    struct Loaded {
        /// The user-state object.
        Value state;
        /// Which file it came from: the state file, the previous one or the seed.
        std::filesystem::path source;
    };

    /// `writer` must outlive this object.
    UserStateFile(std::filesystem::path applicationDirectory, std::filesystem::path storageDirectory,
                  BackgroundWriter& writer);

    /// Reads the state now, setting aside what cannot be read; none, with `error` naming the file and the fault,
    /// when not even the packaged seed can be read.
    [[nodiscard]] std::optional<Loaded> load(std::string* error = nullptr);
    /// Queues the write of a one-element list holding `state`.
    void save(const Value& state);

    /// The user-state object of a file's text: element 0 of a list, or a bare object; none for anything else, and for a
    /// state that holds none of "levels", "cash", "coin" and "lives", or whose "levels" is no list or a list that holds
    /// no level entry at all.
    [[nodiscard]] static std::optional<Value> parseState(const std::string& text, std::string* error = nullptr);

    [[nodiscard]] std::filesystem::path stateFile() const { return storage_ / STATE_FILE_PATH; }
    [[nodiscard]] std::filesystem::path previousFile() const { return storage_ / PREVIOUS_FILE_PATH; }
    [[nodiscard]] std::filesystem::path seedFile() const { return application_ / STATE_FILE_PATH; }

private:
    [[nodiscard]] std::optional<Value> readState(const std::filesystem::path& file, bool setAsideWhenBad);
    void setAside(const std::filesystem::path& file, const std::string& fault);

    std::filesystem::path application_;
    std::filesystem::path storage_;
    BackgroundWriter& writer_;
    /// The text of the good file that the run started from, until it has been kept as the previous one.
    std::optional<std::string> startedFrom_;
};

} // namespace tovik
