/*
 * Checks when a stage draws, how much of the frame it draws and when it says the next frame is
 * due. The fixture renders a small scene once, and its tests then change a node, run frames on the
 * headless stage and compare the render counter, single pixels or the damaged areas. A separate
 * randomized test changes a larger tree for 300 frames and compares every pixel of the stage's own
 * frame with a complete rendering made beside it. Changes are made between frames and become
 * visible in the picture when a frame that draws is run.
 */
#include "platform/display/Stage.h"

#include "platform/display/PictureNode.h"
#include "platform/display/Renderer.h"
#include "platform/display/Shape.h"
#include "platform/text/TextNode.h"
#include "platform/window/HeadlessStage.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>

namespace platform
{
namespace
{

// A stage with a red square on a black background, rendered once.
class StageFrames : public ::testing::Test
{
  protected:
    // The square covers 5 to 15 both ways. The frame run here uses up the changes of the set-up,
    // so each test starts with a render count of 1 and nothing pending.
    StageFrames() : mHeadless(80, 60)
    {
        mSquare = std::make_shared<Shape>();
        mSquare->graphics().beginFill(0xFF0000);
        mSquare->graphics().drawRect(0, 0, 10, 10);
        mSquare->graphics().endFill();
        mSquare->setPosition(5, 5);
        stage().addChild(mSquare);
        mHeadless.runFrames(1);
    }

    Stage& stage() { return mHeadless.stage(); }

    // Renderings during aFrames frames.
    std::uint64_t renderedIn(int aFrames)
    {
        // The counter is a running total that includes the fixture's own rendering, hence the
        // difference.
        const std::uint64_t before = stage().renderCount();
        mHeadless.runFrames(aFrames);
        return stage().renderCount() - before;
    }

    HeadlessStage mHeadless;
    std::shared_ptr<Shape> mSquare;
};

TEST_F(StageFrames, DrawsNothingWhileNothingChanges)
{
    EXPECT_EQ(stage().renderCount(), 1u);
    EXPECT_FALSE(stage().changedSinceRender());
    EXPECT_EQ(renderedIn(30), 0u);
    // One frame from the fixture plus the 30 run above.
    EXPECT_EQ(stage().frameCount(), 31u) << "the frames themselves still run";
    EXPECT_EQ(mHeadless.pixel(7, 7), 0xFFFF0000);
}

TEST_F(StageFrames, DrawsOneFrameAfterOneNodeMoves)
{
    mSquare->setX(40);
    EXPECT_TRUE(stage().changedSinceRender());
    // The first of the five frames draws the move; the other four find nothing changed.
    EXPECT_EQ(renderedIn(5), 1u);
    EXPECT_EQ(mHeadless.pixel(7, 7), 0xFF000000) << "the picture shows the square where it went";
    // The square now covers x 40 to 50 and y 5 to 15.
    EXPECT_EQ(mHeadless.pixel(42, 7), 0xFFFF0000);
}

// Every kind of change a player would see brings exactly one new picture.
TEST_F(StageFrames, EachVisibleChangeDrawsOnce)
{
    const std::shared_ptr<TextNode> text = TextNode::create("a");
    const std::shared_ptr<Shape> child = std::make_shared<Shape>();
    // The order matters, because each entry builds on the state left by those before it: the text
    // must be on the stage before it can change visibly or be removed, and the square must be
    // hidden before showing it again counts as a change.
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"added", [&] { stage().addChild(text); }},
        {"text", [&] { text->setText("b"); }},
        {"removed", [&] { stage().removeChild(*text); }},
        {"alpha", [&] { mSquare->setAlpha(0.5); }},
        {"hidden", [&] { mSquare->setVisible(false); }},
        {"shown", [&] { mSquare->setVisible(true); }},
        {"scaled", [&] { mSquare->setScale(2); }},
        {"turned", [&] { mSquare->setRotation(10); }},
        {"drawing",
         [&]
         {
             mSquare->graphics().beginFill(0x00FF00);
             mSquare->graphics().drawRect(20, 20, 5, 5);
             mSquare->graphics().endFill();
         }},
        {"background", [&] { stage().setColor(0x123456); }},
        {"resized", [&] { stage().injectResize(90, 60); }},
    };
    for (const auto& [name, change] : changes)
    {
        change();
        // Three frames for each change tell apart a change that is missed (0), drawn once (1) and
        // drawn again and again (3).
        EXPECT_EQ(renderedIn(3), 1u) << name;
    }
}

TEST_F(StageFrames, HiddenFramesDrawNothingAndTheNextShownFrameCatchesUp)
{
    mSquare->setX(40);
    // The frame runs without drawing, so the move must stay pending: the counter keeps the
    // fixture's 1 and the old pixel remains until the next drawing frame.
    stage().runFrame(Stage::Drawing::NONE);
    EXPECT_EQ(stage().renderCount(), 1u);
    EXPECT_EQ(mHeadless.pixel(42, 7), 0xFF000000);
    EXPECT_EQ(renderedIn(1), 1u);
    EXPECT_EQ(mHeadless.pixel(42, 7), 0xFFFF0000);
}

