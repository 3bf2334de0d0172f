/*
 * Asks `uname` for the system's names, leaving them empty when it fails; the pointer width comes
 * from the build itself.
 */
#include "platform/device/SystemInfo.h"

#include <sys/utsname.h>

namespace tovik {

SystemInfo SystemInfo::current() {
    SystemInfo info;
    info.pointerBits = static_cast<unsigned>(sizeof(void*) * 8);
    utsname names{};
    if (uname(&names) == 0) {
        info.osName = names.sysname;
        info.osRelease = names.release;
        info.machine = names.machine;
    }
    return info;
}

} // namespace tovik
