#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "model/console/Console.h"
#include "model/console/ConsoleInput.h"
#include "platform/input/InputFixture.h"
#include "platform/io/LocalStores.h"
#include "platform/io/TempFolder.h"
#include "platform/text/FontLibrary.h"

namespace tovik::testing {

/// A console on a 200 by 200 stage, shown, with its history in a store of its own; keys and text go through the
/// input processor as the device layer hands them on.
class ConsoleTest : public InputTest {
protected:
    static void SetUpTestSuite() {
        // Any face will do to measure lines: the console's own is not to be had and falls back to the default.
        const std::filesystem::path face = "/usr/share/fonts/opentype/dosis/Dosis-Book.otf";
        if (!FontLibrary::shared().hasFace("Dosis") && std::filesystem::exists(face)) {
            FontLibrary::shared().registerFile("Dosis", face.string());
        }
    }
    void SetUp() override {
        InputTest::SetUp();
        stores = std::make_unique<LocalStores>(folder.path(), writer);
        console = make<Console>(stores.get());
        stage->addChild(console);
        console->show();
    }
    void TearDown() override {
        console->dispose();
        InputTest::TearDown();
    }

    /// Each character as a key going down, the text it types, and the key going up.
    void type(const std::string& text) {
        for (char c : text) {
            const std::optional<int> code = keyCodeByName(std::string(1, c));
            input->key(true, code.value_or(0), static_cast<char32_t>(c), {});
            input->text(std::string(1, c));
            input->key(false, code.value_or(0), static_cast<char32_t>(c), {});
        }
    }
    void press(const std::string& chord) {
        const std::optional<KeyChord> parsed = parseKeyChord(chord);
        ASSERT_TRUE(parsed) << chord;
        input->pressChord(*parsed);
    }
    void enter(const std::string& query) {
        type(query);
        press("enter");
    }
    [[nodiscard]] std::string field() const { return console->input().text(); }
    [[nodiscard]] std::string selected() const {
        const ConsoleInput& line = console->input();
        return line.text().substr(line.selectionBegin(), line.selectionEnd() - line.selectionBegin());
    }

    TempFolder folder;
    BackgroundWriter writer;
    std::unique_ptr<LocalStores> stores;
    std::shared_ptr<Console> console;
};

} // namespace tovik::testing
