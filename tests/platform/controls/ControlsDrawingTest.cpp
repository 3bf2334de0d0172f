/*
 * Draws controls with the real renderer and compares pixels of the result with expected colours.
 * The image tests use small textures of solid blocks, so that each pixel names the texture piece
 * it came from. The panel test builds a scene under the stock theme, validates it, draws it in
 * four shifted quarters and joins them into one picture before probing it. Fonts and the current
 * theme are shared across the process, so that test registers fonts only if needed and clears the
 * theme at its end.
 */
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/controls/BoxLayout.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/LayoutGroup.h"
#include "platform/controls/List.h"
#include "platform/controls/NineSliceImage.h"
#include "platform/controls/Slider.h"
#include "platform/controls/StockTheme.h"
#include "platform/controls/TextInput.h"
#include "platform/controls/TiledImage.h"
#include "platform/controls/ValidationQueue.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/input/InputProcessor.h"
#include "platform/render/PictureFile.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/TextFonts.h"
#include "support/GlContext.h"

namespace tovik::testing {
namespace {

/// Blocks of colours, `columns` wide, each `cell` pixels square, row by row.
std::shared_ptr<Texture> blocks(int columns, int rows, int cellWidth, int cellHeight,
                                std::initializer_list<std::uint32_t> colours) {
    PixelImage image{columns * cellWidth, rows * cellHeight, {}};
    // Four bytes per pixel, widened to size_t before multiplying so that the product is not formed
    // in int.
    image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    // Advances once per block, left to right and then down, so the list must hold at least columns
    // times rows colours; nothing checks this.
    const std::uint32_t* colour = colours.begin();
    for (int by = 0; by < rows; ++by) {
        for (int bx = 0; bx < columns; ++bx, ++colour) {
            for (int y = by * cellHeight; y < (by + 1) * cellHeight; ++y) {
                for (int x = bx * cellWidth; x < (bx + 1) * cellWidth; ++x) {
                    std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
                    // Splits 0xRRGGBB into bytes: orange, 0xFF8000, becomes FF, 80, 00. Alpha is
                    // fixed at FF, so the blocks are opaque and hide the stage colour.
                    p[0] = static_cast<std::uint8_t>(*colour >> 16);
                    p[1] = static_cast<std::uint8_t>(*colour >> 8);
                    p[2] = static_cast<std::uint8_t>(*colour);
                    p[3] = 0xFF;
                }
            }
        }
    }
    return Texture::fromPixels(std::move(image));
}

constexpr std::uint32_t RED = 0xFF0000, GREEN = 0x00FF00, BLUE = 0x0000FF, YELLOW = 0xFFFF00, MAGENTA = 0xFF00FF,
                        CYAN = 0x00FFFF, WHITE = 0xFFFFFF, ORANGE = 0xFF8000, GREY = 0x808080;

std::uint32_t rgbAt(const PixelImage& image, int x, int y) {
    // The alpha sits in the lowest byte of the packed pixel; shifting it out leaves a value that
    // compares directly with the 0xRRGGBB constants.
    return pixelAt(image, x, y) >> 8;
}

class ControlsDrawingTest : public GlTest {
protected:
    std::shared_ptr<Stage> stage = make<Stage>(256.0f, 256.0f, 0x000000u);
};

TEST_F(ControlsDrawingTest, ANineSliceImageKeepsItsCornersAndStretchesTheRestInOneBatch) {
    const auto texture = blocks(3, 3, 11, 11, {RED, GREEN, BLUE, YELLOW, MAGENTA, CYAN, WHITE, ORANGE, GREY});
    // The rectangle marks the middle block of the 33 by 33 texture, so each of the nine pieces is
    // exactly one colour.
    auto image = make<NineSliceImage>(texture, Rect{11, 11, 11, 11});
    // Without this, neighbouring colours would blend where pieces are stretched, and the exact
    // comparisons near the borders would fail.
    image->setSmoothing(TextureSmoothing::None);
    EXPECT_EQ(image->width(), 33);
    image->setSize(100, 40);
    image->setPosition(10, 10);
    stage->addChild(image);
    PixelImage shot = draw(*stage);
    EXPECT_EQ(renderer->drawCalls(), 1u);
    // Points are in stage pixels. The image starts at (10, 10), so red covers x 10 to 20, green 21
    // to 98 and blue 99 to 109; the probes at 20, 21, 98 and 99 sit right on either side of those
    // borders.
    struct Probe {
        int x, y;
        std::uint32_t colour;
    };
    // Pieces: corners 11 square, top and bottom 78 long, the middle row 18 high.
    for (const Probe& p : {Probe{15, 15, RED}, Probe{20, 20, RED}, Probe{21, 15, GREEN}, Probe{98, 15, GREEN},
                           Probe{99, 15, BLUE}, Probe{15, 30, YELLOW}, Probe{60, 30, MAGENTA}, Probe{104, 30, CYAN},
                           Probe{15, 39, WHITE}, Probe{60, 44, ORANGE}, Probe{109, 49, GREY}}) {
        EXPECT_EQ(rgbAt(shot, p.x, p.y), p.colour) << p.x << ", " << p.y;
    }

    // Smaller than its two ends: four corners of 8, no edge, no centre.
    image->setSize(16, 16);
    shot = draw(*stage);
    // The corners now cover 10 to 17 and 18 to 25 both ways. Coordinates 13 and 21 fall inside
    // them, and x 30 is past the image and shows the black stage.
    for (const Probe& p : {Probe{13, 13, RED}, Probe{21, 13, BLUE}, Probe{13, 21, WHITE}, Probe{21, 21, GREY},
                           Probe{30, 13, 0x000000}}) {
        EXPECT_EQ(rgbAt(shot, p.x, p.y), p.colour) << p.x << ", " << p.y;
    }
}

TEST_F(ControlsDrawingTest, ATiledImageRepeats) {
    const auto tile = blocks(2, 1, 8, 16, {RED, BLUE});
    auto tiled = make<TiledImage>(tile);
    tiled->setSmoothing(TextureSmoothing::None);
    // Two and a half tiles of 16 pixels: the third is cut off after its red half, so x 36 is red
    // and x 44 is already the background.
    tiled->setWidth(40);
    tiled->setPosition(0, 100);
    stage->addChild(tiled);
    const PixelImage shot = draw(*stage);
    EXPECT_EQ(tiled->scaleX(), 1) << "the width is the tiles' area, not a scale";
    for (const auto& [x, colour] : {std::pair{4, RED}, {12, BLUE}, {20, RED}, {28, BLUE}, {36, RED}, {44, 0x000000u}}) {
        EXPECT_EQ(rgbAt(shot, x, 108), colour) << x;
    }
}

TEST_F(ControlsDrawingTest, TheStockThemeDrawsAPanelOfControls) {
    FontLibrary& fonts = FontLibrary::shared();
    // The library outlives a single test, so another test may have registered the face before. A
    // missing font file skips the test instead of failing it.
    if (!fonts.hasFace("Dosis")) {
        if (const std::string missing = registerTestFonts(fonts); !missing.empty()) {
            GTEST_SKIP() << "font file missing: " << missing;
        }
    }
    Theme::setCurrent(std::make_shared<StockTheme>());
    auto big = make<Stage>(512.0f, 512.0f, 0x9ED8F0u);
    auto input = make<InputProcessor>(*big);
    // Holds the whole scene under one parent, so it can later be put on a smaller stage and
    // shifted as a unit.
    auto world = make<Sprite>();
    big->addChild(world);

    auto panel = make<LayoutGroup>();
    auto column = make<BoxLayout>(BoxLayout::Direction::Vertical);
    column->setPadding(24);
    column->setGap(14);
    // Stretches the children to the column's inner width, 464 less 24 on both sides, which is the
    // 416 expected of the list at the end.
    column->setHorizontalAlign(HorizontalLayoutAlign::Justify);
    panel->setLayout(column);
    panel->setSize(464, 464);
    panel->setPosition(24, 24);
    // The static cast is unchecked and relies on the StockTheme made current above.
    panel->setBackgroundSkin(std::static_pointer_cast<StockTheme>(Theme::current())->skin(StockTheme::Picture::Panel));
    world->addChild(panel);

    auto title = make<Label>();
    title->setText("Sound and music");
    panel->addChild(title);
    auto row = make<LayoutGroup>();
    auto across = make<BoxLayout>(BoxLayout::Direction::Horizontal);
    across->setGap(12);
    across->setVerticalAlign(VerticalLayoutAlign::Middle);
    row->setLayout(across);
    auto play = make<Button>();
    play->setLabel("Play");
    auto off = make<Button>();
    off->setLabel("Later");
    off->setEnabled(false);
    auto toggle = make<Button>();
    toggle->setLabel("Music on");
    toggle->setToggle(true);
    toggle->setSelected(true);
    for (const auto& b : {play, off, toggle}) {
        row->addChild(b);
    }
    panel->addChild(row);
    auto volume = make<Slider>();
    volume->setValue(0.6f);
    panel->addChild(volume);
    auto name = make<TextInput>();
    name->setPrompt("Your name");
    panel->addChild(name);
    auto friendName = make<TextInput>();
    friendName->setText("Zabble");
    panel->addChild(friendName);
    auto mail = make<List>();
    mail->setHeight(150);
    mail->setDataProvider(std::make_shared<ListCollection>(std::vector<std::any>{
        std::string("A life from Tovik"), std::string("Three toads from Zabble"), std::string("A request for a life"),
        std::string("Twenty diamonds"), std::string("One more life")}));
    mail->setSelectedIndex(1);
    panel->addChild(mail);
    // Brings the controls to their styled and measured state before the focus is set; the second
    // validation then takes in the focus and the selection, so both are part of the picture.
    ValidationQueue::shared().validate();
    friendName->setFocus();
    // "Zabble" has six characters, so the range from 6 to 6 is empty and lies at the end of the
    // text.
    friendName->selectRange(6, 6);
    ValidationQueue::shared().validate();

    // The screen of the tests is 256 pixels square: the panel is drawn in four quarters.
    PixelImage whole{512, 512, std::vector<std::uint8_t>(512 * 512 * 4)};
    auto quarter = make<Stage>(256.0f, 256.0f, 0x9ED8F0u);
    quarter->addChild(world);
    for (int qy = 0; qy < 2; ++qy) {
        for (int qx = 0; qx < 2; ++qx) {
            // Moving the world left and up brings the wanted quarter onto the screen: for qx 1 the
            // shift is -256, and scene columns 256 to 511 land on 0 to 255.
            world->setPosition(static_cast<float>(-256 * qx), static_cast<float>(-256 * qy));
            const PixelImage part = draw(*quarter);
            for (int y = 0; y < 256; ++y) {
                // Copies one row of 256 pixels to its place in the 512 wide picture. Row 0 of the
                // lower right quarter goes to pixel 256 * 512 + 256, which is byte 525312.
                std::copy_n(&part.rgba[static_cast<std::size_t>(y) * 256 * 4], 256 * 4,
                            &whole.rgba[(static_cast<std::size_t>(qy * 256 + y) * 512 + qx * 256) * 4]);
            }
        }
    }
    // The picture is saved only when the variable names a folder; an unset or empty one leaves the
    // test without output, and the checks below do not depend on it.
    if (const char* folder = std::getenv("TOVIK_SHOTS"); folder != nullptr && *folder != 0) {
        writePng(whole, (std::filesystem::path(folder) / "controls-panel.png").string());
    }

    // Measures in the world's own coordinates, which match the joined picture; stage coordinates
    // would be off by the last shift of -256. Despite the name, y is 4 pixels below the top edge
    // and not the middle.
    const auto centreOf = [&](const DisplayObject& object) {
        const Rect r = object.bounds(world.get());
        return std::pair{static_cast<int>(r.x + r.width / 2), static_cast<int>(r.y + 4)};
    };
    const auto [px, py] = centreOf(*play);
    const std::uint32_t lit = rgbAt(whole, px, py);
    // The low byte is blue and the one from bit 16 is red, so this asks for more blue than red and
    // leaves the exact shade to the theme.
    EXPECT_GT(lit & 0xFF, (lit >> 16) & 0xFF) << "the play button is blue";
    const auto [ox, oy] = centreOf(*off);
    const std::uint32_t grey = rgbAt(whole, ox, oy);
    EXPECT_NEAR(static_cast<int>(grey & 0xFF), static_cast<int>((grey >> 16) & 0xFF), 40) << "disabled is grey";
    EXPECT_GT(play->actualWidth(), 60) << "the label widens the button";
    EXPECT_EQ(mail->actualWidth(), 416);
    EXPECT_GT(mail->rendererCount(), 2u);

    big->dispose();
    quarter->dispose();
    input->dispose();
    // Later tests would otherwise make their controls under the stock theme.
    Theme::setCurrent(nullptr);
}

} // namespace
} // namespace tovik::testing
