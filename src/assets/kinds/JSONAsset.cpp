/*
 * Parses the bytes as JSON and keeps the value together with a reader over it.
 */
#include "assets/kinds/JSONAsset.h"

#include <stdexcept>

#include "platform/core/Json.h"

namespace tovik {

bool JSONAsset::prepareAsset(const Bytes& bytes) {
    std::string error;
    auto parsed = json::parse(textOf(bytes), &error);
    if (!parsed) {
        throw std::runtime_error("not JSON: " + error);
    }
    content_ = std::move(*parsed);
    // The order matters: the reader is built over the stored value, and `parseJSON` overrides read
    // it through `content()`.
    safeData_ = SafeReadData(content_);
    parseJSON();
    return true;
}

void JSONAsset::releaseContent() {
    content_ = Value();
    safeData_ = SafeReadData();
}

} // namespace tovik
