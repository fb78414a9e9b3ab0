/*
 * Draws small node trees without a window and compares single pixels with colours worked out by
 * hand. Table rows build their tree on a white stage, one frame is run, and the probes then read
 * pixels from it; a frame has to run after a change before its effect can be read. The tests after
 * the table look at what a frame leaves behind in the render caches, at nodes that are covered or
 * flat, and at drawing straight into a picture without a stage.
 */
#include "platform/display/Container.h"
#include "platform/display/PictureNode.h"
#include "platform/display/RenderCache.h"
#include "platform/display/Renderer.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/window/HeadlessStage.h"

#include "platform/CaseName.h"
#include "platform/display/Looks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>

namespace platform
{

namespace
{

// Channels within a tolerance (the rounding of premultiplied pixels).
::testing::AssertionResult near(std::uint32_t aActual, std::uint32_t aExpected, int aTolerance = 3)
{
    // Alpha, red, green and blue are compared one by one. Comparing whole numbers would not do: a
    // difference of 1 in red alone changes the value by 65536.
    for (int shift : {24, 16, 8, 0})
    {
        // Signed, so that the subtraction below can go negative; unsigned values would wrap round.
        const int a = static_cast<int>((aActual >> shift) & 0xFF);
        const int e = static_cast<int>((aExpected >> shift) & 0xFF);
        // A difference equal to the tolerance still passes: 0x80 against 0x7D is accepted by
        // default, 0x7C is not.
        if (std::abs(a - e) > aTolerance)
        {
            return ::testing::AssertionFailure()
                   << std::hex << "0x" << aActual << " is not near 0x" << aExpected;
        }
    }
    return ::testing::AssertionSuccess();
}

// The colour is 0xRRGGBB with its alpha given apart, unlike the 0xAARRGGBB values that the probes
// compare.
std::shared_ptr<Shape> square(double aX, double aY, double aSide, std::uint32_t aColor, double aAlpha = 1)
{
    auto shape = Shape::create();
    shape->graphics().beginFill(aColor, aAlpha);
    shape->graphics().drawRect(aX, aY, aSide, aSide);
    return shape;
}

struct Probe
{
    Point at;
    std::uint32_t expected;
    // Allowed difference per channel. Rows raise it where the exact value depends on sampling, as
    // in gradients, glows and blurred edges.
    int tolerance = 3;
};

struct PixelCase
{
    const char* name;
    // Called without a check for empty, so a row that adds nothing still has to pass a function,
    // as "background" does.
    std::function<void(Stage&)> build;
    std::vector<Probe> probes;

