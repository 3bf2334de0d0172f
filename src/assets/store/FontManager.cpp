#include "assets/store/FontManager.h"

#include <exception>

#include "assets/store/EmbeddedFiles.h"
#include "platform/core/Log.h"
#include "platform/render/CompressedTexture.h"
#include "platform/text/BitmapFont.h"
#include "platform/text/FontLibrary.h"

namespace tovik {

FontManager::FontManager() {
    std::string error;
    if (const auto font = EmbeddedFiles::bytes("mainFont", &error)) {
        mainFont_ = FontLibrary::shared().registerData(std::string(MAIN_FONT_NAME), *font, FontStyle::Regular,
                                                       std::string(*EmbeddedFiles::pathOf("mainFont")));
    } else {
        log::error("{}", error);
    }

    const auto description = EmbeddedFiles::text("bitmapFontDescription", &error);
    const auto page = description ? EmbeddedFiles::bytes("bitmapFontPage", &error) : nullptr;
    if (!page) {
        log::error("{}", error);
        return;
    }
    try {
        const std::string pageName(*EmbeddedFiles::pathOf("bitmapFontPage"));
        const auto texture = compressed_texture::makeTexture(*page, pageName, 1.0f);
        auto font = BitmapFont::load(*description, *EmbeddedFiles::pathOf("bitmapFontDescription"),
                                     [&texture](const std::string&) { return texture; });
        BitmapFontLibrary::shared().registerFont(font, std::string(BITMAP_FONT_NAME));
        bitmapFont_ = true;
    } catch (const std::exception& e) {
        log::error("{}", e.what());
    }
}

} // namespace tovik
