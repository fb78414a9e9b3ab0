/*
 * Composes one 640 by 400 scene out of gradients, tiled pictures, text, filters, masks and cached
 * cards, renders it for a single frame and writes it to a PNG for people to judge. Card faces are
 * first drawn as node trees and flattened into pictures, then wrapped in centred, cached
 * containers that the scene places, tints, turns or fades. Children added later to the stage lie
 * over earlier ones, so the order of the addChild calls is part of the composition. Apart from the
 * success of the PNG, one pixel is checked by code: it shows that the mask cuts the hand off.
 */
#include "platform/GameFonts.h"
#include "platform/display/Container.h"
#include "platform/display/Looks.h"
#include "platform/display/PictureNode.h"
#include "platform/display/RenderCache.h"
#include "platform/display/Renderer.h"
#include "platform/display/Shape.h"
#include "platform/text/TextNode.h"
#include "platform/window/HeadlessStage.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>

namespace platform
{

namespace
{

// Pictures of whole compositions for people to look at (build/test-output/).

std::shared_ptr<TextNode> label(const std::string& aText, double aSize, std::uint32_t aColor,
                                bool aBold = false)
{
    // Fields of the format that are not set here keep the defaults of TextFormat.
    TextFormat format;
    format.font = std::string(FontLibrary::GAME_FONT);
    format.size = aSize;
    format.color = aColor;
    format.bold = aBold;
    return TextNode::create(aText, format);
}

// Draws a throwaway tree of nodes and flattens it into a 72 by 108 picture. The picture holds the
// finished pixels, so the nodes can go when the function returns.
Picture cardFace(const std::string& aValue, std::uint32_t aColor)
{
    auto card = Container::create();
    LineStyle line;
    line.color = 0x666666;
    card->graphics().lineStyle(line);
    card->graphics().beginFill(0xFFFFFF);
    // The outline runs from 0.5 to 71.5 across and from 0.5 to 107.5 down, half a pixel inside
    // each edge of the picture.
    card->graphics().drawRoundRect(0.5, 0.5, 71, 107, 10);
    card->graphics().endFill();
    // Without this the circle would get the grey outline of the card as well.
    card->graphics().noLine();
    card->graphics().beginFill(aColor);
    card->graphics().drawCircle(36, 58, 16);
    auto value = label(aValue, 18, aColor, true);
    value->setPosition(4, 2);
    card->addChild(value);
    Picture picture = Picture::create(72, 108);
    Renderer::drawInto(picture, *card);
    return picture;
}

// Wraps a face so that the origin of the view is the middle of the card: half of 72 by 108 is 36
// by 54. Positions given to a view therefore name its centre, and a rotation turns the card about
// its middle.
std::shared_ptr<Container> cardView(const Picture& aFace)
{
    auto view = Container::create();
    auto picture = PictureNode::create(aFace, Smoothing::SMOOTH);
    picture->setPosition(-36, -54);
    view->addChild(picture);
    view->setCacheAsBitmap(true);
    return view;
}

TEST(SnapshotTest, TableShowcase)
{
    // Comes before any label is made, since each one asks for GAME_FONT by name.
    test::useGameFonts();
    HeadlessStage headless(640, 400);
    Stage& stage = headless.stage();

    // Felt: a radial gradient, tinted texture stripes as a tiled bitmap fill at half alpha.
    auto felt = Container::create();
    // Each stop is a colour, an alpha and a place from 0 to 255 along the gradient, here from the
    // centre outwards.
    felt->graphics().beginGradientFill(GradientType::RADIAL, {{0x2E8B57, 1, 0}, {0x0B3D20, 1, 255}},
                                       Matrix::gradientBox(640, 400));
    felt->graphics().drawRect(0, 0, 640, 400);
    Picture stripes = Picture::create(8, 8);
    // Two of the tile's eight rows are filled, so repeating the tile gives stripes, which the
    // matrix below turns by 45 degrees.
    stripes.fillRect({0, 0, 8, 2}, 0x20FFFFFF);
    felt->graphics().beginBitmapFill(stripes, Matrix::rotation(std::numbers::pi / 4));
    felt->graphics().drawRect(0, 0, 640, 400);
    // The check at the end reads the felt's cached bitmap, so the felt must stay cached.
    felt->setCacheAsBitmap(true);
    stage.addChild(felt);

    // A panel with a drop shadow and a sweep band of light.
    auto panel = Container::create();
    panel->graphics().lineStyle({2, 0x3C7698});
    panel->graphics().beginFill(0xFCF7D6);
    panel->graphics().drawRoundRect(0, 0, 220, 120, 24);
    DropShadowFilter shadow;
    shadow.distance = 6;
    shadow.blurX = 10;
    shadow.blurY = 10;
    shadow.alpha = 0.6;
    panel->setFilters({shadow});
    panel->setPosition(400, 30);
    auto title = label("Game info", 22, 0x3C7698, true);
    title->setPosition(16, 10);
    panel->addChild(title);
    auto body = label("Four players, two decks, jokers count thirty points each.", 13, 0x222222);
    body->setWordWrap(true);
    // The text starts at 16 and is 190 wide, so it wraps at 206, inside the panel's 220.
    body->setFieldWidth(190);
    body->setPosition(16, 44);
    panel->addChild(body);
    stage.addChild(panel);

    auto sweep = Shape::create();
    // The alpha is 0 at both edges and 0.6 in the middle, so the band is brightest near x 330 on
    // the stage and has no hard border.
    sweep->graphics().beginGradientFill(GradientType::LINEAR,
                                        {{0xFFDD00, 0, 0}, {0xFFFFFF, 0.6, 127}, {0xFFDD00, 0, 255}},
                                        Matrix::gradientBox(60, 400));
    sweep->graphics().drawRect(0, 0, 60, 400);
    sweep->setX(300);
    stage.addChild(sweep);

    // Cards: one hinted with an inner glow, one selected (tinted), one turned, one faded.
    const std::uint32_t colors[] = {0xC62828, 0x1565C0, 0x2E7D32, 0x212121};
    const char* values[] = {"7", "8", "9", "J"};
    for (int i = 0; i < 4; ++i)
    {
        auto card = cardView(cardFace(values[i], colors[i]));
        // The centres stand at x 70, 150, 230 and 310; cards 72 wide leave gaps of 8.
        card->setPosition(70 + i * 80, 110);
        stage.addChild(card);
        if (i == 0)
        {
            card->setFilters({test::hintGlow(GlowPlacement::INNER)});
        }
        if (i == 1)
        {
            card->setColorTransform(test::selectedTint());
        }
        if (i == 2)
        {
            card->setRotation(12);
        }
        if (i == 3)
        {
            card->setAlpha(0.5);
        }
    }

    // The hand: a masked strip of cards scrolled part of the way, with an outer glow button.
    auto hand = Container::create();
    hand->setPosition(20, 260);
    auto content = Container::create();
    for (int i = 0; i < 12; ++i)
    {
        auto card = cardView(cardFace(std::to_string(i + 1), colors[i % 4]));
        // A step of 60 is less than the card width of 72, so each card covers 12 pixels of the one
        // before it.
        card->setPosition(40 + i * 60, 60);
        content->addChild(card);
    }
    // Scrolls by one and a half steps: the first card's centre moves to -50, wholly outside the
    // mask, and the second's to 10, so that the mask's left edge cuts it.
    content->setX(-90);
    auto mask = Shape::create();
    mask->graphics().beginFill(0xFFFFFF);
    mask->graphics().drawRect(0, 0, 420, 120);
    hand->addChild(content);
    // As a child of the hand, the mask is placed in the hand's coordinates and moves with it.
    hand->addChild(mask);
    hand->setMask(mask);
    stage.addChild(hand);

    auto button = Container::create();
    button->graphics().beginFill(0x0288D1);
    button->graphics().drawCircle(0, 0, 28);
    GlowFilter halo;
    halo.color = 0x44AAFF;
    halo.blurX = 30;
    halo.blurY = 30;
    button->setFilters({halo});
    button->setPosition(520, 320);
    stage.addChild(button);
    auto disabled = Container::create();
    disabled->graphics().beginFill(0x808080);
    disabled->graphics().drawRoundRect(0, 0, 90, 36, 8);
    auto caption = label("Undo", 16, 0xFFFFFF, true);
    caption->setPosition(24, 7);
    disabled->addChild(caption);
    disabled->setFilters({test::disabledLook()});
    disabled->setPosition(470, 200);
    stage.addChild(disabled);

    // The frame has to run before the picture is written and the pixels are read.
    headless.runFrames(1);
    ASSERT_TRUE(headless.writePng(RUMMI_TEST_OUTPUT_DIR "/display-showcase.png"));
    // The mask keeps the hand inside its strip.
    EXPECT_EQ(headless.pixel(445, 300), felt->renderCache()->bitmap.pixel(445, 300));
}

} // namespace

} // namespace platform
