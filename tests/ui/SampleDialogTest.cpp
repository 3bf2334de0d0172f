#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "SampleArt.h"
#include "UiFixture.h"
#include "platform/display/Quad.h"
#include "platform/render/PictureFile.h"
#include "platform/render/Renderer.h"
#include "platform/text/TextSprite.h"
#include "support/GlContext.h"
#include "ui/view/LayoutController.h"
#include "ui/view/UIButton.h"
#include "ui/view/UIScreenSizeContainer.h"
#include "ui/view/UITextField.h"
#include "ui/view/UITextFieldTextRenderer.h"

namespace tovik::testing {
namespace {

/// A hidden window of a screen's size that shares the tests' graphics context.
class ScreenWindow {
public:
    ScreenWindow(int width, int height) {
        context_ = SDL_GL_GetCurrentContext();
        window_ = SDL_CreateWindow("screen", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (window_ != nullptr) {
            SDL_GL_MakeCurrent(window_, context_);
        }
    }
    ~ScreenWindow() {
        if (window_ != nullptr) {
            SDL_DestroyWindow(window_);
        }
        GlContext::ensure();
    }
    [[nodiscard]] bool ok() const { return window_ != nullptr; }

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
};

std::string readFile(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class SampleDialog : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ASSERT_TRUE(GlContext::ensure()) << GlContext::error();
        using namespace sample_art;
        textures->add("sample/panel", Texture::fromPixels(panel(128, 128, 34, 0xFBE3B4, 0xE9B872, 0x8A5322, 6)));
        textures->add("sample/ribbon", Texture::fromPixels(panel(128, 96, 26, 0xFF9A4D, 0xD9531E, 0x7D2C0E, 5)));
        textures->add("sample/well", Texture::fromPixels(panel(96, 96, 26, 0xB97B45, 0xD49A5E, 0x7A4A1C, 4)));
        textures->add("sample/green", Texture::fromPixels(panel(128, 96, 34, 0x9BE35A, 0x3FA52B, 0x1D5E12, 5)));
        textures->add("sample/greenDown", Texture::fromPixels(panel(128, 96, 34, 0x6FC13C, 0x2F861F, 0x1D5E12, 5)));
        textures->add("sample/star", Texture::fromPixels(star(128, true)));
        textures->add("sample/starEmpty", Texture::fromPixels(star(128, false)));
        textures->add("sample/close", Texture::fromPixels(closeButton(70)));
        translations->texts = {
            {"dialogs::levelDone", "Level complete!"}, {"dialogs::score", "Your score"}, {"dialogs::play", "Play on"}};
        addDocuments(readFile(std::string(TOVIK_TEST_DATA) + "/ui/sample_dialog.json"));
        UIVariablesManager::current().setVariable("screenFit", 0.95);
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
            auto* button = static_cast<UIButton*>(controller->child(ident));
            ASSERT_NE(button, nullptr);
            const Point centre = button->localToGlobal(
                {button->width() / button->scaleX() / 2, button->height() / button->scaleY() / 2});
            const Rect area = renderer.stageArea(*shown);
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
    UIController::inst().setStage(stage);
}

} // namespace
} // namespace tovik::testing
