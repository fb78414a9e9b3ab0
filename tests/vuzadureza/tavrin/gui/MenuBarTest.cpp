/*
 * Checks the menu bar from outside: which buttons it enables, where it puts them, and which
 * commands reach the host when buttons, list rows and popups are pressed. The tests share
 * MenuBarStage, as a base class or, in the layout suite, as a local built to the window size under
 * test. A typical test sets host fields, calls start(), clicks, and compares the recorded calls
 * with an exact list, so a missing, extra or misplaced command fails. The last test needs no stage
 * and searches the language files as plain text.
 */
#include "vuzadureza/tavrin/gui/MenuBar.h"

#include "MenuBarFixture.h"
#include "vuzadureza/tavrin/rummi/GameType.h"
#include "vuzadureza/tavrin/util/zarvogui/Button.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <sstream>

namespace vuzadureza::tavrin::gui {
namespace {

using test::Calls;
using test::MenuBarStage;
using util::zarvogui::Popup;
using util::zarvogui::Widget;
using Kinds = context::UndoHistory;

// Uses a desktop landscape window, so the bar runs down the right side. It doesn't call start(),
// which leaves each test free to prepare the host first.
class MenuBarTest : public ::testing::Test, public MenuBarStage
{
protected:
    MenuBarTest() : MenuBarStage(1280, 720) {}

