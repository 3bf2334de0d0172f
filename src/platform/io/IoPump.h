#pragma once

#include <memory>

#include "platform/io/BackgroundWriter.h"
#include "platform/io/Directories.h"
#include "platform/io/HttpClient.h"
#include "platform/io/LocalStores.h"

namespace tovik {

/// The files, stores and requests of one run, brought forward by one call a frame. The main loop makes it at start,
/// calls `poll` once a frame on the main thread, and `flush` before exit; between frames nothing it holds calls back.
class IoPump {
public:
    /// The key/value stores live in the folder "stores" of the storage directory.
    explicit IoPump(Directories directories, HttpSettings http = {});
    /// Flushes, as `flush` does.
    ~IoPump();
    IoPump(const IoPump&) = delete;
    IoPump& operator=(const IoPump&) = delete;

    [[nodiscard]] const Directories& directories() const { return directories_; }
    [[nodiscard]] BackgroundWriter& writer() { return *writer_; }
    [[nodiscard]] LocalStores& stores() { return *stores_; }
    [[nodiscard]] HttpClient& http() { return *http_; }

    /// Delivers the writes and then the requests that have ended since the last frame.
    void poll();
    /// Whether a write or a request is still under way; the driver lets frames wait for them.
    [[nodiscard]] bool busy() const;
    /// Writes every store that has changes and waits for all writes; false when one failed.
    bool flush();

private:
    Directories directories_;
    std::unique_ptr<BackgroundWriter> writer_;
    std::unique_ptr<LocalStores> stores_;
    std::unique_ptr<HttpClient> http_;
};

} // namespace tovik
