#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Object.h"
#include "ui/data/UIData.h"

namespace tovik {

/// One end of a described tween: the opacity and scale to reach, each when given.
struct UITweenStateData {
    std::optional<double> alpha;
    std::optional<double> scale;
    [[nodiscard]] static UITweenStateData parse(const Value& state);
};

/// A short tween of a view described in the layouts: its duration in seconds and the states it runs between.
struct UITweenData {
    double time = 0;
    std::string ident;
    std::optional<UITweenStateData> stateStart;
    std::optional<UITweenStateData> stateEnd;
    [[nodiscard]] static UITweenData parse(const Value& description);
};

/// The registry of tween descriptions by ident. It finds its layout document through the key its class is
/// registered under ("tweenList"); the game plays none of them, so the registry stays empty.
class UITweenManager : public Object {
public:
    static constexpr const char* ANI_OPEN = "opening";
    static constexpr const char* ANI_CLOSE = "closing";
    static constexpr const char* ANI_ROLLOVER = "rollover";
    static constexpr const char* ANI_ROLLOUT = "rollout";
    static constexpr const char* ANI_PRESS = "press";

    /// The registry; none before the framework started.
    [[nodiscard]] static const std::shared_ptr<UITweenManager>& inst();
    /// Makes the registry once; throws when its class is not registered.
    static void start();

    /// Throws when no description has that ident.
    [[nodiscard]] const UITweenData& getTweenConfigByKey(std::string_view key) const;
    /// The document found at start, or none.
    [[nodiscard]] const Value& document() const { return document_; }

private:
    static std::shared_ptr<UITweenManager>& instance();
    std::map<std::string, UITweenData, std::less<>> table_;
    Value document_;
};

} // namespace tovik
