#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/io/Bytes.h"
#include "platform/io/HttpClient.h"
#include "platform/io/Picture.h"
#include "platform/render/PixelImage.h"

namespace tovik {

class Image;
class Texture;

/// Shows a picture from an address, most often a friend's profile picture: it fetches the bytes, decodes them into
/// pixels on the next frame, turns them into a texture and shows it at the requested size, then raises "complete".
/// Addresses follow the platform's rules: only http and https are fetched from the web, and an address without a
/// scheme names a file of the application directory; anything else is refused. Pictures are bounded in bytes and
/// pixels. A picture that decodes but cannot be shown gives way to the game's default avatar, twice at most.
class AvatarLoader : public Sprite {
public:
    /// The default avatar, a file of the application directory.
    static constexpr const char* DEFAULT_AVATAR = "/img/default_avatar.png";
    /// The largest side that a picture may have to be shown; a larger one counts as a drawing failure.
    static constexpr int MAX_SHOWN_SIDE = 2048;

    /// The client that every loader fetches through; set by the launcher. Not owned.
    static void setHttpClient(HttpClient* http) { client() = http; }
    /// The bounds of a picture's file and size.
    static inline picture::Limits limits{.maxBytes = 4u << 20, .maxSide = 4096, .maxPixels = 4u << 20};

    /// Starts over with an address; the empty text does nothing.
    void setSource(const std::string& address);
    /// The requested size, else the shown picture's, else 0.
    [[nodiscard]] float width() const override;
    [[nodiscard]] float height() const override;
    void setWidth(float width) override;
    void setHeight(float height) override;
    [[nodiscard]] const std::shared_ptr<Image>& picture() const { return image_; }
    /// How many times the default avatar was loaded since the last address.
    [[nodiscard]] int attempts() const { return attempts_; }
    void dispose() override;

protected:
    /// The drawn picture before it becomes a texture; a look of curved corners or a frame goes here.
    virtual PixelImage prepareBitmapData(PixelImage pixels) { return pixels; }
    /// A picture decoded: shown, or on a drawing failure the default avatar instead.
    virtual void handlerLoadComplete(PixelImage pixels);
    /// A picture that would not decode: the loader stays empty.
    virtual void handlerError(const std::string& why);

private:
    [[nodiscard]] static HttpClient*& client() {
        static HttpClient* shared = nullptr;
        return shared;
    }
    void drop();
    void fetch(const std::string& address);
    void arrived(const HttpReply& reply);
    void loadDefault();

    std::shared_ptr<Image> image_;
    std::shared_ptr<Texture> texture_;
    float width_ = std::nanf("");
    float height_ = std::nanf("");
    int attempts_ = 0;
    // Ends the running request and decode when the loader starts over; their late answers reach nothing.
    std::shared_ptr<Object> pending_;
};

} // namespace tovik
