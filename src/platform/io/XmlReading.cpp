/*
 * Loads XML text into a pugixml document, then walks the whole tree to bound its depth. Either
 * refusal empties the document before the fault is returned, so a caller has a tree to use only
 * when the result is empty.
 */
#include "platform/io/XmlReading.h"

namespace tovik::xml {

std::optional<Fault> read(pugi::xml_document& document, std::string_view text, unsigned options,
                          pugi::xml_encoding encoding) {
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size(), options, encoding);
    if (!parsed) {
        document.reset();
        return Fault{"not well-formed XML at byte " + std::to_string(parsed.offset) + ": " + parsed.description(),
                     parsed.offset};
    }
    // The parser itself does not recurse; the walk through the tree, by links and not by calls, does not either.
    std::size_t depth = 0;
    for (pugi::xml_node node = document.first_child(); node;) {
        if (node.first_child()) {
            node = node.first_child();
            // Top-level nodes stand at depth 0, so the 256th step down passes and the 257th is
            // refused; text nodes count as levels too.
            if (++depth > MAX_DEPTH) {
                // Taken before the reset, which frees the node.
                const std::ptrdiff_t offset = node.offset_debug();
                document.reset();
                return Fault{"it nests deeper than " + std::to_string(MAX_DEPTH) + " levels", offset};
            }
            continue;
        }
        while (node && !node.next_sibling()) {
            node = node.parent();
            --depth;
        }
        if (node) {
            node = node.next_sibling();
        }
    }
    return std::nullopt;
}

} // namespace tovik::xml