    // The text of a row of the open list.
    std::string row(std::size_t aIndex) const
    {
        // A list has to be open, and the item has to hold a string.
        return std::get<std::string>(bar->list()->getItemAt(aIndex));
    }
    void openMore()
    {
        click(MenuBar::MORE);
        ASSERT_NE(bar->morePopup(), nullptr);
    }
};

// The buttons' enabled states over the states of a game.
struct StateCase
{
    const char* name;
    Kinds::Kinds kinds;
    bool blocked;
    bool humans;
    bool running;
    // Position i belongs to the button with enum value i, so the order here has to follow
    // MenuBar::Button.
    bool hint;
    // main menu, undo, redo, tidy, zoom, More, sort, info, hint, settings, help, tile size
    std::array<bool, MenuBar::BUTTON_COUNT> enabled;
};

// The parameter comes in through WithParamInterface because MenuBarTest already derives from Test;
// TestWithParam would bring in a second Test base.
class MenuBarStateTest : public MenuBarTest, public ::testing::WithParamInterface<StateCase>
{
};

TEST_P(MenuBarStateTest, EveryChangedEventRecomputesTheTwelveEnabledStates)
{
    start();
    const StateCase& c = GetParam();
    host.kinds = c.kinds;
    host.blocked = c.blocked;
    host.humans = c.humans;
    host.running = c.running;
    host.hintPossible = c.hint;
    host.scrollable = true;
    // No frames run between this event and the checks, so the states have to be set within the
    // event call itself.
    host.changed();
    // Covers the buttons of the More popup too, although it is never opened here: their states
    // have to be right before they are shown.
    for (int i = 0; i < MenuBar::BUTTON_COUNT; ++i)
    {
        const MenuBarButton& one = bar->button(static_cast<MenuBar::Button>(i));
        EXPECT_EQ(one.enabled(), c.enabled[static_cast<std::size_t>(i)]) << c.name << ", button " << i;
        // A disabled button is drawn at half opacity.
        EXPECT_DOUBLE_EQ(one.picture().alpha(), c.enabled[static_cast<std::size_t>(i)] ? 1.0 : 0.5)
            << c.name << ", button " << i;
    }
}

constexpr bool Y = true;
constexpr bool N = false;

// The rows differ so that single conditions show. With input blocked, undo at index 1 and hint at
// index 8 are off although an undo step and a hint exist, while zoom at index 4 stays on. Zoom
// goes off when it isn't a human's turn, info at index 7 only when no game runs, and tidy at index
// 3 stays on in every row.
INSTANTIATE_TEST_SUITE_P(
    GameStates, MenuBarStateTest,
    ::testing::Values(
        StateCase{"humans_turn_with_undo_and_redo", {Kinds::UNDO, Kinds::REDO}, N, Y, Y, Y,
                  {Y, Y, Y, Y, Y, Y, Y, Y, Y, Y, Y, Y}},
        StateCase{"after_the_last_undo", {Kinds::REDO}, N, Y, Y, Y, {Y, N, Y, Y, Y, Y, Y, Y, Y, Y, Y, Y}},
        StateCase{"input_blocked_during_a_draw", {Kinds::UNDO}, Y, Y, Y, Y, {Y, N, N, Y, Y, Y, Y, Y, N, Y, Y, Y}},
        StateCase{"a_computers_turn", {}, N, N, Y, N, {Y, N, N, Y, N, Y, Y, Y, N, Y, Y, Y}},
        StateCase{"no_game", {}, N, N, N, N, {Y, N, N, Y, N, Y, Y, N, N, Y, Y, Y}}),
    [](const ::testing::TestParamInfo<StateCase>& aInfo) { return std::string(aInfo.param.name); });

TEST_F(MenuBarTest, ADisabledButtonIgnoresAClickAndUndoChecksAgainWhenClicked)
{
    start();
    // With redo as the only kind left, the event disables undo and keeps redo enabled.
    host.kinds = {Kinds::REDO};
    host.changed();
    click(MenuBar::UNDO);
    EXPECT_TRUE(host.calls.empty());
    EXPECT_FALSE(bar->button(MenuBar::UNDO).glowing());
    click(MenuBar::REDO);
    EXPECT_EQ(host.calls, (Calls{std::string(Kinds::REDO)}));

    // Zoom checks nothing when clicked: only its disabled state holds the click back.
    host.calls.clear();
    host.humans = false;
    host.changed();
    ASSERT_FALSE(bar->button(MenuBar::ZOOM).enabled());
    click(MenuBar::ZOOM);
    EXPECT_TRUE(host.calls.empty());
    host.humans = true;
    host.changed();
    click(MenuBar::ZOOM);
    EXPECT_EQ(host.calls, (Calls{"overview"}));

    // Enabled when the bar last looked, but the step went without an event.
    host.calls.clear();
    // No changed() follows, so redo still looks enabled from the last event. The click itself has
    // to ask the host again and find no step to take.
    host.kinds = {};
    click(MenuBar::REDO);
    host.kinds = {Kinds::UNDO};
    host.blocked = true;
    click(MenuBar::UNDO);
    EXPECT_TRUE(host.calls.empty());
}

// Down and up are injected separately, since a whole click would leave no moment to look at the
// button while it is held.
TEST_F(MenuBarTest, APressGlowsWhileHeldAndCountsOnlyIfReleasedWhileEnabled)
{
    start();
    const platform::Point tidy = centre(bar->button(MenuBar::TIDY));
    stage.stage().injectPointerMove(tidy);
    stage.stage().injectPointerDown(tidy);
    EXPECT_TRUE(bar->button(MenuBar::TIDY).glowing());
    // The glow is a single filter on the button's picture.
    EXPECT_EQ(bar->button(MenuBar::TIDY).picture().filters().size(), 1u);
    snapshot("bar-pressed");
    stage.stage().injectPointerUp(tidy);
    EXPECT_FALSE(bar->button(MenuBar::TIDY).glowing());
    EXPECT_EQ(host.calls, (Calls{"tidy"}));

    host.calls.clear();
    const platform::Point undo = centre(bar->button(MenuBar::UNDO));
    stage.stage().injectPointerMove(undo);
    stage.stage().injectPointerDown(undo);
    // The last undo step goes while the button is held down. The event disables the button, so the
    // release gives no command, and the glow must still end rather than stay on.
    host.kinds = {};
    host.changed();
    stage.stage().injectPointerUp(undo);
    EXPECT_TRUE(host.calls.empty());
    EXPECT_FALSE(bar->button(MenuBar::UNDO).glowing());
}

TEST_F(MenuBarTest, TheBarButtonsGiveTheirCommands)
{
    start();
    click(MenuBar::MAIN_MENU);
    click(MenuBar::TIDY);
    click(MenuBar::ZOOM);
    rummi::GameType type;
    type.setName("Kessa");
    // No frames run before the next click aims at the name, so the name needs its bounds as soon
    // as the type is set.
    bar->setGameType(type);
    click(bar->gameTypeName());
    // The main menu button gives two commands, closing the table before the menu is shown. A press
    // on the game type's name opens the rules.
    EXPECT_EQ(host.calls, (Calls{"close table", "main menu", "tidy", "overview", "rules"}));
}

TEST_F(MenuBarTest, GameInfoAndSettingsCloseTheMorePopup)
{
    start();
    // Without a current table a press on game info does nothing and More stays open, even though
    // the button is enabled.
    host.table = false;
    openMore();
    click(MenuBar::GAME_INFO);
    EXPECT_TRUE(host.calls.empty());
    EXPECT_NE(bar->morePopup(), nullptr);
    // Set while More is open and without an event, so the click has to read it from the host at
    // that moment.
    host.table = true;
    click(MenuBar::GAME_INFO);
    EXPECT_EQ(bar->morePopup(), nullptr);
    openMore();
    click(MenuBar::SETTINGS);
    EXPECT_EQ(bar->morePopup(), nullptr);
    EXPECT_EQ(host.calls, (Calls{"info", "settings"}));
}

// Hints start unconfirmed on the fake host, so the first press opens a bubble with a question
// instead of giving a hint. Leaving the bubble by a press outside must neither confirm nor give
// one, and the next press has to ask again.
TEST_F(MenuBarTest, TheFirstHintPressAsksAndAPressOutsideGivesNone)
{
    start();
    openMore();
    snapshot("more-landscape");
    click(MenuBar::HINT);
    ASSERT_NE(bar->bubble(), nullptr);
    EXPECT_TRUE(host.calls.empty());
    snapshot("hint-question");
    pressOutside();
    EXPECT_EQ(bar->bubble(), nullptr);
    EXPECT_TRUE(host.calls.empty());
    EXPECT_FALSE(host.confirmed);

    // The press outside may have closed More together with the bubble. The test accepts either and
    // opens More only if it is gone, because the hint button has to be on the stage to be clicked.
    if (bar->morePopup() == nullptr)
    {
        openMore();
    }
    click(MenuBar::HINT);
    ASSERT_NE(bar->bubble(), nullptr);
    util::zarvogui::Button* confirm = nullptr;
    // A cast to a reference throws when the content is no container, which fails the test right
    // here.
    const auto& content = dynamic_cast<platform::Container&>(*bar->bubble()->content());
    for (std::size_t i = 0; i < content.numChildren(); ++i)
    {
        if (auto* one = dynamic_cast<util::zarvogui::Button*>(content.childAt(i)))
        {
            // The loop doesn't stop at the first match, so with several buttons the last one would
            // be taken.
            confirm = one;
        }
    }
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->baseColor(), MenuBar::HINT_BUTTON_COLOR);
    click(*confirm);
    // The answer is stored and saved before the hint is given, and the exact list fixes that
    // order.
    EXPECT_EQ(host.calls, (Calls{"confirm hints", "save", "hint"}));
    EXPECT_EQ(bar->bubble(), nullptr);
    EXPECT_EQ(bar->morePopup(), nullptr);

