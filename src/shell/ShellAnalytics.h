#pragma once

#include <cmath>
#include <optional>
#include <string>

#include "platform/core/Value.h"

namespace tovik {

/// What the shell reports to analytics and the social network. The online layer supplies the real one; without
/// it nothing is sent. Callers await no result.
class IShellAnalytics {
public:
    virtual ~IShellAnalytics() = default;
    /// One analytics event; `level` and `value` are left out when not a number, the subtypes when none.
    virtual void trackEvent(const std::string& name, double level = NAN, double value = NAN,
                            std::optional<std::string> st1 = std::nullopt,
                            std::optional<std::string> st2 = std::nullopt,
                            std::optional<std::string> st3 = std::nullopt) = 0;
    /// {"level": open levels, "data": JSON text}.
    virtual void trackUserInformation(const Value& info) = 0;
    virtual void saveScore(int score) = 0;
    virtual void postNewObstacle(const std::string& title, const std::string& image, const std::string& description,
                                 bool explicitShare) = 0;
    virtual void postNewBooster(const std::string& title, const std::string& image, const std::string& description,
                                bool explicitShare) = 0;
};

/// Sends nothing.
class SilentAnalytics final : public IShellAnalytics {
public:
    void trackEvent(const std::string&, double, double, std::optional<std::string>, std::optional<std::string>,
                    std::optional<std::string>) override {}
    void trackUserInformation(const Value&) override {}
    void saveScore(int) override {}
    void postNewObstacle(const std::string&, const std::string&, const std::string&, bool) override {}
    void postNewBooster(const std::string&, const std::string&, const std::string&, bool) override {}
};

} // namespace tovik
