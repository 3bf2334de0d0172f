#pragma once

#include "assets/loading/Asset.h"
#include "model/utils/SafeReadData.h"
#include "platform/core/Value.h"

namespace tovik {

/// A JSON file: the root file, the main configuration, the layout data. Its content is the parsed value, with a safe
/// reader over it; a text that does not parse fails the asset with the parser's message.
class JSONAsset : public Asset {
public:
    using Asset::Asset;

    /// The parsed value; undefined before the asset is ready and after `unload`.
    [[nodiscard]] const Value& content() const { return content_; }
    [[nodiscard]] const SafeReadData& safeData() const { return safeData_; }

protected:
    bool prepareAsset(const Bytes& bytes) override;
    void releaseContent() override;
    /// Reads the parsed value further; the base does nothing. A `std::exception` fails the asset.
    virtual void parseJSON() {}

private:
    Value content_;
    SafeReadData safeData_;
};

} // namespace tovik
