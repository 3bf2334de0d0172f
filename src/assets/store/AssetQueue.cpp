/*
 * Fetches the queued files side by side, unpacks pictures on worker threads as each file comes in,
 * and builds the textures, atlases and fonts in one pass at the end. Control runs from loadQueue
 * through one HTTP reply per file to arrived, which starts the unpacking and counts; the last
 * reply calls processAll, which waits on the futures. An empty queue, or one without a client,
 * reaches processAll through a zero-delay timer instead. The flag loading_ guards files_
 * throughout: replies refer to their file by index, so the list must not change until processAll
 * clears it.
 */
#include "assets/store/AssetQueue.h"

#include <exception>
#include <filesystem>
#include <utility>

#include "assets/loading/AssetServices.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/WorkerPool.h"
#include "platform/io/Address.h"
#include "platform/io/Files.h"
#include "platform/io/HttpClient.h"
#include "platform/io/Picture.h"
#include "platform/motion/TimerService.h"
#include "platform/render/CompressedTexture.h"
#include "platform/render/PictureTexture.h"
#include "platform/render/Texture.h"
#include "platform/render/TextureAtlas.h"
#include "platform/render/TextureRoot.h"
#include "platform/text/BitmapFont.h"

namespace tovik {
namespace {

// Decides both which unpacking starts on a worker and which step of processAll takes the file.
enum class FileKind { Picture, Compressed, Atlas, Font, Other };

// Changes only the ASCII letters A to Z, whatever the locale: "ui/Map.PNG" gives ".png". The
// result keeps its dot and is empty for a name without an extension.
std::string lowerExtension(std::string_view address) {
    std::string extension = std::filesystem::path(std::string(address)).extension().string();
    for (char& c : extension) {
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return extension;
}

// Must give the same answer in unpack and in processAll, because the future that processAll waits
// on exists only if unpack saw the same kind. It depends on nothing but address and bytes, so the
// bytes of a file must stay as they are between the two calls.
FileKind kindOf(std::string_view address, const Bytes& bytes) {
    const std::string extension = lowerExtension(address);
    // The content counts as well as the name: bytes recognised as a picture make a Picture under
    // any extension, even ".xml". This test therefore comes before the others.
    if (extension == ".png" || extension == ".jpg" || extension == ".jpeg" ||
        picture::formatOf(bytes) != picture::Format::Unknown) {
        return FileKind::Picture;
    }
    if (extension == compressed_texture::extension) {
        return FileKind::Compressed;
    }
    if (extension == ".fnt") {
        return FileKind::Font;
    }
    if (extension == ".xml") {
        return FileKind::Atlas;
    }
    return FileKind::Other;
}

} // namespace

AssetQueue::AssetQueue(float scaleFactor, bool useMipmaps) : scaleFactor_(scaleFactor), useMipmaps_(useMipmaps) {}

AssetQueue::~AssetQueue() = default;

std::string AssetQueue::nameOf(std::string_view address) {
    // Cuts off a query or fragment first: "ui/map.png?v=2" becomes "ui/map.png" and then "map".
    // Without either, find_first_of returns npos and substr keeps the whole address. Only the last
    // extension goes, so "a.b.png" gives "a.b".
    std::string_view plain = address.substr(0, address.find_first_of("?#"));
    return std::filesystem::path(std::string(plain)).stem().string();
}

void AssetQueue::enqueue(std::string address) {
    if (verbose_) {
        log::debug("Enqueuing '{}'", address);
    }
    queue_.push_back(std::move(address));
}

void AssetQueue::loadQueue(Progress onProgress) {
    // A second call while loading leaves queue_ as it is and drops its onProgress; the files added
    // meanwhile need another loadQueue once this one is done.
    if (loading_) {
        log::warn("The asset queue is loading already; the new files wait for the next call");
        return;
    }
    onProgress_ = std::move(onProgress);
    files_.clear();
    received_ = 0;
    loading_ = true;
    for (std::string& address : queue_) {
        files_.push_back({std::move(address), {}, false, {}});
    }
    queue_.clear();
    if (files_.empty()) {
        // Goes through a timer even with nothing to load, so that the final progress of 1 comes
        // after this call has returned.
        emptyQueue_ = TimerService::shared().setTimeout(this, 0, [this] { processAll(); });
        return;
    }
    HttpClient* http = AssetServices::http();
    for (std::size_t i = 0; i < files_.size(); ++i) {
        if (http == nullptr) {
            failed(files_[i].address + ": no client is installed to fetch it");
            files_[i].arrived = true;
            continue;
        }
        // The reply captures the index, not a reference to the element. It stays valid because
        // files_ is complete before the first request and is cleared only after every reply has
        // been counted.
        http->send(HttpRequest::get(files_[i].address), *this, [this, i](const HttpReply& reply) {
            Loaded& file = files_[i];
            if (reply.ok()) {
                file.bytes = reply.body;
                if (verbose_) {
                    log::debug("Loaded '{}' ({} bytes)", file.address, file.bytes.size());
                }
            } else {
                failed(address::redact(file.address) + ": " + reply.error);
            }
            file.arrived = true;
            arrived(file);
        });
    }
    // Without a client no reply will ever call arrived, so the timer ends the queue; each file has
    // its line in failures_ by then.
    if (http == nullptr) {
        emptyQueue_ = TimerService::shared().setTimeout(this, 0, [this] { processAll(); });
    }
}

AssetQueue::Unpacking AssetQueue::unpack(const std::string& address, const Bytes& bytes) {
    Unpacking work;
    switch (kindOf(address, bytes)) {
    case FileKind::Picture:
        // The start waits for these: ahead of the animations decoded meanwhile. Readied for the card there too, so
        // that the frame that first draws them only sends them.
        work.picture = WorkerPool::shared().runFirst([bytes, address] {
            std::string error;
            auto pixels = picture::decode(bytes, &error, {}, address);
            if (!pixels) {
                throw std::runtime_error(error);
            }
            premultiplyAlpha(*pixels);
            return pixels;
        });
        break;
    case FileKind::Compressed:
        work.compressed = WorkerPool::shared().runFirst([bytes, address] {
            CompressedTexture unpacked = compressed_texture::decode(bytes, address);
            premultiplyAlpha(unpacked.pixels);
            return unpacked;
        });
        break;
    // Atlases, fonts and other files get no worker; both futures stay without a state and must not
    // be waited on.
    default:
        break;
    }
    return work;
}

void AssetQueue::prefetch(const std::string& address, const std::filesystem::path& file) {
    auto bytes = files::readBytes(file);
    if (!bytes || bytes->empty()) {
        return;
    }
    // Unpacking has to start before the bytes are moved into the map on the next line. The entry
    // is found again by the exact address, so the queue must be given the same string.
    Unpacking work = unpack(address, *bytes);
    prefetched_[address] = Prefetched{std::move(*bytes), std::move(work)};
}

void AssetQueue::arrived(Loaded& file) {
    const auto ahead = prefetched_.find(file.address);
    // A file without bytes, such as one whose fetch failed, starts no work, and processAll passes
    // over it. Its entry read ahead is still erased below.
    if (!file.bytes.empty()) {
        // The file read ahead is taken only as it is now.
        file.work = ahead != prefetched_.end() && ahead->second.bytes == file.bytes ? std::move(ahead->second.work)
                                                                                    : unpack(file.address, file.bytes);
    }
    if (ahead != prefetched_.end()) {
        prefetched_.erase(ahead);
    }
    // Failed files count too; otherwise one failure would keep the queue from ever finishing. With
    // four files the reports are 0.225, 0.45, 0.675 and then the fixed 0.9.
    ++received_;
    if (received_ < files_.size()) {
        // Loading is most of the work; the last tenth is the processing.
        report(0.9 * static_cast<double>(received_) / static_cast<double>(files_.size()));
        return;
    }
    // Every file is in and its unpacking on the workers: what else waits for the workers may start now.
    report(0.9);
    processAll();
}

void AssetQueue::processAll() {
    emptyQueue_.reset();
    // Keeps the queue alive to the end of this method, even if the final progress callback lets go
    // of the last outside pointer to it.
    const auto self = selfAs<AssetQueue>();
    // The lists point into files_, which must not grow or shrink until the loops below are done.
    std::vector<Loaded*> pictures;
    std::vector<Loaded*> compressed;
    std::vector<const Loaded*> atlases;
    std::vector<const Loaded*> fonts;
    for (Loaded& file : files_) {
        if (file.bytes.empty()) {
            continue;
        }
        switch (kindOf(file.address, file.bytes)) {
        case FileKind::Picture:
            pictures.push_back(&file);
            break;
        case FileKind::Compressed:
            compressed.push_back(&file);
            break;
        case FileKind::Atlas:
            atlases.push_back(&file);
            break;
        case FileKind::Font:
            fonts.push_back(&file);
            break;
        case FileKind::Other:
            // A later file with the same name replaces the earlier one, here as in the other maps.
            byteFiles_[nameOf(file.address)] = std::make_shared<const Bytes>(file.bytes);
            break;
        }
    }
    // Textures first, then the atlases and fonts that stand on them.
    for (Loaded* file : pictures) {
        processPicture(*file);
    }
    for (Loaded* file : compressed) {
        processCompressed(*file);
    }
    for (const Loaded* file : atlases) {
        processAtlas(*file);
    }
    for (const Loaded* file : fonts) {
        processFont(*file);
    }
    files_.clear();
    // What was read ahead for this queue and not asked for is not kept.
    prefetched_.clear();
    // Cleared before the last report, so that the callback may call loadQueue at once. That call
    // fills files_ and sets loading_ again, so nothing that touches them may follow report(1).
    loading_ = false;
    report(1);
}

void AssetQueue::processPicture(Loaded& file) {
    try {
        const std::string name = nameOf(file.address);
        // Waits for the worker if it is not done. The optional always holds an image here, since
        // the worker throws when decoding gives none. The file's bytes move into the texture, so
        // they cannot be read from file afterwards.
        textures_[name] =
            pictureTexture(std::move(*file.work.picture.get()), std::make_shared<const Bytes>(std::move(file.bytes)),
                           file.address, scaleFactor_, false, useMipmaps_);
        if (verbose_) {
            log::debug("Made texture '{}'", name);
        }
    } catch (const std::exception& e) {
        failed(e.what());
    }
}

void AssetQueue::processCompressed(Loaded& file) {
    try {
        CompressedTexture first = file.work.compressed.get();
        // All options but the scale come from the file itself; the queue's scale replaces the one
        // given there.
        TextureOptions options = first.options;
        options.scale = scaleFactor_;
        // The first call hands over the pixels unpacked already; later ones, after a lost context, unpack the file's
        // bytes again.
        auto decoded = std::make_shared<PixelImage>(std::move(first.pixels));
        auto bytes = std::make_shared<const Bytes>(file.bytes);
        auto root = TextureRoot::fromSource(
            [decoded, bytes, source = file.address] {
                // The lambda is not mutable, so it empties the image through the shared pointer.
                // Handing the pixels over this way also keeps no second copy of them in memory.
                if (!decoded->isEmpty()) {
                    return std::exchange(*decoded, PixelImage{});
                }
                return compressed_texture::decode(*bytes, source).pixels;
            },
            options);
        const std::string name = nameOf(file.address);
        textures_[name] = Texture::fromRoot(std::move(root));
        if (verbose_) {
            log::debug("Made texture '{}'", name);
        }
    } catch (const std::exception& e) {
        failed(e.what());
    }
}

void AssetQueue::processAtlas(const Loaded& file) {
    try {
        const AtlasDescription description = TextureAtlas::parse(textOf(file.bytes), file.address);
        const std::string imageName = nameOf(description.imagePath);
        // Looks among loose textures only, whether from this queue, an earlier one or addTexture.
        // An image path of "img/ui.png" needs a texture named "ui".
        const auto texture = textures_.find(imageName);
        if (texture == textures_.end()) {
            failed(file.address + ": its picture '" + description.imagePath + "' was not loaded");
            return;
        }
        atlases_[nameOf(file.address)] = std::make_shared<TextureAtlas>(texture->second, description, file.address);
        if (verbose_) {
            log::debug("Made atlas '{}' over '{}'", nameOf(file.address), imageName);
        }
    } catch (const std::exception& e) {
        failed(e.what());
    }
}

void AssetQueue::processFont(const Loaded& file) {
    try {
        // Pages are looked up with getTexture, so a page may also be a sub-texture of an atlas;
        // this is why fonts are processed after atlases.
        auto font = BitmapFont::load(textOf(file.bytes), file.address,
                                     [this](const std::string& page) { return getTexture(nameOf(page)); });
        BitmapFontLibrary::shared().registerFont(font);
        if (verbose_) {
            log::debug("Registered bitmap font '{}'", font->name());
        }
    } catch (const std::exception& e) {
        failed(e.what());
    }
}

void AssetQueue::failed(std::string message) {
    log::error("{}", message);
    failures_.push_back(std::move(message));
}

void AssetQueue::report(double fraction) {
    if (onProgress_) {
        // Calls a copy, because the callback may start the next queue, and loadQueue then
        // overwrites onProgress_ while the function is still running.
        const Progress progress = onProgress_;
        uncaught::guard("the asset queue's progress", [&] { progress(fraction); });
    }
}

std::shared_ptr<Texture> AssetQueue::getTexture(std::string_view name) const {
    // A loose texture hides a sub-texture of the same name. Among atlases the first in name order
    // wins, and a name found nowhere gives null.
    if (const auto loose = textures_.find(name); loose != textures_.end()) {
        return loose->second;
    }
    for (const auto& [atlasName, atlas] : atlases_) {
        if (auto texture = atlas->texture(name)) {
            return texture;
        }
    }
    return nullptr;
}

std::vector<std::string> AssetQueue::getTextureNames(std::string_view prefix) const {
    // Serves as a sorted set: a name that is both loose and in an atlas, or in two atlases,
    // appears once. The bool carries no meaning.
    std::map<std::string, bool, std::less<>> names;
    for (const auto& [name, texture] : textures_) {
        if (name.starts_with(prefix)) {
            names.emplace(name, true);
        }
    }
    for (const auto& [atlasName, atlas] : atlases_) {
        for (const std::string& name : atlas->names(prefix)) {
            names.emplace(name, true);
        }
    }
    std::vector<std::string> sorted;
    for (const auto& [name, unused] : names) {
        sorted.push_back(name);
    }
    return sorted;
}

std::vector<std::shared_ptr<Texture>> AssetQueue::getTextures(std::string_view prefix,
                                                              std::vector<std::shared_ptr<Texture>>* list) const {
    // Starts from a copy of the given list, so the result holds the old entries as well: a list of
    // 2 and 3 matches give 5, both in the return value and in the list.
    std::vector<std::shared_ptr<Texture>> found = list != nullptr ? *list : std::vector<std::shared_ptr<Texture>>();
    for (const std::string& name : getTextureNames(prefix)) {
        found.push_back(getTexture(name));
    }
    if (list != nullptr) {
        *list = found;
    }
    return found;
}

std::shared_ptr<const Bytes> AssetQueue::getByteArray(std::string_view name) const {
    const auto found = byteFiles_.find(name);
    // The shared pointer keeps the bytes valid for the caller even if a later file replaces the
    // entry.
    return found != byteFiles_.end() ? found->second : nullptr;
}

void AssetQueue::addTexture(const std::string& name, std::shared_ptr<Texture> texture) {
    textures_[name] = std::move(texture);
}

void AssetQueue::dispose() {
    // The timer's function captures this, so a pending one is stopped before the base class
    // disposes of the object.
    if (emptyQueue_) {
        emptyQueue_->stop();
        emptyQueue_.reset();
    }
    Object::dispose();
}

} // namespace tovik