TEST_F(StageFrames, NoFrameIsDueWhenNothingAsks)
{
    EXPECT_EQ(stage().nextFrameDue(), std::nullopt);
}

TEST_F(StageFrames, ListenersTimersAndLoadsTellWhenTheNextFrameIsDue)
{
    // The exact comparisons below hold only while the headless clock stands still during the test.
    const std::int64_t now = mHeadless.clock().millis();
    stage().timers().start(500, [] {});
    EXPECT_EQ(stage().nextFrameDue(), now + 500);
    // The timer is still running, so 500 and 200 milliseconds compete here. Both scoped listeners
    // stay in place until the test ends.
    ScopedListener later(stage(), EventType::FRAME_DEMAND,
                         [now](Event& aEvent) { static_cast<FrameDemandEvent&>(aEvent).requestFrameAt(now + 200); });
    EXPECT_EQ(stage().nextFrameDue(), now + 200) << "the earliest wins";
    ScopedListener next(stage(), EventType::FRAME_DEMAND,
                        [](Event& aEvent) { static_cast<FrameDemandEvent&>(aEvent).requestFrame(); });
    // A plain request means now, which beats both the listener at 200 and the timer at 500.
    EXPECT_EQ(stage().nextFrameDue(), now) << "the next frame";
}

// A frame draws only where the tree changed. Over a seeded run of changes of every kind (placement,
// looks, drawings, pictures, texts, filters, masks, caching, children coming and going), every frame
// must show exactly what a whole new rendering of the tree shows.
TEST(StageDamage, EachFrameShowsWhatAWholeRenderingShows)
{
    HeadlessStage headless(160, 120);
    Stage& stage = headless.stage();
    stage.setColor(0x204060);
    // The fixed seed gives the same sequence of numbers in every run.
    std::mt19937 random(11);
    // Gives 0 up to aCount - 1; aCount must be above zero because it is the divisor.
    const auto pick = [&random](int aCount) { return static_cast<int>(random() % static_cast<unsigned>(aCount)); };
    // Changes to nodes in here have to get through the layer's cached bitmap to be seen.
    auto layer = Container::create();
    layer->setCacheAsBitmap(true);
    stage.addChild(layer);
    auto masked = Container::create();
    auto mask = Shape::create();
    mask->graphics().beginFill(0xFFFFFF);
    mask->graphics().drawRect(0, 0, 60, 40);
    mask->graphics().endFill();
    // The mask is a child of the stage, not of the container it masks, so it can move on its own
    // and uncover other parts of the content.
    mask->setPosition(90, 60);
    stage.addChild(mask);
    masked->setMask(mask);
    stage.addChild(masked);
    // Keeps every node alive, including those taken out of the tree, so that a later change can
    // alter them while detached or put them back.
    std::vector<std::shared_ptr<Node>> nodes;
    Picture card = Picture::create(12, 18, 0xFFEEEEEE);
    const auto make = [&](int aKind) -> std::shared_ptr<Node>
    {
        switch (aKind)
        {
        case 0:
        {
            auto shape = Shape::create();
            shape->graphics().beginFill(0xFF0000 + static_cast<std::uint32_t>(pick(255)));
            shape->graphics().drawCircle(0, 0, 3 + pick(8));
            shape->graphics().endFill();
            return shape;
        }
        case 1:
            return PictureNode::create(card, pick(2) == 0 ? Smoothing::NONE : Smoothing::SMOOTH);
        default:
            return TextNode::create(std::to_string(pick(100)));
        }
    };
    // The plain pointers stay valid because the stage and the two shared pointers outlive the
    // loop.
    const std::vector<Container*> parents{&stage, layer.get(), masked.get()};
    const auto reference = [&]
    {
        // Starts from a fresh picture each time, so nothing left from earlier frames can hide an
        // area the stage failed to redraw.
        Picture whole = Picture::create(stage.stageWidth(), stage.stageHeight(), 0xFF000000);
        Renderer::renderTree(stage, whole, stage.color());
        return whole;
    };
    for (int frame = 0; frame < 300; ++frame)
    {
        // Makes one to four changes before the frame: a pick of 2 runs with 2, 1 and 0, which is
        // three.
        for (int change = pick(4); change >= 0; --change)
        {
            // Adds a node while there are fewer than four, and later about once in eight changes.
            // This counts as the change, so the switch is skipped.
            if (nodes.size() < 4 || pick(8) == 0)
            {
                auto node = make(pick(3));
                // Gives x from -5 to 164 and y from -5 to 124, so some nodes start partly or
                // wholly outside the 160 by 120 stage.
                node->setPosition(pick(170) - 5, pick(130) - 5);
                parents[static_cast<std::size_t>(pick(3))]->addChild(node);
                nodes.push_back(node);
                continue;
            }
            const std::shared_ptr<Node>& node = nodes[static_cast<std::size_t>(pick(static_cast<int>(nodes.size())))];
            switch (pick(12))
            {
            case 0:
                // The extra half in y moves the node between whole and half pixels, where its
                // edges can touch one more row.
                node->setPosition(node->x() + pick(21) - 10, node->y() + pick(21) - 10.5);
                break;
            case 1:
                node->setAlpha(pick(5) / 4.0);
                break;
            case 2:
                node->setVisible(!node->visible());
                break;
            case 3:
                node->setScale(0.5 + pick(4) / 2.0);
                break;
            case 4:
                node->setRotation(pick(90));
                break;
            case 5:
                // Each kind gets new content of another size, so the area to redraw may have to
                // cover an old extent larger than the new one, or the reverse.
                if (auto* shape = dynamic_cast<Shape*>(node.get()))
                {
                    shape->graphics().clear();
                    shape->graphics().beginFill(0x00FF00);
                    shape->graphics().drawRect(0, 0, 5 + pick(20), 5 + pick(20));
                    shape->graphics().endFill();
                }
                else if (auto* picture = dynamic_cast<PictureNode*>(node.get()))
                {
                    picture->setPicture(Picture::create(4 + pick(20), 4 + pick(20), 0xFF00AAFF));
                }
                else if (auto* text = dynamic_cast<TextNode*>(node.get()))
                {
                    text->setText(std::string(static_cast<std::size_t>(1 + pick(6)), 'W'));
                }
                break;
            case 6:
            {
                GlowFilter glow;
                glow.blurX = glow.blurY = 2 + pick(6);
                // Half of the picks clear the filters, which must also wipe the glow that reached
                // beyond the node.
                node->setFilters(pick(2) == 0 ? FilterList{} : FilterList{glow});
                break;
            }
            case 7:
                // The node may come from another parent, from this same one, or from none after a
                // removal.
                parents[static_cast<std::size_t>(pick(3))]->addChild(node);
                break;
            case 8:
                node->removeFromParent();
                break;
            case 9:
                // Moves all the children of the cached layer at once, by up to 3 pixels from the
                // origin either way.
                layer->setPosition(pick(7) - 3, pick(7) - 3);
                break;
            case 10:
                mask->setX(80 + pick(20));
                break;
            case 11:
                node->setCacheAsBitmap(!node->cacheAsBitmap());
                break;
            }
        }
        headless.runFrames(1);
        const Picture whole = reference();
        const Picture& shown = stage.frame();
        int wrong = 0;
        for (int y = 0; y < shown.height(); ++y)
        {
            for (int x = 0; x < shown.width(); ++x)
            {
                // Pixels must match exactly; counting the wrong ones shows in the failure message
                // how far the two pictures differ.
                wrong += shown.pixel(x, y) != whole.pixel(x, y) ? 1 : 0;
            }
        }
        ASSERT_EQ(wrong, 0) << "frame " << frame;
    }
    // At most one rendering for each of the 300 frames.
    EXPECT_LT(stage.renderCount(), 301u);
}

