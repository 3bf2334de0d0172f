#pragma once

#include <string>
#include <vector>

#include "model/tree/DataValueObjectContainer.h"

namespace tovik {

/// A comic: its picture addresses, shown at a level. Read from "comix_prototypes": {"ident", "urls",
/// "lockLevelIdent"}.
class ComixPrototypeData final : public DataValueObjectContainer {
public:
    [[nodiscard]] const std::string& ident() const { return ident_; }
    [[nodiscard]] const std::string& lockLevelIdent() const { return lockLevelIdent_; }
    /// A copy of the addresses; empty for an entry without any.
    [[nodiscard]] std::vector<std::string> urls() const { return urls_; }

    [[nodiscard]] std::string className() const override { return "ComixPrototypeData"; }

protected:
    void deserialize(const Value& input) override;

private:
    std::string ident_;
    std::vector<std::string> urls_;
    std::string lockLevelIdent_;
};

} // namespace tovik
