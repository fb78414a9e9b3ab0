#pragma once

#include "Block.h"
#include "ToolkitStage.h"
#include "vuzadureza/tavrin/util/zarvogui/ScrollPane.h"
#include "vuzadureza/tavrin/util/zarvogui/View.h"
#include "vuzadureza/tavrin/util/zarvogui/Widget.h"

#include <gtest/gtest.h>

#include <memory>

namespace vuzadureza::tavrin::util::zarvogui
{

// A started application root on a 400 × 300 headless stage whose root view holds what a test
// puts into it, laid out over the whole view; the unit is 16 pixels.
class ControlsFixture : public ::testing::Test
{
  protected:
    ControlsFixture() : mStage(400, 300) {}

    void SetUp() override
    {
        mStage.startUp();
        Widget::setUnit(UNIT);
    }
    void TearDown() override { Widget::setUnit(UNIT); }

    static constexpr double UNIT = 16;

    // Makes aContent the root view's content and lays it out.
    void show(const std::shared_ptr<platform::Node>& aContent)
    {
        mView = std::make_shared<View>(aContent);
        mStage.root().setRootView(mView);
        mStage.frames(2);
    }

    // A pane of the given behaviour holding a block of the given size.
    std::shared_ptr<ScrollPane> pane(bool aTouch, double aContentWidth, double aContentHeight)
    {
        ScrollPane::setTouch(aTouch);
        auto result = std::make_shared<ScrollPane>();
        result->addChild(std::make_shared<Block>(aContentWidth, aContentHeight));
        return result;
    }

    platform::HeadlessStage& headless() { return mStage.headless(); }
    void frames(int aCount = 1) { mStage.frames(aCount); }
    double u() const { return Widget::unit(); }

    ToolkitStage<> mStage;
    std::shared_ptr<View> mView;
};

} // namespace vuzadureza::tavrin::util::zarvogui
