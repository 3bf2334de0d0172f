#pragma once

#include <memory>

#include "assets/loading/Asset.h"

namespace pugi {
class xml_document;
}

namespace tovik {

/// An XML file, as the level files come. Its content is the parsed document; a text that is not well-formed XML
/// fails the asset with the parser's message and the place of the fault.
class XMLAsset : public Asset {
public:
    explicit XMLAsset(std::optional<AssetInfo> info = std::nullopt);
    ~XMLAsset() override;

    /// The document; none before the asset is ready and after `unload`.
    [[nodiscard]] const pugi::xml_document* content() const { return document_.get(); }

protected:
    bool prepareAsset(const Bytes& bytes) override;
    void releaseContent() override;
    /// Reads the document further; the base does nothing. A `std::exception` fails the asset.
    virtual void parseXML() {}

private:
    std::unique_ptr<pugi::xml_document> document_;
};

} // namespace tovik
