/*
 * Registers the embedded fonts while it is constructed: first the vector faces listed in a JSON
 * table, then one bitmap font built from a description and a page texture. The two halves are
 * independent, so a failure in one is logged and leaves the other working. The two flags record
 * what succeeded.
 */
#include "assets/store/FontManager.h"

#include <exception>
#include <filesystem>

#include "assets/content/AssetList.h"
#include "assets/store/EmbeddedFiles.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/render/CompressedTexture.h"
#include "platform/text/BitmapFont.h"
#include "platform/text/FontLibrary.h"

namespace tovik {

FontManager::FontManager() {
    std::string error;
    registerFaces();
    if (!mainFont_) {
        log::error("The main font \"{}\" is not among the embedded fonts", MAIN_FONT_NAME);
    }

    const auto description = EmbeddedFiles::text("bitmapFontDescription", &error);
    // The page is not asked for when the description is missing, so error still holds the reason
    // that came first.
    const auto page = description ? EmbeddedFiles::bytes("bitmapFontPage", &error) : nullptr;
    if (!page) {
        log::error("{}", error);
        return;
    }
    try {
        const std::string pageName(*EmbeddedFiles::pathOf("bitmapFontPage"));
        auto texture = compressed_texture::makeTexture(*page, pageName, 1.0f);
        auto font = BitmapFont::load(*description, *EmbeddedFiles::pathOf("bitmapFontDescription"),
                                     [&texture](const std::string&) { return texture; });
        BitmapFontLibrary::shared().registerFont(font, std::string(BITMAP_FONT_NAME));
        // Set last, so that an exception from any step above leaves it false.
        bitmapFont_ = true;
    } catch (const std::exception& e) {
        log::error("{}", e.what());
    }
}

void FontManager::registerFaces() {
    // The faces keep the names that the layouts use; each is backed by a font file of its own name.
    std::string error;
    const auto faces = EmbeddedFiles::text("fontFaces", &error);
    if (!faces) {
        log::error("{}", error);
        return;
    }
    const auto table = json::parse(*faces, &error);
    if (!table || !table->isObject()) {
        // Two cases meet here: text that does not parse, with the parser's reason, and valid JSON
        // of another kind, such as an array.
        log::error("{}: {}", *EmbeddedFiles::pathOf("fontFaces"), table ? "not an object of faces" : error);
        return;
    }
    // The table names files without a folder; they are looked for beside it, in "embedded/fonts".
    const std::filesystem::path folder = std::filesystem::path(*EmbeddedFiles::pathOf("fontFaces")).parent_path();
    for (const auto& [face, file] : table->members()) {
        const std::string* name = file.text();
        // Checked before the path is built, because bytesAt reads whatever path it is given.
        if (name == nullptr || !AssetList::isPlainName(*name)) {
            log::warn("{}: the face \"{}\" names no plain file", *EmbeddedFiles::pathOf("fontFaces"), face);
            continue;
        }
        const std::string path = (folder / *name).string();
        const auto bytes = EmbeddedFiles::bytesAt(path, &error);
        if (!bytes) {
            log::error("{}", error);
            continue;
        }
        // Kept as a statement of its own: inside the expression below, the short circuit would
        // skip registering the faces that follow the main font.
        const bool registered = FontLibrary::shared().registerData(face, *bytes, FontStyle::Regular, path);
        mainFont_ = mainFont_ || (registered && face == MAIN_FONT_NAME);
    }
}

} // namespace tovik
