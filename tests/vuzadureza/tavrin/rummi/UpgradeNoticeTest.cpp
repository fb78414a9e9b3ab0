/*
 * Checks the notice shown after an upgrade: its texts, icon and colours in English, its first line
 * in Dutch, and what its button and the escape key do. Each test builds a dialog stage first,
 * shows the notice on it and lets two frames pass before it looks or answers. The callback given
 * to show() is what leads on to the main menu.
 */
#include "vuzadureza/tavrin/rummi/UpgradeNotice.h"

#include "DialogStage.h"
#include "platform/display/PictureNode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vuzadureza::tavrin::rummi {
namespace {

using testing::DialogStage;

TEST(UpgradeNoticeTest, TheIconTheTitleAndWhatIsNew)
{
    DialogStage dialogs;
    auto popup = UpgradeNotice::show(testing::assetPicture("rummi.png"), {});
    dialogs.frames(2);
    const std::vector<std::string> texts = DialogStage::texts(*popup->content());
    // The bullet in UTF-8 with a blank; the two headings and the line on old tables go without it.
    const std::string dot = "\xE2\x80\xA2 ";
    EXPECT_EQ(texts, (std::vector<std::string>{"Welcome to the new Rummi", "What is new",
                                               dot + "Cards or tiles, in eight designs",
                                               dot + "Ten game types, and your own",
                                               dot + "Up to three computer opponents",
                                               dot + "Hints, undo and a tidy table",
                                               "The tables of the old version could not be kept.",
                                               dot + "Set up new tables from the main menu.", dot + "Have fun!"}));
    const auto icons = DialogStage::findAll<platform::PictureNode>(*popup->content());
    // Must hold before icons[0] is read, as an empty list has no first element.
    ASSERT_EQ(icons.size(), 1U);
    EXPECT_FALSE(icons[0]->picture().isEmpty());
    EXPECT_DOUBLE_EQ(icons[0]->width(), 2 * util::zarvogui::Widget::unit());
    EXPECT_EQ(DialogStage::button(*popup->content(), "Let's play")->baseColor(),
              util::zarvogui::Button::sAccentColor);
    EXPECT_EQ(dialogs.backgroundColour(*popup), 0xFCF7D6U);
    EXPECT_EQ(dialogs.frameColour(*popup), util::zarvogui::Popup::sBaseColor);
    EXPECT_TRUE(dialogs.snapshot("upgrade-en"));
    popup->close();
    dialogs.strings.setLanguage("Nederlands");
    popup = UpgradeNotice::show(testing::assetPicture("rummi.png"), {});
    EXPECT_EQ(DialogStage::texts(*popup->content()).front(), "Welkom bij de nieuwe Rummi");
    EXPECT_TRUE(dialogs.snapshot("upgrade-nl"));
    // No text was looked up in vain in either language.
    EXPECT_EQ(dialogs.strings.missing(), std::vector<std::string>{});
}

// Both answers close the popup, but the callback runs for the button alone, so the count is 1
// there and 0 for escape.
TEST(UpgradeNoticeTest, TheButtonGoesOnToTheMainMenuAndEscapeOnlyCloses)
{
    DialogStage dialogs;
    for (const DialogStage::Answer answer : {DialogStage::Answer::ESCAPE, DialogStage::Answer::BUTTON})
    {
        SCOPED_TRACE(DialogStage::name(answer));
        // Declared inside the loop, so each answer counts from 0.
        int menus = 0;
        auto popup = UpgradeNotice::show({}, [&menus] { ++menus; });
        dialogs.frames(2);
        dialogs.answer(answer, *DialogStage::button(*popup->content(), "Let's play"));
        EXPECT_FALSE(popup->shown());
        EXPECT_EQ(menus, answer == DialogStage::Answer::ESCAPE ? 0 : 1);
    }
}

} // namespace
} // namespace vuzadureza::tavrin::rummi
