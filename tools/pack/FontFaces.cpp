/*
 * Locates the font manifest and reads its faces into a map ordered by name, with each font path
 * resolved; whether the font files exist is left to the callers to test.
 */
#include "FontFaces.h"

#include <nlohmann/json.hpp>

#include "ContentError.h"
#include "Manifest.h"

namespace tovik::pack {

fs::path fontManifest(const fs::path& source) {
    return source / "fonts" / "fonts.json";
}

std::map<std::string, FontFace> readFontFaces(const fs::path& source) {
    std::map<std::string, FontFace> faces;
    const fs::path manifest = fontManifest(source);
    if (!fs::exists(manifest)) {
        return faces;
    }
    const std::string shown = shownName(source, manifest);
    const Json data = readJson(manifest, shown);
    const Fields top(data, shown, "");
    if (!top.raw("faces").is_object()) {
        top.fail("\"faces\" must be an object of faces by name");
    }
    for (const auto& [name, entry] : top.raw("faces").items()) {
        const Fields f(entry, shown, name);
        FontFace face{fs::path(f.text("file")), f.text("package", "")};
        // Resolved against the manifest's folder, not the working one: "A.otf" becomes fonts/A.otf
        // under the content folder.
        if (face.file.is_relative()) {
            face.file = manifest.parent_path() / face.file;
        }
        faces[name] = std::move(face);
    }
    return faces;
}

} // namespace tovik::pack