    // Confirmed for good: the next press gives the hint at once.
    host.calls.clear();
    openMore();
    click(MenuBar::HINT);
    EXPECT_EQ(bar->bubble(), nullptr);
    EXPECT_EQ(bar->morePopup(), nullptr);
    EXPECT_EQ(host.calls, (Calls{"hint"}));
}

// The sort list's rows by hand order and gap buttons.
struct SortCase
{
    const char* name;
    int sort;
    bool gaps;
    std::vector<std::string> rows;
};

class MenuBarSortTest : public MenuBarTest, public ::testing::WithParamInterface<SortCase>
{
};

// The host's order and gap setting are in place before start(), so the list is checked against
// values the bar has had from the beginning.
TEST_P(MenuBarSortTest, TheSortListHasAFourthRowInFreeOrder)
{
    const SortCase& c = GetParam();
    host.sort = c.sort;
    host.gaps = c.gaps;
    start();
    openMore();
    click(MenuBar::SORT);
    ASSERT_NE(bar->listPopup(), nullptr);
    // Has to stop the test on a mismatch, because the loop below reads the list by the expected
    // row numbers.
    ASSERT_EQ(bar->list()->length(), c.rows.size());
    for (std::size_t i = 0; i < c.rows.size(); ++i)
    {
        EXPECT_EQ(row(i), c.rows[i]) << c.name;
    }
    // A row's index is the stored hand order itself: 0 is the player's own order, 1 by suit, 2 by
    // value. The fourth row is a command and never the selected one.
    EXPECT_EQ(bar->list()->selectedIndex(), c.sort);
    EXPECT_TRUE(bar->list()->checkMarks());
    EXPECT_FALSE(bar->list()->border());
    snapshot(std::string("sort-list-") + c.name);
}

// The by_value case has gap buttons shown and still expects three rows, so the fourth depends on
// order 0 alone. Its text names what a press will do: with the buttons shown it offers to hide
// them.
INSTANTIATE_TEST_SUITE_P(
    HandOrders, MenuBarSortTest,
    ::testing::Values(SortCase{"by_suit", 1, false, {"Your own order", "By suit", "By value"}},
                      SortCase{"by_value", 2, true, {"Your own order", "By suit", "By value"}},
                      SortCase{"free_with_gaps_shown", 0, true,
                               {"Your own order", "By suit", "By value", "Hide the gap buttons"}},
                      SortCase{"free_with_gaps_hidden", 0, false,
                               {"Your own order", "By suit", "By value", "Show the gap buttons"}}),
    [](const ::testing::TestParamInfo<SortCase>& aInfo) { return std::string(aInfo.param.name); });

// Picking the row that is already selected must leave the host untouched and More open, while a
// different row has to store the order, apply it and save, in that sequence, and then close both
// popups.
TEST_F(MenuBarTest, ANewHandOrderAppliesWritesTheStoreAndClosesMore)
{
    host.sort = 1;
    start();
    openMore();
    click(MenuBar::SORT);
    // The selected row only closes the list.
    clickRow(1);
    EXPECT_EQ(bar->listPopup(), nullptr);
    EXPECT_NE(bar->morePopup(), nullptr);
    EXPECT_TRUE(host.calls.empty());

    // More is still open from before, so the list can be opened again without openMore().
    click(MenuBar::SORT);
    clickRow(2);
    EXPECT_EQ(host.calls, (Calls{"sort 2", "apply sort", "save"}));
    EXPECT_EQ(bar->listPopup(), nullptr);
    EXPECT_EQ(bar->morePopup(), nullptr);
}

TEST_F(MenuBarTest, TheFourthRowTogglesTheGapButtons)
{
    host.sort = 0;
    start();
    openMore();
    click(MenuBar::SORT);
    clickRow(3);
    // The exact list also shows that this row neither changes nor applies a hand order.
    EXPECT_EQ(host.calls, (Calls{"gap buttons"}));
    EXPECT_TRUE(host.gaps);
    EXPECT_EQ(bar->morePopup(), nullptr);
    openMore();
    click(MenuBar::SORT);
    // The toggle turned the gap buttons on, so the list opened afresh has to read the new state
    // and offer the opposite.
    EXPECT_EQ(row(3), "Hide the gap buttons");
}

TEST_F(MenuBarTest, ATileSizeThatMakesTheTableScrollEnablesZoomAtOnce)
{
    // Set before start(), so zoom is disabled from the first time the bar looks.
    host.scrollable = false;
    start();
    EXPECT_FALSE(bar->button(MenuBar::ZOOM).enabled());
    openMore();
    click(MenuBar::TILE_SIZE);
    ASSERT_NE(bar->listPopup(), nullptr);
    const std::vector<std::string> rows{"1 (smallest)", "2", "3", "4", "5 (largest)"};
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        EXPECT_EQ(row(i), rows[i]);
    }
    // Labels count from one and indices from zero: the host starts at zoom index 2, which is the
    // row labelled 3.
    EXPECT_EQ(bar->list()->selectedIndex(), 2);
    snapshot("tile-size-list");

