/*
 * Turns the command line into `DeviceOptions`. The parser writes most options straight into the
 * caller's struct, so one that is not given keeps the value it came with; the size goes through a
 * local text and is converted after a successful parse. The checks run inside the parser, so that
 * a wrong value ends in the same one-line error as an unknown option.
 */
#include "platform/device/DeviceOptions.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <iostream>
#include <map>

namespace tovik {
namespace {

constexpr int kLargestSide = 16384;

std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "540px" stops at the "p" and gives none, and so does a
    // number too large for an int. A minus sign is accepted here, so callers check the range
    // themselves.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

bool isLanguageTag(const std::string& tag) {
    // A primary language of letters, then subtags of letters and digits: "de", "pt-BR", "zh_Hans_CN".
    std::size_t i = 0;
    std::size_t letters = 0;
    // The cast matters: `isalpha` is undefined for a negative char, which a byte of UTF-8 text can
    // be.
    while (i < tag.size() && std::isalpha(static_cast<unsigned char>(tag[i]))) {
        ++i;
        ++letters;
    }
    if (letters < 2 || letters > 8) {
        return false;
    }
    while (i < tag.size()) {
        if (tag[i] != '-' && tag[i] != '_') {
            return false;
        }
        // Steps over the separator first. In "pt-BR" the subtag starts at 3 and ends at 5, a
        // length of 2; in "de-" nothing follows, `i` stays at `start` and the tag is refused.
        const std::size_t start = ++i;
        while (i < tag.size() && std::isalnum(static_cast<unsigned char>(tag[i]))) {
            ++i;
        }
        if (i == start || i - start > 8) {
            return false;
        }
    }
    return true;
}

std::string oneLine(std::string text) {
    for (char& c : text) {
        if (c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    // Line breaks at the end have become spaces by now and go here too.
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    return text;
}

} // namespace

std::optional<PixelSize> parsePixelSize(const std::string& text) {
    const auto x = text.find_first_of("xX");
    if (x == std::string::npos) {
        return std::nullopt;
    }
    // The split is at the first "x", so "540x960x2" leaves "960x2" as the height, which is no
    // whole number. With the "x" at either end one side is empty, and that gives none as well.
    const auto width = wholeNumber(std::string_view(text).substr(0, x));
    const auto height = wholeNumber(std::string_view(text).substr(x + 1));
    if (!width || !height || *width < 1 || *height < 1 || *width > kLargestSide || *height > kLargestSide) {
        return std::nullopt;
    }
    return PixelSize{*width, *height};
}

std::optional<int> parseDeviceOptions(int argc, const char* const* argv, DeviceOptions& options,
                                      const std::function<void(CLI::App&)>& extend) {
    const std::string program = argc > 0 ? std::filesystem::path(argv[0]).filename().string() : "tovik";
    CLI::App app("Tovik and Zabble, a bubble-shooter puzzle game.", program);
    app.get_formatter()->column_width(26);

    std::string size;
    app.add_option("--size", size, "The window's size in window units, such as 540x960")
        ->type_name("WxH")
        ->check(CLI::Validator(
            [](std::string& text) {
                return parsePixelSize(text) ? std::string()
                                            : "expected WxH with sides from 1 to 16384, not '" + text + "'";
            },
            ""));
    app.add_flag("--fullscreen", options.fullscreen, "Full screen instead of a window");
    const std::map<std::string, DeviceKind> kinds{{"phone", DeviceKind::Phone}, {"tablet", DeviceKind::Tablet}};
    // The transformer replaces the word by its enum value before the conversion, in any case of
    // letters: "Tablet" works like "tablet".
    app.add_option("--device", options.device, "What the phone-or-tablet test answers (default: phone)")
        ->type_name("phone|tablet")
        ->transform(CLI::CheckedTransformer(kinds, CLI::ignore_case).description(""));
    app.add_option("--lang", options.lang, "The first preferred language, such as de-CH (default: the user's locale)")
        ->type_name("TAG")
        ->check(CLI::Validator(
            [](std::string& tag) { return isLanguageTag(tag) ? std::string() : "not a language tag: '" + tag + "'"; },
            ""));
    app.add_option("--content", options.content,
                   "The application directory, with root.json (default: found from the program's place)")
        ->type_name("DIR")
        ->check(CLI::ExistingDirectory.description(""));
    app.add_option("--storage", options.storage,
                   "Saves, key/value stores and queues (default: tovik under the XDG data folder)")
        ->type_name("DIR");
    app.add_option("--settings", options.settings, "key=value lines for a deployment (default: none, offline)")
        ->type_name("FILE")
        ->check(CLI::ExistingFile.description(""));
    app.add_flag("--verbose", options.verbose, "The debug log on standard error");
    // Must come before the parse, so that the added options are recognised and show up in the
    // help.
    if (extend) {
        extend(app);
    }

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        std::cerr << program << ": " << oneLine(e.what()) << " (see --help)\n";
        return 2;
    }
    // Without `--size` the caller's size stays as it was. A text that gets here has passed the
    // validator, which uses the same function.
    if (!size.empty()) {
        options.size = parsePixelSize(size);
    }
    return std::nullopt;
}

} // namespace tovik
