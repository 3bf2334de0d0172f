#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tovik {

class FontFace;
class FreeType;

/// The weights and slants a face may be registered in.
enum class FontStyle : unsigned char { Regular, Bold, Italic, BoldItalic };

/// A face chosen for a format: the file, and whether bold or slant must be made up because the face has no such file.
struct ResolvedFont {
    std::shared_ptr<const FontFace> face;
    bool syntheticBold = false;
    bool syntheticItalic = false;

    explicit operator bool() const { return face != nullptr; }
};

/// The vector fonts that texts may name: font files registered under a face name, each in up to four styles. A name
/// that is not registered falls back to the default face, which is the first one registered unless another is set.
class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// The library that texts use unless they are given another.
    [[nodiscard]] static FontLibrary& shared();

    /// Registers a TrueType or OpenType file. A file that cannot be read or is no font is not registered: the reason
    /// goes to the error log and the answer is false.
    bool registerFile(const std::string& face, const std::string& path, FontStyle style = FontStyle::Regular);
    /// The same from the bytes of a font file.
    bool registerData(const std::string& face, std::vector<std::uint8_t> bytes, FontStyle style = FontStyle::Regular,
                      const std::string& origin = "memory");

    [[nodiscard]] bool hasFace(std::string_view face) const;
    [[nodiscard]] const std::string& defaultFace() const { return defaultFace_; }
    /// Names the face that unknown names fall back to; it need not be registered yet.
    void setDefaultFace(std::string face) { defaultFace_ = std::move(face); }

    /// The file to draw a face in a style: the style itself, else the nearest registered style of that face with the
    /// rest made up, else the same from the default face. Nothing when no face fits at all.
    [[nodiscard]] ResolvedFont resolve(std::string_view face, bool bold, bool italic) const;
    /// The default face's regular style, for characters that the chosen face lacks.
    [[nodiscard]] ResolvedFont fallback() const { return resolve(defaultFace_, false, false); }

private:
    using Styles = std::map<FontStyle, std::shared_ptr<const FontFace>>;
    [[nodiscard]] ResolvedFont resolveIn(const Styles& styles, bool bold, bool italic) const;

    std::shared_ptr<FreeType> freeType_;
    std::map<std::string, Styles, std::less<>> faces_;
    std::string defaultFace_;
};

} // namespace tovik
