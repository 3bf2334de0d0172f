#pragma once

#include <string_view>

namespace tovik {

/// The layout framework's way to sound: a button plays its state's sound by key.
class ISoundManager {
public:
    virtual ~ISoundManager() = default;
    virtual void playByKey(std::string_view key, int repeat = 1) = 0;
};

} // namespace tovik
