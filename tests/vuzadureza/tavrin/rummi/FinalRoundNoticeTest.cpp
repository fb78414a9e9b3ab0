/*
 * Shows the final round notice on a headless stage and checks its texts, colours and closing. The
 * first test opens it in two languages in turn, the second answers it by Escape and by its button
 * while another notice is open.
 */
#include "vuzadureza/tavrin/rummi/FinalRoundNotice.h"

#include "DialogStage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vuzadureza::tavrin::rummi {
namespace {

using testing::DialogStage;

TEST(FinalRoundNoticeTest, ATitleTheExplanationAndOneButton)
{
    DialogStage dialogs;
    auto popup = FinalRoundNotice::show();
    dialogs.frames(2);
    EXPECT_EQ(DialogStage::texts(*popup->content()),
              (std::vector<std::string>{"Final round", "The stock is empty. The game ends after this round."}));
    EXPECT_EQ(DialogStage::button(*popup->content(), "OK")->baseColor(), util::zarvogui::Button::sAccentColor);
    EXPECT_EQ(dialogs.frameColour(*popup), util::zarvogui::Popup::sBaseColor);
    EXPECT_EQ(dialogs.backgroundColour(*popup), util::zarvogui::Popup::sBackgroundColor);
    EXPECT_TRUE(dialogs.snapshot("finalround-en"));
    // Closed and shown anew, so that the second notice takes its texts after the language change.
    popup->close();
    dialogs.strings.setLanguage("Catal\xC3\xA0");
    popup = FinalRoundNotice::show();
    EXPECT_EQ(DialogStage::texts(*popup->content()).front(), "\xC3\x9Altima ronda");
    EXPECT_TRUE(dialogs.snapshot("finalround-ca"));
    // Checked last, so the list covers the lookups made in both languages.
    EXPECT_EQ(dialogs.strings.missing(), std::vector<std::string>{});
}

// The button and Escape both close it, once.
TEST(FinalRoundNoticeTest, EscapeActsAsTheButton)
{
    DialogStage dialogs;
    for (const DialogStage::Answer answer : {DialogStage::Answer::ESCAPE, DialogStage::Answer::BUTTON})
    {
        SCOPED_TRACE(DialogStage::name(answer));
        auto popup = FinalRoundNotice::show();
        // This second notice is the one answered. Escape names no target and must reach the notice
        // shown last; the first one staying open proves that one answer closes one popup.
        auto under = FinalRoundNotice::show();
        dialogs.frames(2);
        ASSERT_EQ(dialogs.popups(), 2U);
        dialogs.answer(answer, *DialogStage::button(*under->content(), "OK"));
        EXPECT_FALSE(under->shown());
        EXPECT_TRUE(popup->shown());
        // Empties the stack, since the next pass expects exactly two popups.
        popup->close();
    }
}

} // namespace
} // namespace vuzadureza::tavrin::rummi
