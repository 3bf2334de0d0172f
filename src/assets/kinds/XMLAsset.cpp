#include "assets/kinds/XMLAsset.h"

#include <pugixml.hpp>
#include <stdexcept>
#include <string>

namespace tovik {

XMLAsset::XMLAsset(std::optional<AssetInfo> info) : Asset(std::move(info)) {}

XMLAsset::~XMLAsset() = default;

bool XMLAsset::prepareAsset(const Bytes& bytes) {
    auto document = std::make_unique<pugi::xml_document>();
    const pugi::xml_parse_result result =
        document->load_buffer(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        throw std::runtime_error(std::string("not well-formed XML: ") + result.description() + " at byte " +
                                 std::to_string(result.offset));
    }
    document_ = std::move(document);
    parseXML();
    return true;
}

void XMLAsset::releaseContent() {
    document_.reset();
}

} // namespace tovik
