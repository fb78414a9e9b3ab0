#include "platform/display/Stage.h"

#include "platform/display/Shape.h"
#include "platform/text/TextNode.h"
#include "platform/window/HeadlessStage.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform
{
namespace
{

// A stage with a red square on a black background, rendered once.
class StageFrames : public ::testing::Test
{
  protected:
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
    EXPECT_EQ(stage().frameCount(), 31u) << "the frames themselves still run";
    EXPECT_EQ(mHeadless.pixel(7, 7), 0xFFFF0000);
}

TEST_F(StageFrames, DrawsOneFrameAfterOneNodeMoves)
{
    mSquare->setX(40);
    EXPECT_TRUE(stage().changedSinceRender());
    EXPECT_EQ(renderedIn(5), 1u);
    EXPECT_EQ(mHeadless.pixel(7, 7), 0xFF000000) << "the picture shows the square where it went";
    EXPECT_EQ(mHeadless.pixel(42, 7), 0xFFFF0000);
}

// Every kind of change a player would see brings exactly one new picture.
TEST_F(StageFrames, EachVisibleChangeDrawsOnce)
{
    const std::shared_ptr<TextNode> text = TextNode::create("a");
    const std::shared_ptr<Shape> child = std::make_shared<Shape>();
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
        EXPECT_EQ(renderedIn(3), 1u) << name;
    }
}

TEST_F(StageFrames, HiddenFramesDrawNothingAndTheNextShownFrameCatchesUp)
{
    mSquare->setX(40);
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
    const std::int64_t now = mHeadless.clock().millis();
    stage().timers().start(500, [] {});
    EXPECT_EQ(stage().nextFrameDue(), now + 500);
    ScopedListener later(stage(), EventType::FRAME_DEMAND,
                         [now](Event& aEvent) { static_cast<FrameDemandEvent&>(aEvent).requestFrameAt(now + 200); });
    EXPECT_EQ(stage().nextFrameDue(), now + 200) << "the earliest wins";
    ScopedListener next(stage(), EventType::FRAME_DEMAND,
                        [](Event& aEvent) { static_cast<FrameDemandEvent&>(aEvent).requestFrame(); });
    EXPECT_EQ(stage().nextFrameDue(), now) << "the next frame";
}

} // namespace
} // namespace platform
