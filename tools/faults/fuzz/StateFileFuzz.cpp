// Feeds a saved-state file's text to the reader that the game starts from, and what it reads into the player.

#include <cstddef>
#include <cstdint>
#include <string>

#include "model/user/UserData.h"
#include "platform/core/Json.h"
#include "platform/core/Object.h"
#include "shell/state/UserStateFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tovik;
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto state = UserStateFile::parseState(text, &error);
    if (!state) {
        return 0;
    }
    auto player = make<UserData>(true);
    // The game reads the loaded state into the player unguarded: whatever parses must be taken, without a throw.
    player->readExternal(*state);
    // What was read is saved again, and must read back as a state.
    Value saved = Value::object();
    player->writeExternal(saved);
    Value list = Value::array();
    list.push(saved);
    if (!UserStateFile::parseState(json::stringify(list))) {
        __builtin_trap();
    }
    player->dispose();
    return 0;
}
