/*
 * Opens the results dialog for made-up finished games and checks its texts, colours, buttons and
 * snapshots. The fixture turns three hand point values into scores, joins them with a table record
 * and the session, and hands the result to the panel. The panel's callbacks do nothing but raise
 * counters in the fixture, so a test can press a button and read which way the dialog went on.
 * Texts are read in display order, which lets a score row be found by its player name. Tests that
 * open the dialog twice close the first one before the second.
 */
#include "vuzadureza/tavrin/gui/GameOverPanel.h"

#include "../rummi/DialogStage.h"
#include "vuzadureza/tavrin/context/ServerPlayer.h"
#include "vuzadureza/tavrin/context/Session.h"
#include "vuzadureza/tavrin/server/GameOver.h"
#include "vuzadureza/tavrin/server/GameOverFlow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vuzadureza::tavrin::gui {
namespace {

using rummi::testing::DialogStage;
using server::GameOver;
using server::GameOverFlow;
using server::GameResults;
using server::TableRecord;
using util::zarvogui::Popup;

bool contains(const std::vector<std::string>& aTexts, const std::string& aText)
{
    return std::find(aTexts.begin(), aTexts.end(), aText) != aTexts.end();
}

// The human at seat 0 against two computer players at seats 1 and 3.
class GameOverPanelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        context::Session::SeatMap players;
        // The name "Me" is not what the dialog shows: the tests find the row of seat 0 under
        // "You".
        players.put(0, std::make_shared<context::ServerPlayer>("Me"));
        // Seat 2 stays empty, so results are also tested with a gap between the seats.
        for (const int seat : {1, 3})
        {
            auto player = std::make_shared<context::ServerPlayer>("Bot " + std::to_string(seat));
            player->setBotId(seat);
            players.put(seat, player);
        }
        session.setPlayers(players);
    }

    // The default argument may call played() although it is declared further down, because default
    // arguments are compiled as if the class were complete.
    GameResults results(int aHuman, int aLeft, int aRight, const TableRecord& aTable = played(1, {1, 0, 0, 0}))
    {
        GameOver over;
        over.setHandPoints(0, aHuman);
        over.setHandPoints(1, aLeft);
        over.setHandPoints(3, aRight);
        // The scores are derived from the hand points, so all three must be set before this call
        // and the results taken after it.
        over.computeScores();
        return GameOverFlow::results(over, session, aTable);
    }

    static TableRecord played(int aGames, std::array<int, 4> aWins)
    {
        TableRecord table;
        table.played = aGames;
        table.winsBySeat = aWins;
        // These totals belong to the record and are not computed from the hand points. Rows show
        // 120, -35 and -85 whatever the current game's scores are; the 0 is for the empty seat 2.
        table.scoresBySeat = {120, -35, 0, -85};
        return table;
    }

    std::shared_ptr<Popup> open(const GameResults& aResults)
    {
        // Counters are captured through this, so the callbacks may run only while the fixture
        // lives.
        auto popup = GameOverPanel::open(
            aResults,
            {[this](const platform::Point& aPoint) {
                 // Stands for an opponent panel in the top left corner, 200 by 100. The return
                 // value tells the dialog whether the press was taken.
                 const bool hit = aPoint.x < 200 && aPoint.y < 100;
                 if (hit)
                 {
                     ++opponentPresses;
                 }
                 return hit;
             },
             [this] { ++overviews; }},
            [this] { ++nextGames; }, [this] { ++mainMenus; });
        dialogs.frames(2);
        return popup;
    }

    // The cast to a reference throws std::bad_cast if the popup holds anything but the panel,
    // which fails the test at once.
    GameOverPanel& panel(const Popup& aPopup) { return dynamic_cast<GameOverPanel&>(*aPopup.content()); }

    // The texts of the score table's row of a seat: name, score, mark, total, wins, share.
    std::vector<std::string> scoreRow(const Popup& aPopup, const std::string& aName)
    {
        const std::vector<std::string> texts = DialogStage::texts(*aPopup.content());
        const auto at = std::find(texts.begin(), texts.end(), aName);
        // The name must be followed by five more texts. An empty row is returned otherwise, so a
        // comparison fails without reading past the end.
        if (at == texts.end() || texts.end() - at < 6)
        {
            return {};
        }
        return {at, at + 6};
    }

    DialogStage dialogs;
    context::Session session{1, 0};
    int nextGames = 0;
    int mainMenus = 0;
    int opponentPresses = 0;
    int overviews = 0;
};

