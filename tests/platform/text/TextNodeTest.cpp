/*
 * Builds text nodes from formats made by one helper and checks both the numbers that layout
 * reports, such as text size, field size and line count, and the pixels a headless stage shows.
 * The fixture selects the game fonts before each test, since the measures depend on the fonts in
 * use. Drawing tests keep one order: configure the node, add it to the stage, run a frame, and
 * only then read pixels.
 */
#include "platform/text/TextNode.h"

#include "platform/CaseName.h"
#include "platform/GameFonts.h"
#include "platform/display/Container.h"
#include "platform/window/HeadlessStage.h"

#include <gtest/gtest.h>

#include <string>

namespace platform
{

namespace
{

class TextNodeTest : public ::testing::Test
{
  protected:
    void SetUp() override { test::useGameFonts(); }

    // An empty family selects the game font. Fields not set here, such as the colour and the
    // alignment, keep the defaults of TextFormat.
    static TextFormat format(double aSize = 20, bool aBold = false, std::string aFont = {})
    {
        TextFormat f;
        f.font = aFont.empty() ? std::string(FontLibrary::GAME_FONT) : aFont;
        f.size = aSize;
        f.bold = aBold;
        return f;
    }
};

TEST_F(TextNodeTest, TheGameFontsAreRegisteredAsEmbedded)
{
    const auto& fonts = FontLibrary::current().embeddedFonts();
    // Fatal on purpose of the indexing below: with fewer than two fonts, fonts[1] would read past
    // the end. The order, regular before bold, is part of what is checked.
    ASSERT_EQ(fonts.size(), 2u);
    EXPECT_EQ(fonts[0].family, FontLibrary::GAME_FONT);
    EXPECT_FALSE(fonts[0].bold);
    EXPECT_EQ(fonts[1].family, FontLibrary::GAME_FONT);
    EXPECT_TRUE(fonts[1].bold);
    EXPECT_TRUE(FontLibrary::current().isEmbedded("DejaVu Sans"));
    EXPECT_FALSE(FontLibrary::current().isEmbedded("DejaVu Serif"));
}

TEST_F(TextNodeTest, LongerTextsMeasureWider)
{
    const char* texts[] = {"i", "Hi", "Hello", "Hello, table", "Hello, table of rummy players"};
    // Starting from 0 makes the first round demand a positive width for "i".
    double previous = 0;
    for (const char* text : texts)
    {
        const TextNode node(text, format());
        EXPECT_GT(node.textWidth(), previous) << text;
        EXPECT_DOUBLE_EQ(node.fieldWidth(), node.textWidth() + 2 * TextNode::GUTTER);
        EXPECT_DOUBLE_EQ(node.fieldHeight(), node.textHeight() + 2 * TextNode::GUTTER);
        previous = node.textWidth();
    }
}

TEST_F(TextNodeTest, SizeAndBoldAndFamilyChangeTheMeasure)
{
    const TextNode regular("Rummy", format(20));
    const TextNode bold("Rummy", format(20, true));
    const TextNode larger("Rummy", format(40));
    const TextNode serif("Rummy", format(20, false, "DejaVu Serif"));
    EXPECT_GT(bold.textWidth(), regular.textWidth());
    EXPECT_NEAR(larger.textWidth(), 2 * regular.textWidth(), 1.0) << "no hinted metrics: widths scale";
    EXPECT_GT(larger.textHeight(), regular.textHeight());
    EXPECT_NE(serif.textWidth(), regular.textWidth()) << "a system font by family";
}

TEST_F(TextNodeTest, WrapsAtTheFieldWidthAndGrowsDownward)
{
    TextNode node("Tables of four players draw from two decks and lay runs and sets", format(16));
    // This height includes the gutter above and below, which is why the comparison further down
    // takes two gutters off before multiplying by lines.
    const double oneLine = node.fieldHeight();
    EXPECT_EQ(node.lineCount(), 1);
    node.setWordWrap(true);
    node.setFieldWidth(120);
    EXPECT_GT(node.lineCount(), 3);
    EXPECT_DOUBLE_EQ(node.fieldWidth(), 120);
    EXPECT_LE(node.textWidth(), 120 - 2 * TextNode::GUTTER);
    EXPECT_GT(node.fieldHeight(), 3 * (oneLine - 2 * TextNode::GUTTER));
    // Widening the field must undo the wrapping, so line breaks have to follow from the text and
    // the current width, not from earlier breaks.
    node.setFieldWidth(1000);
    EXPECT_EQ(node.lineCount(), 1);
}

TEST_F(TextNodeTest, NewlinesBreakLines)
{
    const TextNode node("first\nsecond", format());
    EXPECT_EQ(node.lineCount(), 2);
}

TEST_F(TextNodeTest, AFixedFieldKeepsItsSizeAndAligns)
{
    TextNode left("ab", format());
    left.setAutoSize(AutoSize::NONE);
    left.setFieldSize(300, 40);
    EXPECT_EQ(left.bounds(left), (Rectangle{0, 0, 300, 40}));

    HeadlessStage headless(320, 60);
    headless.stage().setColor(0xFFFFFF);
    auto centred = TextNode::create("WWW", format(24));
    // This is a copy, so the new alignment reaches the node only through setFormat.
    TextFormat f = centred->format();
    f.align = TextAlign::CENTER;
    centred->setFormat(f);
    centred->setAutoSize(AutoSize::NONE);
    centred->setFieldSize(320, 40);
    headless.stage().addChild(centred);
    headless.runFrames(1);
    // Ink near the middle, none at the left edge.
    bool inkInMiddle = false;
    bool inkAtLeft = false;
    for (int y = 0; y < 40; ++y)
    {
        for (int x = 0; x < 320; ++x)
        {
            // The white ground has 255 in the lowest byte, so a value under 128 means dark text
            // covers the pixel by about half or more.
            const bool ink = (headless.pixel(x, y) & 0xFF) < 128;
            inkInMiddle = inkInMiddle || (ink && x > 130 && x < 190);
            inkAtLeft = inkAtLeft || (ink && x < 100);
        }
    }
    EXPECT_TRUE(inkInMiddle);
    EXPECT_FALSE(inkAtLeft);
}

TEST_F(TextNodeTest, DrawsInItsColourAndIsAPointerTarget)
{
    HeadlessStage headless(200, 60);
    headless.stage().setColor(0xFFFFFF);
    TextFormat f = format(30, true);
    f.color = 0xFF0000;
    auto text = TextNode::create("Hello", f);
    text->setPosition(10, 10);
    headless.stage().addChild(text);
    headless.runFrames(1);
    int red = 0;
    for (int y = 10; y < 50; ++y)
    {
        for (int x = 10; x < 120; ++x)
        {
            const std::uint32_t p = headless.pixel(x, y);
            // On white, smoothed edges of red text keep full red while blue falls with coverage: a
            // half covered pixel is near 0xFF8080 and is not counted, nor is the ground with its
            // blue of 255.
            red += ((p >> 16) & 0xFF) > 200 && (p & 0xFF) < 60 ? 1 : 0;
        }
    }
    EXPECT_GT(red, 100);
    EXPECT_EQ(&headless.stage().pointerTargetAt({15, 15}), text.get());
    headless.writePng(RUMMI_TEST_OUTPUT_DIR "/text-hello.png");
}

} // namespace

} // namespace platform