    friend void PrintTo(const PixelCase& aCase, std::ostream* aOut) { *aOut << aCase.name; }
};

class PixelTest : public ::testing::TestWithParam<PixelCase>
{
};

TEST_P(PixelTest, Probes)
{
    const PixelCase& c = GetParam();
    HeadlessStage headless(200, 200);
    // The expected colours of translucent content include this white ground.
    headless.stage().setColor(0xFFFFFF);
    c.build(headless.stage());
    headless.runFrames(1);
    for (const Probe& probe : c.probes)
    {
        // The casts cut off fractions, so a probe names the pixel that contains its point.
        // Coordinates have to stay below 200, the size of the stage.
        EXPECT_TRUE(near(headless.pixel(static_cast<int>(probe.at.x), static_cast<int>(probe.at.y)),
                         probe.expected, probe.tolerance))
            << c.name << " at (" << probe.at.x << ", " << probe.at.y << ")";
    }
}

// Red at (0, 0) and (1, 1), green at the other two pixels, so a shift by one pixel on either axis
// changes the colour.
Picture checker()
{
    Picture picture = Picture::create(2, 2, 0xFFFF0000);
    picture.setPixel(1, 0, 0xFF00FF00);
    picture.setPixel(0, 1, 0xFF00FF00);
    return picture;
}

INSTANTIATE_TEST_SUITE_P(
    Table, PixelTest,
    ::testing::Values(
        PixelCase{"background", [](Stage&) {}, {{{5, 5}, 0xFFFFFFFF}}},
        PixelCase{"alpha of a node",
                  [](Stage& s)
                  {
                      auto sq = square(0, 0, 100, 0x000000);
                      // Half black over white gives 255 × 0.5 = 127.5, hence 0x80.
                      sq->setAlpha(0.5);
                      s.addChild(sq);
                  },
                  {{{50, 50}, 0xFF808080}}},
        PixelCase{"alpha multiplies down the tree and with the fill's alpha",
                  [](Stage& s)
                  {
                      auto box = Container::create();
                      // 0.5 × 0.5 leaves black at a quarter: 255 × 0.75 is about 191, or 0xBF.
                      box->setAlpha(0.5);
                      box->addChild(square(0, 0, 100, 0x000000, 0.5));
                      s.addChild(box);
                  },
                  {{{50, 50}, 0xFFBFBFBF}}},
        PixelCase{"vector mask",
                  [](Stage& s)
                  {
                      auto content = square(0, 0, 200, 0xFF0000);
                      auto mask = Shape::create();
                      mask->graphics().beginFill(0);
                      // (140, 100) is 40 from the centre and inside; (60, 60) is about 57 away and
                      // outside, though within the circle's bounding square.
                      mask->graphics().drawCircle(100, 100, 50);
                      s.addChild(content);
                      // The mask lies above the content, yet its black fill must not appear: the
                      // centre is expected to be red.
                      s.addChild(mask);
                      content->setMask(mask);
                  },
                  {{{100, 100}, 0xFFFF0000}, {{60, 60}, 0xFFFFFFFF}, {{140, 100}, 0xFFFF0000}}},
        PixelCase{"mask made of two shapes",
                  [](Stage& s)
                  {
                      auto content = square(0, 0, 200, 0x0000FF);
                      // The mask is the union of its children's shapes: both corner squares let
                      // the content through, and the centre, in neither, stays white.
                      auto mask = Container::create();
                      mask->addChild(square(0, 0, 50, 0));
                      mask->addChild(square(150, 150, 50, 0));
                      s.addChild(content);
                      s.addChild(mask);
                      content->setMask(mask);
                  },
                  {{{25, 25}, 0xFF0000FF}, {{175, 175}, 0xFF0000FF}, {{100, 100}, 0xFFFFFFFF}}},
        PixelCase{"hidden mask still masks",
                  [](Stage& s)
                  {
                      auto content = square(0, 0, 200, 0x00FF00);
                      auto mask = square(0, 0, 100, 0);
                      // Hiding the mask must not switch off its effect; otherwise (150, 150) would
                      // be green.
                      mask->setVisible(false);
                      s.addChild(content);
                      s.addChild(mask);
                      content->setMask(mask);
                  },
                  {{{50, 50}, 0xFF00FF00}, {{150, 150}, 0xFFFFFFFF}}},
        PixelCase{"linear gradient with several stops",
                  [](Stage& s)
                  {
                      auto g = Shape::create();
                      // The last number of a stop is its place from 0 to 255 along the 200 wide
                      // box. 32 lies at x = 25, where yellow is expected; 64 lies at x = 50, after
                      // which the green stays constant up to x = 100 and beyond.
                      g->graphics().beginGradientFill(
                          GradientType::LINEAR,
                          {{0xFF0000, 1, 0}, {0xFFFF00, 1, 32}, {0x008800, 1, 64}, {0x008800, 1, 255}},
                          Matrix::gradientBox(200, 20));
                      g->graphics().drawRect(0, 0, 200, 20);
                      s.addChild(g);
                  },
                  {{{0, 10}, 0xFFFF0000, 6}, {{25, 10}, 0xFFFFFF00, 6}, {{100, 10}, 0xFF008800, 4}}},
        PixelCase{"gradient with alpha, turned to run downward",
                  [](Stage& s)
                  {
                      auto g = Shape::create();
                      // Only alpha changes from stop to stop. The quarter turn makes it fall with
                      // y, so the white ground shows by half at y = 100 and almost fully at y =
                      // 199.
                      g->graphics().beginGradientFill(GradientType::LINEAR,
                                                      {{0x000000, 1, 0}, {0x000000, 0, 255}},
                                                      Matrix::gradientBox(200, 200, 3.14159265358979 / 2));
                      g->graphics().drawRect(0, 0, 200, 200);
                      s.addChild(g);
                  },
                  {{{100, 0}, 0xFF000000, 4}, {{100, 100}, 0xFF808080, 4}, {{100, 199}, 0xFFFFFFFF, 4}}},
        PixelCase{"radial gradient",
                  [](Stage& s)
                  {
                      auto g = Shape::create();
                      // The box puts the centre at (100, 100) with radius 100. (150, 100) is
                      // halfway, an even mix of blue and red; the corner (0, 0) is about 141 away,
                      // past the last stop, and keeps its red.
                      g->graphics().beginGradientFill(GradientType::RADIAL,
                                                      {{0x0000FF, 1, 0}, {0xFF0000, 1, 255}},
                                                      Matrix::gradientBox(200, 200));
                      g->graphics().drawRect(0, 0, 200, 200);
                      s.addChild(g);
                  },
                  {{{100, 100}, 0xFF0000FF, 6}, {{0, 0}, 0xFFFF0000}, {{150, 100}, 0xFF800080, 8}}},
        PixelCase{"tiled and scaled bitmap fill",
                  [](Stage& s)
                  {
                      auto g = Shape::create();
                      // A picture pixel becomes 5 × 5, so the pattern repeats every 10. (7, 2)
                      // falls on picture pixel (1, 0), green, and (12, 2) wraps round to (0, 0),
                      // red.
                      g->graphics().beginBitmapFill(checker(), Matrix::scaling(5, 5));
                      g->graphics().drawRect(0, 0, 40, 20);
                      s.addChild(g);
                  },
                  {{{2, 2}, 0xFFFF0000},
                   {{7, 2}, 0xFF00FF00},
                   {{12, 2}, 0xFFFF0000},
                   {{7, 7}, 0xFFFF0000},
                   {{60, 10}, 0xFFFFFFFF}}},
        PixelCase{"colour transform",
                  [](Stage& s)
                  {
                      auto sq = square(0, 0, 100, 0xFFFFFF);
                      // White times 0.8 is 204 per channel; the offsets 0, 20 and 50 make it 204,
                      // 224 and 254, which is 0xCCE0FE.
                      sq->setColorTransform(test::selectedTint());
                      s.addChild(sq);
                  },
                  {{{50, 50}, 0xFFCCE0FE}}},
        PixelCase{"colour matrix over a container",
                  [](Stage& s)
                  {
                      auto box = Container::create();
                      box->addChild(square(0, 0, 100, 0xFF0000));
                      box->addChild(square(100, 0, 100, 0x000000, 0.5));
                      // Red becomes 255 × 0.4 + 153 = 255, and a channel at 0 becomes 153 (0x99).
                      // The half transparent black turns into 0x99 grey with its alpha kept, and
                      // over white that gives (153 + 255) / 2 = 204, or 0xCC.
                      box->setFilters({test::disabledLook()});
                      s.addChild(box);
                  },
                  {{{50, 50}, 0xFFFF9999}, {{150, 50}, 0xFFCCCCCC, 4}}},
        PixelCase{"outer glow",
                  [](Stage& s)
                  {
                      auto sq = square(80, 80, 40, 0x000000);
                      // The square ends at 80 and 120. The probes at x = 122 and y = 77 are
                      // equally far outside it, so they expect the same glow; x = 150 is beyond
                      // its reach, and the square itself keeps its black.
                      sq->setFilters({test::hintGlow(GlowPlacement::OUTER)});
                      s.addChild(sq);
                  },
                  {{{100, 100}, 0xFF000000},
                   {{122, 100}, 0xFFFF4C4C, 30},
                   {{100, 77}, 0xFFFF4C4C, 30},
                   {{150, 100}, 0xFFFFFFFF}}},
        PixelCase{"inner glow",
                  [](Stage& s)
                  {
                      auto sq = square(40, 40, 120, 0xFFFFFF);
                      // The glow stays within the square of 40 to 160: strong at x = 41, gone at
                      // the centre, and absent at x = 20 outside.
                      sq->setFilters({test::hintGlow(GlowPlacement::INNER)});
                      s.addChild(sq);
                  },
                  {{{41, 100}, 0xFFFF2D2D, 30}, {{100, 100}, 0xFFFFFFFF}, {{20, 100}, 0xFFFFFFFF}}},
        PixelCase{"drop shadow",
                  [](Stage& s)
                  {
                      auto sq = square(50, 50, 50, 0x0000FF);
                      DropShadowFilter shadow;
                      // 10 at 45 degrees is about 7 on each axis, so the shadow covers 57 to 107.
                      // (105, 105) shows only the shadow, and (45, 45), on the opposite side,
                      // shows nothing.
                      shadow.distance = 10;
                      shadow.angle = 45;
                      // Without blur the shadow has a hard edge, so its probe can expect full
                      // black at the usual tolerance.
                      shadow.blurX = 0;
                      shadow.blurY = 0;
                      sq->setFilters({shadow});
                      s.addChild(sq);
                  },
                  {{{75, 75}, 0xFF0000FF}, {{105, 105}, 0xFF000000}, {{45, 45}, 0xFFFFFFFF}}},
        PixelCase{"blur softens an edge",
                  [](Stage& s)
                  {
                      auto sq = square(50, 50, 100, 0x000000);
                      // At the edge, x = 50, about half of what is averaged is black, which gives
                      // mid grey. The centre, and x = 30 at 20 outside the square, are too far
                      // from the edge to change.
                      sq->setFilters({BlurFilter{20, 20, 1}});
                      s.addChild(sq);
                  },
                  {{{100, 100}, 0xFF000000}, {{50, 100}, 0xFF808080, 14}, {{30, 100}, 0xFFFFFFFF}}},
        PixelCase{"picture scaled with smoothing",
                  [](Stage& s)
                  {
                      Picture picture = Picture::create(2, 1, 0xFF000000);
                      picture.setPixel(1, 0, 0xFFFFFFFF);
                      auto node = PictureNode::create(picture, Smoothing::SMOOTH);
                      // The two pixels become 200 × 100. Their colours blend around x = 100, while
                      // near the outer ends they stay pure.
                      node->setScale(100);
                      s.addChild(node);
                  },
                  {{{10, 50}, 0xFF000000, 4}, {{100, 50}, 0xFF808080, 24}, {{190, 50}, 0xFFFFFFFF, 4}}},
        PixelCase{"picture scaled without smoothing",
                  [](Stage& s)
                  {
                      Picture picture = Picture::create(2, 1, 0xFF000000);
                      picture.setPixel(1, 0, 0xFFFFFFFF);
                      // Smoothing is off by default, so black changes to white sharply at x = 100,
                      // and 99 and 101 are already pure.
                      auto node = PictureNode::create(picture);
                      node->setScale(100);
                      s.addChild(node);
                  },
                  {{{99, 50}, 0xFF000000}, {{101, 50}, 0xFFFFFFFF}}}),
    test::CaseNamer());

TEST(RenderTest, CachedNodeLooksTheSameAndMovesWithoutRedrawing)
{
    HeadlessStage plain(200, 200);
    HeadlessStage cached(200, 200);
    for (HeadlessStage* h : {&plain, &cached})
    {
        auto box = Container::create();
        box->graphics().lineStyle({3, 0x004400});
        box->graphics().beginFill(0x88CC88);
        box->graphics().drawRoundRect(10, 10, 120, 80, 20);
        box->addChild(square(30, 30, 20, 0xFF00FF, 0.7));
        box->setPosition(20, 20);
        // The only difference between the two trees, so a pixel that differs comes from the cache.
        box->setCacheAsBitmap(h == &cached);
        h->stage().addChild(box);
        h->runFrames(1);
    }
    // A step of 7 samples 29 × 29 pixels across fill, outline, round corners and child, instead of
    // reading all 40000.
    for (int y = 0; y < 200; y += 7)
    {
        for (int x = 0; x < 200; x += 7)
        {
            ASSERT_TRUE(near(cached.pixel(x, y), plain.pixel(x, y), 2)) << x << ", " << y;
        }
    }

    Node& box = *cached.stage().childAt(0);
    // The copy shares its pixels with the cached bitmap, which lets the checks below tell a bitmap
    // that was kept from one drawn anew.
    const Picture before = box.renderCache()->bitmap;
    box.setPosition(40, 30);
    cached.runFrames(1);
    EXPECT_TRUE(box.renderCache()->bitmap.sharesPixelsWith(before)) << "moving keeps the bitmap";
    // Both points are (50, 50) within the box, at its new place and at its old one, so the moved
    // bitmap has to show the same colour there.
    EXPECT_TRUE(near(cached.pixel(40 + 20 + 30, 30 + 20 + 30), plain.pixel(20 + 20 + 30, 20 + 20 + 30), 2));

    // The reference is to a Node, while addChild belongs to Container. The cast holds because the
    // stage's first child was created as a Container above.
    static_cast<Container&>(box).addChild(square(0, 0, 5, 0));
    cached.runFrames(1);
    EXPECT_FALSE(box.renderCache()->bitmap.sharesPixelsWith(before)) << "a new child redraws it";
}

// What lies under a child of the stage that covers the whole frame opaquely (a cached opaque fill, as
// the splash is) is not drawn at all; under one that leaves a strip uncovered it is.
TEST(RenderTest, NothingUnderAnOpaqueCoverIsDrawn)
{
    for (const double coverSide : {100.0, 90.0})
    {
        HeadlessStage headless(100, 100);
        auto under = square(0, 0, 100, 0xFF0000);
        // Caching makes the drawing observable: a node that was drawn has a render cache
        // afterwards, and one that was skipped has none.
        under->setCacheAsBitmap(true);
        headless.stage().addChild(under);
        auto cover = square(0, 0, coverSide, 0x00FF00);
        cover->setCacheAsBitmap(true);
        headless.stage().addChild(cover);
        // Lies above the cover, so it must be drawn in both rounds, even when everything below the
        // cover is skipped.
        headless.stage().addChild(square(10, 10, 20, 0x0000FF));
        headless.runFrames(1);
        const bool covered = coverSide == 100;
        EXPECT_EQ(under->renderCache() == nullptr, covered) << coverSide;
        EXPECT_TRUE(near(headless.pixel(50, 50), 0xFF00FF00)) << coverSide;
        EXPECT_TRUE(near(headless.pixel(20, 20), 0xFF0000FF)) << coverSide;
        // Inside the cover of 100 but outside that of 90, where the red below has to come through.
        EXPECT_TRUE(near(headless.pixel(95, 95), covered ? 0xFF00FF00 : 0xFFFF0000)) << coverSide;
    }
}

// A node squeezed to nothing on one axis (a bar of no height) shows nothing, and what is drawn
// after it still shows: a flat matrix must not spoil the rest of the frame.
TEST(RenderTest, ANodeScaledToNothingHidesItselfButNothingAfterIt)
{
    for (const bool cached : {false, true})
    {
        HeadlessStage headless(100, 100);
        auto flat = square(0, 0, 100, 0xFF0000);
        // A vertical scale of 0 gives a matrix that has no inverse. Both loop rounds use it, since
        // drawing directly and drawing through a cached bitmap must each cope with it.
        flat->setScaleY(0);
        flat->setCacheAsBitmap(cached);
        headless.stage().addChild(flat);
        headless.stage().addChild(square(10, 10, 20, 0x0000FF));
        headless.runFrames(1);
        EXPECT_TRUE(near(headless.pixel(20, 20), 0xFF0000FF)) << cached;
        // Only red is ruled out, because this test sets no stage colour to expect instead.
        EXPECT_FALSE(near(headless.pixel(50, 50), 0xFFFF0000)) << cached;
    }
}

TEST(RenderTest, DrawIntoPictureIgnoresTheSourcePlacement)
{
    auto sq = square(0, 0, 10, 0x0000FF);
    // Far outside the 20 × 20 target: if the node's own position were applied, nothing would be
    // seen.
    sq->setPosition(500, 500);
    Picture target = Picture::create(20, 20);
    // The given matrix alone places the node, so the square covers 5 to 15: (7, 7) is blue, and
    // (0, 0) keeps the transparent 0 of a new picture.
    Renderer::drawInto(target, *sq, Matrix::translation(5, 5));
    EXPECT_EQ(target.pixel(0, 0), 0u);
    EXPECT_EQ(target.pixel(7, 7), 0xFF0000FFu);
}

TEST(RenderTest, MeanColourByDrawingIntoOnePixel)
{
    Picture halves = Picture::create(64, 64, 0xFF000000);
    // The right half becomes white, so the mean of the picture is 127.5 per channel, or about
    // 0x80.
    halves.fillRect({32, 0, 32, 64}, 0xFFFFFFFF);
    Picture pixel = Picture::create(1, 1);
    // Shrinks all 64 × 64 pixels onto the single one. Smoothing is needed for the mix; picking one
    // source pixel would give pure black or white.
    pixel.draw(halves, Matrix::scaling(1.0 / 64, 1.0 / 64), {}, Smoothing::SMOOTH);
    EXPECT_TRUE(near(pixel.pixel(0, 0), 0xFF808080, 6));
}

} // namespace

} // namespace platform
