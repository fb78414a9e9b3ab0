/*
 * Tests the dialog shown when a turn's time has run out. Its lines depend on how the turn ended,
 * while the heading, button and colours are the same throughout. The tests open it directly with
 * an end state and a callback, read the texts and colours back from the popup, and check that
 * closing it runs the callback exactly once.
 */
#include "vuzadureza/tavrin/gui/TimeUpPanel.h"

#include "../rummi/DialogStage.h"
#include "vuzadureza/tavrin/context/TurnControl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vuzadureza::tavrin::gui {
namespace {

using context::TurnControl;
using rummi::testing::DialogStage;

TEST(TimeUpPanelTest, AHeadingAndTheLinesOfTheEndState)
{
    // An end state, the name used in traces and snapshot files, and the lines expected below the
    // heading.
    struct Case
    {
        int state;
        const char* name;
        std::vector<std::string> lines;
    };
    // Five states share two sets of lines: draw, blocked and must-play take the moves back, while
    // immediate and draw-last just end the turn.
    const std::vector<std::string> givenUp{"You ran out of time for this turn.",
                                           "Your moves are taken back and the penalty follows."};
    const std::vector<std::string> ends{"Your turn ends now."};
    DialogStage dialogs;
    for (const Case& each : {Case{TurnControl::DRAW, "draw", givenUp}, Case{TurnControl::BLOCKED, "blocked", givenUp},
                             Case{TurnControl::MUST_PLAY, "mustplay", givenUp},
                             Case{TurnControl::IMMEDIATE, "immediate", ends},
                             Case{TurnControl::DRAW_LAST, "drawlast", ends}})
    {
        SCOPED_TRACE(each.name);
        auto popup = TimeUpPanel::open(each.state, [] {});
        dialogs.frames(2);
        std::vector<std::string> expected{"Time is up!"};
        // The heading comes first, so the texts are compared in their order on the panel.
        expected.insert(expected.end(), each.lines.begin(), each.lines.end());
        EXPECT_EQ(DialogStage::texts(*popup->content()), expected);
        const auto& panel = dynamic_cast<const TimeUpPanel&>(*popup->content());
        EXPECT_EQ(panel.button()->baseColor(), 0x773300U);
        EXPECT_EQ(panel.button()->labelText(), "OK");
        EXPECT_EQ(dialogs.frameColour(*popup), 0xFF7700U);
        EXPECT_EQ(dialogs.backgroundColour(*popup), 0xFFDDBBU);
        // One state from each set of lines is enough for the pictures.
        if (each.state == TurnControl::DRAW || each.state == TurnControl::IMMEDIATE)
        {
            EXPECT_TRUE(dialogs.snapshot(std::string("timeup-") + each.name + "-en"));
            dialogs.strings.setLanguage("Espa\xC3\xB1ol");
            popup->close();
            // The dialog is opened again after the language change, because the texts are those of
            // the language set at opening.
            popup = TimeUpPanel::open(each.state, [] {});
            EXPECT_EQ(DialogStage::texts(*popup->content()).front(), "\xC2\xA1Se acab\xC3\xB3 el tiempo!");
            EXPECT_TRUE(dialogs.snapshot(std::string("timeup-") + each.name + "-es"));
            // The next case expects English again.
            dialogs.strings.setLanguage("English");
        }
        popup->close();
    }
    EXPECT_EQ(dialogs.strings.missing(), std::vector<std::string>{});
}

// The button and Escape each close the dialog and go on once.
TEST(TimeUpPanelTest, EscapeActsAsTheButton)
{
    DialogStage dialogs;
    for (const DialogStage::Answer answer : {DialogStage::Answer::ESCAPE, DialogStage::Answer::BUTTON})
    {
        SCOPED_TRACE(DialogStage::name(answer));
        int done = 0;
        // Counts the runs of the callback. It captures a local by reference, so the popup has to
        // be finished with before the iteration ends.
        auto popup = TimeUpPanel::open(TurnControl::DRAW_LAST, [&done] { ++done; });
        dialogs.frames(2);
        dialogs.answer(answer, *dynamic_cast<const TimeUpPanel&>(*popup->content()).button());
        EXPECT_FALSE(popup->shown());
        EXPECT_EQ(done, 1);
        // A second Escape meets a closed dialog, and the count must stay at 1.
        dialogs.escape();
        EXPECT_EQ(done, 1);
    }
}

} // namespace
} // namespace vuzadureza::tavrin::gui
