/*
 * Turns script lines into what a player or the system would do to the window, mostly by putting
 * SDL events in the queue, so that input takes the same road as real input. The handlers check
 * their words first and report a bad line as DriveError. Those that queue input then run frames,
 * while the focus commands only pump the events. The remaining commands move the clock, wait, or
 * read the screen and the driver's state.
 */
#include <SDL2/SDL.h>
#include <charconv>
#include <cmath>
#include <ostream>

#include "Driver.h"
#include "platform/core/Clock.h"
#include "platform/core/Json.h"
#include "platform/device/Device.h"
#include "platform/device/Host.h"
#include "platform/device/KeyMapping.h"
#include "platform/device/ShowsText.h"
#include "platform/device/Window.h"
#include "platform/display/DisplayObject.h"
#include "platform/input/KeyCodes.h"
#include "platform/render/PictureFile.h"

namespace tovik {
namespace {

using Line = Driver::Line;

void expectWords(const Line& line, std::size_t count, const char* usage) {
    if (line.words.size() != count) {
        throw DriveError(std::string("expected ") + usage);
    }
}

// Both bounds are allowed values. A number too big for long long fails in the parse, so it is
// reported as not a whole number rather than as out of range.
long long integer(const std::string& word, long long least, long long most) {
    long long value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) {
        throw DriveError("'" + word + "' is not a whole number");
    }
    if (value < least || value > most) {
        throw DriveError("'" + word + "' is out of " + std::to_string(least) + " to " + std::to_string(most));
    }
    return value;
}

// from_chars also accepts "inf" and "nan"; the finite test keeps them out of coordinates and wheel
// steps.
float number(const std::string& word) {
    float value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
        throw DriveError("'" + word + "' is not a number");
    }
    return value;
}

Point windowPoint(const std::string& x, const std::string& y) {
    return {number(x), number(y)};
}

// Only queues the event: the caller has to pump the events or run a frame before the game can hear
// it.
void pushWindowEvent(Driver& d, Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = d.host().window().id();
    e.window.event = event;
    SDL_PushEvent(&e);
}

// `mod` is the modifier state that the event reports. Nothing here tracks it, so the caller passes
// the state that fits this moment.
void pushKey(Driver& d, bool down, SDL_Keycode symbol, Uint16 mod) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = d.host().window().id();
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = symbol;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(symbol);
    e.key.keysym.mod = mod;
    SDL_PushEvent(&e);
}

/// Presses the modifiers, then the key, and lets go in the reverse order, as fingers on a keyboard do.
void pressChord(Driver& d, const KeyChord& chord) {
    const int symbol = symbolOfKeyCode(chord.keyCode);
    if (symbol == 0) {
        throw DriveError("the window has no such key");
    }
    struct Held {
        bool on;
        SDL_Keycode symbol;
        Uint16 mod;
    };
    // The order here is the order of pressing, and the loop at the end walks it backwards. For
    // ctrl+shift+h: ctrl down, shift down, h down, h up, shift up, ctrl up.
    const Held modifiers[] = {{chord.modifiers.ctrl, SDLK_LCTRL, KMOD_LCTRL},
                              {chord.modifiers.shift, SDLK_LSHIFT, KMOD_LSHIFT},
                              {chord.modifiers.alt, SDLK_LALT, KMOD_LALT}};
    Uint16 mod = 0;
    for (const Held& m : modifiers) {
        // A chord whose main key is itself one of these modifiers must not press that key twice;
        // the release loop makes the same test so that the pairs match.
        if (m.on && m.symbol != symbol) {
            mod |= m.mod;
            pushKey(d, true, m.symbol, mod);
        }
    }
    pushKey(d, true, symbol, mod);
    pushKey(d, false, symbol, mod);
    for (auto it = std::rbegin(modifiers); it != std::rend(modifiers); ++it) {
        if (it->on && it->symbol != symbol) {
            // The bit goes before the event is pushed, so a release reports only the modifiers
            // still held: after ctrl+shift+h, shift goes up with ctrl alone and ctrl with none.
            mod &= static_cast<Uint16>(~it->mod);
            pushKey(d, false, it->symbol, mod);
        }
    }
}

/// Typed text as the window hands it over: pieces that fit its event, cut between characters.
void pushText(Driver& d, const std::string& text) {
    // One byte of the event's buffer stays free for the closing zero.
    constexpr std::size_t kMostBytes = sizeof(SDL_TextInputEvent::text) - 1;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = std::min(text.size(), at + kMostBytes);
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so the cut steps back to the
        // character's first byte. With 31 bytes to a piece, 30 letters followed by a two-byte
        // character would be cut at 31, inside it; the cut moves to 30 and the character opens the
        // next piece.
        while (end < text.size() && end > at && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
            --end;
        }
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        e.text.windowID = d.host().window().id();
        // copy() writes no closing zero; the zero-filled event supplies it.
        text.copy(e.text.text, end - at, at);
        SDL_PushEvent(&e);
        at = end;
    }
}

} // namespace

