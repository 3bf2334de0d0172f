/*
 * Decides which links may leave the program and starts the desktop's opener for web links.
 * `isOpenable` checks length, characters and scheme; `isWebLink` builds on it and narrows the
 * choice to http and https. Both openers apply these tests before they act. The desktop one keeps
 * the ids of the processes it started so that a later call can reap them, while the recording one
 * just stores the link and the way it took.
 */
#include "platform/device/links/LinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <cstring>
#include <vector>

#include "platform/core/Log.h"
#include "platform/io/Address.h"

extern char** environ;

namespace tovik {
namespace {

constexpr std::array<std::string_view, 4> kSchemes{"http", "https", "market", "itms-apps"};
constexpr std::size_t kMaxLink = 2048;

bool plain(std::string_view link) {
    for (const char c : link) {
        // Without the cast, a UTF-8 byte such as 0xC3 would be negative where char is signed, and
        // would count as a control character.
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F || c == '"' || c == '\'' || c == '`' || c == '\\' || c == '<' || c == '>') {
            return false;
        }
    }
    return true;
}

} // namespace

bool LinkOpener::isOpenable(std::string_view link) {
    if (link.empty() || link.size() > kMaxLink || !plain(link)) {
        return false;
    }
    const std::string scheme = address::schemeOf(link);
    for (const std::string_view allowed : kSchemes) {
        if (scheme == allowed && link.size() > scheme.size() + 3 && link.substr(scheme.size(), 3) == "://") {
            return true;
        }
    }
    return false;
}

bool LinkOpener::isWebLink(std::string_view link) {
    const std::string scheme = address::schemeOf(link);
    return isOpenable(link) && (scheme == "http" || scheme == "https");
}

bool DesktopLinkOpener::openInBrowser(const std::string& link) {
    if (!isWebLink(link)) {
        log::warn("A link that is not a web link was not opened");
        return false;
    }
    std::string program = program_;
    // `argv` takes pointers to writable characters, so it points into local copies, which outlive
    // the spawn call.
    std::string argument = link;
    std::array<char*, 3> argv{program.data(), argument.data(), nullptr};
    // Openers that have finished since the last link are reaped now; the game never waits for one.
    std::erase_if(children_, [](pid_t running) { return ::waitpid(running, nullptr, WNOHANG) != 0; });
    pid_t child = 0;
    // `posix_spawnp` returns the error number itself, so the message is made from `failed` and not
    // from errno.
    const int failed = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (failed != 0) {
        log::warn("The link opener {} could not start: {}", program_, std::strerror(failed));
        return false;
    }
    children_.push_back(child);
    return true;
}

// Takes web links as well as store links. A refused link leaves the last recorded one in place.
bool RecordingLinkOpener::openInStore(const std::string& link) {
    if (!hasStore_ || !isOpenable(link)) {
        return false;
    }
    last_ = link;
    lastWay_ = "store";
    return true;
}

bool RecordingLinkOpener::openInBrowser(const std::string& link) {
    if (!isWebLink(link)) {
        return false;
    }
    last_ = link;
    lastWay_ = "browser";
    return true;
}

} // namespace tovik