// Where little changes, little is drawn: the rows where the node was and is, which the window takes anew.
TEST_F(StageFrames, AMoveDrawsOnlyTheRowsWhereTheNodeWasAndIs)
{
    mSquare->setPosition(40, 30);
    mHeadless.runFrames(1);
    // The bounds below make sense only for a partial rendering, so a full one ends the test here.
    ASSERT_FALSE(stage().lastRenderFull());
    double rows = 0;
    for (const Rectangle& area : stage().lastDamage())
    {
        EXPECT_EQ(area.width, stage().stageWidth());
        rows += area.height;
    }
    // The square is 10 rows high and its old rows, 5 to 15, do not meet the new ones, 30 to 40. So
    // at least 20 rows must be drawn, and up to 3 spare rows above and below each place are
    // allowed, 32 in all.
    EXPECT_GE(rows, 2 * 10);
    EXPECT_LE(rows, 2 * 16);
}

// A node that changes where it stands names its rows before and after the change: they count once
// against the share past which the whole frame is drawn.
TEST_F(StageFrames, AChangeInPlaceCountsItsRowsOnce)
{
    // The band takes 25 of the stage's 60 rows. Counted twice, before and after the change, it
    // would seem to take 50.
    auto band = std::make_shared<Shape>();
    band->graphics().beginFill(0x0000FF);
    band->graphics().drawRect(0, 0, 80, 25);
    band->graphics().endFill();
    band->setY(10);
    stage().addChild(band);
    // Draws the newly added band first, so that the next frame has just the change of alpha to
    // deal with.
    mHeadless.runFrames(1);
    band->setAlpha(0.5);
    mHeadless.runFrames(1);
    ASSERT_FALSE(stage().lastRenderFull());
    // Both mentions of the same rows must have merged into one area, with at most 3 spare rows on
    // each side.
    ASSERT_EQ(stage().lastDamage().size(), 1u);
    EXPECT_LE(stage().lastDamage().front().height, 25 + 2 * 3);
}

} // namespace
} // namespace platform
