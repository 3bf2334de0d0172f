#pragma once

#include <string>

namespace tovik {

/// What the operating system tells of itself and of the machine it runs on, for reports that are informative only.
struct SystemInfo {
    /// Such as "Linux".
    std::string osName;
    /// The kernel's release, such as "6.1.0-18-amd64".
    std::string osRelease;
    /// The processor's architecture as the kernel names it, such as "x86_64" or "aarch64".
    std::string machine;
    /// The width of this program's pointers: 32 or 64.
    unsigned pointerBits = 0;

    /// The running system; empty texts where it does not say.
    [[nodiscard]] static SystemInfo current();
};

} // namespace tovik