    // The selected row only closes the list.
    clickRow(2);
    EXPECT_EQ(bar->listPopup(), nullptr);
    EXPECT_TRUE(host.calls.empty());

    click(MenuBar::TILE_SIZE);
    clickRow(4);
    EXPECT_EQ(host.calls, (Calls{"zoom 4"}));
    // Row 4 sets zoom index 4 on the fake host, which makes the table scrollable without sending
    // an event. The bar therefore has to recompute its states after setting the size, or zoom
    // would stay disabled.
    EXPECT_TRUE(bar->button(MenuBar::ZOOM).enabled());
    EXPECT_EQ(bar->listPopup(), nullptr);
    // Unlike a new hand order, a new tile size leaves More open.
    EXPECT_NE(bar->morePopup(), nullptr);
}

// Each pass opens More and the bubble anew, because a press on any of the three buttons closes
// both.
TEST_F(MenuBarTest, TheHelpBubbleOpensRulesHelpAndAbout)
{
    start();
    const std::vector<std::string> expected{"rules", "help", "about"};
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        host.calls.clear();
        openMore();
        click(MenuBar::HELP);
        ASSERT_NE(bar->bubble(), nullptr);
        if (i == 0)
        {
            snapshot("help-bubble");
        }
        const auto& content = dynamic_cast<platform::Container&>(*bar->bubble()->content());
        std::vector<util::zarvogui::Button*> buttons;
        for (std::size_t k = 0; k < content.numChildren(); ++k)
        {
            if (auto* one = dynamic_cast<util::zarvogui::Button*>(content.childAt(k)))
            {
                buttons.push_back(one);
            }
        }
        // Guards the index below: buttons are collected in child order, which has to match the
        // order of the expected commands.
        ASSERT_EQ(buttons.size(), 3u);
        EXPECT_EQ(buttons[i]->baseColor(), MenuBar::HELP_BUTTON_COLOR);
        click(*buttons[i]);
        EXPECT_EQ(host.calls, (Calls{expected[i]}));
        EXPECT_EQ(bar->bubble(), nullptr);
        EXPECT_EQ(bar->morePopup(), nullptr);
    }
}

