#include <gtest/gtest.h>

#include "model/services/DeviceReporter.h"
#include "model/support/ModelWorld.h"
#include "platform/device/Device.h"
#include "platform/device/SystemInfo.h"

namespace tovik {
namespace {

TEST(DeviceReporter, NamesTheProcessorFamilyAndTheSystem) {
    struct Case {
        const char* machine;
        unsigned bits;
        const char* architecture;
    };
    for (const Case& c : {Case{"x86_64", 64, "x86"}, Case{"i686", 32, "x86"}, Case{"aarch64", 64, "ARM"},
                          Case{"armv7l", 32, "ARM"}, Case{"ppc64le", 64, "PowerPC"}, Case{"riscv64", 64, "riscv64"}}) {
        const DeviceReport report = DeviceReporter::reportOf({"Linux", "6.1.0", c.machine, c.bits}, {1920, 1080});
        EXPECT_EQ(report.cpuArchitecture, c.architecture) << c.machine;
        EXPECT_EQ(report.supports64BitProcesses, c.bits == 64) << c.machine;
        EXPECT_EQ(report.supports32BitProcesses, c.bits == 32) << c.machine;
        EXPECT_EQ(report.os, "Linux 6.1.0");
        EXPECT_EQ(report.version, "Linux 6.1.0");
        EXPECT_EQ(report.screenResolutionX, 1920);
        EXPECT_EQ(report.screenResolutionY, 1080);
    }
    // A system that tells nothing of itself still gives a report, without stray blanks.
    const DeviceReport silent = DeviceReporter::reportOf({}, {});
    EXPECT_EQ(silent.os, "");
    EXPECT_EQ(silent.manufacturer, "Tovik and Zabble");
}

TEST(DeviceReporter, ThePlayersStateCarriesTheReportOfTheDeviceItIsSavedOn) {
    // A device without a screen, as the driver runs the game.
    const Device device(Device::Facts{}, nullptr);
    const auto reporter = std::make_shared<DeviceReporter>(device);
    GameServices::setDeviceReporter(reporter);
    testing::ModelWorld game(3);
    auto player = game.addPlayer("p", Value::object());
    Value out = Value::object();
    player->writeExternal(out);

    const SystemInfo system = SystemInfo::current();
    EXPECT_EQ(out["os"], Value(system.osName + " " + system.osRelease));
    EXPECT_EQ(out["supports64BitProcesses"], Value(sizeof(void*) == 8));
    EXPECT_EQ(out["screenResolutionX"], Value(0));
    EXPECT_EQ(out["playerType"], Value("Desktop"));
    // The report is written for information only: reading it back changes nothing of the player.
    auto copy = game.addUser("q", out);
    Value again = Value::object();
    copy->writeExternal(again);
    EXPECT_EQ(json::stringify(again), json::stringify(out));
    GameServices::setDeviceReporter(nullptr);
}

} // namespace
} // namespace tovik
