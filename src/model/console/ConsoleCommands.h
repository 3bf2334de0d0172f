#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tovik {

/// The console's commands by name, kept in order of character codes, with the texts that the console prints about
/// them and the completion of a name being typed.
class ConsoleCommands {
public:
    /// A command's handler gets the whole query, command name included.
    using Handler = std::function<void(const std::string& query)>;

    struct Command {
        std::string name;
        Handler handler;
        std::string description;
        /// Shown in the usage line, each in square brackets.
        std::vector<std::string> parameters;

        /// The name and its parameters: "help [command-name]".
        [[nodiscard]] std::string usage() const;
    };

    /// What Tab makes of the input.
    struct Completion {
        std::string text;
        /// The part from here to the end is selected, so that the next Tab cycles on.
        std::size_t selectFrom = 0;
        /// The names that fit, listed when the input was none of them.
        std::vector<std::string> variants;
    };

    /// Registers a command unless its name is taken; false when it was.
    bool add(Command command);
    void remove(std::string_view name);
    [[nodiscard]] const Command* find(std::string_view name) const;
    [[nodiscard]] const std::map<std::string, Command, std::less<>>& all() const { return commands_; }
    void clear() { commands_.clear(); }

    /// The lines that "help" prints for a query: one command's usage and description, or all of them.
    [[nodiscard]] std::vector<std::string> helpFor(std::string_view query) const;
    [[nodiscard]] static std::string notRecognized(std::string_view name);

    /// The next name that begins with `prefix` after `text` (before it, `backwards`), or the only one; none when no
    /// name begins so.
    [[nodiscard]] std::optional<Completion> complete(const std::string& text, const std::string& prefix,
                                                     bool backwards) const;

private:
    std::map<std::string, Command, std::less<>> commands_;
};

} // namespace tovik
