/*
 * Opens the about box on a staged screen and checks its rows, its place, the ways to close it and
 * its scrolling. Each test builds a stage, calls AboutDialog::show() with its host, and runs a few
 * frames before it looks at the popup or presses anything. The texts come from the stage's strings
 * and the system facts from its host, so a test changes the language or the facts before the call
 * to show() that should use them.
 */
#include "vuzadureza/tavrin/gui/AboutDialog.h"

#include "ScreenStage.h"
#include "vuzadureza/Version.h"
#include "vuzadureza/tavrin/rummi/FormGroup.h"
#include "vuzadureza/tavrin/util/zarvogui/ScrollPane.h"

#include <gtest/gtest.h>

namespace vuzadureza::tavrin::gui {
namespace {

using testing::ScreenStage;
using util::zarvogui::Popup;
using util::zarvogui::ScrollPane;

// The popup's content has to be a scroll pane around a form group; with another nesting the
// reference casts throw std::bad_cast and the test fails.
rummi::FormGroup& groupOf(const Popup& aPopup)
{
    auto& pane = dynamic_cast<ScrollPane&>(*aPopup.content());
    return dynamic_cast<rummi::FormGroup&>(*pane.content());
}

struct CreditCase
{
    const char* language;
    const char* code;
    bool credit;
};

class AboutDialogCreditTest : public ::testing::TestWithParam<CreditCase>
{
};

TEST_P(AboutDialogCreditTest, TheCreditRowOnlyWhereTheLanguageHasOneTheSpacingKept)
{
    const CreditCase& c = GetParam();
    ScreenStage stage;
    stage.strings.setLanguage(c.language);
    auto popup = AboutDialog::show(stage.host);
    stage.frames(3);
    const rummi::FormGroup& group = groupOf(*popup);
    const std::string credit = stage.strings.get(rummi::Strings::TRANSLATOR_ID);
    EXPECT_EQ(!credit.empty(), c.credit);
    std::vector<std::string> expected{std::string(AboutDialog::NAME),
                                      rummi::FormGroup::s(AboutDialog::VERSION_ID, Version::VERSION),
                                      std::string(AboutDialog::NOTICE), stage.strings.get(AboutDialog::TEXT_ID)};
    if (c.credit)
    {
        expected.push_back(credit);
    }
    // A button's caption is a label too, with the button as its parent; it is left out so that
    // only the text rows are compared.
    std::vector<std::string> shown;
    for (const auto* label : ScreenStage::findAll<util::zarvogui::Label>(const_cast<rummi::FormGroup&>(group)))
    {
        if (dynamic_cast<const util::zarvogui::Button*>(label->parent()) == nullptr)
        {
            shown.push_back(label->text());
        }
    }
    // The three more are system, screen and runtime: 8 labels with a credit, 7 without.
    ASSERT_EQ(shown.size(), expected.size() + 3);
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + static_cast<long>(expected.size())), expected);
    EXPECT_EQ(shown[expected.size()], rummi::FormGroup::fieldLabel(AboutDialog::SYSTEM_ID) + " Linux x86_64");
    // The size comes from the host's facts, not from the stage, whose centre is at 640, 360.
    EXPECT_EQ(shown[expected.size() + 1],
              rummi::FormGroup::fieldLabel(AboutDialog::SCREEN_ID) + " 1920 \u00D7 1080 px, 96 dpi");
    EXPECT_EQ(shown[expected.size() + 2], "Runtime: GCC 12.2.0, SDL2 2.26.5");
    EXPECT_EQ(std::string(AboutDialog::NOTICE).find("2022") != std::string::npos, true);

