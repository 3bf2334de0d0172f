// Feeds a level to both readers: the game's XML level file, and the content build's compact text, whose every
// accepted level must come out as an XML file that the game reads back.

#include <cstddef>
#include <cstdint>
#include <string>

#include "ContentError.h"
#include "LevelSource.h"
#include "field/LevelFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tovik;
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const LevelFile level = LevelFile::parse(text, "fuzz.xml");
        (void)level.star1();
    } catch (const LevelFileError&) {
    }
    pack::Level level;
    try {
        level = pack::readLevel(text, "fuzz.txt");
    } catch (const pack::ContentError&) {
        return 0;
    }
    // Thrown here, a refusal is a fault: the content build would ship a level that the game cannot open.
    const LevelFile read = LevelFile::parse(pack::levelXml(level), "fuzz.txt");
    if (read.rows.size() != level.rows.size() || read.cannonBalls != level.shots) {
        __builtin_trap();
    }
    return 0;
}
