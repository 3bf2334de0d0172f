// Feeds an animation archive to the reader and the cutting of its textures, as the decoder does; an input that is not
// a zip archive is read as the archive's description alone, so that the fuzzer reaches that reader without first
// having to build a valid archive around it.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>

#include "platform/animation/Animation.h"
#include "platform/animation/AnimationArchiveFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tovik;
    const std::span<const std::uint8_t> bytes(data, size);
    std::string error;
    if (size >= 2 && data[0] == 'P' && data[1] == 'K') {
        if (auto archive = animation_archive::read(bytes, "fuzz.zip", &error)) {
            (void)Animation::fromArchive(*archive, "fuzz.zip", 1.0f, &error);
        }
        return 0;
    }
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (auto document = animation_archive::readDocument(text, "animation.json", &error)) {
        // What was read must be written and read back.
        const std::string written = animation_archive::writeDocument(*document);
        if (!animation_archive::readDocument(written, "animation.json", &error)) {
            std::fprintf(stderr, "the written description does not read back: %s\n%s\n", error.c_str(),
                         written.c_str());
            __builtin_trap();
        }
    }
    return 0;
}
