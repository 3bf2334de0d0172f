/*
 * Keeps font files by face name and style and picks one for a requested look. Registration opens
 * the bytes as a FontFace on the shared FreeType handle and stores it only once that has worked.
 * resolve() looks up the name, then the default face, and resolveIn() picks the nearest style and
 * reports what must be made up.
 */
#include "platform/text/FontLibrary.h"

#include <fstream>

#include "platform/core/Log.h"
#include "platform/text/FontFace.h"
#include "platform/text/TextFormat.h"

namespace tovik {

FontLibrary::FontLibrary() : freeType_(std::make_shared<FreeType>()) {}
FontLibrary::~FontLibrary() = default;

FontLibrary& FontLibrary::shared() {
    static FontLibrary library;
    return library;
}

bool FontLibrary::registerFile(const std::string& face, const std::string& path, FontStyle style) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        log::error("Font '{}' not registered: cannot open '{}'", face, path);
        return false;
    }
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    // A failed size query gives -1 and so an empty buffer; an empty file passes the read and is
    // turned down by registerData().
    std::vector<std::uint8_t> bytes(size > 0 ? static_cast<std::size_t>(size) : 0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        log::error("Font '{}' not registered: cannot read '{}'", face, path);
        return false;
    }
    return registerData(face, std::move(bytes), style, path);
}

bool FontLibrary::registerData(const std::string& face, std::vector<std::uint8_t> bytes, FontStyle style,
                               const std::string& origin) {
    std::shared_ptr<const FontFace> file;
    try {
        file = std::make_shared<const FontFace>(freeType_, std::move(bytes), face, style);
    } catch (const FontError& e) {
        log::error("Font '{}' not registered from '{}': {}", face, origin, e.what());
        return false;
    }
    // Reached only with a usable file, so a failed attempt leaves an earlier registration in
    // place. The same face and style again replaces the file, while holders of the old pointer
    // keep theirs.
    faces_[face][style] = std::move(file);
    if (defaultFace_.empty()) {
        defaultFace_ = face;
    }
    return true;
}

bool FontLibrary::hasFace(std::string_view face) const {
    return faces_.find(face) != faces_.end();
}

ResolvedFont FontLibrary::resolve(std::string_view face, bool bold, bool italic) const {
    if (auto found = faces_.find(face); found != faces_.end()) {
        return resolveIn(found->second, bold, italic);
    }
    if (auto found = faces_.find(defaultFace_); found != faces_.end()) {
        return resolveIn(found->second, bold, italic);
    }
    // Other faces may be registered even so: only the requested name and the default one are
    // tried.
    return {};
}

ResolvedFont FontLibrary::resolveIn(const Styles& styles, bool bold, bool italic) const {
    const auto styleOf = [](bool b, bool i) {
        return b && i ? FontStyle::BoldItalic : b ? FontStyle::Bold : i ? FontStyle::Italic : FontStyle::Regular;
    };
    // Nearest first: the style itself, then one quality dropped (made up), then the regular file.
    const struct { bool bold, italic; } tries[] = {{bold, italic}, {bold, false}, {false, italic}, {false, false}};
    // Bold italic with only a bold file: the first try misses, the second finds it and asks for a
    // made-up slant.
    for (const auto& t : tries) {
        if (auto found = styles.find(styleOf(t.bold, t.italic)); found != styles.end()) {
            return {found->second, bold && !t.bold, italic && !t.italic};
        }
    }
    // Only bold or italic files: draw with whichever there is.
    const auto& [style, file] = *styles.begin();
    // What the file already has is not added twice, and cannot be taken away: a regular request
    // may come back bold.
    const bool fileBold = style == FontStyle::Bold || style == FontStyle::BoldItalic;
    const bool fileItalic = style == FontStyle::Italic || style == FontStyle::BoldItalic;
    return {file, bold && !fileBold, italic && !fileItalic};
}

} // namespace tovik
