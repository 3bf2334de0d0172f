#include "platform/text/BitmapFontDescription.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>

#include "platform/core/Log.h"
#include "platform/io/XmlReading.h"
#include "platform/text/TextFormat.h"

namespace tovik {

// A bitmap font description comes in one of two layouts that say the same.
//
// Text: one element a line, a tag and then key=value pairs; a value holding blanks is in double quotes.
//
//     info face="Round Digits" size=32 bold=0 italic=0 padding=0,0,0,0 spacing=1,1
//     common lineHeight=38 base=30 scaleW=256 scaleH=256 pages=1
//     page id=0 file="digits_0.png"
//     chars count=2
//     char id=48 x=2 y=2 width=20 height=26 xoffset=1 yoffset=4 xadvance=22 page=0
//     char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=9 page=0
//     kernings count=1
//     kerning first=49 second=48 amount=-2
//
// XML: the same elements and attributes under <font>, the pages in <pages>, the glyphs in <chars> and the kerning
// pairs in <kernings>:
//
//     <font><info face="Round Digits" size="32"/><common lineHeight="38" base="30" scaleW="256" scaleH="256"/>
//       <pages><page id="0" file="digits_0.png"/></pages>
//       <chars><char id="48" x="2" y="2" width="20" height="26" xoffset="1" yoffset="4" xadvance="22"/></chars>
//       <kernings><kerning first="49" second="48" amount="-2"/></kernings></font>
//
// Every number is in the font's pixels. `info` names the face (required) and the em size the glyphs were drawn at
// (its sign is ignored); `common` gives the line height (required, above 0), the baseline below the line's top and the
// size of the page pictures; each `page` gives a picture file by id, counted from 0, with no gaps. A `char` is one
// glyph: its character code, its rectangle on its page, the offset of that rectangle from the pen position at the
// line's top, and the pen's advance. A `kerning` moves the second character of a pair by `amount`. Other elements and
// keys are passed over.

namespace {

constexpr int MAX_PAGES = 1024;

struct Element {
    std::string tag;
    std::map<std::string, std::string, std::less<>> values;
    int line = 0;

    [[nodiscard]] const std::string* value(std::string_view key) const {
        auto found = values.find(key);
        return found == values.end() ? nullptr : &found->second;
    }
};

[[nodiscard]] std::optional<double> number(const std::string* text) {
    if (text == nullptr) {
        return std::nullopt;
    }
    double value = 0;
    const char* end = text->data() + text->size();
    const char* begin = text->data();
    if (begin != end && *begin == '+') {
        ++begin;
    }
    const auto [at, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || at != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

[[nodiscard]] bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

/// The elements of the text layout.
[[nodiscard]] std::vector<Element> readText(std::string_view text, std::vector<std::string>& faults) {
    std::vector<Element> elements;
    int lineNumber = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        std::size_t i = 0;
        while (i < line.size() && isSpace(line[i])) {
            ++i;
        }
        if (i == line.size()) {
            continue;
        }
        Element element;
        element.line = lineNumber;
        while (i < line.size() && !isSpace(line[i])) {
            element.tag += line[i++];
        }
        while (i < line.size()) {
            while (i < line.size() && isSpace(line[i])) {
                ++i;
            }
            std::string key;
            while (i < line.size() && !isSpace(line[i]) && line[i] != '=') {
                key += line[i++];
            }
            if (i >= line.size() || line[i] != '=') {
                continue; // a word without a value
            }
            ++i;
            std::string value;
            if (i < line.size() && line[i] == '"') {
                const std::size_t close = line.find('"', i + 1);
                if (close == std::string_view::npos) {
                    faults.push_back(fmt::format("line {}: the quote of '{}' is not closed", lineNumber, key));
                    value = std::string(line.substr(i + 1));
                    i = line.size();
                } else {
                    value = std::string(line.substr(i + 1, close - i - 1));
                    i = close + 1;
                }
            } else {
                while (i < line.size() && !isSpace(line[i])) {
                    value += line[i++];
                }
            }
            element.values[key] = value;
        }
        elements.push_back(std::move(element));
        if (end == text.size()) {
            break;
        }
    }
    return elements;
}

/// The elements of the XML layout, in document order.
[[nodiscard]] std::vector<Element> readXml(std::string_view text, std::string_view source) {
    pugi::xml_document document;
    const auto fault = xml::read(document, text);
    const auto lineOf = [&](std::ptrdiff_t offset) {
        const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, static_cast<std::ptrdiff_t>(text.size()));
        return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
    };
    if (fault) {
        throw FontError(fmt::format("{}: line {}: {}", source, lineOf(fault->offset), fault->message));
    }
    const pugi::xml_node font = document.child("font");
    if (!font) {
        throw FontError(fmt::format("{}: the XML has no <font> element", source));
    }
    std::vector<Element> elements;
    for (pugi::xml_node node = font.first_child(); node; node = node.next_sibling()) {
        // The containers <pages>, <chars> and <kernings> hold their elements one level down.
        const bool container = node.first_child().type() == pugi::node_element;
        for (pugi::xml_node item = container ? node.first_child() : node; item;
             item = container ? item.next_sibling() : pugi::xml_node()) {
            if (item.type() != pugi::node_element) {
                continue;
            }
            Element element;
            element.tag = item.name();
            element.line = lineOf(item.offset_debug());
            for (const pugi::xml_attribute attribute : item.attributes()) {
                element.values[attribute.name()] = attribute.value();
            }
            elements.push_back(std::move(element));
        }
    }
    return elements;
}

/// Turns the elements into the description, reporting what it passes over.
class Reader {
public:
    Reader(std::string_view source, BitmapFontDescription& out) : source_(source), out_(out) {}

