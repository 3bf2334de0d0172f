#include "shell/state/UserStateFile.h"

#include "platform/core/Clock.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/io/BackgroundWriter.h"
#include "platform/io/Files.h"

namespace tovik {

UserStateFile::UserStateFile(std::filesystem::path applicationDirectory, std::filesystem::path storageDirectory,
                             BackgroundWriter& writer)
    : application_(std::move(applicationDirectory)), storage_(std::move(storageDirectory)), writer_(writer) {}

std::optional<Value> UserStateFile::parseState(const std::string& text, std::string* error) {
    std::string parseError;
    auto parsed = json::parse(text, &parseError);
    if (!parsed) {
        if (error != nullptr) {
            *error = text.empty() ? "the file is empty" : parseError;
        }
        return std::nullopt;
    }
    if (parsed->isArray()) {
        if (!parsed->empty() && (*parsed)[0].isObject()) {
            return (*parsed)[0];
        }
    } else if (parsed->isObject()) {
        return parsed;
    }
    if (error != nullptr) {
        *error = "it holds no user-state object";
    }
    return std::nullopt;
}

void UserStateFile::setAside(const std::filesystem::path& file, const std::string& fault) {
    const std::string stamp = std::to_string(Clock::shared().unixMs());
    auto aside = file.parent_path() / ("state.damaged-" + stamp + ".json");
    // Never over another file set aside in the same millisecond.
    for (int n = 2; std::filesystem::exists(aside); ++n) {
        aside = file.parent_path() / ("state.damaged-" + stamp + "-" + std::to_string(n) + ".json");
    }
    std::error_code failed;
    std::filesystem::rename(file, aside, failed);
    if (failed) {
        log::warn("The saved state {} cannot be read ({}) nor set aside: {}", file.string(), fault, failed.message());
    } else {
        log::warn("The saved state {} cannot be read ({}); it is kept as {}", file.string(), fault, aside.string());
    }
}

std::optional<Value> UserStateFile::readState(const std::filesystem::path& file, bool setAsideWhenBad) {
    if (!files::isFile(file)) {
        return std::nullopt;
    }
    std::string fault;
    auto text = files::readText(file, &fault);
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
    if (file == stateFile()) {
        startedFrom_ = *text;
    }
    return state;
}

std::optional<UserStateFile::Loaded> UserStateFile::load(std::string* error) {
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
    if (startedFrom_) {
        writer_.write(previousFile(), bytesOf(*startedFrom_));
        startedFrom_.reset();
    }
    Value list = Value::array();
    list.push(state);
    writer_.write(stateFile(), bytesOf(json::stringify(list)));
}

} // namespace tovik
