#pragma once

#include <cstddef>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>

/// The one way the game reads an XML text: well formed and of a bounded depth, or refused with the reason.
namespace tovik::xml {

/// How deep elements may nest: far beyond any level, atlas, font or product page, and far short of what would strain
/// the stack of anything that walks the tree.
inline constexpr std::size_t MAX_DEPTH = 256;

/// Why a text was refused, and near which byte.
struct Fault {
    std::string message;
    std::ptrdiff_t offset = 0;
};

/// Reads `text` into `document`; none when it is well formed and nests no deeper than `MAX_DEPTH`, else the fault
/// ("not well-formed XML at byte 12: ..." or "it nests deeper than 256 levels"), with the document left empty.
[[nodiscard]] std::optional<Fault> read(pugi::xml_document& document, std::string_view text,
                                        unsigned options = pugi::parse_default,
                                        pugi::xml_encoding encoding = pugi::encoding_auto);

} // namespace tovik::xml
