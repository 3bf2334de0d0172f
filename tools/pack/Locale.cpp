/*
 * Compares a locale with a reference, and its texts with the characters of a font. Both checks
 * first make sure of the object-of-objects shape, which their nested loops and lookups rely on,
 * and both stop at the first fault by throwing. The character set is read from the font separately
 * and passed in, so one reading can serve several locales.
 */
#include "Locale.h"

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "ContentError.h"
#include "platform/text/Utf8.h"

namespace tovik::pack {
namespace {

// Collects the argument numbers, as text, from both forms: "=1=" and "=2|one|few=" give {"1",
// "2"}. Being a set, it ignores order and repetition, so a translation may move a placeholder or
// use it twice. The numbers are not converted, so "01" and "1" differ.
std::set<std::string> placeholders(const std::string& text) {
    static const std::regex argument("=([0-9]+)[=|]");
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), argument); it != std::sregex_iterator(); ++it) {
        found.insert((*it)[1].str());
    }
    return found;
}

// Writes {"1", "2"} as "=1=, =2=" for an error message. The set sorts as text, so "10" comes
// before "2".
std::string listed(const std::set<std::string>& numbers) {
    std::string out;
    for (const std::string& n : numbers) {
        out += (out.empty() ? "=" : ", =") + n + "=";
    }
    return out.empty() ? "none" : out;
}

void checkShape(const Json& locale, const std::string& shown) {
    if (!locale.is_object()) {
        throw ContentError(shown, "", "a locale file is an object of branches");
    }
    for (const auto& [branch, texts] : locale.items()) {
        if (!texts.is_object()) {
            throw ContentError(shown, branch, "a branch is an object of texts by key");
        }
    }
}

} // namespace

void checkLocale(const Json& locale, const std::string& shown, const Json* reference,
                 const std::string& referenceName) {
    checkShape(locale, shown);
    // Without a reference, the shape is the whole check.
    if (reference == nullptr) {
        return;
    }
    checkShape(*reference, referenceName);
    for (const auto& [branch, texts] : reference->items()) {
        for (const auto& [key, text] : texts.items()) {
            const std::string name = branch + "::" + key;
            // The order matters: indexing a const JSON object by a key it lacks is undefined, so
            // the branch is tested before it is indexed, and the key before the line below reads
            // it.
            if (!locale.contains(branch) || !locale[branch].contains(key)) {
                throw ContentError(shown, name, fmt::format("missing text, which {} has", referenceName));
            }
            const Json& own = locale[branch][key];
            // A text must face a text. Two values that are both something else pass here, and
            // their contents are not compared.
            if (text.is_string() != own.is_string()) {
                throw ContentError(shown, name,
                                   fmt::format("must be a text as in {}, or a record as there", referenceName));
            }
            if (text.is_string()) {
                const auto want = placeholders(text.get<std::string>());
                const auto have = placeholders(own.get<std::string>());
                if (want != have) {
                    throw ContentError(shown, name,
                                       fmt::format("has the placeholders {}, and {} has {}", listed(have),
                                                   referenceName, listed(want)));
                }
            }
        }
    }
    // The first pass walks the reference and so cannot see keys that only this locale has; this
    // one walks the other way to find them.
    for (const auto& [branch, texts] : locale.items()) {
        for (const auto& [key, text] : texts.items()) {
            if (!reference->contains(branch) || !(*reference)[branch].contains(key)) {
                throw ContentError(shown, branch + "::" + key, fmt::format("a text that {} lacks", referenceName));
            }
        }
    }
}

// Opens the first face of the file (index 0) and walks the character map that FreeType selects by
// default. Errors are thrown only after the library has been released.
std::set<char32_t> fontCharacters(const std::filesystem::path& file, const std::string& shown) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        throw ContentError(shown, "", "the font library could not start");
    }
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), 0, &face) != 0) {
        FT_Done_FreeType(library);
        throw ContentError(shown, "", fmt::format("{} is no font that can be read", file.string()));
    }
    std::set<char32_t> characters;
    FT_UInt glyph = 0;
    // FreeType reports the end of the map through a glyph index of 0, not through the code, so an
    // empty map ends the loop at once.
    for (FT_ULong code = FT_Get_First_Char(face, &glyph); glyph != 0; code = FT_Get_Next_Char(face, code, &glyph)) {
        characters.insert(static_cast<char32_t>(code));
    }
    // The face goes first, because closing the library destroys the faces it still owns.
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return characters;
}

void checkLocaleGlyphs(const Json& locale, const std::string& shown, const std::set<char32_t>& characters,
                       const std::string& fontName) {
    checkShape(locale, shown);
    for (const auto& [branch, texts] : locale.items()) {
        for (const auto& [key, text] : texts.items()) {
            // Records are skipped, as only plain texts are checked for glyphs.
            if (!text.is_string()) {
                continue;
            }
            const std::string& whole = text.get_ref<const std::string&>();
            const std::vector<utf8::Char> chars = utf8::decode(whole);
            for (std::size_t i = 0; i < chars.size(); ++i) {
                const char32_t c = chars[i].codepoint;
                if (c == U'\n' || c == U'\r' || c == U'\t' || characters.contains(c)) {
                    continue;
                }
                // A character ends where the next one starts, or at the end of the text, so the
                // message quotes all its bytes: one at offset 3 with the next at offset 5 is
                // quoted as two bytes.
                const std::size_t end = i + 1 < chars.size() ? chars[i + 1].offset : whole.size();
                throw ContentError(shown, branch + "::" + key,
                                   fmt::format("the font {} has no glyph for \"{}\" (U+{:04X})", fontName,
                                               whole.substr(chars[i].offset, end - chars[i].offset),
                                               static_cast<std::uint32_t>(c)));
            }
        }
    }
}

} // namespace tovik::pack
