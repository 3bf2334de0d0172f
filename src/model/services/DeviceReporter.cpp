#include "model/services/DeviceReporter.h"

#include <string_view>

#include "platform/device/Device.h"
#include "platform/device/SystemInfo.h"

namespace tovik {
namespace {

/// The processor family under the names that the saved states have always carried.
std::string architectureOf(std::string_view machine) {
    if (machine == "x86_64" || machine == "amd64" ||
        (machine.size() == 4 && machine.front() == 'i' && machine.ends_with("86"))) {
        return "x86";
    }
    if (machine.starts_with("arm") || machine.starts_with("aarch64")) {
        return "ARM";
    }
    if (machine.starts_with("ppc") || machine.starts_with("powerpc")) {
        return "PowerPC";
    }
    if (machine.starts_with("sparc")) {
        return "SPARC";
    }
    return std::string(machine);
}

std::string joined(const std::string& first, const std::string& second) {
    if (first.empty() || second.empty()) {
        return first + second;
    }
    return first + " " + second;
}

} // namespace

DeviceReport DeviceReporter::deviceReport() const {
    return reportOf(SystemInfo::current(), device_->screenResolution());
}

DeviceReport DeviceReporter::reportOf(const SystemInfo& system, PixelSize screen) {
    DeviceReport report;
    // The game never asks for the camera or the microphone.
    report.avHardwareDisable = true;
    report.cpuArchitecture = architectureOf(system.machine);
    // The music is streamed from its files as it plays.
    report.hasStreamingAudio = true;
    report.manufacturer = joined("Tovik and Zabble", system.osName);
    // No video is decoded.
    report.maxLevelIDC = "";
    report.os = joined(system.osName, system.osRelease);
    report.playerType = "Desktop";
    report.screenResolutionX = screen.width;
    report.screenResolutionY = screen.height;
    report.supports32BitProcesses = system.pointerBits == 32;
    report.supports64BitProcesses = system.pointerBits == 64;
    // Nothing stands between the game and the system, so the system is the platform it runs on.
    report.version = report.os;
    return report;
}

} // namespace tovik
