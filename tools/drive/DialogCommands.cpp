/*
 * Connects the script driver to the dialogs: one call registers everything here, and the lambdas
 * do their work later, when a script line or a state line asks for them. The added finder makes an
 * open dialog's key usable wherever the driver looks up an object by name. The measuring commands
 * walk the display tree for what is really drawn and turn stage coordinates into window ones
 * before they print. Commands that open or close a dialog then run one frame, so that the next
 * script line meets a program that has stepped. Failures are thrown as DriveError.
 */
#include "DialogCommands.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "Driver.h"
#include "dialogs/TutorialDialogConstants.h"
#include "platform/core/Json.h"
#include "platform/core/Loose.h"
#include "platform/device/Host.h"
#include "platform/device/ShowsText.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/render/Texture.h"
#include "platform/text/TextSprite.h"
#include "shell/dialog/CustomizationController.h"
#include "shell/dialog/Dialog.h"
#include "shell/dialog/DialogBindings.h"
#include "shell/dialog/DialogManager.h"
#include "shell/dialog/LayoutDialog.h"
#include "ui/view/LayoutController.h"
#include "ui/view/UIButtonEvent.h"
#include "ui/view/UITextField.h"

namespace tovik {

namespace {

/// Every button action that has reached the stage since the start, in order.
class PressedActions final : public Object {
public:
    // Nothing here looks for duplicates or empties the list, so two presses of the same button
    // leave two entries.
    void heard(Event& event) { actions.emplace_back(loose::toText(event.data())); }
    std::vector<std::string> actions;
};

/// The part of the stage where something of the object is drawn: unseen touch areas, hidden and clear pieces left out.
std::optional<Rect> drawnArea(const DisplayObject& object, const DisplayObject& stage) {
    // Tested before the children are visited, so a visible child of a hidden group adds nothing to
    // the area. Ancestors of the first object are not looked at.
    if (!object.visible() || object.alpha() <= 0 || object.scaleX() == 0 || object.scaleY() == 0) {
        return std::nullopt;
    }
    const auto* container = dynamic_cast<const DisplayObjectContainer*>(&object);
    if (container == nullptr || container->numChildren() == 0) {
        // A picture drawn in pieces of its own, such as a sliced one, has no children; an empty group shows nothing.
        const Rect area = object.bounds(&stage);
        // An empty size is answered as none rather than as an empty rectangle, so that it takes no
        // part in the union its parent builds.
        return area.width > 0 && area.height > 0 ? std::optional<Rect>(area) : std::nullopt;
    }
    // Starts as none, not as a zero rectangle, which could stretch the union to the stage's
    // origin; the first drawn child sets it.
    std::optional<Rect> area;
    for (const auto& child : container->children()) {
        if (const auto part = drawnArea(*child, stage)) {
            area = area ? area->united(*part) : *part;
        }
    }
    const auto* sprite = dynamic_cast<const Sprite*>(&object);
    if (area && sprite != nullptr && sprite->clipRect()) {
        // A clipping view shows nothing beyond its clip.
        const Rect& clip = *sprite->clipRect();
        const Point a = object.localToGlobal({clip.x, clip.y});
        const Point b = object.localToGlobal({clip.right(), clip.bottom()});
        // A negative scale swaps the corners, hence min and abs: corners at x 300 and 100 still
        // give a box at x 100 with a width of 200.
        const Rect box{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
        const float left = std::max(area->x, box.x), top = std::max(area->y, box.y);
        const float right = std::min(area->right(), box.right()), bottom = std::min(area->bottom(), box.bottom());
        // The edges cross when the content lies outside the clip: content from 0 to 40 against a
        // clip from 60 to 100 gives left 60 and right 40, and the width is held at 0 instead of
        // -20.
        area = Rect{left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
    }
    return area;
}

/// The first picture of a text below the object, depth first.
const Image* firstTextPicture(const DisplayObject& object) {
    // The search goes no deeper into a text: one without pictures answers null, and the caller's
    // loop moves on to the next sibling.
    if (const auto* text = dynamic_cast<const TextSprite*>(&object)) {
        return text->images().empty() ? nullptr : text->images().front().get();
    }
    if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(&object)) {
        for (const auto& child : container->children()) {
            if (const Image* found = firstTextPicture(*child)) {
                return found;
            }
        }
    }
    return nullptr;
}

} // namespace

// Must run after addPlatformCommands, because addCommand keeps the latest command of a name and
// "text" below is meant to replace the platform's.
void addDialogCommands(Driver& driver) {
    auto pressed = make<PressedActions>();
    // The stage is given a plain pointer. The handle captured by the "actions" member keeps the
    // listener alive for as long as the driver holds that member.
    driver.host().stage().addEventListener(UIButtonEvent::UI_BUTTON_PRESSED, pressed.get(), &PressedActions::heard);
    driver.setStateMember("actions", [pressed] {
        Value::Array actions;
        for (const std::string& action : pressed->actions) {
            actions.emplace_back(action);
        }
        return Value(std::move(actions));
    });
    // Takes the place of the driver's built-in member, which answers an empty list, and keeps its
    // position in the state line. The field commands count open dialogs through it.
    driver.setStateMember("dialogs", [] {
        Value::Array keys;
        for (const std::string& key : DialogManager::openedKeys()) {
            keys.emplace_back(key);
        }
        return Value(std::move(keys));
    });
    driver.addFinder([](std::string_view name) -> DisplayObject* {
        const auto dialog = DialogManager::findOpened(name);
        // Null means that this finder does not know the name, and the driver goes on to its other
        // finders and the display list.
        return dialog ? dialog->container() : nullptr;
    });
    // The windows' texts are layout text fields; other texts answer as the platform's command has them answer.
    driver.addCommand("text", [](Driver& d, const Driver::Line& line) {
        if (line.words.size() != 2) {
            throw DriveError("expected text NAME");
        }
        DisplayObject& found = d.require(line.words[1]);
        if (const auto* field = dynamic_cast<const UITextField*>(&found)) {
            // A field without a text prints an empty line; only an object of neither kind is an
            // error.
            d.printText(field->text().value_or(""));
        } else if (const auto* shown = dynamic_cast<const ShowsText*>(&found)) {
            d.printText(shown->shownText());
        } else {
            throw DriveError(line.words[1] + " shows no text");
        }
    });
    // A level's tutorial window as the level opens it, by the level's number, over whatever is on the screen.
    driver.addCommand("tutorial", [](Driver& d, const Driver::Line& line) {
        int number = 0;
        // Any other count of words leaves this empty and so meets the same error as a bad number.
        const std::string& word = line.words.size() == 2 ? line.words[1] : std::string();
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        // The whole word must be the number: for "12a" from_chars reads 12 but leaves end at the
        // "a", so the line is refused.
        if (word.empty() || error != std::errc() || end != word.data() + word.size() ||
            !TutorialDialogConstants::getTutorialByLevelNumber(number)) {
            throw DriveError("expected tutorial N, the number of a level with a tutorial");
        }
        if (!DialogManager::defaultContainer()) {
            throw DriveError("the dialog layer is not there yet");
        }
        DialogManager::open(DialogBindings::TUTORIAL_DIALOG, false, DialogParams{number});
        d.runFrames(1);
    });
    // Where an element is drawn, in window pixels; for an open dialog's key, its window (the layout's view) rather
    // than the full-screen container that holds it.
    driver.addCommand("bounds", [](Driver& d, const Driver::Line& line) {
        if (line.words.size() != 2) {
            throw DriveError("expected bounds NAME");
        }
        const DisplayObject* shown = &d.require(line.words[1]);
        // Unknown names have already failed in require; this only narrows an open dialog to its
        // view. A dialog of another type, or one without a view, keeps the container that the
        // finder gave.
        if (const auto dialog = DialogManager::findOpened(line.words[1])) {
            if (const auto* layoutDialog = dynamic_cast<const LayoutDialog*>(dialog.get());
                layoutDialog != nullptr && layoutDialog->layout().view()) {
                shown = layoutDialog->layout().view().get();
            }
        }
        // An object that is found but draws nothing prints a width and height of 0 instead of
        // failing.
        const Rect area = drawnArea(*shown, d.host().stage()).value_or(Rect{});
        const Point from = d.host().geometry().stageToWindow({area.x, area.y});
        const Point to = d.host().geometry().stageToWindow({area.right(), area.bottom()});
        d.printText(json::stringify(Value::object({{"x", std::round(from.x)},
                                                   {"y", std::round(from.y)},
                                                   {"width", std::round(to.x - from.x)},
                                                   {"height", std::round(to.y - from.y)}})));
    });
    // How sharp a text is drawn: the width of its picture in pixels of its own, and in pixels of the window.
    driver.addCommand("pixels", [](Driver& d, const Driver::Line& line) {
        if (line.words.size() != 2) {
            throw DriveError("expected pixels NAME");
        }
        const Image* picture = firstTextPicture(d.require(line.words[1]));
        if (picture == nullptr || !picture->texture()) {
            throw DriveError(line.words[1] + " shows no drawn text");
        }
        const Rect area = picture->bounds(&d.host().stage());
        const Point from = d.host().geometry().stageToWindow({area.x, area.y});
        const Point to = d.host().geometry().stageToWindow({area.right(), area.bottom()});
        // The window width keeps two decimals: 123.456 becomes 12345.6, rounds to 12346 and prints
        // as 123.46.
        d.printText(json::stringify(Value::object({{"pixels", picture->texture()->root().pixelWidth()},
                                                   {"window", std::round((to.x - from.x) * 100) / 100}})));
    });
    driver.addCommand("close", [](Driver& d, const Driver::Line& line) {
        if (line.words.size() != 2) {
            throw DriveError("expected close KEY");
        }
        // Asked of the manager and not of require, so that an ordinary display object with this
        // name cannot be taken for a dialog.
        const auto dialog = DialogManager::findOpened(line.words[1]);
        if (!dialog) {
            throw DriveError("no open dialog has the key " + line.words[1]);
        }
        dialog->close();
        d.runFrames(1);
    });
    driver.addCommand("dialog", [](Driver& d, const Driver::Line& line) {
        if (line.words.size() != 2) {
            throw DriveError("expected dialog KEY");
        }
        const std::string& key = line.words[1];
        // Checked before the layer, so a mistyped key is reported as such even while no dialog
        // could open yet.
        if (!CustomizationController::isRegistered(key)) {
            throw DriveError("no dialog is bound to the key " + key);
        }
        if (!DialogManager::defaultContainer()) {
            throw DriveError("the dialog layer is not there yet");
        }
        DialogManager::open(key);
        d.runFrames(1);
    });
}

} // namespace tovik
