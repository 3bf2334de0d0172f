/*
 * Weighs the shots open to the cannon and returns one of the best. Aims are swept over the allowed
 * arc and traced, and neighbouring aims that land in one cell are folded into a single option.
 * Each option is settled on a copy of the board and scored by what it clears, what it leaves
 * behind and how much room the aim has. With two bubbles queued, the leading shots gain a
 * discounted second shot and are sorted again before one is taken. The result depends only on the
 * snapshot, the settings and the seed.
 */
#include "bot/Bot.h"

#include "bot/ShotPath.h"
#include "field/BubbleData.h"

#include <algorithm>
#include <cmath>

namespace tovik {

namespace {

constexpr double kPi = 3.14159265358979323846;

// What a settling is worth: the ceiling goal first, then what it clears, then how well it keeps colours together.
double worth(const Settling& s) {
    // Tested before the goal, so a shot that both empties the ceiling and touches a flower still
    // counts as lost.
    if (s.flower) {
        return -1e6;
    }
    if (s.goal) {
        return 1e5;
    }
    // Ceiling cells outweigh ordinary pops: two more empty ones with three bubbles popped make 800
    // + 36 = 836, while filling an empty one costs 400.
    double value = 400.0 * (s.ceilingAfter - s.ceilingBefore);
    value += 12.0 * s.popped + 25.0 * s.fallen + 40.0 * s.bonusShots + 20.0 * s.obstaclesCleared;
    value -= 10.0 * s.woken + 60.0 * s.countersWoken;
    // Only a bubble that pops nothing is judged on its company: joining a pair makes groupSize 3
    // and adds 20, and each covered neighbour takes off 4.
    if (s.popped == 0) {
        value += 10.0 * (s.groupSize - 1) - 4.0 * s.covered;
    }
    return value;
}

// What the board left behind offers the next shots: a ceiling group that one more bubble pops.
double promise(const Board& board) {
    return 60.0 * board.ceilingPromise();
}

// A careful player keeps clear of aims that only just reach their cell, and more so of those beside a flower's.
double safety(const Bot::Option& option) {
    double value = 0;
    if (option.width < 0.3) {
        value -= 60;
    } else if (option.width < 0.7) {
        value -= 20;
    }
    // The penalty grows as the aim nears one that ends beside a flower: at a margin of 1.5 degrees
    // it is 150, at 0 it is 600.
    if (option.flowerMargin < 2.0) {
        value -= 300 * (2.0 - option.flowerMargin);
    }
    return value;
}

bool besideFlower(const Board& board, GridCell cell) {
    for (auto next : board.neighbours(cell)) {
        if (board.at(next)->type == BubbleData::TYPE_FLOWER) {
            return true;
        }
    }
    return false;
}

} // namespace

std::vector<Bot::Option> Bot::options(const Board& board, double stepDegrees) {
    const ShotPath path(board);
    // The small addition keeps the outermost aims above the minimum rise after rounding to float;
    // below it the trace would refuse them.
    const double flattest = std::asin(board.geometry().minimumRise) + 1e-4;
    const double step = stepDegrees * kPi / 180;
    // The sweep runs from flattest to kPi minus flattest. With a rise of 0.08 and a step of 0.2
    // degrees that leaves about 170.8 degrees, so 855 aims.
    const int count = static_cast<int>(std::floor((kPi - 2 * flattest) / step)) + 1;
    std::vector<std::optional<GridCell>> landed(static_cast<std::size_t>(count));
    std::vector<double> angles(static_cast<std::size_t>(count));
    std::vector<double> dangers;
    for (int i = 0; i < count; ++i) {
        const double angle = flattest + step * i;
        angles[static_cast<std::size_t>(i)] = angle;
        const Point direction{static_cast<float>(std::cos(angle)), static_cast<float>(-std::sin(angle))};
        // An aim with no touch point cannot be fired, so its entry stays empty and parts the runs
        // on either side.
        if (!board.geometry().touchPoint(direction)) {
            continue;
        }
        if (auto landing = path.trace(direction)) {
            landed[static_cast<std::size_t>(i)] = landing->cell;
            if (besideFlower(board, landing->cell)) {
                dangers.push_back(angle);
            }
        }
    }
    std::vector<Option> result;
    for (int start = 0; start < count;) {
        int end = start + 1;
        while (end < count && landed[static_cast<std::size_t>(end)] == landed[static_cast<std::size_t>(start)]) {
            ++end;
        }
        if (const auto cell = landed[static_cast<std::size_t>(start)]) {
            const double middle =
                (angles[static_cast<std::size_t>(start)] + angles[static_cast<std::size_t>(end - 1)]) / 2;
            Option option{*cell,
                          {static_cast<float>(std::cos(middle)), static_cast<float>(-std::sin(middle))},
                          (end - start) * stepDegrees};
            for (double danger : dangers) {
                option.flowerMargin = std::min(option.flowerMargin, std::abs(danger - middle) * 180 / kPi);
            }
            auto same = std::find_if(result.begin(), result.end(), [&](const Option& o) { return o.cell == *cell; });
            // A cell reached both directly and off a wall has several runs; the one with the
            // higher safety stays, and width decides only between equals.
            if (same == result.end()) {
                result.push_back(option);
            } else if (safety(option) > safety(*same) ||
                       (safety(option) == safety(*same) && option.width > same->width)) {
                *same = option;
            }
        }
        start = end;
    }
    return result;
}

double Bot::tieBreak(GridCell cell, const std::string& type) const {
    // A small mix of the seed and the shot, far below any difference of worth.
    std::uint64_t h = seed_ * 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(cell.row * 64 + cell.column);
    for (char c : type) {
        h = (h ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
    }
    h ^= h >> 29;
    return static_cast<double>(h % 1000) * 1e-6;
}

std::optional<BotChoice> Bot::choose(const FieldSnapshot& snapshot) const {
    if (snapshot.queue.empty()) {
        return std::nullopt;
    }
    const Board board(snapshot);
    const auto reachable = options(board, settings_.aimStepDegrees);
    if (reachable.empty()) {
        return std::nullopt;
    }
    std::vector<bool> swaps{false};
    // Swapping two bubbles of the same type would only repeat the same shots.
    if (snapshot.queue.size() > 1 && snapshot.queue[1] != snapshot.queue[0]) {
        swaps.push_back(true);
    }
    struct Tried {
        BotChoice choice;
        Board after;
        bool last;
    };
    std::vector<Tried> tried;
    for (bool swap : swaps) {
        const std::string& type = snapshot.queue[swap ? 1 : 0];
        for (const auto& option : reachable) {
            Board after = board;
            const Settling settling = after.settle(option.cell, type);
            const double score = worth(settling) + promise(after) + safety(option) + tieBreak(option.cell, type);
            const bool last = settling.goal || settling.flower || snapshot.shots <= 1;
            tried.push_back({{swap, option.direction, type, option.cell, score}, std::move(after), last});
        }
    }
    std::sort(tried.begin(), tried.end(),
              [](const Tried& a, const Tried& b) { return a.choice.score > b.choice.score; });

    // The bubble left at the cannon comes next: the best shot with it adds to the first's worth.
    const auto second = static_cast<std::size_t>(std::max(0, settings_.lookahead));
    for (std::size_t i = 0; i < tried.size() && i < second && snapshot.queue.size() > 1; ++i) {
        auto& t = tried[i];
        if (t.last) {
            continue;
        }
        // After a swap the second bubble has been fired, so the first one is left for the next
        // shot.
        const std::string& next = snapshot.queue[t.choice.swap ? 0 : 1];
        double best = -1e6;
        for (const auto& option : options(t.after, settings_.aimStepDegrees * 2)) {
            Board after = t.after;
            const double value = worth(after.settle(option.cell, next));
            best = std::max(best, value + promise(after) + safety(option));
        }
        // The floor limits the loss to 700 when no second aim lands or the best one is ruinous, so
        // such a shot drops back but is not ruled out.
        t.choice.score += 0.7 * std::max(best, -1000.0);
    }
    // Only those weighed twice compete: the others' worth lacks the second half.
    const auto weighed = snapshot.queue.size() > 1 && second > 0 ? std::min(second, tried.size()) : std::size_t{1};
    const auto end = tried.begin() + static_cast<std::ptrdiff_t>(weighed);
    std::stable_sort(tried.begin(), end,
                     [](const Tried& a, const Tried& b) { return a.choice.score > b.choice.score; });
    if (settings_.choices <= 1) {
        return tried.front().choice;
    }
    // A settling beside a flower is worth about -1e6 whatever follows it: no player takes that one by choice.
    std::size_t fair = 0;
    while (fair < weighed && fair < static_cast<std::size_t>(settings_.choices) && tried[fair].choice.score > -1e5) {
        ++fair;
    }
    // When the best weighed shot already ends beside a flower, fair is 0 and the front one is
    // taken, which also avoids a modulo by zero.
    return fair == 0 ? tried.front().choice : tried[draw(snapshot) % fair].choice;
}

std::uint64_t Bot::draw(const FieldSnapshot& snapshot) const {
    std::uint64_t h = (seed_ + 1) * 0xD6E8FEB86659FD93ull ^ static_cast<std::uint64_t>(snapshot.shots);
    const auto mix = [&h](std::uint64_t value) { h = (h ^ value) * 0x100000001B3ull; };
    for (const auto& type : snapshot.queue) {
        for (char c : type) {
            mix(static_cast<unsigned char>(c));
        }
        mix(0xFF);
    }
    for (const auto& row : snapshot.rows) {
        for (const auto& cell : row) {
            mix(cell ? static_cast<unsigned char>(cell->type.empty() ? 1 : cell->type[0]) : 0);
        }
        mix(0xFE);
    }
    h ^= h >> 31;
    h *= 0x9E3779B97F4A7C15ull;
    return h ^ (h >> 29);
}

} // namespace tovik