void addPlatformCommands(Driver& driver) {
    driver.addCommand("frames", [](Driver& d, const Line& line) {
        expectWords(line, 2, "frames N");
        d.runFrames(static_cast<int>(integer(line.words[1], 0, 10'000'000)));
    });
    driver.addCommand("skip", [](Driver& d, const Line& line) {
        expectWords(line, 2, "skip MS");
        const long long ms = integer(line.words[1], -1'000'000'000'000LL, 1'000'000'000'000LL);
        // Real time only runs forwards; a step back is a clock set back.
        if (ms >= 0) {
            d.clock().advance(ms);
        } else {
            d.clock().shiftWallClock(ms);
        }
        // One frame lets the game meet the new time before the next command.
        d.runFrames(1);
    });
    driver.addCommand("wait", [](Driver& d, const Line& line) {
        expectWords(line, 2, "wait NAME");
        const std::string name = line.words[1];
        d.runUntil([&] { return d.find(name) != nullptr; }, "visible " + name);
    });
    driver.addCommand("tap", [](Driver& d, const Line& line) {
        // Three words mean a point in the window, two mean a name; require() is used so that a
        // missing element fails instead of being tapped.
        if (line.words.size() == 3) {
            d.tap(windowPoint(line.words[1], line.words[2]));
            return;
        }
        expectWords(line, 2, "tap NAME or tap X Y");
        d.tap(d.windowPointOf(d.require(line.words[1])));
    });
    driver.addCommand("drag", [](Driver& d, const Line& line) {
        expectWords(line, 6, "drag X1 Y1 X2 Y2 FRAMES");
        const Point from = windowPoint(line.words[1], line.words[2]);
        const Point to = windowPoint(line.words[3], line.words[4]);
        const int frames = static_cast<int>(integer(line.words[5], 1, 100'000));
        // The pointer arrives with the button up, so the press happens at the start point and not
        // on the way to it.
        d.pointerMove(from, false);
        d.pointerButton(from, true);
        d.runFrames(1);
        // Counting from 1 makes the last step land on the end point: from x 0 to 100 in 4 frames
        // gives 25, 50, 75 and 100. With the press and the release the drag runs FRAMES + 2
        // frames.
        for (int i = 1; i <= frames; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(frames);
            d.pointerMove(from + (to - from) * t, true);
            d.runFrames(1);
        }
        d.pointerButton(to, false);
        d.runFrames(1);
    });
    driver.addCommand("wheel", [](Driver& d, const Line& line) {
        expectWords(line, 2, "wheel N");
        const float notches = number(line.words[1]);
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.windowID = d.host().window().id();
        // The fraction travels in preciseY, while y holds the rounded notches: 0.4 gives y 0 and
        // 0.5 gives y 1.
        e.wheel.preciseY = notches;
        e.wheel.y = static_cast<Sint32>(std::lround(notches));
        e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        SDL_PushEvent(&e);
        d.runFrames(1);
    });
    driver.addCommand("key", [](Driver& d, const Line& line) {
        // "key down KEY" and "key up KEY" press or let go of one key alone, so that it can be held across commands.
        const bool half = line.words.size() == 3 && (line.words[1] == "down" || line.words[1] == "up");
        if (!half) {
            expectWords(line, 2, "key CHORD, such as key ctrl+shift+h, or key down|up KEY");
        }
        const std::string& keys = line.words[half ? 2 : 1];
        const auto chord = parseKeyChord(keys);
        if (!chord) {
            throw DriveError("'" + keys + "' is not a key chord");
        }
        if (half) {
            const int symbol = symbolOfKeyCode(chord->keyCode);
            if (symbol == 0) {
                throw DriveError("the window has no such key");
            }
            // Only the chord's main key is sent, with no modifier state.
            pushKey(d, line.words[1] == "down", symbol, 0);
        } else {
            pressChord(d, *chord);
        }
        d.runFrames(1);
    });
    driver.addCommand("type", [](Driver& d, const Line& line) {
        const std::string text = line.rest(1);
        if (text.empty()) {
            throw DriveError("expected type TEXT");
        }
        pushText(d, text);
        d.runFrames(1);
    });
    driver.addCommand("resize", [](Driver& d, const Line& line) {
        expectWords(line, 3, "resize W H");
        d.host().resizeWindow(
            {static_cast<int>(integer(line.words[1], 1, 16384)), static_cast<int>(integer(line.words[2], 1, 16384))});
    });
    driver.addCommand("deactivate", [](Driver& d, const Line& line) {
        expectWords(line, 1, "deactivate");
        pushWindowEvent(d, SDL_WINDOWEVENT_FOCUS_LOST);
        // The change of focus is delivered without running a frame here.
        d.host().pumpEvents();
    });
    driver.addCommand("activate", [](Driver& d, const Line& line) {
        expectWords(line, 1, "activate");
        pushWindowEvent(d, SDL_WINDOWEVENT_FOCUS_GAINED);
        d.host().pumpEvents();
    });
    driver.addCommand("network", [](Driver& d, const Line& line) {
        expectWords(line, 2, "network none|mobile|wifi");
        const auto type = networkTypeNamed(line.words[1]);
        if (!type) {
            throw DriveError("expected none, mobile or wifi");
        }
        d.host().device().setNetworkType(*type);
    });
    driver.addCommand("text", [](Driver& d, const Line& line) {
        expectWords(line, 2, "text NAME");
        const auto* shown = dynamic_cast<const ShowsText*>(&d.require(line.words[1]));
        if (shown == nullptr) {
            throw DriveError(line.words[1] + " shows no text");
        }
        d.printText(shown->shownText());
    });
    driver.addCommand("shot", [](Driver& d, const Line& line) {
        const std::string file = line.rest(1);
        if (file.empty()) {
            throw DriveError("expected shot FILE");
        }
        // Draws the present state first, so the picture needs no frame to run and the game does
        // not move on.
        d.host().draw();
        try {
            writePng(d.host().readScreen(), file);
        } catch (const std::exception& e) {
            // `try` passes over DriveError alone, so a failed write has to become one.
            throw DriveError(e.what());
        }
    });
    driver.addCommand("state", [](Driver& d, const Line& line) {
        expectWords(line, 1, "state");
        d.out() << json::stringify(d.state()) << std::endl;
        // Reset after the state is printed, so the next `state` measures only the frames since
        // this one.
        d.resetSlowestFrame();
    });
}

} // namespace tovik
