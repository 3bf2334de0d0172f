/*
 * Builds dialogs from layout documents in real GL windows of three sizes, saves a picture of each,
 * and checks their place, texts and touch actions. The fixture registers the textures, translated
 * texts and variables that the layouts refer to by name. For each screen a test then makes a
 * window, a stage 1024 units wide, a renderer and a controller, steps a few frames and presses the
 * buttons at their centres. The first test brings its own document and works without a content
 * build, while the second needs one. Both hand the shared UI controller and text scale back at the
 * end.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "SampleArt.h"
#include "UiFixture.h"
#include "platform/core/Loose.h"
#include "platform/display/Quad.h"
#include "platform/io/Bytes.h"
#include "platform/io/Gzip.h"
#include "platform/render/PictureFile.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureAtlas.h"
#include "platform/text/TextSprite.h"
#include "support/GlContext.h"
#include "ui/view/LayoutController.h"
#include "ui/view/UIButton.h"
#include "ui/view/UIScreenSizeContainer.h"
#include "ui/view/UITextField.h"
#include "ui/view/UITextFieldTextRenderer.h"

namespace tovik::testing {
namespace {

// A file that can't be opened gives an empty string, not an error, so a wrong path shows up only
// when the text is used.
std::string readFile(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The atlas pointer doubles as the sign of a content build: it stays null when the pictures are
// drawn in code, and the shipped-dialog test reads it to decide whether to skip.
class SampleDialog : public UiTest {
protected:
    /// The interface atlas of the content build, when it is there.
    bool loadAtlas(const std::string& path) {
        if (!std::filesystem::exists(path + ".png") || !std::filesystem::exists(path + ".xml")) {
            return false;
        }
        auto picture = Texture::fromPixels(loadPicture(path + ".png"));
        atlas = std::make_unique<TextureAtlas>(picture, TextureAtlas::parse(readFile(path + ".xml"), path), path);
        // Each picture is registered under its atlas name, which is the name layouts ask for, so
        // the drawn set in SetUp has to use names of the same form, such as gui/dialog_bg.
        for (const std::string& name : atlas->names()) {
            textures->add(name, atlas->texture(name));
        }
        return true;
    }
    std::unique_ptr<TextureAtlas> atlas;

    void SetUp() override {
        UiTest::SetUp();
        // The context has to exist before the first texture is made below. A failed ASSERT in
        // SetUp also keeps GoogleTest from running the test body.
        ASSERT_TRUE(GlContext::ensure()) << GlContext::error();
        if (!loadAtlas(std::string(TOVIK_CONTENT_DIR) + "/img/atlasses/prototype_atlas_ui")) {
            // Without the content build, the same pictures drawn here stand in for the game's art.
            using namespace sample_art;
            textures->add("gui/dialog_bg", Texture::fromPixels(panel(218, 207, 44, 0xFBE3B4, 0xE9B872, 0x8A5322, 8)));
            textures->add("gui/header_bg", Texture::fromPixels(panel(209, 66, 24, 0x6EB6FF, 0x2F74D0, 0x123F86, 5)));
            textures->add("gui/score_back", Texture::fromPixels(panel(240, 58, 26, 0xFFF6E2, 0xEEDDB8, 0xB08450, 3)));
            textures->add("gui/button_green_up",
                          Texture::fromPixels(panel(180, 72, 34, 0x9BE35A, 0x3FA52B, 0x1D5E12, 5)));
            textures->add("gui/button_green_down",
                          Texture::fromPixels(panel(180, 72, 34, 0x6FC13C, 0x2F861F, 0x1D5E12, 5)));
            textures->add("gui/star_big", Texture::fromPixels(star(100, true)));
            textures->add("gui/star_big_empty", Texture::fromPixels(star(100, false)));
            textures->add("gui/button_close", Texture::fromPixels(closeButton(62)));
        }
        // Keys are branch and name joined by ::, without the T_ that marks a translated text in a
        // layout.
        translations->texts = {
            {"dialogs::levelDone", "Level complete!"}, {"dialogs::score", "Your score"}, {"dialogs::play", "Play on"}};
        addDocuments(readFile(std::string(TOVIK_TEST_DATA) + "/ui/sample_dialog.json"));
        UIVariablesManager::current().setVariable("screenFit", 0.95);
        // Given as text, so the space between the digits survives; both tests compare the score
        // with exactly these characters.
        UIVariablesManager::current().setVariable("levelPoints", "12 480");
    }
};

TEST_F(SampleDialog, LooksRightOnThreeScreensAndItsButtonsAnswerTouches) {
    const char* out = std::getenv("TOVIK_SCREENSHOTS");
    const std::filesystem::path folder = out != nullptr ? out : ::testing::TempDir();
    struct Screen {
        int width, height;
    };
    for (const Screen screen : {Screen{540, 960}, Screen{1080, 1920}, Screen{1024, 768}}) {
        // Declared first in the loop body and so destroyed last: the renderer below still has its
        // window when it goes.
        ScreenWindow window(screen.width, screen.height);
        ASSERT_TRUE(window.ok()) << SDL_GetError();
        // The stage keeps its 1024 units of width and takes its height from the screen's shape:
        // 540x960 and 1080x1920 both give about 1820, 1024x768 gives 768. One layout is thus tried
        // at two densities and in two shapes.
        const float stageHeight = 1024.0f * static_cast<float>(screen.height) / static_cast<float>(screen.width);
        auto shown = make<Stage>(1024, stageHeight, 0x2B6CB0);
        auto touches = make<InputProcessor>(*shown);
        Renderer renderer;
        renderer.setViewport(screen.width, screen.height);
        // This is device pixels per stage unit: 1080 / 1024 is about 1.05, 540 / 1024 about 0.53.
        // It is a global default, hence the reset after the loop.
        TextSprite::setDefaultPixelScale(static_cast<float>(screen.width) / 1024);
        // The callback captures the renderer and the stage by reference, and both last for one
        // pass only, so the controller must be given another stage before it asks for the area
        // again.
        UIController::inst().setStage(shown, [&] { return renderer.stageArea(*shown); });
        UIController::inst().resize();

        auto sky = make<Quad>(1024, stageHeight, 0x6EC6FF);
        sky->setCornerColor(2, 0x2F7FD0);
        sky->setCornerColor(3, 0x2F7FD0);
        shown->addChild(sky);
        auto dialogs = make<UIScreenSizeContainer>(false, true);
        shown->addChild(dialogs);
        dialogs->addChild(make<ScreenSizeShadow>());
        // Each dialog has a container of its own in the dialog layer; the layout fits inside it.
        auto container = make<UIScreenSizeContainer>(false, false);
        dialogs->addChild(container);
        auto controller = make<LayoutController>();
        controller->initByKey("sampleDialog");
        container->addChild(controller->view());
        std::vector<std::string> actions;
        // The listeners only record the action, so the dialog stays up after the first press and
        // the second button can still be reached.
        controller->addActionListener("level:play", [&] { actions.emplace_back("play"); });
        controller->addActionListener("close:root", [&] { actions.emplace_back("close"); });

        for (int frame = 0; frame < 3; ++frame) {
            step();
            renderer.render(*shown);
        }
        const PixelImage picture = renderer.readPixels();
        const std::string name =
            "sample_dialog_" + std::to_string(screen.width) + "x" + std::to_string(screen.height) + ".png";
        writePng(picture, (folder / name).string());

        // The dialog fills most of the width in portrait and stays whole on the screen.
        const Rect dialog = controller->view()->bounds(shown.get());
        EXPECT_GT(dialog.x, -1) << name;
        EXPECT_LT(dialog.x + dialog.width, 1025) << name;
        EXPECT_GT(dialog.y, 0) << name;
        EXPECT_LT(dialog.y + dialog.height, stageHeight) << name;
        // Real input, from device pixels to the stage: the play button, then the close button.
        for (const char* ident : {"btnPlay", "btnClose"}) {
            // The cast isn't checked at run time, so an ident listed here must name a button; the
            // assertion catches only a missing child.
            auto* button = static_cast<UIButton*>(controller->child(ident));
            ASSERT_NE(button, nullptr);
            // The width includes the button's scale while localToGlobal takes unscaled local
            // points, so the scale is divided out: a width of 90 at scale 0.5 gives 180, with the
            // centre at 90.
            const Point centre = button->localToGlobal(
                {button->width() / button->scaleX() / 2, button->height() / button->scaleY() / 2});
            const Rect area = renderer.stageArea(*shown);
            // Goes from stage units to device pixels by hand and lets the renderer come back, so a
            // mistake in viewportToStage would move the press. With an area 540 pixels wide from
            // 0, stage x 512 is pixel 270 and must return as 512.
            const Point pixel{area.x + centre.x * area.width / 1024, area.y + centre.y * area.height / stageHeight};
            const Point back = renderer.viewportToStage(*shown, pixel);
            touches->pointer(PointerAction::Press, 1, back);
            touches->pointer(PointerAction::Release, 1, back);
        }
        EXPECT_EQ(actions, (std::vector<std::string>{"play", "close"})) << name;
        EXPECT_EQ(static_cast<UITextField*>(controller->child("tfScore"))->text(), "12 480");

        controller->destroy();
        shown->dispose();
        touches->dispose();
    }
    TextSprite::setDefaultPixelScale(1);
    // Puts the shared controller back on the fixture's stage, as the last pass's stage is disposed
    // of and its callback refers to locals that are gone.
    UIController::inst().setStage(stage);
}

TEST_F(SampleDialog, TheShippedDialogsAreBuiltByKeyWithTheGamesTextsAndAnswerTouches) {
    const std::string content = TOVIK_CONTENT_DIR;
    if (!std::filesystem::exists(content + "/data/gui.json.gz") || !atlas) {
        GTEST_SKIP() << "no content build";
    }
    // The layout file as the game loads it: one gzipped array of every document.
    std::ifstream file(content + "/data/gui.json.gz", std::ios::binary);
    // The extra parentheses round the first iterator keep this from being read as a function
    // declaration.
    const Bytes packed((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::string why;
    const auto unpacked = gzip::decompress(ByteView(packed), &why, gzip::defaultLimit, "gui.json.gz");
    ASSERT_TRUE(unpacked) << why;
    UIManager::inst().addPrototype(parse(textOf(*unpacked)));
    const Value locale = parse(readFile(content + "/data/locale/locale_en_US.json"));
    for (const auto& [branch, texts] : locale.members()) {
        // The locale nests its texts two deep while lookups use one flat key: levelDone in the
        // branch dialogs becomes dialogs::levelDone.
        for (const auto& [key, text] : texts.members()) {
            translations->texts[branch + "::" + key] = loose::toText(text);
        }
    }
    const char* out = std::getenv("TOVIK_SCREENSHOTS");
    const std::filesystem::path folder = out != nullptr ? out : ::testing::TempDir();
    struct Screen {
        int width, height;
    };
    struct Dialog {
        const char* key;
        const char* name;
        std::vector<const char*> buttons;
    };
    // Each button listed must raise close:root, because the number of closes is compared with the
    // length of its list: two for the first dialog, one for the second.
    const Dialog shipped[] = {{"layout^sampleDialog", "shipped_sample_dialog", {"btnOk", "btnClose"}},
                              {"layout^tutorialWindow", "tutorial_window", {"closeBtn"}}};
    for (const Dialog& dialog : shipped) {
        for (const Screen screen : {Screen{540, 960}, Screen{1080, 1920}, Screen{1024, 768}}) {
            const std::string name =
                std::string(dialog.name) + "_" + std::to_string(screen.width) + "x" + std::to_string(screen.height);
            ScreenWindow window(screen.width, screen.height);
            ASSERT_TRUE(window.ok()) << SDL_GetError();
            const float stageHeight = 1024.0f * static_cast<float>(screen.height) / static_cast<float>(screen.width);
            auto shown = make<Stage>(1024, stageHeight, 0x2B6CB0);
            auto touches = make<InputProcessor>(*shown);
            Renderer renderer;
            renderer.setViewport(screen.width, screen.height);
            TextSprite::setDefaultPixelScale(static_cast<float>(screen.width) / 1024);
            UIController::inst().setStage(shown, [&] { return renderer.stageArea(*shown); });
            UIController::inst().resize();
            auto dialogs = make<UIScreenSizeContainer>(false, true);
            shown->addChild(dialogs);
            dialogs->addChild(make<ScreenSizeShadow>());
            auto container = make<UIScreenSizeContainer>(false, false);
            dialogs->addChild(container);
            auto controller = make<LayoutController>();
            controller->initByKey(dialog.key);
            container->addChild(controller->view());
            int closes = 0;
            controller->addActionListener("close:root", [&] { ++closes; });
            for (int frame = 0; frame < 3; ++frame) {
                step();
                renderer.render(*shown);
            }
            writePng(renderer.readPixels(), (folder / (name + ".png")).string());

            // Every text shows the locale's text for the key its layout names, or the variable it follows.
            for (UIComponent* found : controller->view()->childrenByReg(".")) {
                // Other components and hidden fields are passed over, and further down so are
                // texts that are neither a T_ key nor the score variable.
                auto* field = dynamic_cast<UITextField*>(found);
                if (field == nullptr || !field->visible()) {
                    continue;
                }
                // Reads the text as the layout writes it, not as shown, so the expectation comes
                // from the key: T_dialogs::score is looked up as dialogs::score.
                const std::string written = field->description()["properties"]["text"].textOr("");
                if (written.starts_with("T_")) {
                    EXPECT_EQ(field->text(), translations->texts[written.substr(2)]) << name << " " << written;
                } else if (written == "$_levelPoints") {
                    EXPECT_EQ(field->text(), "12 480") << name;
                }
            }
            const Rect whole = controller->view()->bounds(shown.get());
            EXPECT_GT(whole.x, -1) << name;
            EXPECT_LT(whole.x + whole.width, 1025) << name;
            for (const char* ident : dialog.buttons) {
                auto* button = static_cast<UIButton*>(controller->child(ident));
                ASSERT_NE(button, nullptr) << name << " " << ident;
                const Point centre = button->localToGlobal(
                    {button->width() / button->scaleX() / 2, button->height() / button->scaleY() / 2});
                touches->pointer(PointerAction::Press, 1, centre);
                touches->pointer(PointerAction::Release, 1, centre);
            }
            EXPECT_EQ(closes, static_cast<int>(dialog.buttons.size())) << name;

            controller->destroy();
            shown->dispose();
            touches->dispose();
        }
    }
    TextSprite::setDefaultPixelScale(1);
    UIController::inst().setStage(stage);
}

} // namespace
} // namespace tovik::testing
