/*
 * Opens one font file in two libraries over the same bytes: HarfBuzz for shaping and most metrics,
 * FreeType for outlines and bitmaps. The constructor sets up both and reduces the metrics to
 * fractions of the em. draw() answers from a cache and calls render() on a miss, which loads the
 * outline, slants, emboldens and shifts it, then rasterises either the glyph or its stroked outer
 * border. All of it depends on the byte buffer and the shared engine handle outliving the two font
 * objects.
 */
#include "platform/text/FontFace.h"

#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <hb-ot.h>

#include <cstring>

#include "platform/text/TextFormat.h"

namespace tovik {

namespace {
// Enough glyphs for every text on a screen at two sizes; beyond that the cache starts afresh.
constexpr std::size_t CACHE_LIMIT = 4096;
// A made-up slant: x moves right by a fifth of the height above the baseline.
constexpr FT_Fixed SLANT = 0x3333;

// Packs the rows tightly: the source advances by its pitch, which may include padding, the target
// by the width. A bitmap that is not 8-bit grey keeps its size but has zero coverage.
void copyBitmap(const FT_Bitmap& bitmap, GlyphBitmap& out) {
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.coverage.assign(static_cast<std::size_t>(out.width) * out.height, 0);
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.buffer == nullptr) {
        return;
    }
    for (int row = 0; row < out.height; ++row) {
        const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        std::memcpy(out.coverage.data() + static_cast<std::size_t>(row) * out.width, source, out.width);
    }
}
} // namespace

FreeType::FreeType() {
    if (FT_Init_FreeType(&library_) != 0) {
        throw FontError("the font engine could not start");
    }
}

FreeType::~FreeType() {
    FT_Done_FreeType(library_);
}

