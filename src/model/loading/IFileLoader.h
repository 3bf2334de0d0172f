#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/EventDispatcher.h"

namespace tovik {

/// Loads a data file by its path and reads it back once it is there. It raises a plain "complete" (bubbling, no
/// data) that names no file: each waiting caller asks `isLoaded` for its own path. "complete" never comes during the
/// call to `loadFile`.
class IFileLoader : public EventDispatcher {
public:
    static constexpr const char* COMPLETE = "complete";

    /// `needAntiCache` asks a downloading loader to bypass caches; `absoluteUrlGiven` skips its base location.
    virtual void loadFile(const std::string& url, bool needAntiCache, bool absoluteUrlGiven = false) = 0;
    [[nodiscard]] virtual std::optional<std::vector<unsigned char>> getFileData(const std::string& url) const = 0;
    /// The whole file as text once loaded; none when never requested or not there.
    [[nodiscard]] virtual std::optional<std::string> getTextFileDataByUrl(const std::string& url) const = 0;
    [[nodiscard]] virtual std::optional<std::vector<unsigned char>> getLoaderContext(const std::string& url) const = 0;
    [[nodiscard]] virtual bool isLoaded(const std::string& url) const = 0;
};

} // namespace tovik