    void read(const std::vector<Element>& elements) {
        bool hasInfo = false;
        bool hasCommon = false;
        std::map<char32_t, BitmapFontDescription::Glyph> glyphs;
        for (const Element& e : elements) {
            if (e.tag == "info") {
                hasInfo = true;
                out_.face = e.value("face") != nullptr ? *e.value("face") : std::string();
                out_.size = static_cast<float>(std::abs(number(e.value("size")).value_or(0)));
                out_.bold = number(e.value("bold")).value_or(0) != 0;
                out_.italic = number(e.value("italic")).value_or(0) != 0;
            } else if (e.tag == "common") {
                hasCommon = true;
                out_.lineHeight = static_cast<float>(number(e.value("lineHeight")).value_or(0));
                out_.base = static_cast<float>(number(e.value("base")).value_or(out_.lineHeight));
                out_.pageWidth = static_cast<int>(std::max(0.0, number(e.value("scaleW")).value_or(0)));
                out_.pageHeight = static_cast<int>(std::max(0.0, number(e.value("scaleH")).value_or(0)));
            } else if (e.tag == "page") {
                page(e);
            } else if (e.tag == "char") {
                if (auto glyph = this->glyph(e)) {
                    if (glyphs.count(glyph->id) != 0) {
                        warn(e, fmt::format("char {} is described again; the later one counts", +glyph->id));
                    }
                    glyphs[glyph->id] = *glyph;
                }
            } else if (e.tag == "kerning") {
                kerning(e);
            }
        }
        if (!hasInfo || out_.face.empty()) {
            fail("it names no face (an info line with face=...)");
        }
        if (!hasCommon || !(out_.lineHeight > 0)) {
            fail("it gives no line height (a common line with lineHeight above 0)");
        }
        if (out_.pages.empty()) {
            fail("it names no page picture");
        }
        for (std::size_t i = 0; i < out_.pages.size(); ++i) {
            if (out_.pages[i].empty()) {
                fail(fmt::format("page {} has no file", i));
            }
        }
        if (out_.size <= 0) {
            out_.size = out_.lineHeight;
        }
        for (auto& [id, glyph] : glyphs) {
            if (glyph.page >= static_cast<int>(out_.pages.size())) {
                warnLine(0, fmt::format("char {} is on page {}, which is not described", +id, glyph.page));
                continue;
            }
            const bool outside = out_.pageWidth > 0 && out_.pageHeight > 0 &&
                                 (glyph.region.right() > static_cast<float>(out_.pageWidth) ||
                                  glyph.region.bottom() > static_cast<float>(out_.pageHeight));
            if (outside) {
                warnLine(0, fmt::format("char {} lies outside its page", +id));
                continue;
            }
            out_.glyphs.push_back(glyph);
        }
    }

private:
    void page(const Element& e) {
        const auto id = number(e.value("id"));
        if (!id || *id < 0 || *id >= MAX_PAGES || *id != std::floor(*id)) {
            fail(fmt::format("line {}: a page needs an id from 0 to {}", e.line, MAX_PAGES - 1));
        }
        const std::string* file = e.value("file");
        if (file == nullptr || file->empty()) {
            fail(fmt::format("line {}: page {} names no file", e.line, *id));
        }
        const auto index = static_cast<std::size_t>(*id);
        if (out_.pages.size() <= index) {
            out_.pages.resize(index + 1);
        }
        out_.pages[index] = *file;
    }