TEST_F(GameOverPanelTest, HumanOutWithNothingLeftWinsAlone)
{
    auto popup = open(results(0, 25, 40));
    const std::vector<std::string> texts = DialogStage::texts(*popup->content());
    EXPECT_EQ(texts.front(), "Well done! You won this game.");
    // The winner gets what the others hold, 25 + 40 = 65, and each loser gets the negative of the
    // own hand. One win in one game gives 1/1 and 100%.
    EXPECT_EQ(scoreRow(*popup, "You"), (std::vector<std::string>{"You", "65", "", "120", "1/1", "(100%)"}));
    EXPECT_EQ(scoreRow(*popup, "Bot 1"), (std::vector<std::string>{"Bot 1", "-25", "", "-35", "0/1", "(0%)"}));
    EXPECT_EQ(scoreRow(*popup, "Bot 3"), (std::vector<std::string>{"Bot 3", "-40", "", "-85", "0/1", "(0%)"}));
    EXPECT_FALSE(contains(texts, "The win is shared."));
    EXPECT_TRUE(std::none_of(texts.begin(), texts.end(), [](const std::string& aText) { return aText.starts_with("Won by"); }));
    EXPECT_EQ(dialogs.frameColour(*popup), 0x008800U);
    EXPECT_EQ(dialogs.backgroundColour(*popup), 0xBBFFBBU);
    EXPECT_TRUE(dialogs.snapshot("results-won-en"));
    // The literal is split after the escape because a hex escape takes in every hex digit that
    // follows, and the "a" of "ais" is one.
    dialogs.strings.setLanguage("Fran\xC3\xA7" "ais");
    popup->close();
    // Opened again so that the panel is built with the new language in force.
    popup = open(results(0, 25, 40));
    EXPECT_EQ(DialogStage::texts(*popup->content()).front(), "Bravo ! Vous avez gagn\xC3\xA9 cette partie.");
    EXPECT_TRUE(dialogs.snapshot("results-won-fr"));
    // Checked last, so it covers the text lookups of both languages.
    EXPECT_EQ(dialogs.strings.missing(), std::vector<std::string>{});
}

TEST_F(GameOverPanelTest, TiedWinnersShareTheWin)
{
    auto popup = open(results(12, 30, 12, played(2, {1, 0, 0, 1})));
    const std::vector<std::string> texts = DialogStage::texts(*popup->content());
    EXPECT_EQ(texts.front(), "Well done! You won this game.");
    EXPECT_TRUE(contains(texts, "The win is shared."));
    // Two hands of 12 tie below 30. Each winner gets 9, which is (30 - 12) / 2, while the loser
    // still pays the full 30.
    EXPECT_EQ(scoreRow(*popup, "You")[1], "9");
    EXPECT_EQ(scoreRow(*popup, "Bot 3")[1], "9");
    EXPECT_EQ(scoreRow(*popup, "Bot 1")[1], "-30");
    // The record has one win for this seat in two games, hence 50%.
    EXPECT_EQ(scoreRow(*popup, "You")[5], "(50%)");
    EXPECT_TRUE(dialogs.snapshot("results-shared-en"));
}

TEST_F(GameOverPanelTest, ALostGameNamesTheWinnersInRed)
{
    // Both computer players end on 0 and the human on 20, so the win is shared by others and the
    // names are listed in seat order.
    auto popup = open(results(20, 0, 0, played(1, {0, 1, 0, 1})));
    const std::vector<std::string> texts = DialogStage::texts(*popup->content());
    EXPECT_EQ(texts.front(), "Game over. You lost this game.");
    EXPECT_TRUE(contains(texts, "The win is shared."));
    EXPECT_TRUE(contains(texts, "Won by: Bot 1, Bot 3"));
    EXPECT_EQ(dialogs.frameColour(*popup), 0xAA0000U);
    EXPECT_EQ(dialogs.backgroundColour(*popup), 0xFFCCCCU);
    EXPECT_TRUE(dialogs.snapshot("results-lost-en"));
    popup->close();
    dialogs.strings.setLanguage("Nederlands");
    popup = open(results(20, 0, 0, played(1, {0, 1, 0, 1})));
    EXPECT_TRUE(contains(DialogStage::texts(*popup->content()), "Gewonnen door: Bot 1, Bot 3"));
    EXPECT_TRUE(dialogs.snapshot("results-lost-nl"));
    EXPECT_EQ(dialogs.strings.missing(), std::vector<std::string>{});
}

TEST_F(GameOverPanelTest, AHintPenaltyLowersAndMarksTheHumansScore)
{
    // Set before the results are made, since they read the session. The penalty comes off the
    // game's score, 65 - 6 = 59, while the total of 120 stays as recorded.
    session.setHintPenalty(6);
    auto popup = open(results(0, 25, 40));
    EXPECT_EQ(scoreRow(*popup, "You"), (std::vector<std::string>{"You", "59", "*", "120", "1/1", "(100%)"}));
    EXPECT_EQ(scoreRow(*popup, "Bot 1")[2], "");
    EXPECT_TRUE(contains(DialogStage::texts(*popup->content()), "* Penalty for hints: -6"));
    EXPECT_TRUE(dialogs.snapshot("results-hints-en"));
}

