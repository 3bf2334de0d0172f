#include <cmath>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "AtlasPacker.h"
#include "BitmapFontMaker.h"
#include "ContentError.h"
#include "FontFaces.h"
#include "Manifest.h"
#include "PackFiles.h"
#include "PictureFiles.h"
#include "Pipelines.h"
#include "Svg.h"
#include "platform/animation/AnimationArchiveFormat.h"

// Pictures are drawn from SVG documents under art/, as the two manifests there say.
//
// art/pictures.json, loose pictures:
//
//     {"pictures": [{"source": "map/limiter.svg", "output": "img/map/limiter.png"}, ...]}
//
//     "source"        the SVG document, relative to art/
//     "output"        the file in the application folder; its extension chooses PNG, JPEG or our compressed texture
//     "scale"         pixels per SVG unit (1), or
//     "width", "height"   the size in pixels; one alone keeps the document's proportions
//     "quality"       JPEG: 1 to 100 (90); "background" "#RRGGBB" under transparent parts (black)
//     "mipmaps", "repeat", "textureScale", "format" ("rgba8888" or "rgba4444")   compressed texture: its options
//     "tiles"         {"size": 512, "columns": 2, "rows": 3}: the document is drawn at columns x rows squares of
//                     that many pixels and cut into them, one file each; the first "{0}" of "output" becomes the
//                     square's number, row x columns + column, 0 at the top left. Drawing the whole scene at once
//                     and cutting it keeps neighbouring squares matching to the pixel
//
// art/atlases.json, atlases and bitmap fonts:
//
//     {"atlases": [{"folder": "ui", "picture": "img/atlasses/prototype_atlas_ui.png",
//                   "description": "img/atlasses/prototype_atlas_ui.xml"}, ...]}
//
//     "folder"        every SVG document below it, relative to art/, is a region named by its path in the folder
//                     without ".svg" ("gui/button_close"); may be left out for a page of glyphs alone
//     "picture", "description"   the page and the atlas description in the application folder; a page of glyphs
//                     alone needs no description
//     "scale"         pixels per SVG unit (1); "pictures" {NAME: {"scale" | "width", "height"}} for single ones
//     "trim"          cut transparent borders, kept as the region's frame (true)
//     "padding" (2), "maxWidth", "maxHeight" (2048)   the page's bounds; pictures that do not fit fail the build
//     the compressed texture's options as above
//     "fonts"         [{"face": "level_font", "font": "Marvin", "size": 64, "characters": "0123456789",
//                       "fill": "#FFFFFF" or ["#TOP", "#BOTTOM"], "outline": "#RRGGBB", "outlineWidth": 4,
//                       "description": "img/atlasses/map_level_button_font.fnt"}]
//                     bitmap fonts whose glyphs are drawn from a face of fonts/fonts.json onto this page
namespace tovik::pack {
namespace {

constexpr std::string_view picturesVersion = "pictures 1";

std::uint32_t colorOf(const Fields& f, const Json& value, const std::string& what) {
    const std::string text = value.is_string() ? value.get<std::string>() : "";
    if (text.size() != 7 || text[0] != '#' ||
        text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
        f.fail(fmt::format("\"{}\" must be a colour \"#RRGGBB\"", what));
    }
    return static_cast<std::uint32_t>(std::stoul(text.substr(1), nullptr, 16));
}

std::uint32_t colorOf(const Fields& f, const char* name, std::uint32_t fallback) {
    return f.has(name) ? colorOf(f, f.raw(name), name) : fallback;
}

/// An output path must stay inside the application folder.
std::string outputPath(const Fields& f, const char* name) {
    const std::string out = f.text(name);
    const fs::path p(out);
    if (p.is_absolute() || out.find("..") != std::string::npos || out.find('\\') != std::string::npos) {
        f.fail(fmt::format("\"{}\" must be a path inside the application folder", name));
    }
    return p.lexically_normal().generic_string();
}

std::string pictureOutput(const Fields& f, const char* name) {
    std::string out = outputPath(f, name);
    if (!isPictureFile(out)) {
        f.fail(fmt::format("\"{}\" must end in .png, .jpg or {}", name, compressed_texture::extension));
    }
    return out;
}

PictureFormat formatOf(const Fields& f) {
    PictureFormat format;
    format.jpegQuality = f.integer("quality", 90, 1, 100);
    format.background = colorOf(f, "background", 0x000000);
    format.texture.mipmaps = f.flag("mipmaps", false);
    format.texture.repeat = f.flag("repeat", false);
    format.texture.scale = static_cast<float>(f.number("textureScale", 1));
    if (!(format.texture.scale > 0)) {
        f.fail("\"textureScale\" must be above 0");
    }
    const std::string compressed = f.text("format", "rgba8888");
    if (compressed != "rgba8888" && compressed != "rgba4444") {
        f.fail("\"format\" must be \"rgba8888\" or \"rgba4444\"");
    }
    format.compressed = compressed == "rgba4444" ? CompressedFormat::Rgba4444 : CompressedFormat::Rgba8888;
    return format;
}

/// The pixel size for a document, from "scale" or "width" and "height".
struct SizeRule {
    double scale = 1;
    double width = 0;
    double height = 0;
};

SizeRule sizeRuleOf(const Fields& f, double scale) {
    SizeRule rule{f.number("scale", scale), f.number("width", 0), f.number("height", 0)};
    if (!(rule.scale > 0) || rule.width < 0 || rule.height < 0) {
        f.fail("\"scale\", \"width\" and \"height\" must be above 0");
    }
    return rule;
}

std::pair<int, int> pixelSize(const SvgSize& svg, const SizeRule& rule) {
    double w = svg.width * rule.scale;
    double h = svg.height * rule.scale;
    if (rule.width > 0 && rule.height > 0) {
        w = rule.width;
        h = rule.height;
    } else if (rule.width > 0) {
        w = rule.width;
        h = rule.width * svg.height / svg.width;
    } else if (rule.height > 0) {
        h = rule.height;
        w = rule.height * svg.width / svg.height;
    }
    return {std::max(1, static_cast<int>(std::lround(w))), std::max(1, static_cast<int>(std::lround(h)))};
}

PixelImage drawDocument(const fs::path& file, const std::string& shown, const SizeRule& rule) {
    const auto svg = files::readBytes(file, shown);
    const auto [w, h] = pixelSize(svgSize(svg, shown), rule);
    return renderSvg(svg, shown, w, h);
}

std::string stemOf(const std::string& path) {
    return fs::path(path).stem().string();
}

/// A picture cut into squares, one output each (see "tiles" above).
void planTiles(const Fields& f, Task& task, const fs::path& file, const std::string& svgShown,
               const PictureFormat& format) {
    const Json& tiles = f.raw("tiles");
    if (!tiles.is_object() || !tiles.contains("size") || !tiles.contains("columns") || !tiles.contains("rows")) {
        f.fail("\"tiles\" must be an object with \"size\", \"columns\" and \"rows\"");
    }
    const Fields t(tiles, f.file(), f.key());
    const int size = t.integer("size", 0, 1, 8192);
    const int columns = t.integer("columns", 0, 1, 256);
    const int rows = t.integer("rows", 0, 1, 256);
    // The whole scene is drawn at once before it is cut.
    constexpr int largest = 16384;
    if (columns * size > largest || rows * size > largest) {
        f.fail(fmt::format("\"tiles\" make a picture over {} pixels on a side", largest));
    }
    const std::string pattern = task.id;
    const auto mark = pattern.find("{0}");
    if (mark == std::string::npos) {
        f.fail("\"output\" of a picture cut into tiles must hold \"{0}\" for the tile's number");
    }
    task.outputs.clear();
    for (int i = 0; i < columns * rows; ++i) {
        task.outputs.push_back(std::string(pattern).replace(mark, 3, std::to_string(i)));
    }
    task.id = task.outputs.front();
    task.weight = 2 + columns * rows;
    const SizeRule rule{1, static_cast<double>(columns * size), static_cast<double>(rows * size)};
    task.run = [file, svgShown, rule, format, size, columns, outputs = task.outputs](const TaskContext& context) {
        const PixelImage image = drawDocument(file, svgShown, rule);
        for (std::size_t i = 0; i < outputs.size(); ++i) {
            const int index = static_cast<int>(i);
            const PixelImage tile = cutTile(image, size, index % columns, index / columns);
            files::write(context.output / outputs[i], encodePicture(tile, outputs[i], format));
        }
    };
}

void planLoosePictures(const fs::path& source, Plan& plan) {
    const fs::path art = source / "art";
    const fs::path manifest = art / "pictures.json";
    if (!fs::exists(manifest)) {
        return;
    }
    const std::string shown = shownName(source, manifest);
    const Json data = readJson(manifest, shown);
    const Fields top(data, shown, "");
    if (!top.raw("pictures").is_array()) {
        top.fail("\"pictures\" must be an array");
    }
    for (const Json& entry : top.raw("pictures")) {
        const std::string key = entry.is_object() && entry.contains("output") && entry["output"].is_string()
                                    ? entry["output"].get<std::string>()
                                    : "";
        try {
            const Fields f(entry, shown, key);
            Task task;
            task.id = pictureOutput(f, "output");
            task.outputs = {task.id};
            const fs::path file = art / f.text("source");
            task.inputs = {file};
            task.signature = std::string(picturesVersion) + "\n" + entry.dump();
            const PictureFormat format = formatOf(f);
            const std::string svgShown = shownName(source, file);
            if (f.has("tiles")) {
                planTiles(f, task, file, svgShown, format);
                plan.tasks.push_back(std::move(task));
                continue;
            }
            const SizeRule rule = sizeRuleOf(f, 1);
            task.weight = 2;
            task.run = [file, svgShown, rule, format, out = task.id](const TaskContext& context) {
                const PixelImage image = drawDocument(file, svgShown, rule);
                files::write(context.output / out, encodePicture(image, out, format));
            };
            plan.catalogue.textures.insert(stemOf(task.id));
            plan.tasks.push_back(std::move(task));
        } catch (const ContentError& e) {
            plan.errors.emplace_back(e.what());
        }
    }
}

struct FontOrder {
    std::string face;
    GlyphStyle style;
    std::string description;
};

struct AtlasOrder {
    std::string shown;
    std::string name;
    std::string picture;
    std::string description;
    std::vector<std::pair<std::string, fs::path>> documents;
    std::map<std::string, SizeRule> rules;
    SizeRule rule;
    bool trim = true;
    AtlasSettings settings;
    PictureFormat format;
    std::vector<FontOrder> fonts;
};

void buildAtlas(const AtlasOrder& order, const fs::path& source, const TaskContext& context) {
    std::vector<AtlasPicture> pictures;
    for (const auto& [name, file] : order.documents) {
        const auto rule = order.rules.find(name);
        const PixelImage drawn =
            drawDocument(file, shownName(source, file), rule == order.rules.end() ? order.rule : rule->second);
        AtlasPicture picture{name, {}, 0, 0, drawn.width, drawn.height, false};
        if (order.trim) {
            Trimmed trimmed = trimTransparent(drawn);
            picture.image = std::move(trimmed.image);
            picture.offsetX = trimmed.x;
            picture.offsetY = trimmed.y;
        } else {
            picture.image = drawn;
        }
        pictures.push_back(std::move(picture));
    }
    // Each font's glyphs follow the documents, in its characters' order.
    std::vector<DrawnFont> fonts;
    std::vector<std::vector<int>> glyphIndex;
    for (const FontOrder& font : order.fonts) {
        fonts.push_back(drawGlyphs(font.style, order.shown, font.face));
        glyphIndex.emplace_back();
        for (const GlyphPicture& glyph : fonts.back().glyphs) {
            glyphIndex.back().push_back(glyph.image.isEmpty() ? -1 : static_cast<int>(pictures.size()));
            if (!glyph.image.isEmpty()) {
                pictures.push_back({fmt::format("{}/{}", font.face, static_cast<unsigned>(glyph.id)), glyph.image, 0, 0,
                                    glyph.image.width, glyph.image.height, true});
            }
        }
    }
    const std::string pageFile = fs::path(order.picture).filename().string();
    const PackedAtlas atlas = packAtlas(pictures, order.settings, pageFile, order.shown);
    files::write(context.output / order.picture, encodePicture(atlas.page, order.picture, order.format));
    if (!order.description.empty()) {
        files::write(context.output / order.description, animation_archive::writeAtlas(atlas.description));
    }
    for (std::size_t i = 0; i < order.fonts.size(); ++i) {
        std::vector<Rect> places;
        for (const int at : glyphIndex[i]) {
            places.push_back(at < 0 ? Rect{} : atlas.places[static_cast<std::size_t>(at)]);
        }
        files::write(context.output / order.fonts[i].description,
                     writeFontDescription(order.fonts[i].face, order.fonts[i].style, fonts[i], places, pageFile,
                                          atlas.page.width, atlas.page.height));
    }
}

void planAtlas(const fs::path& source, const Json& entry, const std::string& shown, Plan& plan,
               const std::map<std::string, FontFace>& faces) {
    const fs::path art = source / "art";
    const std::string key = entry.is_object() && entry.contains("picture") && entry["picture"].is_string()
                                ? entry["picture"].get<std::string>()
                                : "";
    const Fields f(entry, shown, key);
    AtlasOrder order;
    order.shown = shown;
    order.picture = pictureOutput(f, "picture");
    order.name = order.picture;
    order.description = f.has("description") ? outputPath(f, "description") : "";
    order.rule = sizeRuleOf(f, 1);
    order.trim = f.flag("trim", true);
    order.settings.padding = f.integer("padding", 2, 0, 64);
    order.settings.maxWidth = f.integer("maxWidth", 2048, 16, 8192);
    order.settings.maxHeight = f.integer("maxHeight", 2048, 16, 8192);
    order.format = formatOf(f);

    Task task;
    task.id = order.picture;
    task.outputs = {order.picture};
    if (!order.description.empty()) {
        task.outputs.push_back(order.description);
    }
    if (f.has("folder")) {
        const fs::path folder = art / f.text("folder");
        if (!fs::is_directory(folder)) {
            f.fail(fmt::format("the folder {} is missing", shownName(source, folder)));
        }
        for (const std::string& file : files::listFiles(folder, ".svg")) {
            const std::string name = file.substr(0, file.size() - 4);
            order.documents.emplace_back(name, folder / file);
            task.inputs.push_back(folder / file);
            plan.catalogue.textures.insert(name);
        }
    }
    if (f.has("pictures")) {
        if (!f.raw("pictures").is_object()) {
            f.fail("\"pictures\" must be an object of sizes by picture name");
        }
        for (const auto& [name, rule] : f.raw("pictures").items()) {
            const bool known = std::any_of(order.documents.begin(), order.documents.end(),
                                           [&name = name](const auto& d) { return d.first == name; });
            const Fields r(rule, shown, name);
            if (!known) {
                r.fail("no SVG document of this name in the atlas's folder");
            }
            order.rules[name] = sizeRuleOf(r, order.rule.scale);
        }
    }
    if (f.has("fonts")) {
        if (!f.raw("fonts").is_array()) {
            f.fail("\"fonts\" must be an array");
        }
        for (const Json& item : f.raw("fonts")) {
            const Fields g(item, shown, item.is_object() ? item.value("face", "") : "");
            FontOrder font;
            font.face = g.text("face");
            const std::string faceName = g.text("font");
            const auto found = faces.find(faceName);
            if (found == faces.end()) {
                throw ContentError(shown, faceName, "no such face in fonts/fonts.json");
            }
            font.style.fontFile = found->second.file;
            font.style.size = g.integer("size", 32, 4, 512);
            font.style.characters = g.text("characters", "0123456789");
            const Json& fill = g.raw("fill");
            if (fill.is_array() && fill.size() == 2) {
                font.style.fillTop = colorOf(g, fill[0], "fill");
                font.style.fillBottom = colorOf(g, fill[1], "fill");
            } else if (!fill.is_null()) {
                font.style.fillTop = font.style.fillBottom = colorOf(g, fill, "fill");
            }
            font.style.outline = colorOf(g, "outline", 0x000000);
            font.style.outlineWidth = g.integer("outlineWidth", 0, 0, 32);
            font.description = outputPath(g, "description");
            task.inputs.push_back(font.style.fontFile);
            task.outputs.push_back(font.description);
            order.fonts.push_back(std::move(font));
        }
    }
    task.signature = std::string(picturesVersion) + "\n" + entry.dump();
    task.weight = 3 + static_cast<int>(order.documents.size());
    task.run = [order, source](const TaskContext& context) { buildAtlas(order, source, context); };
    plan.tasks.push_back(std::move(task));
}

void planAtlases(const fs::path& source, Plan& plan) {
    const fs::path manifest = source / "art" / "atlases.json";
    if (!fs::exists(manifest)) {
        return;
    }
    const std::string shown = shownName(source, manifest);
    const Json data = readJson(manifest, shown);
    const Fields top(data, shown, "");
    if (!top.raw("atlases").is_array()) {
        top.fail("\"atlases\" must be an array");
    }
    const auto faces = readFontFaces(source);
    for (const Json& entry : top.raw("atlases")) {
        try {
            planAtlas(source, entry, shown, plan, faces);
        } catch (const ContentError& e) {
            plan.errors.emplace_back(e.what());
        }
    }
}

} // namespace

void planPictures(const fs::path& source, Plan& plan) {
    try {
        planLoosePictures(source, plan);
    } catch (const ContentError& e) {
        plan.errors.emplace_back(e.what());
    }
    planAtlases(source, plan);
}

} // namespace tovik::pack
