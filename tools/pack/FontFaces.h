#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace tovik::pack {

namespace fs = std::filesystem;

/// One face of the game's fonts, by the name the layouts and the code look it up by.
struct FontFace {
    /// The font file, taken from a system font package at build time.
    fs::path file;
    /// The package that holds it, for the licence list.
    std::string package;
};

/// The faces of fonts/fonts.json:
///
///     {"output": "embedded/fonts",
///      "faces": {"Marvin": {"file": "/usr/share/fonts/opentype/dosis/Dosis-SemiBold.otf", "package": "fonts-dosis"}}}
///
/// The build copies each file into the output folder, writes there fonts.json (face name to file name) and
/// LICENSES.txt (each file with its package's copyright and licence), and draws bitmap fonts from these faces.
/// Throws `ContentError` naming the manifest; no manifest gives no faces.
[[nodiscard]] std::map<std::string, FontFace> readFontFaces(const fs::path& source);

/// The manifest's place under the content folder.
[[nodiscard]] fs::path fontManifest(const fs::path& source);

} // namespace tovik::pack
