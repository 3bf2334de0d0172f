#pragma once

namespace tovik {

/// The phone-or-tablet test: whether the game runs on a phone, with its small screen held close, or on a tablet.
/// The device layer answers it from what it knows of the device; a phone until it says otherwise.
class DeviceForm {
public:
    [[nodiscard]] static bool isPhone() { return !tablet(); }
    [[nodiscard]] static bool isTablet() { return tablet(); }
    static void setTablet(bool tablet) { DeviceForm::tablet() = tablet; }

private:
    static bool& tablet() {
        static bool isTablet = false;
        return isTablet;
    }
};

} // namespace tovik
