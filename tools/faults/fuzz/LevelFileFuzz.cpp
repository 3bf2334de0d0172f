// Feeds a level to both readers: the game's XML level file, and the content build's compact text, whose every
// accepted level must come out as an XML file that the game reads back.

#include <cstddef>
#include <cstdint>
#include <cstdio>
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
    // A refusal here is a fault: the content build would ship a level that the game cannot open.
    const std::string xml = pack::levelXml(level);
    try {
        const LevelFile read = LevelFile::parse(xml, "fuzz.txt");
        if (read.rows.size() == level.rows.size() && read.cannonBalls == level.shots) {
            return 0;
        }
        std::fprintf(stderr, "the level file reads back other rows or shots\n%s\n", xml.c_str());
    } catch (const LevelFileError& e) {
        std::fprintf(stderr, "the level file written does not read back: %s\n", e.what());
    }
    __builtin_trap();
}