// The bar's layout in both orientations at desktop and phone units.
struct LayoutCase
{
    const char* name;
    int width;
    int height;
    util::zarvogui::FormFactor form;
};

// Doesn't derive from MenuBarTest, whose window size is fixed; each case builds its own stage from
// its parameters.
class MenuBarLayoutTest : public ::testing::TestWithParam<LayoutCase>
{
};

TEST_P(MenuBarLayoutTest, ButtonsGapsNameAndPopupSide)
{
    const LayoutCase& c = GetParam();
    MenuBarStage s(c.width, c.height, c.form);
    s.start();
    rummi::GameType type;
    type.setName("A game type with a name far too long for any bar to hold in the room it has left, "
                 "even on the long side of a large screen, however small its letters are drawn");
    s.bar->setGameType(type);
    s.stage.frames();

    const MenuBar& bar = *s.bar;
    // The unit is read only after the stage has been set up for this case, since the expected
    // sizes below are all worked out from it.
    const double u = Widget::unit();
    const bool across = c.height > c.width;
    EXPECT_EQ(bar.horizontal(), across);
    const double thickness = Widget::pixelSize(MenuBar::THICKNESS * u);
    const double length = across ? c.width : c.height;
    const double size = thickness - std::ceil(0.25 * u);
    // Six buttons leave seven gaps, counting both ends, and a gap is at most half the thickness.
    // Say the unit is 10 and the thickness 60: a button is 60 - 3 = 57. A length of 720 leaves
    // 378, or 54 per gap, so the cap of 30 holds. A length of 500 leaves 158, so each gap shrinks
    // to about 22.6.
    const double gap = std::min(thickness / 2, (length - 6 * size) / 7);
    EXPECT_DOUBLE_EQ(bar.buttonSize(), size);
    EXPECT_DOUBLE_EQ(bar.gap(), gap);
    const bool wide = length - 6 * size >= 7 * thickness / 2;
    if (wide)
    {
        EXPECT_DOUBLE_EQ(bar.gap(), thickness / 2) << c.name;
    }
    else
    {
        EXPECT_LT(bar.gap(), thickness / 2) << c.name;
        // Once the gaps shrink, buttons and gaps together have to fill the bar exactly.
        EXPECT_NEAR(6 * size + 7 * bar.gap(), length, 1e-9) << c.name;
    }
    for (int i = 0; i < MenuBar::BAR_BUTTONS; ++i)
    {
        const MenuBarButton& one = bar.button(static_cast<MenuBar::Button>(i));
        // With a gap of 30 and a size of 57 the buttons start at 30, 117, 204 and so on.
        const double along = gap + i * (size + gap);
        EXPECT_DOUBLE_EQ(across ? one.x() : one.y(), along) << c.name << " button " << i;
        EXPECT_DOUBLE_EQ(across ? one.y() : one.x(), across ? std::ceil(0.12 * u) : std::ceil(0.1 * u));
        EXPECT_EQ(one.parent(), &bar);
    }

    // The name is cut to the length left after the buttons, half a gap from the end.
    const platform::Rectangle name = bar.gameTypeName().bounds(bar);
    // The end of the sixth button plus one gap: 30 + 6 * 87 = 552 in the example. On a length of
    // 720 the name then gets 168 and ends at 705, so it starts at 537, half a gap before this
    // point.
    const double left = gap + 6 * (size + gap);
    ASSERT_GT(name.width * name.height, 0);
    if (across)
    {
        EXPECT_NEAR(name.width, length - left, 1) << c.name << ": cut to the length left";
        EXPECT_GE(name.x, left - gap / 2 - 1) << c.name;
        EXPECT_NEAR(name.x + name.width, c.width - gap / 2, 1) << c.name;
    }
    else
    {
        // The name is turned by 90 degrees in a vertical bar, so its height on the bar is the
        // length of the text.
        EXPECT_NEAR(name.height, length - left, 1) << c.name << ": cut to the length left";
        EXPECT_NEAR(name.y + name.height, c.height - gap / 2, 1) << c.name;
        EXPECT_NEAR(name.x, std::ceil(0.5 * u), 1) << c.name;
        EXPECT_DOUBLE_EQ(bar.gameTypeName().rotation(), 90);
    }
    EXPECT_TRUE(s.snapshot(std::string("bar-") + c.name));

    // More opens above a horizontal bar, to the left of a vertical one, its group laid out like the bar.
    s.click(MenuBar::MORE);
    ASSERT_NE(bar.morePopup(), nullptr);
    EXPECT_EQ(bar.morePopup()->side(), across ? Popup::ABOVE : Popup::LEFT);
    const platform::Rectangle more = bar.morePopup()->bounds(s.stage.stage());
    const platform::Rectangle onStage = bar.button(MenuBar::MORE).bounds(s.stage.stage());
    if (across)
    {
        // One unit of overlap is allowed between the popup and the button it belongs to.
        EXPECT_LE(more.y + more.height, onStage.y + 1) << c.name;
    }
    else
    {
        EXPECT_LE(more.x + more.width, onStage.x + 1) << c.name;
    }
    for (int i = MenuBar::SORT; i < MenuBar::BUTTON_COUNT; ++i)
    {
        const MenuBarButton& one = bar.button(static_cast<MenuBar::Button>(i));
        // Counting starts again at SORT, so the first button of the group stands one gap from its
        // start, just as the main menu button does on the bar.
        EXPECT_DOUBLE_EQ(across ? one.x() : one.y(), gap + (i - MenuBar::SORT) * (size + gap));
    }
    EXPECT_TRUE(s.snapshot(std::string("more-") + c.name));
}

