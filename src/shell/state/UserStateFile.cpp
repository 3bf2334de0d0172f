/*
 * Loads the player's state from the first of three files that parses and queues every save on a
 * background writer. Loading tries the state file, then the previous one, then the packaged seed;
 * the first two are renamed when they turn out bad, which clears their place for later writes. The
 * text of a good state file stays in memory from load until the first save, which writes it out as
 * the previous file. Call load before save, or there is no such text to keep.
 */
#include "shell/state/UserStateFile.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/io/BackgroundWriter.h"
#include "platform/io/Files.h"

namespace tovik {
namespace {

/// The keys of which a state holds at least one: every state that the game writes holds them all.
constexpr const char* PLAYER_KEYS[] = {"levels", "cash", "coin", "lives"};

} // namespace

UserStateFile::UserStateFile(std::filesystem::path applicationDirectory, std::filesystem::path storageDirectory,
                             BackgroundWriter& writer)
    : application_(std::move(applicationDirectory)), storage_(std::move(storageDirectory)), writer_(writer) {}

// Unwraps the list, then checks the object in two steps: it must hold at least one player key, and
// its levels, if present, must be plausible. So {"cash":5} passes, as does {"cash":5,"levels":[]},
// while {} and {"levels":[1,2]} are refused.
std::optional<Value> UserStateFile::parseState(const std::string& text, std::string* error) {
    std::string parseError;
    auto parsed = json::parse(text, &parseError);
    if (!parsed) {
        if (error != nullptr) {
            *error = text.empty() ? "the file is empty" : parseError;
        }
        return std::nullopt;
    }
    std::optional<Value> state;
    if (parsed->isArray()) {
        // Only element 0 is looked at; an empty list, or one that starts with something else,
        // leaves state empty and falls through to the last error.
        if (!parsed->empty() && (*parsed)[0].isObject()) {
            state = (*parsed)[0];
        }
    } else if (parsed->isObject()) {
        state = std::move(parsed);
    }
    // An object that holds nothing of a player (an empty one) is no state, nor one whose levels are damaged: read,
    // either would leave the player with none of them.
    if (state && std::none_of(std::begin(PLAYER_KEYS), std::end(PLAYER_KEYS),
                              [&](const char* key) { return state->has(key); })) {
        if (error != nullptr) {
            *error = "it holds nothing of a player";
        }
        return std::nullopt;
    }
    // Absent levels are accepted, since another player key has already been found. One object
    // among the entries is enough for the list to pass.
    if (const Value* levels = state ? &(*state)["levels"] : nullptr; levels != nullptr && !levels->isUndefined()) {
        const auto& entries = levels->isArray() ? levels->items() : Value::Array{};
        if (!levels->isArray() ||
            (!entries.empty() &&
             std::none_of(entries.begin(), entries.end(), [](const Value& entry) { return entry.isObject(); }))) {
            if (error != nullptr) {
                *error = "its levels are no list of level entries";
            }
            return std::nullopt;
        }
    }
    if (!state && error != nullptr) {
        *error = "it holds no user-state object";
    }
    return state;
}

void UserStateFile::setAside(const std::filesystem::path& file, const std::string& fault) {
    const std::string stamp = std::to_string(Clock::shared().unixMs());
    // With a stamp of 1000 the names tried are "state.damaged-1000.json", then
    // "state.damaged-1000-2.json", "state.damaged-1000-3.json" and so on.
    auto aside = file.parent_path() / ("state.damaged-" + stamp + ".json");
    // Never over another file set aside in the same millisecond.
    for (int n = 2; std::filesystem::exists(aside); ++n) {
        aside = file.parent_path() / ("state.damaged-" + stamp + "-" + std::to_string(n) + ".json");
    }
    std::error_code failed;
    // The error_code overload does not throw on failure, so a rename that fails costs a warning
    // and loading goes on to the next file.
    std::filesystem::rename(file, aside, failed);
    if (failed) {
        log::warn("The saved state {} cannot be read ({}) nor set aside: {}", file.string(), fault, failed.message());
    } else {
        log::warn("The saved state {} cannot be read ({}); it is kept as {}", file.string(), fault, aside.string());
    }
}

std::optional<Value> UserStateFile::readState(const std::filesystem::path& file, bool setAsideWhenBad) {
    if (!files::isFile(file)) {
        // A folder, a pipe or a dangling link where the file should be would refuse every save: it goes aside too.
        std::error_code failed;
        // symlink_status looks at the link itself; status would follow a dangling link and report
        // not_found. A file that is simply missing does give not_found and passes without a
        // warning, as on a first run.
        const auto status = std::filesystem::symlink_status(file, failed);
        if (setAsideWhenBad && !failed && status.type() != std::filesystem::file_type::not_found) {
            setAside(file, "it is no file");
        }
        return std::nullopt;
    }
    // Filled by whichever step fails, the reading or the parsing, and passed on to the warning.
    std::string fault;
    auto text = files::readText(file, &fault, MAX_STATE_BYTES);
    std::optional<Value> state;
    if (text) {
        state = parseState(*text, &fault);
    }
    if (!state) {
        if (setAsideWhenBad) {
            setAside(file, fault);
        } else {
            log::warn("The saved state {} cannot be read: {}", file.string(), fault);
        }
        return std::nullopt;
    }
    // Only the main file's text is remembered. After a start from the previous file or the seed,
    // startedFrom_ stays empty and the first save leaves the previous file as it is.
    if (file == stateFile()) {
        startedFrom_ = *text;
    }
    return state;
}

std::optional<UserStateFile::Loaded> UserStateFile::load(std::string* error) {
    // Drops the text of an earlier load, which must not be kept as the start of this one.
    startedFrom_.reset();
    // A save killed in the middle leaves its temporary file; the finished files are what counts.
    files::removeLeftovers(stateFile());
    files::removeLeftovers(previousFile());
    if (auto state = readState(stateFile(), true)) {
        return Loaded{std::move(*state), stateFile()};
    }
    if (auto state = readState(previousFile(), true)) {
        log::warn("The game goes on from the previous saved state {}", previousFile().string());
        return Loaded{std::move(*state), previousFile()};
    }
    std::string fault = "it is missing";
    // The seed is read without readState, so a bad one is reported through error and never
    // renamed.
    if (files::isFile(seedFile())) {
        if (auto text = files::readText(seedFile(), &fault)) {
            if (auto state = parseState(*text, &fault)) {
                return Loaded{std::move(*state), seedFile()};
            }
        }
    }
    if (error != nullptr) {
        *error = seedFile().string() + ": " + fault;
    }
    return std::nullopt;
}

void UserStateFile::save(const Value& state) {
    // Queued ahead of the new state, from memory and not from disk. A run that starts from A and
    // saves B, then C, queues A as the previous file, then B and C as the state; the reset keeps B
    // from replacing A.
    if (startedFrom_) {
        writer_.write(previousFile(), bytesOf(*startedFrom_));
        startedFrom_.reset();
    }
    // parseState takes element 0 of this list back out on the next load.
    Value list = Value::array();
    list.push(state);
    writer_.write(stateFile(), bytesOf(json::stringify(list)));
}

} // namespace tovik
