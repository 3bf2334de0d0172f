#pragma once

#include "FieldFixture.h"
#include "field/bubbles/BubbleKinds.h"

#include <string>
#include <vector>

namespace tovik::testing {

/// Every bubble kind has its own class while it lives.
struct KindsScope {
    KindsScope() { registerBubbleKinds(); }
    ~KindsScope() { unregisterBubbleKinds(); }
};

/// A level whose cells are written as ball attributes (`type="hive" counter="3"`), "-" for an empty cell.
inline std::string ballsLevel(const std::vector<std::vector<std::string>>& rows, int shots = 10,
                              const std::string& start = {}) {
    std::string text = "<xml><config><stars star1=\"100000\" star2=\"200000\" star3=\"300000\"/><cannon balls=\"" +
                       std::to_string(shots) + "\"/></config><startballs><line>" + start +
                       "</line></startballs><balls>";
    for (const auto& row : rows) {
        text += "<line>";
        for (const auto& ball : row) {
            text += ball == "-" ? "<ball/>" : "<ball " + ball + "/>";
        }
        text += "</line>";
    }
    return text + "</balls></xml>";
}

/// The bubble in a grid cell (row and column from the top left), or none.
template <class T = Bubble>
T* bubbleAt(GameScene& scene, int row, int column) {
    auto* body = scene.grid().bodyAt(BubbleGrid::cellAt(row, column));
    return body ? dynamic_cast<T*>(scene.bubbleOf(*body)) : nullptr;
}

} // namespace tovik::testing