    std::optional<BitmapFontDescription::Glyph> glyph(const Element& e) {
        const auto id = number(e.value("id"));
        if (!id || *id < 0 || *id > 0x10FFFF || *id != std::floor(*id)) {
            warn(e, "a char without a valid id is left out");
            return std::nullopt;
        }
        BitmapFontDescription::Glyph glyph;
        glyph.id = static_cast<char32_t>(*id);
        const auto get = [&](const char* key, double otherwise, bool& ok) {
            if (e.value(key) == nullptr) {
                return otherwise;
            }
            const auto v = number(e.value(key));
            ok = ok && v.has_value();
            return v.value_or(otherwise);
        };
        bool ok = true;
        glyph.region = {static_cast<float>(get("x", 0, ok)), static_cast<float>(get("y", 0, ok)),
                        static_cast<float>(get("width", 0, ok)), static_cast<float>(get("height", 0, ok))};
        glyph.xOffset = static_cast<float>(get("xoffset", 0, ok));
        glyph.yOffset = static_cast<float>(get("yoffset", 0, ok));
        glyph.xAdvance = static_cast<float>(get("xadvance", glyph.region.width, ok));
        const double page = get("page", 0, ok);
        if (!ok || glyph.region.x < 0 || glyph.region.y < 0 || glyph.region.width < 0 || glyph.region.height < 0 ||
            page < 0 || page >= MAX_PAGES) {
            warn(e, fmt::format("char {} has a value that is no number or out of range; it is left out", +glyph.id));
            return std::nullopt;
        }
        glyph.page = static_cast<int>(page);
        return glyph;
    }

    void kerning(const Element& e) {
        const auto first = number(e.value("first"));
        const auto second = number(e.value("second"));
        const auto amount = number(e.value("amount"));
        if (!first || !second || !amount || *first < 0 || *second < 0 || *first > 0x10FFFF || *second > 0x10FFFF) {
            warn(e, "a kerning pair needs first, second and amount; it is left out");
            return;
        }
        out_.kernings.push_back(
            {static_cast<char32_t>(*first), static_cast<char32_t>(*second), static_cast<float>(*amount)});
    }

    void warn(const Element& e, const std::string& what) { warnLine(e.line, what); }
    void warnLine(int line, const std::string& what) {
        std::string message =
            line > 0 ? fmt::format("{}:{}: {}", source_, line, what) : fmt::format("{}: {}", source_, what);
        log::warn("{}", message);
        out_.warnings.push_back(std::move(message));
    }
    [[noreturn]] void fail(const std::string& why) const {
        throw FontError(fmt::format("{} is no usable bitmap font: {}", source_, why));
    }

    std::string_view source_;
    BitmapFontDescription& out_;
};

} // namespace

BitmapFontDescription BitmapFontDescription::parse(std::string_view text, std::string_view source) {
    std::string_view body = text;
    if (body.substr(0, 3) == "\xEF\xBB\xBF") {
        body.remove_prefix(3);
    }
    const std::size_t first = body.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        throw FontError(fmt::format("{} is no usable bitmap font: it is empty", source));
    }
    if (body.substr(first, 3) == "BMF") {
        throw FontError(
            fmt::format("{} is a binary font description, which is not read; write it as text or XML", source));
    }
    BitmapFontDescription out;
    std::vector<std::string> faults;
    const std::vector<Element> elements = body[first] == '<' ? readXml(body, source) : readText(body, faults);
    for (const std::string& fault : faults) {
        log::warn("{}: {}", source, fault);
        out.warnings.push_back(fmt::format("{}: {}", source, fault));
    }
    Reader(source, out).read(elements);
    return out;
}

} // namespace tovik
