#pragma once

#include "shell/dialog/LayoutDialog.h"

namespace tovik {

/// The interface kit's sample window as a dialog: a developer's way to see the kit's look, texts and buttons on the
/// dialog layer. Both its buttons close it.
class SampleDialog : public LayoutDialog {
public:
    static constexpr const char* KEY = "sampleDialog";
    static constexpr const char* LAYOUT_KEY = "layout^sampleDialog";
    /// What the score field shows while no level has set its points.
    static constexpr const char* SAMPLE_POINTS = "12 480";

    SampleDialog() : LayoutDialog(LAYOUT_KEY) {}

protected:
    void initLayoutContent() override;
};

} // namespace tovik
