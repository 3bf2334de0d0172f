#include "MemoryUse.h"

#include <GLES3/gl3.h>
#include <malloc.h>

#include <fstream>
#include <sstream>
#include <string>

#include "BenchWindow.h"
#include "platform/audio/Audio.h"
#include "platform/render/TextureMemory.h"

namespace tovik::bench {
namespace {

constexpr double kMb = 1024.0 * 1024.0;

/// Whether a mapped file belongs to the graphics driver: its loader, the drivers and the compiler they draw with.
bool isDriverFile(const std::string& path) {
    for (const char* part :
         {"/dri/", "libLLVM", "libgallium", "libglapi", "libEGL", "libGLES", "libGLX", "libGLdispatch", "libdrm",
          "libxcb", "libX11", "libwayland", "libvulkan", "libzstd", "libelf", "libsensors"}) {
        if (path.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

} // namespace

MemoryUse measureMemory() {
    // The software driver frees the textures and buffers of the frames it is still drawing once it has drawn them.
    glFinish();
    malloc_trim(0);
    MemoryUse use;
    use.resident = residentMegabytes();
    // /proc/self/smaps: a header line for each mapping, its path last when it has one, then "Key: value kB" lines.
    std::ifstream smaps("/proc/self/smaps");
    std::string line, path;
    double driver = 0, files = 0, anonymous = 0;
    while (std::getline(smaps, line)) {
        if (line.empty()) {
            continue;
        }
        if (line.find('-') < line.find(' ') && line.find(':') > line.find(' ')) {
            // A header: "start-end perms offset dev inode [path]".
            std::istringstream header(line);
            std::string field;
            for (int i = 0; i < 5; ++i) {
                header >> field;
            }
            path.clear();
            std::getline(header >> std::ws, path);
            continue;
        }
        if (line.rfind("Rss:", 0) != 0) {
            continue;
        }
        const double kilobytes = std::stod(line.substr(4));
        if (path.empty() || path[0] != '/') {
            anonymous += kilobytes;
        } else if (isDriverFile(path)) {
            driver += kilobytes;
        } else {
            files += kilobytes;
        }
    }
    use.driverFiles = driver / 1024;
    use.otherFiles = files / 1024;
    use.anonymous = anonymous / 1024;
    const struct mallinfo2 heap = mallinfo2();
    use.heapInUse = static_cast<double>(heap.uordblks + heap.hblkhd) / kMb;
    use.textures = static_cast<double>(texture_memory::gpuBytes()) / kMb;
    use.keptPictures = static_cast<double>(texture_memory::keptBytes()) / kMb;
    use.sounds = static_cast<double>(Audio::decodedBytes()) / kMb;
    return use;
}

} // namespace tovik::bench