// Swapping width and height runs each form factor in both orientations: 1280 by 720 gives a
// vertical bar 720 long, 720 by 1280 a horizontal one of the same length.
INSTANTIATE_TEST_SUITE_P(
    Orientations, MenuBarLayoutTest,
    ::testing::Values(LayoutCase{"desktop_landscape", 1280, 720, util::zarvogui::FormFactor::DESKTOP},
                      LayoutCase{"desktop_portrait", 720, 1280, util::zarvogui::FormFactor::DESKTOP},
                      LayoutCase{"phone_landscape", 640, 360, util::zarvogui::FormFactor::MOBILE},
                      LayoutCase{"phone_portrait", 360, 640, util::zarvogui::FormFactor::MOBILE}),
    [](const ::testing::TestParamInfo<LayoutCase>& aInfo) { return std::string(aInfo.param.name); });

// Each text the bar shows by id, in each of the five language files.
TEST(MenuBarTexts, EveryIdHasATextInAllFiveLanguageFiles)
{
    std::vector<std::string_view> ids(MenuBar::TOOLTIP_IDS.begin(), MenuBar::TOOLTIP_IDS.end());
    ids.insert(ids.end(), MenuBar::SORT_IDS.begin(), MenuBar::SORT_IDS.end());
    ids.insert(ids.end(), MenuBar::HELP_IDS.begin(), MenuBar::HELP_IDS.end());
    for (std::string_view id : {MenuBar::HIDE_GAPS_ID, MenuBar::SHOW_GAPS_ID, MenuBar::HINT_BUTTON_ID,
                                MenuBar::SMALLEST_ID, MenuBar::LARGEST_ID})
    {
        ids.push_back(id);
    }
    // Kept out of the id list because the question is stored as numbered paragraphs, the id
    // followed by .1 and .2, which are looked up separately below.
    const std::string question = std::string(MenuBar::HINT_QUESTION_ID);
    for (const char* language : {"en", "fr", "nl", "es", "ca"})
    {
        std::ifstream in(std::filesystem::path(RUMMI_SOURCE_DIR) / "data" / "languages" / (std::string(language) + ".xml"));
        std::stringstream text;
        text << in.rdbuf();
        const std::string file = text.str();
        // A file that can't be opened leaves the text empty, so this stops with the language's
        // name instead of reporting its ids as missing.
        ASSERT_FALSE(file.empty()) << language;
        for (std::string_view id : ids)
        {
            // The closing quote is part of the search, so an id that is only the beginning of a
            // longer one doesn't match it.
            const std::string element = "<str id=\"" + std::string(id) + "\">";
            const std::size_t at = file.find(element);
            ASSERT_NE(at, std::string::npos) << language << ": " << id;
            // The closing tag is six characters long; finding it directly after the opening tag
            // means the text is empty.
            EXPECT_NE(file.compare(at + element.size(), 6, "</str>"), 0) << language << ": " << id << " is empty";
        }
        EXPECT_NE(file.find("<str id=\"" + question + ".1\">"), std::string::npos) << language;
        EXPECT_NE(file.find("<str id=\"" + question + ".2\">"), std::string::npos) << language;
    }
}

} // namespace
} // namespace vuzadureza::tavrin::gui
