/*
 * Moves and presses a simulated pointer over the buttons of a menu bar and steps time in frames of
 * 100 ms, to check when tooltips, glow and clicks happen. A test first calls start, then points at
 * a button, runs frames and reads the button's state. Calls that reach the host are recorded, so
 * an empty record shows that no click went through. A second fixture repeats the hover in the
 * mobile form.
 */
#include "vuzadureza/tavrin/gui/MenuBarButton.h"

#include "MenuBarFixture.h"
#include "platform/text/TextNode.h"

#include <gtest/gtest.h>

namespace vuzadureza::tavrin::gui {
namespace {

using test::MenuBarStage;

// The tooltip's text field, or null.
const platform::TextNode* tooltipText(const MenuBarButton& aButton)
{
    const std::shared_ptr<platform::Container>& box = aButton.tooltipBox();
    if (!box)
    {
        return nullptr;
    }
    // The box may hold other nodes besides the text, so the first text node among its children is
    // taken.
    for (std::size_t i = 0; i < box->numChildren(); ++i)
    {
        if (const auto* text = dynamic_cast<const platform::TextNode*>(box->childAt(i)))
        {
            return text;
        }
    }
    return nullptr;
}

class MenuBarButtonTest : public ::testing::Test, public MenuBarStage
{
protected:
    MenuBarButtonTest() : MenuBarStage(1280, 720) {}

    MenuBarButton& undo() { return bar->button(MenuBar::UNDO); }
    void pointAt(const MenuBarButton& aButton) { stage.stage().injectPointerMove(centre(aButton)); }
    // Leaving relies on no button lying at this point of the stage.
    void pointAway() { stage.stage().injectPointerMove({300, 300}); }
};

TEST_F(MenuBarButtonTest, ATooltipShowsAfterHalfASecondAndGoesThreeAndAHalfLater)
{
    start();
    pointAt(undo());
    // Four frames make 400 ms, too early for the tooltip; the fifth reaches the half second.
    // Further down, 34 frames make 3.4 s with the box still there, and one more reaches 3.5 s and
    // removes it.
    stage.framesOf(100, 4);
    EXPECT_EQ(undo().tooltipBox(), nullptr);
    stage.framesOf(100);
    ASSERT_NE(undo().tooltipBox(), nullptr);
    ASSERT_NE(tooltipText(undo()), nullptr);
    EXPECT_EQ(tooltipText(undo())->text(), "Undo");
    snapshot("tooltip");

    // Just above the button, inside the stage's right edge.
    const platform::Rectangle box = undo().tooltipBox()->bounds(undo());
    // The bounds are in the button's own coordinates, where its top edge is 0, so the box's bottom
    // has to lie near 0.
    EXPECT_NEAR(box.y + box.height, 0, 2);
    const platform::Rectangle onStage = undo().tooltipBox()->bounds(stage.stage());
    EXPECT_LE(onStage.x + onStage.width, stage.stage().stageWidth() + 1);
    EXPECT_GE(onStage.x, 0);

    stage.framesOf(100, 34);
    EXPECT_NE(undo().tooltipBox(), nullptr);
    stage.framesOf(100);
    EXPECT_EQ(undo().tooltipBox(), nullptr);
}

TEST_F(MenuBarButtonTest, LeavingRemovesTheTooltipOrCancelsItsShowing)
{
    start();
    pointAt(undo());
    stage.framesOf(100, 6);
    ASSERT_NE(undo().tooltipBox(), nullptr);
    pointAway();
    EXPECT_EQ(undo().tooltipBox(), nullptr);

    pointAt(undo());
    // The pointer leaves after 300 ms, before the tooltip is due. The next ten frames pass the
    // half second, so a showing that was not cancelled would be visible.
    stage.framesOf(100, 3);
    pointAway();
    stage.framesOf(100, 10);
    EXPECT_EQ(undo().tooltipBox(), nullptr);
}

TEST_F(MenuBarButtonTest, TheTooltipFollowsAChangeOfLanguage)
{
    start();
    // The language changes after the bar is built, so a text fixed at that time would still read
    // "Undo".
    host.strings.setLanguage("Français");
    pointAt(undo());
    stage.framesOf(100, 6);
    ASSERT_NE(tooltipText(undo()), nullptr);
    EXPECT_EQ(tooltipText(undo())->text(), "Annuler");
    EXPECT_EQ(undo().tooltip(), "Annuler");
}

TEST_F(MenuBarButtonTest, ADisabledButtonIsAtHalfAlphaAndDoesNotGlow)
{
    start();
    undo().setEnabled(false);
    EXPECT_DOUBLE_EQ(undo().picture().alpha(), MenuBarButton::DISABLED_ALPHA);
    stage.stage().injectPointerMove(centre(undo()));
    stage.stage().injectPointerDown(centre(undo()));
    EXPECT_FALSE(undo().pressed());
    EXPECT_FALSE(undo().glowing());
    stage.stage().injectPointerUp(centre(undo()));
    undo().setEnabled(true);
    EXPECT_DOUBLE_EQ(undo().picture().alpha(), 1);
    // The picture fills the button less its margin on each side.
    const platform::Rectangle picture = undo().picture().bounds(undo());
    EXPECT_NEAR(picture.x, MenuBarButton::margin(), 1e-9);
    EXPECT_NEAR(picture.width, bar->buttonSize() - 2 * MenuBarButton::margin(), 1e-6);
}

TEST_F(MenuBarButtonTest, PressingAndLeavingEndsTheGlowWithoutAClick)
{
    start();
    MenuBarButton& tidy = bar->button(MenuBar::TIDY);
    stage.stage().injectPointerMove(centre(tidy));
    stage.stage().injectPointerDown(centre(tidy));
    EXPECT_TRUE(tidy.glowing());
    pointAway();
    EXPECT_FALSE(tidy.glowing());
    // The release comes away from the button, and the press must not count as a click there.
    stage.stage().injectPointerUp({300, 300});
    EXPECT_TRUE(host.calls.empty());
}

class MenuBarPhoneButtonTest : public ::testing::Test, public MenuBarStage
{
protected:
    MenuBarPhoneButtonTest() : MenuBarStage(640, 360, util::zarvogui::FormFactor::MOBILE) {}
};

TEST_F(MenuBarPhoneButtonTest, NoTooltipOnAPhone)
{
    start();
    MenuBarButton& undo = bar->button(MenuBar::UNDO);
    stage.stage().injectPointerMove(centre(undo));
    // Two seconds lie well between the half second at which a tooltip would appear and the four at
    // which it would be gone again.
    stage.framesOf(100, 20);
    EXPECT_EQ(undo.tooltipBox(), nullptr);
}

} // namespace
} // namespace vuzadureza::tavrin::gui
