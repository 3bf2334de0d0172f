/*
 * Draws dialogs at a phone's and a tablet's screen size, writes each picture as a PNG and checks
 * that the top dialog lies within the stage. For each shot shootOn makes a window, a stage and a
 * dialog layer, points the shared controllers at them, opens the dialog, renders some frames,
 * measures, and then points the controllers back at the fixture's stage and layer. The stage is
 * 1024 units wide on either screen and its height follows the screen's proportions, so the bounds
 * are checked in stage units. The dialogs are a list of names with functions that open them, while
 * the options panel is put on the stage directly through the placed member.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "DialogFixture.h"
#include "assets/anim/AnimManager.h"
#include "dialogs/GameDialogs.h"
#include "dialogs/MapDialogs.h"
#include "model/boosters/BoosterPrototype.h"
#include "model/levels/UserLevelCollection.h"
#include "model/settings/ApplicationProperties.h"
#include "model/settings/ConfigBubbles.h"
#include "model/support/ModelWorld.h"
#include "model/user/MoneyData.h"
#include "model/user/UserData.h"
#include "platform/core/Json.h"
#include "platform/display/Quad.h"
#include "platform/io/Bytes.h"
#include "platform/render/PictureFile.h"
#include "platform/render/Renderer.h"
#include "platform/text/TextSprite.h"
#include "shell/dialog/Dialog.h"
#include "shell/dialog/DialogBindings.h"
#include "shell/dialog/DialogServices.h"
#include "shell/dialog/LayoutDialog.h"
#include "shell/level/EndLevelInfo.h"
#include "support/GlContext.h"
#include "ui/controller/UIController.h"
#include "ui/view/LayoutController.h"
#include "ui/view/UIScreenSizeContainer.h"

namespace tovik::testing {
namespace {

/// A hidden window of a screen's size that shares the tests' graphics context.
class ScreenWindow {
public:
    // Takes the context that is current at this moment, so one must have been made current before.
    // If the window cannot be created, the context stays where it was and ok() is false.
    ScreenWindow(int width, int height) {
        context_ = SDL_GL_GetCurrentContext();
        window_ = SDL_CreateWindow("screen", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (window_ != nullptr) {
            // The context stays the same and only its drawing surface changes, so textures made
            // earlier can still be used in this window.
            SDL_GL_MakeCurrent(window_, context_);
        }
    }
    ~ScreenWindow() {
        if (window_ != nullptr) {
            SDL_DestroyWindow(window_);
        }
        // Destroying the window takes away the surface the context was drawing to, so GlContext is
        // asked to be ready again before other tests draw.
        GlContext::ensure();
    }
    // A copy would destroy the same window twice.
    ScreenWindow(const ScreenWindow&) = delete;
    ScreenWindow& operator=(const ScreenWindow&) = delete;
    [[nodiscard]] bool ok() const { return window_ != nullptr; }

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
};

// A file that cannot be opened gives empty bytes and no error.
Bytes readBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::shared_ptr<MoneyData> diamonds(int value) {
    return std::make_shared<MoneyData>(MoneyData::TYPE_DIAMONDS, value);
}

class DialogLooks : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // On failure this leaves SetUp at once. gtest skips the test body but still calls
        // TearDown, which therefore has to work after a SetUp that stopped here.
        ASSERT_TRUE(GlContext::ensure()) << GlContext::error();
        addGameContent();
        // The result is not checked: without this atlas its keys get the plain square of
        // AnyTextures.
        textures->loadAtlas(std::string(TOVIK_CONTENT_DIR) + "/img/atlasses/prototype_atlas");
        registerGameDialogs();
        registerMapDialogs();
        model.addPlayer("player", Value::object({{"settings", Value::object({{"muteMusic", 0}, {"muteSounds", 1}})}}));
        const std::string anim = std::string(TOVIK_CONTENT_DIR) + "/embedded/anim/";
        AnimManager::inst().add(readBytes(anim + "preloader_rabbit.zip"), "PreloaderDialog");
        AnimManager::inst().add(readBytes(anim + "Tutorial.zip"), "tutorial");
        step(3);
        ConfigBubbles::gameOverDialogTimer().setValue(15);
    }
    void TearDown() override {
        // The animation manager is a shared instance, so the archives added in SetUp are dropped
        // with it.
        AnimManager::resetInstance();
        DialogTest::TearDown();
    }

    struct Screen {
        int width, height;
    };
    ModelWorld model;
    /// A panel placed on the stage by the test instead of a dialog opened.
    std::shared_ptr<Dialog> placed;

    /// Opens dialogs on a screen of that size over a sky, draws them and writes the picture; the top dialog must lie
    /// whole on the screen.
    void shoot(const std::string& name, Screen screen, const std::function<void()>& open) {
        shootOn(name, screen, [&](Stage&) { open(); });
    }
    void shootOn(const std::string& name, Screen screen, const std::function<void(Stage&)>& open) {
        // Declared first and so destroyed last, after the renderer and the local hold on the
        // stage, which keeps the context on this window while they go.
        ScreenWindow window(screen.width, screen.height);
        ASSERT_TRUE(window.ok()) << SDL_GetError();
        // Keeps the screen's proportions at a width of 1024: a 540x960 screen gives a height of
        // about 1820, a 1024x768 screen gives 768.
        const float stageHeight = 1024.0f * static_cast<float>(screen.height) / static_cast<float>(screen.width);
        auto shown = make<Stage>(1024, stageHeight, 0x2B6CB0);
        Renderer renderer;
        renderer.setViewport(screen.width, screen.height);
        // Screen pixels per stage unit, about 0.53 for a width of 540 and 1 for 1024, so that
        // texts are drawn at the screen's resolution.
        TextSprite::setDefaultPixelScale(static_cast<float>(screen.width) / 1024);
        // The callback refers to the local renderer and stage, so it must not outlive this call;
        // setting the fixture's stage at the end replaces it.
        UIController::inst().setStage(shown, [&] { return renderer.stageArea(*shown); });
        UIController::inst().resize();
        auto sky = make<Quad>(1024, stageHeight, 0x8ED6FF);
        // Two corners get a darker blue and the other two keep the quad's colour, which makes a
        // gradient.
        sky->setCornerColor(2, 0x3C8FD8);
        sky->setCornerColor(3, 0x3C8FD8);
        shown->addChild(sky);
        auto dialogs = make<UIScreenSizeContainer>(false, true);
        shown->addChild(dialogs);
        DialogManager::setDefaultContainer(dialogs);
        // Runs after the stage, its size and the dialog layer are in place, so that what it opens
        // is laid out for this screen.
        open(*shown);
        // Each frame moves time and then draws. Twelve frames give opening animations about a
        // fifth of a second, and the picture shows the last of them.
        for (int frame = 0; frame < 12; ++frame) {
            step();
            renderer.render(*shown);
        }
        const char* out = std::getenv("TOVIK_SCREENSHOTS");
        // TOVIK_SCREENSHOTS names the folder, with gtest's temporary folder as the fallback. A
        // file is called, for example, "revive_frag_540x960.png".
        const std::filesystem::path folder = out != nullptr ? out : ::testing::TempDir();
        const std::string file =
            name + "_" + std::to_string(screen.width) + "x" + std::to_string(screen.height) + ".png";
        // The picture is written before the checks, so a failing dialog can still be looked at.
        writePng(renderer.readPixels(), (folder / file).string());
        // Also guards the back() below, which needs at least one opened dialog when no panel was
        // placed.
        ASSERT_TRUE(placed || !DialogManager::opened().empty()) << file;
        // The window itself, or for the loading dialog its animation, in the middle of a full-screen row.
        DisplayObjectContainer* top = placed ? placed->container() : DialogManager::opened().back()->container();
        std::vector<std::shared_ptr<DisplayObject>> checked(top->children().begin(), top->children().end());
        if (placed) {
            // The panel fills the screen with its own shade; its buttons and menu must be on it.
            checked.clear();
            auto* panel = dynamic_cast<LayoutDialog*>(placed.get());
            for (const char* ident : {"optionsBtn", "optionsMenu"}) {
                checked.push_back(
                    std::static_pointer_cast<DisplayObject>(panel->layout().child(ident)->shared_from_this()));
            }
        }
        for (const auto& child : checked) {
            const auto* row = dynamic_cast<const DisplayObjectContainer*>(child.get());
            const bool fullScreen = name == "preloader" && row != nullptr && row->numChildren() > 0;
            const Rect area = fullScreen ? row->childAt(0)->bounds(shown.get()) : child->bounds(shown.get());
            // Hidden children and those without width show nothing and are not measured.
            if (area.width == 0 || !child->visible()) {
                continue;
            }
            // Allows an overhang of less than one unit on each side, which takes up rounding.
            EXPECT_GT(area.x, -1) << file;
            EXPECT_LT(area.x + area.width, 1025) << file;
            EXPECT_GT(area.y, -1) << file;
            EXPECT_LT(area.y + area.height, stageHeight + 1) << file;
        }
        DialogManager::dismissAll();
        // The placed panel was not opened through the manager, so it is destroyed here by hand.
        // The pointer must be cleared too, or the next shot would measure the panel instead of its
        // own dialog.
        if (placed) {
            placed->destroy();
            placed.reset();
        }
        shown->dispose();
        // Text scale, stage and default container are shared settings; they go back to the
        // fixture's values for the next shot and for TearDown.
        TextSprite::setDefaultPixelScale(1);
        UIController::inst().setStage(stage);
        DialogManager::setDefaultContainer(layer);
    }
};

TEST_F(DialogLooks, EveryDialogOfALevelIsWholeOnPhoneAndTabletScreens) {
    // The opening function holds a share of this prototype, and the shots of both screen sizes use
    // the same one.
    auto booster = std::make_shared<BoosterPrototype>();
    booster->readExternal(
        json::parse(R"({"ident": "12", "packSize": 3, "price": {"type": "cash", "value": 7}})").value());
    std::vector<std::pair<std::string, std::function<void()>>> dialogs = {
        {"message_quit",
         [] {
             // The arguments are matched by position and type, so strings and callbacks are
             // written out as std::string and std::function. The empty callbacks only fill their
             // places, as nothing is pressed here.
             DialogManager::open(
                 DialogBindings::MESSAGE_DIALOG, true,
                 {std::string("Do you really want to leave this level?\nThe life you used will be lost."),
                  std::string("Quit"), std::function<void()>{}, std::string("Cancel"), std::function<void()>{}});
         }},
        {"message_notice",
         [] {
             DialogManager::open(DialogBindings::MESSAGE_DIALOG, false,
                                 {std::string("We are giving the game a little polish.\nPlease come back soon!")});
         }},
        {"info_connected",
         [] { DialogManager::open(DialogBindings::INFO_ICON_DIALOG, false, {std::string("fbConnected")}); }},
        {"info_no_connection",
         [] { DialogManager::open(DialogBindings::INFO_ICON_DIALOG, false, {std::string("checkConnection")}); }},
        {"buy_bubbles",
         [] {
             DialogManager::open(
                 DialogBindings::BUY_MORE_TURNS_DIALOG, true,
                 {5, diamonds(20), std::function<void(bool)>{}, Value::object({{"goalCount", 4}, {"goalTotal", 6}})});
         }},
        {"revive_frag",
         [] {
             DialogManager::open(DialogBindings::REVIVE_DIALOG, true,
                                 {std::string("frag"), diamonds(15), std::function<void()>{}, std::function<void()>{}});
         }},
        {"revive_timeout",
         [] {
             DialogManager::open(
                 DialogBindings::REVIVE_DIALOG, true,
                 {std::string("timeout"), diamonds(25), std::function<void()>{}, std::function<void()>{}});
         }},
        {"booster_toad",
         [booster] {
             DialogManager::open(DialogBindings::BOOSTER_BUY_DIALOG, false,
                                 {booster, std::function<void(const std::shared_ptr<BoosterPrototype>&)>{}});
         }},
        {"preloader", [] { DialogManager::open(DialogBindings::PRELOADER_DIALOG); }},
    };
    // A won level with a friend who plays: the share button shows beside the next-level button.
    model.addUser("ann", json::parse(R"({"firstName": "Ann", "installed": true,
        "levels": [{"ident": "1", "points": 900, "starsNum": 2}]})")
                             .value());
    // The lists name Ann by her id, so she is added to the model first.
    UserData::current()->readExternal(json::parse(R"({"appFriends": ["ann"], "nonGiftedFriends": ["ann"]})").value());
    dialogs.emplace_back("end_level_won", [] {
        auto info = std::make_shared<EndLevelInfo>("good");
        info->level = UserData::current()->levels().getLevelByIdent("1");
        // The player's 1200 points are more than Ann's 900 on the same level.
        info->score = 1200;
        info->stars = 2;
        // The window of the phone's layout.
        const bool web = !ApplicationProperties::IS_MOBILE;
        ApplicationProperties::IS_MOBILE = true;
        DialogManager::open(DialogBindings::END_LEVEL_DIALOG, false, {info});
        ApplicationProperties::IS_MOBILE = !web;
    });
    for (const int level : {1, 2, 3, 4, 5, 6, 7, 9}) {
        // The level is captured by value because the function runs after this loop has ended.
        // Level 8 is not among the levels listed.
        dialogs.emplace_back("tutorial_" + std::to_string(level),
                             [level] { DialogManager::open(DialogBindings::TUTORIAL_DIALOG, true, {level}); });
    }
    for (const Screen screen : {Screen{540, 960}, Screen{1024, 768}}) {
        shootOn("options_panel", screen, [this](Stage& on) {
            // init builds the panel without opening it, so its container is added to the stage
            // here. Setting placed before shootOn measures makes it check the panel's button and
            // menu instead of an opened dialog.
            placed = DialogManager::init(DialogBindings::SETTINGS_PANEL_MOBILE);
            on.addChild(std::static_pointer_cast<DisplayObject>(placed->container()->shared_from_this()));
            DialogServices::setScreenState("scene");
            // A frame passes after the change of state before the menu is made visible by hand, so
            // that it is drawn and measured as well.
            step(1);
            auto* panel = dynamic_cast<LayoutDialog*>(placed.get());
            panel->layout().view()->child("optionsMenu")->setVisible(true);
        });
    }
    // Each of the 18 entries is drawn on two screens, which makes 36 pictures beside the two of
    // the options panel.
    for (const auto& [name, open] : dialogs) {
        for (const Screen screen : {Screen{540, 960}, Screen{1024, 768}}) {
            shoot(name, screen, open);
        }
    }
}

} // namespace
} // namespace tovik::testing
