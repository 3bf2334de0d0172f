/*
 * Runs the developer console as a chain from key to output: a key-down heard on the stage edits
 * the input line or submits it, and a submitted query goes to the pending prompt if there is one,
 * otherwise to the history and the command of its first word. Whatever is printed joins one
 * growing text, of which a layout draws just the tail, so each change of output, marker or size
 * ends in a new layout. The display parts are made in created(), and joining a stage adds the
 * listeners that leaving it or dispose() takes off again.
 */
#include "model/console/Console.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "model/console/ConsoleInput.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/input/InputEvents.h"
#include "platform/input/InputProcessor.h"
#include "platform/input/KeyboardEvent.h"
#include "platform/input/TouchEvent.h"
#include "platform/text/TextLayout.h"
#include "platform/text/TextSprite.h"

namespace tovik {

namespace {

/// Ahead of every other listener of the stage.
constexpr int firstOfAll = std::numeric_limits<int>::max();
/// Ahead of the stage and of any other surface.
constexpr int hitPriority = 1000;

constexpr int keyOf(char letter) {
    return key_codes::A + (letter - 'A');
}

TextFormat consoleFormat() {
    TextFormat format;
    format.font = Console::FONT; // a lookup key: without that face the library's default face draws
    format.size = Console::FONT_SIZE;
    format.color = Console::COLOR;
    return format;
}

std::vector<BitmapFilter> consoleGlow() {
    GlowFilter glow;
    glow.color = Console::COLOR;
    glow.alpha = 0.3f;
    glow.blurX = 3;
    glow.blurY = 3;
    return {glow};
}

/// Alternate lines of black and a dark grey, one pixel each, repeated down the console.
std::shared_ptr<Texture> scanLines() {
    PixelImage pixels{1, 2, {0x00, 0x00, 0x00, 0xFF, 0x12, 0x12, 0x12, 0xFF}};
    return Texture::fromPixels(std::move(pixels), 1, true);
}

/// The width of a text with its trailing blanks, which a layout leaves out of a line's end.
float advanceOf(const std::string& text, const TextFormat& format) {
    // The added bar keeps the blanks from ending the line, and the caret in front of it stands at
    // their far edge, so "> " is measured with its blank.
    return TextLayout::make(FontLibrary::shared(), text + "|", format).caretX(text.size());
}

/// The last `count` paragraphs of the output, without its final line feed.
std::string_view visibleTail(std::string_view output, std::size_t count) {
    if (!output.empty() && output.back() == '\n') {
        output.remove_suffix(1);
    }
    // Walks back over line feeds until `count` of them are met: "a\nb\nc\n" with a count of 2 has
    // lost its last feed, stops behind the first one and yields "b\nc". Shorter output comes back
    // whole.
    std::size_t begin = output.size();
    for (std::size_t found = 0; begin > 0; --begin) {
        if (output[begin - 1] == '\n' && ++found == count) {
            break;
        }
    }
    return output.substr(begin);
}

std::string messageOf(std::exception_ptr error) {
    try {
        std::rethrow_exception(std::move(error));
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

} // namespace

// The built-in commands go in first and a taken name is refused, so later code has to remove one
// before it can register its own under that name.
Console::Console(LocalStores* stores) : history_(stores) {
    addCommand("help", [this](const std::string& query) { help(query); }, "Print help information", {"command-name"});
    addCommand(
        "cls", [this](const std::string&) { clear(); }, "Clears the screen");
    addCommand(
        "close", [this](const std::string&) { hide(); }, "Close console");
}

void Console::created() {
    Sprite::created();
    const TextFormat format = consoleFormat();
    background_ = make<Image>(scanLines());
    background_->setTileSize(Point{1, 2});
    background_->setAlpha(0.8f);
    outputArea_ = make<Sprite>();
    outputText_ = make<TextSprite>("", format);
    outputText_->setFilters(consoleGlow());
    outputArea_->addChild(outputText_);
    markerSprite_ = make<TextSprite>(markerText_, format);
    markerSprite_->setWordWrap(false);
    markerSprite_->setFilters(consoleGlow());
    input_ = make<ConsoleInput>(format);
    lineHeight_ = input_->lineHeight();
    addChild(background_);
    addChild(outputArea_);
    addChild(markerSprite_);
    addChild(input_);

    addEventListener(display_events::ADDED_TO_STAGE, this, &Console::onAddedToStage);
    addEventListener(display_events::REMOVED_FROM_STAGE, this, &Console::onRemovedFromStage);
    addEventListener(input_events::TOUCH, this, &Console::onTouch);
    setVisible(false);
    setTouchable(false);
    layout();
}

void Console::dispose() {
    if (isDisposed()) {
        return;
    }
    hide();
    onRemovedFromStage();
    prompt_ = nullptr;
    commands_.clear(); // the built-in handlers point back here
    Sprite::dispose();
}

// ---- commands

void Console::addCommand(std::string name, Handler handler, std::string description,
                         std::vector<std::string> parameters) {
    commands_.add({std::move(name), std::move(handler), std::move(description), std::move(parameters)});
}

void Console::removeCommand(std::string_view name) {
    commands_.remove(name);
}

void Console::submit() {
    std::string query = input_->text();
    // Emptied before the query runs: a command that calls confirm() may put a default answer in
    // this line, which a later clearing would wipe. An empty line is not processed, so it cannot
    // answer a prompt either.
    input_->setText("");
    if (!query.empty()) {
        process(query);
    }
}

void Console::process(const std::string& query) {
    if (prompt_) {
        // The answer is the prompt's alone: not echoed, not remembered.
        const PromptHandler handler = prompt_;
        // The handler runs from a copy, since it may itself call prompt() and replace prompt_. If
        // it does, the count goes from 1 to 2, no longer equals `asked`, and the new prompt stays.
        const unsigned asked = promptCount_;
        bool ends = true;
        try {
            const Value result = handler(query);
            ends = result.isNullish() || result == Value(true);
        } catch (...) {
            // `ends` is still true here, so a handler that throws has its message printed and its
            // prompt ended.
            println(messageOf(std::current_exception()));
        }
        if (ends && asked == promptCount_) {
            endPrompt();
        }
        return;
    }
    history_.remember(query);
    historyIndex_ = -1;
    println(MARKER + query);
    runCommand(query);
}

void Console::runCommand(const std::string& query) {
    // Without a blank, find() gives npos and the whole query is the name; "help cls" gives "help",
    // and a query that starts with a blank gives an empty name.
    const std::string_view name = std::string_view(query).substr(0, query.find(' '));
    const ConsoleCommands::Command* found = commands_.find(name);
    if (found == nullptr) {
        println(ConsoleCommands::notRecognized(name));
        return;
    }
    const ConsoleCommands::Command command = *found; // the handler may remove its own command
    if (!command.handler) {
        return;
    }
    try {
        command.handler(query);
    } catch (...) {
        println(messageOf(std::current_exception()));
        println("Usage: " + command.usage());
    }
}

void Console::help(const std::string& query) {
    for (const std::string& line : commands_.helpFor(query)) {
        println(line);
    }
}

void Console::complete(bool backwards) {
    const std::string text = input_->text();
    // Completion is for command names alone: it stays off during a prompt and once a blank shows
    // that parameters have begun.
    if (prompt_ || text.empty() || text.find(' ') != std::string::npos) {
        return;
    }
    // The last completion left its added part selected, so the text before the selection is what
    // was typed: "close" with "lose" selected still completes from "c".
    const std::string prefix = input_->hasSelection() ? text.substr(0, input_->selectionBegin()) : text;
    const std::optional<ConsoleCommands::Completion> next = commands_.complete(text, prefix, backwards);
    if (!next) {
        return;
    }
    if (!next->variants.empty()) {
        println("Variants:");
        for (const std::string& variant : next->variants) {
            println("\t" + variant);
        }
    }
    input_->setText(next->text);
    input_->setSelection(next->selectFrom, next->text.size());
}

void Console::browseHistory(int step) {
    if (history_.empty()) {
        return;
    }
    // A new query sets the index to -1, so the first Up lands on 0. With three entries the index
    // stays within 0 and 2, and further steps stop at the ends without wrapping round.
    historyIndex_ = std::clamp(historyIndex_ + step, 0, history_.size() - 1);
    input_->setText(history_.entries()[static_cast<std::size_t>(historyIndex_)]); // the caret at its end
}

// ---- prompts

void Console::prompt(std::string promptText, PromptHandler handler) {
    ++promptCount_;
    prompt_ = std::move(handler);
    setMarker(std::move(promptText) + MARKER);
    show();
}

void Console::confirm(std::string_view question, ConfirmHandler callback, int defaultAnswer) {
    println(question);
    prompt("yes/no", [callback = std::move(callback)](const std::string& answer) {
        if (callback) {
            callback(answer == "yes" || answer == "y");
        }
        // An empty value ends the prompt, so any answer settles the question: "maybe" or "Yes"
        // reports false just as "no" does.
        return Value();
    });
    if (defaultAnswer != 0) {
        input_->setText(defaultAnswer > 0 ? "yes" : "no");
        input_->selectAll();
    }
}

void Console::endPrompt() {
    prompt_ = nullptr;
    setMarker(MARKER);
}

void Console::setMarker(std::string text) {
    markerText_ = std::move(text);
    markerSprite_->setText(markerText_);
    layout();
}

// ---- output and layout

void Console::print(std::string_view text) {
    output_ += text;
    layout();
}

void Console::println(std::string_view text) {
    output_ += text;
    output_ += '\n';
    layout();
}

void Console::clear() {
    output_.clear();
    layout();
}

void Console::resizeTo(float width, float height) {
    width_ = std::max(0.0f, width);
    height_ = std::max(0.0f, height);
    layout();
}

// For a height of 100 and a line height of 15 the output gets 85, and ceil(85 / 15) + 1 = 7
// paragraphs are laid out. If they take 105, the text moves up by 20 and the input line stands at
// 105 - 20 = 85; a text only 30 high needs no scroll and puts it at 30.
void Console::layout() {
    if (!input_) {
        return; // not made yet
    }
    background_->setSize(width_, height_);
    const float outputHeight = std::max(0.0f, height_ - lineHeight_);
    outputArea_->setClipRect(Rect{0, 0, width_, outputHeight});
    // Only what can show is laid out: every paragraph takes a line at least.
    const auto lines = static_cast<std::size_t>(std::ceil(outputHeight / std::max(lineHeight_, 1.0f))) + 1;
    outputText_->setBoxSize(width_ > 0 ? std::optional<float>(width_) : std::nullopt, std::nullopt);
    outputText_->setText(std::string(visibleTail(output_, lines)));
    const float textBottom = output_.empty() ? 0 : outputText_->textHeight();
    const float scroll = std::max(0.0f, textBottom - outputHeight);
    outputText_->setY(-scroll);
    // The input line stands under the last line of text, or at the bottom once the output is full.
    const float inputY = textBottom - scroll;
    const float markerWidth = advanceOf(markerText_, markerSprite_->format());
    markerSprite_->setPosition(0, inputY);
    input_->setPosition(markerWidth, inputY);
    input_->setFieldWidth(width_ - markerWidth);
}

// ---- showing, focus and pointers

void Console::show() {
    setVisible(true);
    setTouchable(true);
    focus();
}

void Console::hide() {
    setVisible(false);
    setTouchable(false);
    if (InputProcessor* input = InputProcessor::of(*this)) {
        // The focus is taken away only when it lies inside the console; a field elsewhere keeps
        // it.
        if (const std::shared_ptr<DisplayObject> focused = input->focus(); focused && contains(focused.get())) {
            input->setFocus(nullptr);
        }
    }
}

void Console::focus() {
    if (!isOnStage()) {
        return;
    }
    if (InputProcessor* input = InputProcessor::of(*this)) {
        input->setFocus(input_.get());
    }
}

void Console::onTouch(Event& event) {
    const auto* touches = dynamic_cast<const TouchEvent*>(&event);
    if (touches == nullptr) {
        return;
    }
    if (const Touch* click = touches->touch(*this, TouchPhase::Ended); click != nullptr && !click->cancelled()) {
        focus();
    }
}

// ---- the stage

void Console::onAddedToStage() {
    Stage* stage = this->stage();
    if (stage == nullptr) {
        return;
    }
    // Held weakly, so the console can later take its listeners off this very stage without keeping
    // it alive.
    stage_ = std::static_pointer_cast<Stage>(stage->shared_from_this());
    stage->addEventListener(input_events::KEY_DOWN, this, &Console::onStageKeyDown, firstOfAll);
    stage->addEventListener(display_events::RESIZE, this, &Console::onStageResize, firstOfAll);
    stage->addEventListener(display_events::ADDED, this, &Console::onStageChildAdded, firstOfAll);
    // The tester is left in place when the console leaves the stage, so coming back under the same
    // input processor must not add a second one.
    if (InputProcessor* input = InputProcessor::of(*this); input != nullptr && hitTesterOf_.lock().get() != input) {
        // The tester lasts as long as the console; off the stage or hidden it finds nothing.
        std::weak_ptr<Console> self = weakSelfAs<Console>();
        input->addHitTester(
            this,
            [self](Point global) -> DisplayObject* {
                const std::shared_ptr<Console> console = self.lock();
                if (!console || console->isDisposed() || !console->isOnStage()) {
                    return nullptr;
                }
                return console->hitTest(console->globalToLocal(global));
            },
            hitPriority);
        hitTesterOf_ = input->weak_from_this();
    }
    onStageResize();
    if (visible()) {
        focus();
    }
}

void Console::onRemovedFromStage() {
    if (const std::shared_ptr<Stage> stage = stage_.lock()) {
        stage->removeEventListenersOf(this);
    }
    stage_.reset();
}

void Console::onStageResize() {
    if (const std::shared_ptr<Stage> stage = stage_.lock()) {
        resizeTo(stage->stageWidth(), stage->stageHeight());
    }
}

void Console::onStageChildAdded(Event& event) {
    const std::shared_ptr<Stage> stage = stage_.lock();
    const auto* added = dynamic_cast<const DisplayObject*>(event.target());
    // Only another direct child of the stage can come to lie over the console, so additions deeper
    // down are passed over, as is the console itself. The move needs the console to be a direct
    // child too, and the last index is the top.
    if (stage && added != nullptr && added != this && added->parent() == stage.get() && parent() == stage.get()) {
        stage->setChildIndex(this, stage->numChildren() - 1);
    }
}

void Console::onStageKeyDown(Event& event) {
    const auto* key = dynamic_cast<const KeyboardEvent*>(&event);
    if (key == nullptr) {
        return;
    }
    // Checked before visibility, since this key must also work on a hidden console. The repeats of
    // a held key are swallowed without toggling, or the console would flicker.
    if (key->keyCode() == key_codes::BACKQUOTE) {
        if (!key->isRepeat()) {
            visible() ? hide() : show();
        }
        event.stopImmediatePropagation();
        return;
    }
    if (!visible()) {
        return;
    }
    // Held before anything below hears it: typing into the console is not playing.
    const bool typing = input_->focused();
    const bool ctrl = key->ctrlKey();
    switch (key->keyCode()) {
    case keyOf('L'):
        if (ctrl) {
            clear();
        }
        break;
    case keyOf('U'):
        if (ctrl) {
            input_->setText("");
        }
        break;
    case keyOf('D'):
        if (ctrl) {
            hide();
        }
        break;
    case keyOf('C'):
        // Drops the prompt without an answer: its handler is not called.
        if (ctrl && prompt_) {
            endPrompt();
        }
        break;
    case key_codes::UP:
        browseHistory(1);
        break;
    case key_codes::DOWN:
        browseHistory(-1);
        break;
    case key_codes::ENTER:
        submit();
        break;
    // Tab leaves the added part of a name selected, and a blank typed over it would replace it.
    case key_codes::SPACE:
        input_->moveCaretToEnd(); // before the blank is typed
        break;
    case key_codes::TAB:
        complete(key->shiftKey());
        break;
    default:
        break;
    }
    // Goes by the focus from before the switch: Ctrl+D, or Enter on "close", has dropped it by
    // now, yet that key must still not reach the listeners that follow.
    if (typing) {
        event.stopImmediatePropagation();
    }
}

} // namespace tovik
