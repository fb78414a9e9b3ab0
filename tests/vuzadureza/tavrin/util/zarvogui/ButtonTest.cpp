/*
 * Checks buttons from the pointer to the screen: measuring, the state changes of hover, press and
 * release, click counting, and the colours that end up in the pixels. Most tests take one button
 * from placed() and move the headless pointer between (60, 40), which is inside it, and (300,
 * 200), which is outside. Link and icon buttons are tested without a stage view, through their own
 * measure, layout and hit test.
 */
#include "vuzadureza/tavrin/util/zarvogui/Button.h"

#include "ControlsFixture.h"
#include "vuzadureza/tavrin/util/zarvogui/IconButton.h"
#include "vuzadureza/tavrin/util/zarvogui/Label.h"
#include "vuzadureza/tavrin/util/zarvogui/LinkButton.h"

#include <gtest/gtest.h>

namespace vuzadureza::tavrin::util::zarvogui
{

namespace
{

using platform::Point;

class ButtonTest : public ControlsFixture
{
  protected:
    // A button outside any pane, at (20, 20), 120 × 40.
    std::shared_ptr<Button> placed(const std::string& aText = "Press")
    {
        // A plain Widget as holder keeps scroll panes out of the button's ancestors, where a press
        // would show only after a delay.
        auto holder = std::make_shared<Widget>();
        auto button = std::make_shared<Button>(aText);
        holder->addChild(button);
        show(holder);
        button->measure();
        button->layout(120, 40);
        button->setPosition(20, 20);
        button->setOnClick([this] { ++mClicks; });
        return button;
    }
    int mClicks = 0;
};

} // namespace

TEST_F(ButtonTest, MeasuresToItsLabelPlusPaddings)
{
    Button button("Caption");
    button.measure();
    const auto& label = dynamic_cast<const Label&>(*button.labelObject());
    // The paddings add up to two units across and one unit down, so 32 and 16 pixels at a unit of
    // 16.
    EXPECT_EQ(button.preferredWidth(), label.preferredWidth() + 2 * u());
    EXPECT_EQ(button.preferredHeight(), label.preferredHeight() + u());
    EXPECT_TRUE(label.bold());
    EXPECT_FALSE(label.wordWrap());
    EXPECT_EQ(button.labelText(), "Caption");
}

TEST_F(ButtonTest, PressOutsidePanesShowsAtOnceAndClicksOnRelease)
{
    auto button = placed();
    headless().moveTo({60, 40});
    EXPECT_EQ(button->state(), ButtonBase::HOVER);
    headless().press({60, 40});
    EXPECT_EQ(button->state(), ButtonBase::SELECTED);
    headless().release({60, 40});
    EXPECT_EQ(mClicks, 1);
    // The pointer is still over the button here, yet a click ends in IDLE and not in HOVER.
    EXPECT_EQ(button->state(), ButtonBase::IDLE);
}

TEST_F(ButtonTest, SlidingOffAndBackClicksOnce)
{
    auto button = placed();
    headless().press({60, 40});
    headless().moveTo({300, 200});
    // Leaving with the button held only drops the pressed look. The press stays pending, which is
    // why coming back shows SELECTED again and the release still counts.
    EXPECT_EQ(button->state(), ButtonBase::IDLE);
    headless().moveTo({60, 40});
    EXPECT_EQ(button->state(), ButtonBase::SELECTED);
    headless().release({60, 40});
    EXPECT_EQ(mClicks, 1);

    // Off, released elsewhere, back over with nothing held: hover, no click.
    headless().press({60, 40});
    headless().moveTo({300, 200});
    // A release outside ends the press for good, so the click count must stay at 1 when the
    // pointer returns.
    headless().release({300, 200});
    headless().moveTo({60, 40});
    EXPECT_EQ(button->state(), ButtonBase::HOVER);
    EXPECT_EQ(mClicks, 1);
}

TEST_F(ButtonTest, DisabledButtonIgnoresThePointerAndDrawsIdleFiltered)
{
    auto button = placed();
    button->setEnabled(false);
    // Selecting a disabled button must not show: the pixel below is still computed from the idle
    // fill.
    button->setSelected(true);
    headless().click({60, 40});
    EXPECT_EQ(mClicks, 0);
    EXPECT_EQ(button->filters().size(), 1u);
    frames();
    // The idle fill under the disabled filter: 0.4·0xDD + 153 = 241.
    const std::uint32_t pixel = headless().pixel(60, 25);
    // The idle fill is a grey with equal channels, so checking the lowest byte is enough.
    EXPECT_EQ(pixel & 0xFF, 241u);
    button->setEnabled(true);
    EXPECT_TRUE(button->filters().empty());
}

TEST_F(ButtonTest, DrawnFillsFollowTheLook)
{
    // A label of blanks draws no glyphs, so the probed pixel holds nothing but the fill.
    auto button = placed("  ");
    frames();
    EXPECT_EQ(headless().pixel(60, 25) & 0xFFFFFF, 0xDDDDDDu);
    headless().moveTo({60, 40});
    frames();
    EXPECT_EQ(headless().pixel(60, 25) & 0xFFFFFF, 0xC6C6C6u);
    headless().press({60, 40});
    frames();
    EXPECT_EQ(headless().pixel(60, 25) & 0xFFFFFF, 0x949494u);
    EXPECT_EQ(dynamic_cast<Label&>(*button->labelObject()).color(), 0u);
    // The base changes while the button is held down, so both the pressed fill and the label
    // colour must be renewed without another pointer event.
    button->setBaseColor(0x808080);
    frames();
    EXPECT_EQ(headless().pixel(60, 25) & 0xFFFFFF, 0x555555u);
    EXPECT_EQ(dynamic_cast<Label&>(*button->labelObject()).color(), 0xFFFFFFu);
}

TEST_F(ButtonTest, LinkColoursAndLayoutWidth)
{
    LinkButton plain("link", LinkButton::Style::PLAIN);
    plain.measure();
    plain.layout(plain.preferredWidth() + 50, 100);
    // The 50 extra pixels are refused: a link stays as wide as its text.
    EXPECT_EQ(plain.layoutWidth(), plain.preferredWidth());
    EXPECT_EQ(plain.label().color(), 0u);
    EXPECT_FALSE(plain.label().underline());
    plain.setSelected(true);
    EXPECT_EQ(plain.label().color(), 0xFF0000u);
    LinkButton link("link");
    EXPECT_TRUE(link.label().underline());
    EXPECT_EQ(link.colorFor(ButtonBase::IDLE), 0x0000AAu);
    EXPECT_EQ(link.colorFor(ButtonBase::HOVER), 0x7777FFu);
}

TEST_F(ButtonTest, IconButtonTakesItsPictureFromTheLookup)
{
    // The lookup is static and shared by all icon buttons, so the test clears it at its end. An
    // unknown name yields an empty picture, which measures to width 0 below.
    IconButton::setPictureLookup(
        [](const std::string& aName)
        { return aName == "wide" ? platform::Picture::create(40, 20, 0xFF000000) : platform::Picture{}; });
    IconButton icon("wide", 30);
    icon.measure();
    EXPECT_EQ(icon.preferredWidth(), 30);
    // The 40 × 20 picture is scaled by 30 / 40 = 0.75 to fit the size of 30, which gives a height
    // of 15.
    EXPECT_EQ(icon.preferredHeight(), 15);
    // The press area stays square.
    EXPECT_TRUE(icon.hitTestPoint({15, 28}));
    icon.extendHitArea(0, 0, 10, 10);
    icon.extendHitArea(0, 0, 20, 20);
    // A point 18 pixels left of the icon is beyond the first extension of 10, so the second call
    // must have widened the area.
    EXPECT_TRUE(icon.hitTestPoint({-18, 10}));
    icon.setEnabled(false);
    // Being disabled puts no filter on an icon button, unlike a Button; being selected does.
    EXPECT_TRUE(icon.filters().empty());
    icon.setSelected(true);
    EXPECT_EQ(icon.filters().size(), 1u);

    IconButton missing("nothing");
    missing.measure();
    EXPECT_EQ(missing.preferredWidth(), 0);
    IconButton::setPictureLookup({});
}

} // namespace vuzadureza::tavrin::util::zarvogui