TEST_F(GameOverPanelTest, WithoutAHintPenaltyThereIsNoFootnote)
{
    auto popup = open(results(0, 25, 40));
    const std::vector<std::string> texts = DialogStage::texts(*popup->content());
    EXPECT_TRUE(std::none_of(texts.begin(), texts.end(),
                             [](const std::string& aText) { return aText.find("Penalty") != std::string::npos; }));
}

TEST_F(GameOverPanelTest, NoGameCountedSharesNothing)
{
    auto popup = open(results(0, 25, 40, TableRecord{}));
    // With no games played the share must come out as 0% and not as a division by zero.
    EXPECT_EQ(scoreRow(*popup, "You"), (std::vector<std::string>{"You", "65", "", "0", "0/0", "(0%)"}));
}

TEST_F(GameOverPanelTest, TheHumansRowIsBoldAndFirst)
{
    auto popup = open(results(0, 25, 40));
    std::vector<util::zarvogui::Label*> labels = DialogStage::findAll<util::zarvogui::Label>(*popup->content());
    const auto you = std::find_if(labels.begin(), labels.end(), [](auto* aLabel) { return aLabel->text() == "You"; });
    const auto bot = std::find_if(labels.begin(), labels.end(), [](auto* aLabel) { return aLabel->text() == "Bot 1"; });
    ASSERT_NE(you, labels.end());
    ASSERT_NE(bot, labels.end());
    // Compares positions in the list of labels, so it proves the order of the rows.
    EXPECT_LT(you, bot);
    // The six labels of a row follow one another, so stepping on from the name reaches each cell.
    for (int cell = 0; cell < 6; ++cell)
    {
        EXPECT_TRUE((*(you + cell))->bold()) << cell;
        EXPECT_FALSE((*(bot + cell))->bold()) << cell;
    }
}

// The close button, Escape and the menu button each close the dialog and go on once.
TEST_F(GameOverPanelTest, EscapeStartsTheNextGameLikeTheCloseButton)
{
    struct Case
    {
        const char* name;
        int next;
        int menu;
    };
    for (const Case& way : {Case{"close", 1, 0}, Case{"escape", 1, 0}, Case{"menu", 0, 1}})
    {
        SCOPED_TRACE(way.name);
        // The counters live in the fixture and would otherwise carry over from the previous way.
        nextGames = 0;
        mainMenus = 0;
        auto popup = open(results(0, 25, 40));
        ASSERT_TRUE(popup->shown());
        const std::string name = way.name;
        if (name == "close")
        {
            dialogs.click(*panel(*popup).closeButton());
        }
        else if (name == "escape")
        {
            dialogs.escape();
        }
        else
        {
            dialogs.click(*panel(*popup).menuButton());
        }
        EXPECT_FALSE(popup->shown());
        EXPECT_EQ(nextGames, way.next);
        EXPECT_EQ(mainMenus, way.menu);
        // A second Escape after closing must not start another game.
        dialogs.escape();
        EXPECT_EQ(nextGames, way.next);
    }
}

TEST_F(GameOverPanelTest, APressOnAnOpponentPanelShowsItsHandAndLeavesTheDialogOpen)
{
    auto popup = open(results(0, 25, 40));
    // Inside the 200 by 100 area that the callback accepts.
    dialogs.headless().click({100, 50});
    dialogs.frames();
    EXPECT_EQ(opponentPresses, 1);
    EXPECT_TRUE(popup->shown());
    // Elsewhere outside, the modal dialog holds the press back.
    dialogs.headless().click({1200, 700});
    dialogs.frames();
    EXPECT_EQ(opponentPresses, 1);
    EXPECT_TRUE(popup->shown());
    EXPECT_EQ(nextGames, 0);
}

TEST_F(GameOverPanelTest, TheTableButtonHidesTheDialogUntilTheNextClick)
{
    auto popup = open(results(0, 25, 40));
    dialogs.click(*panel(*popup).tableButton());
    dialogs.frames();
    EXPECT_EQ(overviews, 1);
    // The dialog is hidden but not closed.
    EXPECT_FALSE(popup->visible());
    EXPECT_TRUE(dialogs.snapshot("results-overview-en"));
    // The same point does nothing while the dialog is visible; here the click only brings it back.
    dialogs.headless().click({1200, 700});
    dialogs.frames();
    EXPECT_TRUE(popup->visible());
    EXPECT_TRUE(popup->shown());
    EXPECT_EQ(nextGames, 0);
}

} // namespace
} // namespace vuzadureza::tavrin::gui
