/*
 * Checks the spacing of a form view for two screen sizes and the way a form fills itself. The
 * padding tests read the group right after construction; the other test pushes a small form onto a
 * view stack, runs frames, and counts the rows that its build step made.
 */
#include "vuzadureza/tavrin/rummi/FormView.h"

#include "../util/zarvogui/ToolkitStage.h"
#include "vuzadureza/tavrin/util/zarvogui/Label.h"

#include <gtest/gtest.h>

namespace vuzadureza::tavrin::rummi {
namespace {

using util::zarvogui::Label;
using util::zarvogui::ToolkitStage;
using util::zarvogui::Widget;

struct PaddingCase
{
    // The screen size is handed to the constructor, so the case does not depend on the size of the
    // stage.
    ScreenSize screen;
    double sideUnits;
};

class FormViewPaddingTest : public ::testing::TestWithParam<PaddingCase>
{
};

TEST_P(FormViewPaddingTest, SidesFollowTheScreenAndTheBottomIsOneUnit)
{
    ToolkitStage<> stage(640, 480);
    FormView view("Title", true, 0, GetParam().screen);
    // The factor is applied before the conversion to pixels. With a unit of 20, 1.5 units make 30
    // and 0.3 units make 6.
    EXPECT_EQ(view.group().paddingLeft(), Widget::pixelSize(GetParam().sideUnits * Widget::unit()));
    EXPECT_EQ(view.group().paddingRight(), view.group().paddingLeft());
    EXPECT_EQ(view.group().paddingBottom(), Widget::unit());
    EXPECT_EQ(view.group().rowGap(), Widget::pixelSize(0.2 * Widget::unit()));
}

INSTANTIATE_TEST_SUITE_P(Screens, FormViewPaddingTest,
                         ::testing::Values(PaddingCase{ScreenSize::SMALL, 0.3}, PaddingCase{ScreenSize::NORMAL, 1.5}));

// A form built in its build step.
class Sample final : public FormView
{
public:
    Sample() : FormView("Sample") {}

protected:
    // The step number is ignored and everything is built in one go. A second run would add two
    // more rows and break the row count in the test.
    bool buildStep(int) override
    {
        addHeader("Section");
        row(columns("&, &"));
        addChild(label("Left"));
        addChild(label("Right", 0, true));
        return true;
    }
};

TEST(FormViewTest, ChildrenAfterConstructionGoIntoTheGroupsLastRow)
{
    ToolkitStage<> stage(640, 480);
    stage.startUp();
    stage.root().setRootView(std::make_shared<util::zarvogui::View>());
    auto sample = std::make_shared<Sample>();
    stage.root().pushView(sample);
    stage.frames(60);
    EXPECT_TRUE(stage.snapshot("shell-form-view"));
    // The header takes a row of its own, and row() opens the second. Both labels then land in that
    // one, which gives it two cells.
    ASSERT_EQ(sample->group().rows().size(), 2u);
    EXPECT_EQ(sample->group().rows()[1].cells().size(), 2u);
    EXPECT_NE(sample->titleLabel(), nullptr);
    EXPECT_NE(sample->scrollPane(), nullptr);
}

} // namespace
} // namespace vuzadureza::tavrin::rummi
