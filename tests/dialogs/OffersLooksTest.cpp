/*
 * Opens the sale dialog in a hidden OpenGL window of a given pixel size, draws twelve frames,
 * writes the last one as a PNG and compares the bounds of the dialog's children with the stage.
 * The fixture fills a fake store first, so the dialog has a pack to show. Each shot swaps in its
 * own stage, text scale and dialog container, and puts the fixture's back at the end.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "DialogFixture.h"
#include "StoreFake.h"
#include "dialogs/GameDialogs.h"
#include "model/support/ModelWorld.h"
#include "platform/display/Quad.h"
#include "platform/render/PictureFile.h"
#include "platform/render/Renderer.h"
#include "platform/text/TextSprite.h"
#include "shell/dialog/Dialog.h"
#include "shell/dialog/DialogBindings.h"
#include "shell/dialog/DialogServices.h"
#include "support/GlContext.h"
#include "ui/controller/UIController.h"
#include "ui/view/UIScreenSizeContainer.h"

namespace tovik::testing {
namespace {

/// The sale, which the game's own catalogue never holds, drawn over a sky on a phone's and a tablet's screen; the
/// window must lie whole on each. The pictures go to TOVIK_SCREENSHOTS when it is set.
class SaleLooks : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        ASSERT_TRUE(GlContext::ensure()) << GlContext::error();
        addGameContent();
        registerGameDialogs();
        model.addPlayer("player");
        store = make<StoreFake>();
        // With courses present the catalogue counts as loaded, so the sale fills in without a
        // CONFIG_LOADED event, which nothing here raises.
        store->courses = {StoreFake::pack("cash", "20", "1", "0.99")};
        store->sale =
            StoreFake::pack("cash", "600", "", "4.99", R"(<meta property="custom:discount" content="0.75"/>)");
        DialogServices::setPurchases(store);
    }
    void TearDown() override {
        DialogServices::reset();
        DialogTest::TearDown();
    }

    void shoot(int width, int height) {
        SDL_GLContext context = SDL_GL_GetCurrentContext();
        SDL_Window* window = SDL_CreateWindow("screen", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        SDL_GL_MakeCurrent(window, context);
        // The stage is 1024 units wide whatever the window, and its height follows the window's
        // ratio: 540x960 gives about 1820, 1024x768 gives 768.
        const float stageHeight = 1024.0f * static_cast<float>(height) / static_cast<float>(width);
        auto shown = make<Stage>(1024, stageHeight, 0x2B6CB0);
        Renderer renderer;
        renderer.setViewport(width, height);
        TextSprite::setDefaultPixelScale(static_cast<float>(width) / 1024);
        // The lambda captures the local renderer and stage by reference, so it is usable only
        // while this call runs.
        UIController::inst().setStage(shown, [&] { return renderer.stageArea(*shown); });
        UIController::inst().resize();
        auto sky = make<Quad>(1024, stageHeight, 0x8ED6FF);
        shown->addChild(sky);
        auto dialogs = make<UIScreenSizeContainer>(false, true);
        shown->addChild(dialogs);
        DialogManager::setDefaultContainer(dialogs);
        auto sale = DialogManager::open(DialogBindings::OFFER_DIALOG);
        for (int frame = 0; frame < 12; ++frame) {
            step();
            renderer.render(*shown);
        }
        const char* out = std::getenv("TOVIK_SCREENSHOTS");
        const std::filesystem::path folder = out != nullptr ? out : ::testing::TempDir();
        writePng(renderer.readPixels(),
                 (folder / ("sale_" + std::to_string(width) + "x" + std::to_string(height) + ".png")).string());
        ASSERT_FALSE(sale->closed()) << "the sale shows its pack";
        for (const auto& child : sale->container()->children()) {
            const Rect area = child->bounds(shown.get());
            // Hidden or zero-width children draw nothing, so their position does not matter.
            if (area.width == 0 || !child->visible()) {
                continue;
            }
            // One unit of slack on each side allows for rounding: the right edge may reach past
            // 1024 but must stay below 1025.
            EXPECT_GT(area.x, -1);
            EXPECT_LT(area.x + area.width, 1025);
            EXPECT_GT(area.y, -1);
            EXPECT_LT(area.y + area.height, stageHeight + 1);
        }
        // The dialogs go before the stage that carries them, then the shared scale, stage and
        // container are restored for the fixture's TearDown.
        DialogManager::dismissAll();
        shown->dispose();
        TextSprite::setDefaultPixelScale(1);
        UIController::inst().setStage(stage);
        DialogManager::setDefaultContainer(layer);
        SDL_DestroyWindow(window);
        GlContext::ensure();
    }

    ModelWorld model;
    Ref<StoreFake> store;
};

TEST_F(SaleLooks, TheSaleIsWholeOnPhoneAndTabletScreens) {
    shoot(540, 960);
    shoot(1024, 768);
}

} // namespace
} // namespace tovik::testing
