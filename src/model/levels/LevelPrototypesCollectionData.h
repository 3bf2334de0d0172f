#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/levels/LevelPrototypeData.h"
#include "model/tree/DataValueObjectContainer.h"

namespace tovik {

/// The world's list of levels, read from the main configuration's "level_protos". That section is shared with the
/// level map: besides the levels it holds the map's backgrounds, decorations, rising bubbles and limiter, so the whole
/// section is also kept as JSON text for the map to build itself from.
class LevelPrototypesCollectionData final : public DataValueObjectContainer {
public:
    /// Stars that one level offers.
    static constexpr std::int32_t STARS_PER_LEVEL = 3;

    /// The level map's source text: the JSON of the whole last "level_protos" read, every entry in file order; none
    /// until a section is read.
    [[nodiscard]] static const std::optional<std::string>& MAP_DATA();

    [[nodiscard]] LevelPrototypeData* getProtoByIdent(std::string_view ident) const;
    /// The level whose ident is the number's decimal text: 7 finds "7", not "07".
    [[nodiscard]] LevelPrototypeData* getProtoByNumber(std::int32_t number) const;
    /// Levels read, equal idents counted each time.
    [[nodiscard]] std::int32_t length() const { return static_cast<std::int32_t>(list_.size()); }
    /// The stars that the visible levels offer, from level 1 along `next`; counted once, on the first request.
    [[nodiscard]] std::int32_t totalStars() const;
    [[nodiscard]] const std::vector<std::shared_ptr<LevelPrototypeData>>& list() const { return list_; }

    [[nodiscard]] std::string className() const override { return "LevelPrototypesCollectionData"; }

protected:
    void deserialize(const Value& input) override;

private:
    std::vector<std::shared_ptr<LevelPrototypeData>> list_;
    std::map<std::string, std::shared_ptr<LevelPrototypeData>, std::less<>> byIdent_;
    mutable std::int32_t totalStars_ = -1;
};

} // namespace tovik
