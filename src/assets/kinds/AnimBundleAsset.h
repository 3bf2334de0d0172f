#pragma once

#include <memory>
#include <vector>

#include "assets/loading/Asset.h"

namespace tovik {

class AnimDecoder;
class Animation;

/// An archive of several animations listed by the asset index, decoded once its bytes are in. It is ready when the
/// decoding has ended, also when the archive gave nothing: `isSuccess` then says false and the log names it.
class AnimBundleAsset final : public Asset {
public:
    using Asset::Asset;
    ~AnimBundleAsset() override;

    [[nodiscard]] bool isDecoding() const;
    [[nodiscard]] bool isSuccess() const { return !results_.empty(); }
    [[nodiscard]] const std::vector<std::shared_ptr<const Animation>>& results() const { return results_; }
    [[nodiscard]] std::shared_ptr<const Animation> result() const;

protected:
    /// Throws "Decoder is already running" while a decoding runs.
    bool prepareAsset(const Bytes& bytes) override;
    void releaseContent() override;

private:
    void onDecoded();

    std::shared_ptr<AnimDecoder> decoder_;
    std::vector<std::shared_ptr<const Animation>> results_;
};

} // namespace tovik
