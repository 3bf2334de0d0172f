// The layout figures: a dialog of 40 elements built by key until its texts are drawn, and one counter's change.
#include <algorithm>
#include <chrono>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Bench.h"
#include "BenchWindow.h"
#include "platform/controls/ValidationQueue.h"
#include "platform/core/Json.h"
#include "platform/display/Stage.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/TextSprite.h"
#include "ui/managers/UIManager.h"
#include "ui/managers/UIVariablesManager.h"
#include "ui/neighbours/LayoutElementTypes.h"
#include "ui/view/UIFactory.h"
#include "ui/view/UITextField.h"
#include "ui/view/UITextFieldTextRenderer.h"
#include "ui/view/UITextLabel.h"

namespace tovik::bench {
namespace {

using Clock = std::chrono::steady_clock;

// Stands in for the game's assets: a key of any name gets a plain 96 by 96 texture, so the layout
// needs no image files. Repeated requests for one key return the same texture object.
class SolidTextures : public IAssetManager {
public:
    [[nodiscard]] std::shared_ptr<Texture> getTextureByKey(std::string_view key) const override {
        // The lookup inserts an empty pointer for a new key, and the reference lets the texture be
        // stored in that same entry.
        auto& texture = cache_[std::string(key)];
        if (!texture) {
            texture = Texture::fromPixels(PixelImage{96, 96, std::vector<std::uint8_t>(96 * 96 * 4, 200)});
        }
        return texture;
    }

private:
    mutable std::map<std::string, std::shared_ptr<Texture>> cache_;
};

/// A dialog of 40 elements: a background and header, 12 outlined texts, 14 images, 6 panels and 6 buttons.
std::string dialogLayout() {
    std::string content = R"({"target_ident": "panel", "properties": {"size": {"width": "100%", "height": "100%"}}},
        {"target_ident": "panel", "properties": {"size": {"width": 480, "height": 90}, "align": "C,T-30"}})";
    // The texts fill two columns, 60 units apart in height: text 5 gets L+320 and T+220. Doubled
    // braces are literal braces to fmt.
    for (int i = 0; i < 12; ++i) {
        content += fmt::format(
            R"(, {{"target_ident": "outlined", "ident": "text{}", "properties": {{"text": "Line {} of the dialog",
            "align": "L+{},T+{}"}}}})",
            i, i, 20 + i % 2 * 300, 100 + i / 2 * 60);
    }
    // The vertical offset cycles through three values while the horizontal one keeps growing:
    // image 4 gets L+178 and B+60.
    for (int i = 0; i < 14; ++i) {
        content += fmt::format(R"(, {{"target_ident": "icon", "properties": {{"align": "L+{},B+{}"}}}})", 10 + i * 42,
                               10 + i % 3 * 50);
    }
    // Two rows of three panels: panel 4 is at L+220 and T+550.
    for (int i = 0; i < 6; ++i) {
        content += fmt::format(R"(, {{"target_ident": "panel", "properties": {{"size": {{"width": 180, "height": 60}},
            "align": "L+{},T+{}"}}}})",
                               20 + i % 3 * 200, 480 + i / 3 * 70);
    }
    for (int i = 0; i < 6; ++i) {
        content += fmt::format(
            R"(, {{"target_ident": "button^push", "ident": "btn{}", "properties": {{"align": "L+{},B+{}"}}}})", i,
            20 + i * 100, 160);
    }
    // The elements above name their kinds through target_ident, and this table defines those
    // kinds, so an ident changed in one place must change in the other. The counter is defined
    // here too but is not part of the dialog; its text is bound to the variable that changeCounter
    // sets.
    return R"([{"PROTOTYPE": {"ident": "image", "properties": {"asset_key": "icon"}}, "OVERRIDERS": [{"ident": "icon"}]},
      {"PROTOTYPE": {"ident": "image9scale", "properties": {"asset_key": "panel", "scale_grid": [30, 30, 36, 36]}},
       "OVERRIDERS": [{"ident": "panel"}]},
      {"PROTOTYPE": {"ident": "filterGlow"}, "OVERRIDERS": [{"ident": "outline",
        "properties": {"color": "0x6b2f0a", "blurX": 3.2, "blurY": 3.2, "strength": 12, "quality": 2}}]},
      {"PROTOTYPE": {"ident": "textfield", "properties": {"fontFace": "Dosis", "fontSize": 28, "color": "0xFFFFFF",
        "useGutter": "true", "wordWrap": "false"}},
       "OVERRIDERS": [{"ident": "outlined", "properties": {"size": {"width": 280, "height": 44}, "nativeFilters": ["outline"]}},
                      {"ident": "counter", "properties": {"text": "$_levelPoints", "size": {"width": 160, "height": 50},
                                                          "fontSize": 36, "nativeFilters": ["outline"]}}]},
      {"PROTOTYPE": {"ident": "button"}, "OVERRIDERS": [{"ident": "push", "properties": {"size": {"width": 90, "height": 50},
        "arrange": "anchor", "action": "push", "icons": {"up": {"target_ident": "panel"}}}}]},
      {"PROTOTYPE": {"ident": "layout"}, "OVERRIDERS": [{"ident": "dialog", "properties": {"size": {"width": 640, "height": 720},
        "arrange": "anchor"}, "content": [)" +
           content + "]}]}]";
}

/// The framework started over one stage, with the game's font; kept for the whole run.
struct Framework {
    // The manager is reset before the element types and prototypes are registered, so that it
    // starts from this setup alone.
    Framework() : window(64, 64) {
        FontLibrary::shared().registerFile("Dosis", "/usr/share/fonts/opentype/dosis/Dosis-SemiBold.otf");
        FontLibrary::shared().setDefaultFace("Dosis");
        UIManager::inst().reset();
        registerLayoutElementTypes();
        UIManager::inst().addPrototype(json::parse(dialogLayout()).value());
        UIManager::inst().init(std::make_shared<SolidTextures>(), nullptr, nullptr);
        stage = make<Stage>(1024, 1820);
    }
    // Declared before the stage, so the window is created first and destroyed last.
    BenchWindow window;
    std::shared_ptr<Stage> stage;
};

// The first call does the whole setup and later calls reuse it. Both figures call this before they
// start timing, so the setup is in neither result.
Framework& framework() {
    static Framework instance;
    return instance;
}

/// Draws the pixels of every text below a view, as its first frame would.
int drawTexts(UIComponent& view) {
    // Counts the fields that really drew something, which lets the caller detect a dialog whose
    // texts stayed empty. Fields without a label or renderer are passed over.
    int drawn = 0;
    for (UIComponent* found : view.childrenByReg(".")) {
        if (auto* field = dynamic_cast<UITextField*>(found); field && field->label() && field->label()->renderer()) {
            field->label()->renderer()->sprite()->validate();
            drawn += field->label()->renderer()->sprite()->drawCount() > 0 ? 1 : 0;
        }
    }
    return drawn;
}

// Sorts the times and takes the middle one, the upper of the two for an even count: 30 runs give
// the 16th smallest. At least one run is needed, since an empty list has no middle.
double medianMs(const std::function<void()>& run, int runs) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        run();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Times the whole life of a dialog: creation, layout, drawing of the texts and removal from the
// stage.
Result buildDialog() {
    Framework& f = framework();
    int drawn = 0;
    const auto build = [&] {
        auto dialog = UIFactory::inst().createViewElement("dialog");
        f.stage->addChild(dialog);
        ValidationQueue::shared().validate();
        drawn = drawTexts(*dialog);
        dialog->removeFromParent(true);
    };
    // An untimed first build fills caches such as that of the textures, and its count is checked
    // so that no figure is reported for a dialog with missing texts.
    build();
    if (drawn != 12) {
        throw std::runtime_error(fmt::format("the dialog drew {} of its 12 texts", drawn));
    }
    return {medianMs(build, 30), std::nan("")};
}

Result changeCounter() {
    Framework& f = framework();
    // The cast is unchecked and relies on the layout table defining "counter" as a textfield.
    auto counter = std::static_pointer_cast<UITextField>(UIFactory::inst().createViewElement("counter"));
    f.stage->addChild(counter);
    ValidationQueue::shared().validate();
    int value = 1000;
    const auto change = [&] {
        // The value grows by 10 on each call, so the text differs every time and no run can be cut
        // short as unchanged. The untimed call sets 1010 and the 200 timed ones go from 1020 to
        // 3010.
        UIVariablesManager::current().setVariable("levelPoints", value += 10);
        ValidationQueue::shared().validate();
        // The text's own sprite is validated as well as the queue, so that drawing its pixels
        // counts in the time.
        counter->label()->renderer()->sprite()->validate();
    };
    change();
    const double ms = medianMs(change, 200);
    counter->removeFromParent(true);
    return {ms, std::nan("")};
}

// Initialising these constants is what hands the two functions to figure, together with their
// limits in milliseconds.
const bool dialogFigure = figure("ui: a dialog of 40 elements with outlined texts", atMost(8), "ms", buildDialog);
const bool counterFigure = figure("ui: a counter's text changed", atMost(0.3), "ms", changeCounter);

} // namespace
} // namespace tovik::bench
