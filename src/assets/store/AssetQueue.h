#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/io/Bytes.h"
#include "platform/render/CompressedTexture.h"
#include "platform/render/PixelImage.h"

namespace tovik {

class Texture;
class TextureAtlas;
class Timer;

/// Loads a queue of packaged files and keeps what they become by name: a picture (PNG, JPEG) or a compressed
/// texture becomes a texture named after its file name without folder and extension; an atlas description (".xml")
/// becomes
/// an atlas over the texture that its image path names, its sub-textures found by their own names; a bitmap-font
/// description registers its font, over the textures that its pages name, under the face it declares; any other
/// file is kept as bytes under its name. Loose textures and atlas sub-textures share one name space.
///
/// Files are processed once every file of the queue is in: textures first, then atlases, then fonts, so the order
/// of the queue does not matter. A file that cannot be fetched or read is logged with its name and listed among the
/// failures; the queue goes on. Made by `make<AssetQueue>()`.
class AssetQueue final : public Object {
public:
    /// Gets a fraction from 0 to 1: 0.9 once the last file is in, and 1 exactly once, after it has been processed.
    using Progress = std::function<void(double)>;

    explicit AssetQueue(float scaleFactor = 1, bool useMipmaps = true);
    ~AssetQueue() override;

    /// Writes each step to the debug log.
    void setVerbose(bool verbose) { verbose_ = verbose; }
    /// An address relative to the application directory.
    void enqueue(std::string address);
    [[nodiscard]] std::size_t numQueuedAssets() const { return queue_.size(); }
    /// Starts loading every queued file; progress never comes inside this call.
    void loadQueue(Progress onProgress);
    /// Reads now a file that a later queue loads from `address`, and starts unpacking its picture on a worker, so
    /// that the work is under way before the queue starts (at launch, while the window is being made): the queue
    /// that gets the same bytes takes it over. A file that cannot be read is left to the queue to report.
    void prefetch(const std::string& address, const std::filesystem::path& file);
    [[nodiscard]] bool isLoading() const { return loading_; }

    [[nodiscard]] std::shared_ptr<Texture> getTexture(std::string_view name) const;
    /// Every texture whose name begins with the prefix, in name order, appended to `list` when one is given.
    [[nodiscard]] std::vector<std::shared_ptr<Texture>>
    getTextures(std::string_view prefix = {}, std::vector<std::shared_ptr<Texture>>* list = nullptr) const;
    [[nodiscard]] std::vector<std::string> getTextureNames(std::string_view prefix = {}) const;
    [[nodiscard]] std::shared_ptr<const Bytes> getByteArray(std::string_view name) const;
    /// Adds or replaces a loose texture.
    void addTexture(const std::string& name, std::shared_ptr<Texture> texture);

    /// What went wrong so far, a line per file, each naming its file.
    [[nodiscard]] const std::vector<std::string>& failures() const { return failures_; }

    /// The name that a file's content is kept under: its file name without folder and extension.
    [[nodiscard]] static std::string nameOf(std::string_view address);

    void dispose() override;

private:
    /// A picture or compressed texture unpacked on a worker, from a copy of its bytes, as soon as they are in,
    /// beside the files still on their way.
    struct Unpacking {
        std::future<std::optional<PixelImage>> picture;
        std::future<CompressedTexture> compressed;
    };
    struct Loaded {
        std::string address;
        Bytes bytes;
        bool arrived = false;
        Unpacking work;
    };
    struct Prefetched {
        Bytes bytes;
        Unpacking work;
    };
    static Unpacking unpack(const std::string& address, const Bytes& bytes);
    void arrived(Loaded& file);
    void processAll();
    void processPicture(Loaded& file);
    void processCompressed(Loaded& file);
    void processAtlas(const Loaded& file);
    void processFont(const Loaded& file);
    void failed(std::string message);
    void report(double fraction);

    float scaleFactor_;
    bool useMipmaps_;
    bool verbose_ = false;
    bool loading_ = false;
    std::vector<std::string> queue_;
    std::vector<Loaded> files_;
    std::size_t received_ = 0;
    Progress onProgress_;
    std::shared_ptr<Timer> emptyQueue_;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
    std::map<std::string, std::shared_ptr<TextureAtlas>, std::less<>> atlases_;
    std::map<std::string, std::shared_ptr<const Bytes>, std::less<>> byteFiles_;
    std::vector<std::string> failures_;
    std::map<std::string, Prefetched, std::less<>> prefetched_;
};

} // namespace tovik
