/*
 * Keeps the console's commands by name and works out the texts about them. Nothing here runs a
 * handler: find() hands the command to the caller, while helpFor() and complete() return lines and
 * completions for the caller to show.
 */
#include "model/console/ConsoleCommands.h"

#include <algorithm>

namespace tovik {

namespace {

std::vector<std::string_view> wordsOf(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t begin = text.find_first_not_of(' ', at);
        if (begin == std::string_view::npos) {
            break;
        }
        // The last word has no blank after it, so the limit turns npos into the text's size; in
        // "help cls" the second word ends at 8.
        const std::size_t end = std::min(text.find(' ', begin), text.size());
        words.push_back(text.substr(begin, end - begin));
        at = end;
    }
    return words;
}

} // namespace

std::string ConsoleCommands::Command::usage() const {
    std::string line = name;
    for (const std::string& parameter : parameters) {
        line += " [" + parameter + "]";
    }
    return line;
}

bool ConsoleCommands::add(Command command) {
    if (commands_.contains(command.name)) {
        return false;
    }
    // Copied first, since the command is moved into the map by the same call that takes its name.
    std::string name = command.name;
    commands_.emplace(std::move(name), std::move(command));
    return true;
}

void ConsoleCommands::remove(std::string_view name) {
    if (auto it = commands_.find(name); it != commands_.end()) {
        commands_.erase(it);
    }
}

// The pointer leads into the map and is good until that command is removed.
const ConsoleCommands::Command* ConsoleCommands::find(std::string_view name) const {
    const auto it = commands_.find(name);
    return it == commands_.end() ? nullptr : &it->second;
}

std::string ConsoleCommands::notRecognized(std::string_view name) {
    return "'" + std::string(name) + "' is not recognized as command. Type 'help' for more information.";
}

std::vector<std::string> ConsoleCommands::helpFor(std::string_view query) const {
    const std::vector<std::string_view> words = wordsOf(query);
    // The first word is "help" itself and the second the command asked about; further words are
    // ignored.
    if (words.size() > 1) {
        const Command* command = find(words[1]);
        if (command == nullptr) {
            return {notRecognized(words[1])};
        }
        return {"Usage: " + command->usage(), command->description};
    }
    std::vector<std::string> lines{"For more information on specific command type 'help [command-name]'"};
    for (const auto& [name, command] : commands_) {
        lines.push_back("\t" + name + " - " + command.description);
    }
    return lines;
}

std::optional<ConsoleCommands::Completion> ConsoleCommands::complete(const std::string& text, const std::string& prefix,
                                                                     bool backwards) const {
    std::vector<std::string> candidates; // in order of character codes, as the map keeps them
    for (const auto& [name, command] : commands_) {
        if (name.starts_with(prefix)) {
            candidates.push_back(name);
        }
    }
    if (candidates.empty()) {
        return std::nullopt;
    }
    if (candidates.size() == 1) {
        return Completion{candidates.front(), candidates.front().size(), {}};
    }
    const int n = static_cast<int>(candidates.size());
    const auto found = std::find(candidates.begin(), candidates.end(), text);
    const int i = found == candidates.end() ? -1 : static_cast<int>(found - candidates.begin());
    // With "close" and "cls" for the prefix "c", the text "c" is no candidate, so i is -1 and (2 -
    // 1 + 1) % 2 = 0 picks "close"; the next Tab has i = 0 and picks 1, "cls". Adding n keeps the
    // sum from falling below 0 on a step backwards.
    Completion next{candidates[static_cast<std::size_t>((n + i + (backwards ? -1 : 1)) % n)], prefix.size(), {}};
    if (i == -1) {
        next.variants = std::move(candidates);
    }
    return next;
}

} // namespace tovik