FontFace::FontFace(std::shared_ptr<FreeType> freeType, std::vector<std::uint8_t> bytes, std::string name,
                   FontStyle style)
    : freeType_(std::move(freeType)), bytes_(std::move(bytes)), name_(std::move(name)), style_(style) {
    if (bytes_.empty()) {
        throw FontError("the file is empty");
    }
    // FreeType reads the bytes in place, so bytes_ must stay unchanged as long as face_ is open.
    if (FT_New_Memory_Face(freeType_->handle(), bytes_.data(), static_cast<FT_Long>(bytes_.size()), 0, &face_) != 0) {
        throw FontError("the file is no font that can be read");
    }
    if (!FT_IS_SCALABLE(face_)) {
        // The destructor does not run when a constructor throws, so the face is closed by hand.
        FT_Done_Face(face_);
        throw FontError("the font has no outlines");
    }
    hb_blob_t* blob = hb_blob_create(reinterpret_cast<const char*>(bytes_.data()), static_cast<unsigned>(bytes_.size()),
                                     HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* face = hb_face_create(blob, 0);
    // The face holds its own reference to the blob, and the font one to the face, so the local
    // ones can go at once.
    hb_blob_destroy(blob);
    unitsPerEm_ = static_cast<int>(hb_face_get_upem(face));
    shaper_ = hb_font_create(face);
    hb_face_destroy(face);
    // With the em as scale, HarfBuzz answers in font units.
    hb_font_set_scale(shaper_, unitsPerEm_, unitsPerEm_);

    const float em = static_cast<float>(unitsPerEm_);
    hb_position_t value = 0;
    if (hb_ot_metrics_get_position(shaper_, HB_OT_METRICS_TAG_HORIZONTAL_ASCENDER, &value)) {
        ascent_ = static_cast<float>(value) / em;
    } else {
        ascent_ = static_cast<float>(face_->ascender) / em;
    }
    if (hb_ot_metrics_get_position(shaper_, HB_OT_METRICS_TAG_HORIZONTAL_DESCENDER, &value)) {
        // Font files count downwards as negative: -200 in an em of 1000 becomes a descent of 0.2.
        descent_ = -static_cast<float>(value) / em;
    } else {
        descent_ = -static_cast<float>(face_->descender) / em;
    }
    if (hb_ot_metrics_get_position(shaper_, HB_OT_METRICS_TAG_UNDERLINE_OFFSET, &value) && value != 0) {
        underlineOffset_ = -static_cast<float>(value) / em;
    }
    if (hb_ot_metrics_get_position(shaper_, HB_OT_METRICS_TAG_UNDERLINE_SIZE, &value) && value > 0) {
        underlineThickness_ = static_cast<float>(value) / em;
    }
}

FontFace::~FontFace() {
    // Members are destroyed after this body, so the bytes and the FreeType handle are still there
    // while both fonts close.
    hb_font_destroy(shaper_);
    FT_Done_Face(face_);
}

bool FontFace::hasGlyph(char32_t codepoint) const {
    hb_codepoint_t glyph = 0;
    // Glyph 0 is the font's "missing" box, so it counts as not having the character.
    return hb_font_get_nominal_glyph(shaper_, codepoint, &glyph) != 0 && glyph != 0;
}

std::size_t FontFace::RequestHash::operator()(const GlyphRequest& r) const {
    std::size_t h = r.glyph;
    for (const std::int32_t v : {r.size64, r.offsetX64, r.offsetY64, r.stroke64}) {
        h = h * 1000003u ^ static_cast<std::uint32_t>(v);
    }
    return h * 31u + (r.bold ? 2u : 0u) + (r.italic ? 1u : 0u);
}

const GlyphBitmap& FontFace::draw(const GlyphRequest& request) const {
    if (auto found = cache_.find(request); found != cache_.end()) {
        return found->second;
    }
    if (cache_.size() >= CACHE_LIMIT) {
        // Ends every reference handed out before. Mere growth would not, since an unordered_map
        // keeps its elements in place.
        cache_.clear();
    }
    return cache_.emplace(request, render(request)).first->second;
}

GlyphBitmap FontFace::render(const GlyphRequest& request) const {
    GlyphBitmap out;
    // At 72 dpi a point is a pixel, so size64 goes in unchanged. Any failure gives an empty
    // bitmap, which draw() caches like the others.
    if (request.size64 <= 0 || FT_Set_Char_Size(face_, 0, request.size64, 72, 72) != 0 ||
        FT_Load_Glyph(face_, request.glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        face_->glyph->format != FT_GLYPH_FORMAT_OUTLINE) {
        return out;
    }
    FT_Outline& outline = face_->glyph->outline;
    if (request.italic) {
        FT_Matrix shear{0x10000, SLANT, 0, 0x10000};
        FT_Outline_Transform(&outline, &shear);
    }
    if (request.bold) {
        // A 24 pixel em is 1536 units, and 1536 / 24 = 64 makes the glyph one pixel heavier.
        const FT_Pos strength = request.size64 / 24;
        FT_Outline_EmboldenXY(&outline, strength, strength);
    }
    // The font's y axis points up.
    FT_Outline_Translate(&outline, request.offsetX64, -request.offsetY64);

    if (request.stroke64 <= 0) {
        if (FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_NORMAL) != 0) {
            return out;
        }
        copyBitmap(face_->glyph->bitmap, out);
        out.left = face_->glyph->bitmap_left;
        // FreeType measures the top upwards from the baseline: 10 pixels above it becomes -10.
        out.top = -face_->glyph->bitmap_top;
        return out;
    }

    FT_Glyph glyph = nullptr;
    FT_Stroker stroker = nullptr;
    if (FT_Get_Glyph(face_->glyph, &glyph) != 0) {
        return out;
    }
    if (FT_Stroker_New(freeType_->handle(), &stroker) == 0) {
        FT_Stroker_Set(stroker, request.stroke64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // The outer border encloses the glyph and the stroke around it.
        if (FT_Glyph_StrokeBorder(&glyph, stroker, false, true) == 0 &&
            FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
            const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(glyph);
            copyBitmap(drawn->bitmap, out);
            out.left = drawn->left;
            out.top = -drawn->top;
        }
        FT_Stroker_Done(stroker);
    }
    // Both conversions replace `glyph` and free the old one on success, and leave it alone on
    // failure, so one release here covers every path.
    FT_Done_Glyph(glyph);
    return out;
}

} // namespace tovik
