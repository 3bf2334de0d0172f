#pragma once

#include "field/LevelFile.h"
#include "field/bubbles/BubbleKinds.h"
#include "model/settings/ApplicationProperties.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace tovik::testing {

/// The built game's skin and every bubble kind, as the game sets them up before a level.
struct GameSetUp {
    GameSetUp() {
        std::ifstream file(std::string(TOVIK_CONTENT_DIR) + "/embedded/skin.properties");
        std::stringstream text;
        text << file.rdbuf();
        skin = text.str();
        ApplicationProperties::setSkinSource([this] { return skin; });
        ApplicationProperties::resetSkinProperties();
        registerBubbleKinds();
    }
    ~GameSetUp() {
        unregisterBubbleKinds();
        ApplicationProperties::setSkinSource({});
        ApplicationProperties::resetSkinProperties();
    }
    std::string skin;
};

/// A shipped level as the content build leaves it.
inline LevelFile shippedLevel(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "/data/levels/%03d.xml", number);
    return LevelFile::load(std::string(TOVIK_CONTENT_DIR) + name);
}

} // namespace tovik::testing
