#pragma once

#include "bot/FieldSnapshot.h"

#include <sstream>
#include <string>
#include <vector>

namespace tovik::testing {

/// A snapshot from rows written as words: a digit is a colour (a trailing `!` freezes it), `.` an empty cell, any
/// other word a kind ("flower", "cactus").
inline FieldSnapshot snapshotText(const std::vector<std::string>& rows, std::vector<std::string> queue = {"0", "1"},
                                  int shots = 20) {
    FieldSnapshot snapshot;
    for (const auto& text : rows) {
        std::istringstream words(text);
        std::vector<std::optional<SeenBubble>> line;
        for (std::string word; words >> word;) {
            if (word == ".") {
                line.emplace_back();
                continue;
            }
            SeenBubble bubble;
            bubble.frozen = word.back() == '!';
            bubble.type = bubble.frozen ? word.substr(0, word.size() - 1) : word;
            if (bubble.type.size() == 1 && bubble.type[0] >= '0' && bubble.type[0] <= '5') {
                bubble.colour = bubble.type;
            }
            line.push_back(bubble);
        }
        snapshot.rows.push_back(line);
    }
    snapshot.queue = std::move(queue);
    snapshot.shots = shots;
    return snapshot;
}

} // namespace tovik::testing
