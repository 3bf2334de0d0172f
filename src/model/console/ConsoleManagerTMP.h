#pragma once

#include <memory>

namespace tovik {

class Console;
class LocalStores;

/// Holds the one console of the game, made on first use. Nothing puts it on a stage: a developer who wants it adds it.
class ConsoleManagerTMP final {
public:
    ConsoleManagerTMP() = delete;

    /// The console: made and shown on the first call, the same one afterwards.
    [[nodiscard]] static const std::shared_ptr<Console>& console();
    /// Where the console keeps its history, when set before it is made; without, the history lasts for the run.
    static void setStores(LocalStores* stores);
};

} // namespace tovik
