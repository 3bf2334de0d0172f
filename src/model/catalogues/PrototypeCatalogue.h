#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/catalogues/CollectionPrototypeData.h"
#include "model/catalogues/ComixPrototypeData.h"
#include "model/tree/DataValueObjectContainer.h"
#include "model/utils/Fields.h"
#include "platform/core/Log.h"

namespace tovik {

/// A catalogue of the main configuration read from one section: each entry in file order becomes a new record, kept
/// as a child, in a list and in an index by ident, where a later equal ident takes the index over. It is never
/// written and raises nothing.
template <class Record>
class PrototypeCatalogue : public DataValueObjectContainer {
public:
    [[nodiscard]] std::int32_t length() const { return static_cast<std::int32_t>(list_.size()); }
    /// None for an index outside 0 .. length - 1.
    [[nodiscard]] Record* getProtoByIndex(std::int32_t index) const {
        return index >= 0 && index < length() ? list_[static_cast<std::size_t>(index)].get() : nullptr;
    }
    [[nodiscard]] Record* getProtoByIdent(std::string_view ident) const {
        const auto found = byIdent_.find(ident);
        return found != byIdent_.end() ? found->second.get() : nullptr;
    }

protected:
    explicit PrototypeCatalogue(const char* section) : section_(section) {}

    void deserialize(const Value& input) override {
        const Value* entries = field::find(input, section_);
        if (entries == nullptr) {
            return;
        }
        if (!entries->isArray()) {
            log::warn("{}: '{}' is no list; nothing read", className(), section_);
            return;
        }
        for (const Value& entry : entries->items()) {
            auto record = make<Record>();
            record->readExternal(entry);
            addChild(record);
            list_.push_back(record);
            byIdent_[record->ident()] = record;
        }
    }

private:
    const char* section_;
    std::vector<std::shared_ptr<Record>> list_;
    std::map<std::string, std::shared_ptr<Record>, std::less<>> byIdent_;
};

/// The collections of "collection_prototypes".
class CollectionPrototypesCollectionData final : public PrototypeCatalogue<CollectionPrototypeData> {
public:
    CollectionPrototypesCollectionData() : PrototypeCatalogue("collection_prototypes") {}
    [[nodiscard]] std::string className() const override { return "CollectionPrototypesCollectionData"; }
};

/// The comics of "comix_prototypes".
class ComixPrototypeCollectionData final : public PrototypeCatalogue<ComixPrototypeData> {
public:
    ComixPrototypeCollectionData() : PrototypeCatalogue("comix_prototypes") {}
    [[nodiscard]] std::string className() const override { return "ComixPrototypeCollectionData"; }
};

} // namespace tovik
