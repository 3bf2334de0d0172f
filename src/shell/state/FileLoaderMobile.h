#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "model/loading/IFileLoader.h"

namespace tovik {

class DelayedCall;

/// Serves packaged data files (the locale files) from the application folder. A path is taken without its one
/// leading "/". `loadFile` of a file that is there raises "complete" one frame later; of one that is missing it
/// raises `FAILED` one frame later, with a message naming the file, so that start-up can say what is missing
/// instead of waiting for ever.
class FileLoaderMobile final : public IFileLoader {
public:
    static constexpr const char* FAILED = "fileFailed";

    explicit FileLoaderMobile(std::filesystem::path applicationDirectory);

    void loadFile(const std::string& url, bool needAntiCache, bool absoluteUrlGiven = false) override;
    [[nodiscard]] std::optional<std::vector<unsigned char>> getFileData(const std::string& url) const override;
    [[nodiscard]] std::optional<std::string> getTextFileDataByUrl(const std::string& url) const override;
    [[nodiscard]] std::optional<std::vector<unsigned char>> getLoaderContext(const std::string& url) const override;
    /// Whether the file is in the application folder, asked for or not.
    [[nodiscard]] bool isLoaded(const std::string& url) const override;

    void dispose() override;

private:
    [[nodiscard]] std::filesystem::path resolve(const std::string& url) const;

    std::filesystem::path folder_;
    std::map<std::string, std::filesystem::path> filesByIdent_;
};

} // namespace tovik