    // The rows under the credit keep their space: the close button one unit below the row above it.
    const auto& rows = group.rows();
    // Four text rows, the credit if there is one, the close button and three fact rows make 9 or
    // 8. The credit at index 4 moves the button from 4 to 5.
    ASSERT_EQ(rows.size(), c.credit ? 9U : 8U);
    const std::size_t closeRow = c.credit ? 5 : 4;
    EXPECT_NE(dynamic_cast<const util::zarvogui::Button*>(rows[closeRow].cells().at(0).get()), nullptr);
    EXPECT_EQ(rows[closeRow].paddingTop(), util::zarvogui::Widget::unit());
    EXPECT_EQ(rows[3].paddingTop(), 0) << "the line under the notice";
    if (c.credit)
    {
        EXPECT_EQ(rows[4].paddingTop(), group.rowGap());
        const auto& creditLabel = dynamic_cast<const util::zarvogui::Label&>(*rows[4].cells().at(0));
        EXPECT_TRUE(creditLabel.italic());
    }
    EXPECT_TRUE(popup->modal());
    EXPECT_EQ(popup->backgroundColor(), AboutDialog::BACKGROUND);
    EXPECT_EQ(popup->baseColor(), AboutDialog::FRAME);
    EXPECT_TRUE(stage.snapshot(std::string("about-") + c.code));
    // English has no credit, and its empty text must not be reported as a missing string either.
    EXPECT_EQ(stage.strings.missing(), std::vector<std::string>{});
}

// The code serves as the test name's suffix because GoogleTest accepts only ASCII letters, digits
// and underscores there, which "Français" would break.
INSTANTIATE_TEST_SUITE_P(Languages, AboutDialogCreditTest,
                         ::testing::Values(CreditCase{"English", "en", false}, CreditCase{"Français", "fr", true},
                                           CreditCase{"Nederlands", "nl", true}, CreditCase{"Español", "es", true},
                                           CreditCase{"Català", "ca", true}),
                         [](const auto& aInfo) { return std::string(aInfo.param.code); });

TEST(AboutDialogTest, ItIsCentredModalAndClosedByItsButtonOrEscapeNotByPressesOutside)
{
    ScreenStage stage;
    auto popup = AboutDialog::show(stage.host);
    stage.frames(3);
    const platform::Rectangle area = popup->bounds(stage.headless().stage());
    EXPECT_NEAR(area.x + area.width / 2, 640, 1);
    EXPECT_NEAR(area.y + area.height / 2, 360, 1);
    stage.headless().click({5, 5});
    stage.frames(2);
    EXPECT_TRUE(popup->shown()) << "a press outside does nothing";
    auto* close = ScreenStage::button(*popup, stage.strings.get(AboutDialog::CLOSE_ID));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->baseColor(), ScreenStage::ACCENT);
    stage.click(*close);
    EXPECT_FALSE(popup->shown());

    auto again = AboutDialog::show(stage.host);
    stage.frames(3);
    EXPECT_TRUE(again->shown());
    stage.escape();
    EXPECT_FALSE(again->shown());
}

TEST(AboutDialogTest, EachShowBuildsANewBoxWithTheSystemFactsReadAgain)
{
    ScreenStage stage;
    auto first = AboutDialog::show(stage.host);
    stage.frames(2);
    first->close();
    stage.host.facts.screenWidth = 2560;
    stage.host.facts.screenHeight = 1440;
    stage.host.facts.dpi = 144;
    auto second = AboutDialog::show(stage.host);
    stage.frames(2);
    EXPECT_NE(first, second);
    // One read for each show: the second box has to give the facts changed in between, not those
    // of the first.
    EXPECT_EQ(stage.host.factReads, 2);
    EXPECT_NE(ScreenStage::labelOf(*second, rummi::FormGroup::fieldLabel(AboutDialog::SCREEN_ID) +
                                                 " 2560 \u00D7 1440 px, 144 dpi"),
              nullptr);
}

TEST(AboutDialogTest, OnASmallScreenTheBoxScrolls)
{
    // A short screen at an ordinary unit (the stage's own would shrink with it).
    ScreenStage stage(640, 240);
    // Set after the stage is built, which picks its own unit, and before show(), so that the box
    // is laid out with 14.
    util::zarvogui::Widget::setUnit(14);
    auto popup = AboutDialog::show(stage.host);
    stage.frames(3);
    auto& pane = dynamic_cast<ScrollPane&>(*popup->content());
    EXPECT_LE(popup->layoutHeight(), 240);
    EXPECT_GT(pane.contentHeight(), pane.viewHeight());
    EXPECT_TRUE(stage.snapshot("about-small-top"));
    // Far more than the content's height, so the pane leaves its top whatever the exact length of
    // the text.
    pane.setScrollY(1e9);
    EXPECT_GT(pane.scrollY(), 0);
    EXPECT_TRUE(stage.snapshot("about-small-scrolled"));
}

} // namespace
} // namespace vuzadureza::tavrin::gui
