#pragma once

#include "model/services/GameServices.h"
#include "platform/device/DeviceOptions.h"

namespace tovik {

class Device;
struct SystemInfo;

/// The device report that goes with the player's saved state: what the operating system and the screen tell, read
/// afresh at every save. The device must outlive the reporter.
class DeviceReporter final : public IDeviceReporter {
public:
    explicit DeviceReporter(const Device& device) : device_(&device) {}

    [[nodiscard]] DeviceReport deviceReport() const override;
    /// The report of that system with a screen of that resolution in pixels.
    [[nodiscard]] static DeviceReport reportOf(const SystemInfo& system, PixelSize screen);

private:
    const Device* device_;
};

} // namespace tovik
