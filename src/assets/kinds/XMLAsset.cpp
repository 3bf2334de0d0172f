/*
 * Parses the bytes into a pugixml document that the asset owns.
 */
#include "assets/kinds/XMLAsset.h"
#include "platform/io/XmlReading.h"

#include <pugixml.hpp>
#include <stdexcept>
#include <string>

namespace tovik {

XMLAsset::XMLAsset(std::optional<AssetInfo> info) : Asset(std::move(info)) {}

// Defined here because destroying the `unique_ptr` needs the complete document type, which the
// header only declares.
XMLAsset::~XMLAsset() = default;

bool XMLAsset::prepareAsset(const Bytes& bytes) {
    auto document = std::make_unique<pugi::xml_document>();
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (const auto fault = xml::read(*document, text, pugi::parse_default, pugi::encoding_utf8)) {
        throw std::runtime_error(fault->message);
    }
    // Stored only after a good parse, so a fault leaves the member untouched, and before
    // `parseXML`, whose overrides read it through `content()`.
    document_ = std::move(document);
    parseXML();
    return true;
}

void XMLAsset::releaseContent() {
    document_.reset();
}

} // namespace tovik
