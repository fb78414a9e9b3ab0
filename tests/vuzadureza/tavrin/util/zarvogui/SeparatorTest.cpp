/*
 * Covers a separator from its measured size through the recorded line to the pixels on a stage.
 * Two tests work on a separator without a stage, measuring and then laying it out before looking
 * at its drawing or validity. The last one puts it on a headless stage and runs frames to see the
 * colour arrive.
 */
#include "vuzadureza/tavrin/util/zarvogui/Separator.h"

#include "platform/window/HeadlessStage.h"

#include <gtest/gtest.h>

namespace vuzadureza::tavrin::util::zarvogui
{

TEST(SeparatorTest, LineLiesInTheTopPixelsAndEndsHalfAThicknessShort)
{
    Separator separator(3, 0x123456, 40);
    separator.measure();
    EXPECT_EQ(separator.preferredWidth(), 40);
    EXPECT_EQ(separator.preferredHeight(), 3);
    separator.layout(100, 3);
    const auto& items = separator.graphics().items();
    // These must stop the test on failure, since the lines below index the first item and
    // dereference its line.
    ASSERT_EQ(items.size(), 1u);
    ASSERT_TRUE(items[0].line);
    EXPECT_EQ(items[0].line->thickness, 3);
    EXPECT_EQ(items[0].line->color, 0x123456u);
    EXPECT_EQ(items[0].line->alpha, 1);
    EXPECT_EQ(items[0].line->caps, platform::CapStyle::NONE);
    ASSERT_GE(items[0].path.size(), 2u);
    const auto& path = items[0].path;
    // The stroke is centred on its path, so thickness 3 puts it at y = 1.5 to fill rows 0 to 2.
    EXPECT_EQ(path[path.size() - 2].p1, (platform::Point{1.5, 1.5}));
    EXPECT_EQ(path.back().p1, (platform::Point{98.5, 1.5}));
}

TEST(SeparatorTest, WhatInvalidates)
{
    Separator separator;
    separator.measure();
    separator.layout(100, 1);
    separator.setMinWidth(100); // not wider than laid out
    EXPECT_TRUE(separator.valid());
    separator.setMinWidth(101);
    EXPECT_FALSE(separator.valid());
    // Laying out again clears the invalid state left by the width change; otherwise the last check
    // would pass whatever the thickness setter did.
    separator.layout(100, 1);
    separator.setThickness(2);
    EXPECT_FALSE(separator.valid());
}

TEST(SeparatorTest, ColourIsDrawnAtOnceOnTheDisplay)
{
    platform::HeadlessStage headless(200, 100);
    auto separator = std::make_shared<Separator>(2, 0x000000);
    headless.stage().addChild(separator);
    separator->layout(100, 2);
    separator->setColor(0xFF0000);
    // Read before any frame runs, so the setter itself must have redrawn the line.
    EXPECT_EQ(separator->graphics().items().at(0).line->color, 0xFF0000u);
    headless.runFrames();
    EXPECT_EQ(headless.pixel(50, 0), 0xFFFF0000u);
    EXPECT_EQ(headless.pixel(50, 2), 0xFF000000u); // the stage's background below the line
}

} // namespace vuzadureza::tavrin::util::zarvogui
