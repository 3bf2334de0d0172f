/*
 * Builds the level catalogue from a mixed list and finds levels through a map keyed by ident.
 * Lookup by number goes through the same map, and the star total follows those lookups from level
 * to level. The section's text sits in one slot shared by the whole process, while the list and
 * the map belong to each instance.
 */
#include "model/levels/LevelPrototypesCollectionData.h"

#include "model/utils/Fields.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"

namespace tovik {
namespace {

std::optional<std::string>& mapData() {
    static std::optional<std::string> text;
    return text;
}

} // namespace

const std::optional<std::string>& LevelPrototypesCollectionData::MAP_DATA() {
    return mapData();
}

LevelPrototypeData* LevelPrototypesCollectionData::getProtoByIdent(std::string_view ident) const {
    const auto found = byIdent_.find(ident);
    return found != byIdent_.end() ? found->second.get() : nullptr;
}

LevelPrototypeData* LevelPrototypesCollectionData::getProtoByNumber(std::int32_t number) const {
    return getProtoByIdent(std::to_string(number));
}

std::int32_t LevelPrototypesCollectionData::totalStars() const {
    // A negative value means not counted yet, so a total of 0 is cached like any other.
    if (totalStars_ < 0) {
        std::int32_t stars = 0;
        // The walk ends at the first missing number: levels 1, 2 and 4 give 6 stars, because 2
        // finds no 3.
        for (const LevelPrototypeData* level = getProtoByNumber(1); level != nullptr; level = level->next()) {
            stars += STARS_PER_LEVEL;
        }
        totalStars_ = stars;
    }
    return totalStars_;
}

void LevelPrototypesCollectionData::deserialize(const Value& input) {
    const Value* section = field::find(input, "level_protos");
    if (section == nullptr) {
        return;
    }
    // Stored before the list check, so the text is replaced even when no levels can be read from
    // the section.
    mapData() = json::stringify(*section);
    if (!section->isArray()) {
        log::warn("LevelPrototypesCollectionData: 'level_protos' is no list; no levels read");
        return;
    }
    for (const Value& entry : section->items()) {
        const Value& type = entry["type"];
        if (!type.isText() || *type.text() != "level") {
            continue;
        }
        auto level = make<LevelPrototypeData>();
        // The ident used as the map key below is empty until this read.
        level->readExternal(entry);
        addChild(level);
        list_.push_back(level);
        byIdent_[level->ident()] = level;
    }
}

} // namespace tovik
