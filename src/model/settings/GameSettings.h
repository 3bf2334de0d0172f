#pragma once

#include "model/tree/DataValueObjectContainer.h"

namespace tovik {

/// The world's settings node: reads the tunables sections of the main configuration ("game_settings",
/// "bubble_settings", "fly_settings" and "lucky_random_settings", in that order) into `ConfigBubbles`. It writes
/// nothing.
class GameSettings final : public DataValueObjectContainer {
public:
    [[nodiscard]] int noBubblesLeftTimer() const { return noBubblesLeftTimer_; }
    [[nodiscard]] std::string className() const override { return "GameSettings"; }

protected:
    void deserialize(const Value& input) override;

private:
    void readGameSettings(const Value& section);
    static void readBubbleSettings(const Value& section);
    static void readFlySettings(const Value& section);
    static void readLuckySettings(const Value& section);

    int noBubblesLeftTimer_ = 0;
};

} // namespace tovik
