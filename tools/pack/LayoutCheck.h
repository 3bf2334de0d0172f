#pragma once

#include <set>
#include <string>
#include <vector>

#include "Manifest.h"

namespace tovik::pack {

/// What the layout documents may refer to.
struct LayoutNames {
    /// Element keys: document idents, variant idents bare and as "document^variant", and the registered types.
    std::set<std::string> elements;
    std::set<std::string> textures;
    std::set<std::string> sounds;
    /// The English texts, as {branch: {key: text}}.
    const Json* texts = nullptr;
};

/// One reference that leads nowhere.
struct LayoutProblem {
    std::string key;
    std::string message;
};

/// Every broken reference in one document: an element key ("target_ident", "nativeFilters", "fragmentFilter")
/// that names no element, an "asset_key" that names no texture, a state sound that names no sound key, and a
/// "T_branch::key" text that the English locale lacks (looked up in lower case, as the game does).
[[nodiscard]] std::vector<LayoutProblem> checkLayoutDocument(const Json& document, const LayoutNames& names);

} // namespace tovik::pack
