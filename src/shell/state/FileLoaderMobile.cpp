/*
 * Turns a url into a path under the application folder, remembers the paths it found and reports
 * the outcome by event a frame later. Text is read from disk only when it is asked for, and only
 * for a url that an earlier loadFile found.
 */
#include "shell/state/FileLoaderMobile.h"

#include "platform/core/Log.h"
#include "platform/io/Files.h"
#include "platform/motion/AnimationClock.h"

namespace tovik {

FileLoaderMobile::FileLoaderMobile(std::filesystem::path applicationDirectory)
    : folder_(std::move(applicationDirectory)) {}

std::filesystem::path FileLoaderMobile::resolve(const std::string& url) const {
    std::string_view relative = url;
    // Joining an absolute path would discard folder_, so "/locale/en.json" is first cut to
    // "locale/en.json".
    if (relative.starts_with('/')) {
        relative.remove_prefix(1);
    }
    return folder_ / std::filesystem::path(relative);
}

void FileLoaderMobile::loadFile(const std::string& url, bool, bool) {
    const auto file = resolve(url);
    const bool there = files::isFile(file);
    if (there) {
        filesByIdent_[url] = file;
    } else {
        log::error("FileLoaderMobile ERROR! '{}' does not exist", url);
    }
    const std::string message = file.string() + ": the file is missing";
    // The outcome is captured by value, so the event tells how the file stood at the request,
    // whatever happens to it within the frame.
    AnimationClock::shared().delayCall(this, Duration::frames(1), [this, there, message] {
        if (there) {
            dispatchEventWith(COMPLETE, true);
        } else {
            dispatchEventWith(FAILED, false, Value(message));
        }
    });
}

std::optional<std::vector<unsigned char>> FileLoaderMobile::getFileData(const std::string&) const {
    return std::nullopt;
}

std::optional<std::string> FileLoaderMobile::getTextFileDataByUrl(const std::string& url) const {
    const auto found = filesByIdent_.find(url);
    if (found == filesByIdent_.end()) {
        return std::nullopt;
    }
    auto text = files::readText(found->second);
    // An empty file counts as no data, like one that cannot be read.
    if (!text || text->empty()) {
        return std::nullopt;
    }
    return text;
}

std::optional<std::vector<unsigned char>> FileLoaderMobile::getLoaderContext(const std::string&) const {
    return std::nullopt;
}

bool FileLoaderMobile::isLoaded(const std::string& url) const {
    return files::isFile(resolve(url));
}

// A pending call holds a bare this, so it has to be cancelled before the object goes.
void FileLoaderMobile::dispose() {
    AnimationClock::shared().cancelOwnedBy(this);
    IFileLoader::dispose();
}

} // namespace tovik
