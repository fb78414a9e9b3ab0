#include "vuzadureza/tavrin/gui/GameInfoView.h"

#include "ScreensFixture.h"
#include "vuzadureza/tavrin/context/GameContext.h"
#include "vuzadureza/tavrin/context/Session.h"
#include "vuzadureza/tavrin/gui/MainMenu.h"
#include "vuzadureza/tavrin/gui/RulesView.h"
#include "vuzadureza/tavrin/gui/ScaledPicture.h"
#include "vuzadureza/tavrin/rummi/GameType.h"
#include "vuzadureza/tavrin/rummi/GameTypes.h"
#include "vuzadureza/tavrin/rummi/GameView.h"
#include "vuzadureza/tavrin/rummi/Pictures.h"
#include "vuzadureza/tavrin/rummi/Table.h"
#include "vuzadureza/tavrin/rummi/TableList.h"
#include "vuzadureza/tavrin/util/zarvogui/Button.h"
#include "vuzadureza/tavrin/util/zarvogui/IconButton.h"
#include "vuzadureza/tavrin/util/zarvogui/Label.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vuzadureza::tavrin::gui {
namespace {

using rummi::Table;
using testing::ScreenApp;
using util::zarvogui::Label;

struct ValueCase
{
    int wins;
    int score;
    int played;
    int percent;
    std::string average;
};

class GameInfoValueTest : public ::testing::TestWithParam<ValueCase>
{
};

TEST_P(GameInfoValueTest, PercentageAndAverageRoundHalvesUpward)
{
    const ValueCase& c = GetParam();
    EXPECT_EQ(GameInfoView::percentage(c.wins, c.played), c.percent);
    EXPECT_EQ(GameInfoView::average(c.score, c.played), c.average);
}

INSTANTIATE_TEST_SUITE_P(Values, GameInfoValueTest,
                         ::testing::Values(ValueCase{3, -25, 7, 43, "-3.57"}, ValueCase{0, 0, 0, 0, "0"},
                                           ValueCase{5, 40, 0, 0, "0"}, ValueCase{1, 25, 2, 50, "12.5"},
                                           ValueCase{1, -1, 8, 13, "-0.12"}, ValueCase{7, 1, 200, 4, "0.01"},
                                           ValueCase{0, -1, 200, 0, "0"}, ValueCase{2, 10, 3, 67, "3.33"},
                                           ValueCase{1, -10, 3, 33, "-3.33"}, ValueCase{7, 140, 7, 100, "20"},
                                           ValueCase{0, -250, 100, 0, "-2.5"}));

class GameInfoViewTest : public testing::ScreensTest
{
protected:
    // A table of one type and two opponents with 7 games counted, in the list.
    std::shared_ptr<Table> addTable(ScreenApp& aApp)
    {
        auto table = std::make_shared<Table>("Kessa", std::vector<int>{3, 5}, 30);
        EXPECT_TRUE(aApp.rummi->tableList().add(table));
        table->setStatistics(COUNTED);
        return table;
    }
    static GameInfoView* shown(ScreenApp& aApp)
    {
        aApp.settle();
        return dynamic_cast<GameInfoView*>(aApp.rummi->topView());
    }
    static std::vector<std::string> texts(const GameInfoView::SeatTexts& aSeat)
    {
        return {aSeat.won->text(), aSeat.percent->text(), aSeat.score->text(), aSeat.average->text()};
    }
    // Plays the table until its game runs, with this hint penalty.
    static void play(ScreenApp& aApp, Table& aTable, int aPenalty)
    {
        aApp.rummi->playTable(aTable);
        aApp.frames(3);
        ASSERT_TRUE(aApp.rummi->context().isRunning());
        aApp.rummi->context().session().setHintPenalty(aPenalty);
    }

    const Table::Statistics COUNTED{7, {3, 2, 2, 0}, {-25, 10, 15, 0}};
};

TEST_F(GameInfoViewTest, FromATableRowTheValuesPerSeatAndNoHintPenalty)
{
    ScreenApp app;
    auto table = addTable(app);
    play(app, *table, 6);
    GameInfoView::show(table.get());
    GameInfoView* view = shown(app);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(&view->table(), table.get());
    ASSERT_EQ(view->seatTexts().size(), 3u);
    EXPECT_EQ(texts(view->seatTexts()[0]), (std::vector<std::string>{"3 / 7", "(43%)", "-25", "-3.57"}));
    EXPECT_EQ(texts(view->seatTexts()[1]), (std::vector<std::string>{"2 / 7", "(29%)", "10", "1.43"}));
    EXPECT_EQ(texts(view->seatTexts()[2]), (std::vector<std::string>{"2 / 7", "(29%)", "15", "2.14"}));
    EXPECT_TRUE(view->seatTexts()[0].won->bold());
    EXPECT_FALSE(view->seatTexts()[1].won->bold());
    EXPECT_EQ(view->hintPenaltyText(), nullptr);
    EXPECT_EQ(ScreenApp::findLabel(*view, app.rummi->strings().get(GameInfoView::HINT_PENALTY) + ":"), nullptr);
    // The details, the opponents' pictures and the rules of the table's game type.
    EXPECT_NE(ScreenApp::findLabel(*view, "Kessa"), nullptr);
    EXPECT_NE(ScreenApp::findLabel(*view, "3"), nullptr);
    EXPECT_NE(ScreenApp::findLabel(*view, "30 seconds"), nullptr);
    EXPECT_NE(ScreenApp::findLabel(*view, "Rules of Kessa"), nullptr);
    const auto avatars = ScreenApp::findAll<ScaledPicture>(
        *view, [](const ScaledPicture& aPicture) { return aPicture.name().starts_with("bot"); });
    ASSERT_EQ(avatars.size(), 2u);
    EXPECT_EQ(avatars[0]->name(), "bot3");
    avatars[0]->measure();
    EXPECT_DOUBLE_EQ(avatars[0]->preferredWidth(), 1.5 * util::zarvogui::Widget::unit());
}

struct PenaltyCase
{
    int penalty;
    std::string shown;
};

class GameInfoPenaltyTest : public GameInfoViewTest, public ::testing::WithParamInterface<PenaltyCase>
{
};

// From the game: the table being played, with its hint penalty shown negative when above 0.
TEST_P(GameInfoPenaltyTest, FromTheGameTheHintPenalty)
{
    ScreenApp app;
    auto table = addTable(app);
    play(app, *table, GetParam().penalty);
    GameInfoView::show();
    GameInfoView* view = shown(app);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(&view->table(), table.get());
    if (GetParam().shown.empty())
    {
        EXPECT_EQ(view->hintPenaltyText(), nullptr);
        return;
    }
    ASSERT_NE(view->hintPenaltyText(), nullptr);
    EXPECT_EQ(view->hintPenaltyText()->text(), GetParam().shown);
    EXPECT_TRUE(ScreenApp::onStage(*view->hintPenaltyText()));
}

INSTANTIATE_TEST_SUITE_P(Penalties, GameInfoPenaltyTest,
                         ::testing::Values(PenaltyCase{6, "-6"}, PenaltyCase{1, "-1"}, PenaltyCase{0, ""}));

// F2 pressed in the game goes through the game view and the application's screens to this
// screen, which shows the table being played and its hint penalty in view.
TEST_F(GameInfoViewTest, TheGameViewsKeyOpensTheTableBeingPlayed)
{
    ScreenApp app(1280, 720, ScreenApp::Screens::STAND_IN);
    auto table = addTable(app);
    // The main menu makes way for the game, as its table button does.
    app.rummi->popView();
    play(app, *table, 6);
    app.settle();
    ASSERT_EQ(app.rummi->topView(), static_cast<util::zarvogui::View*>(&app.rummi->gameView()));
    app.headless.stage().injectKeyDown(platform::KeyCode::function(2));
    GameInfoView* view = shown(app);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(&view->table(), table.get());
    ASSERT_NE(view->hintPenaltyText(), nullptr);
    EXPECT_EQ(view->hintPenaltyText()->text(), "-6");
    const platform::Point at = app.centre(*view->hintPenaltyText());
    EXPECT_GT(at.y, 0);
    EXPECT_LT(at.y, 720);
    app.snapshot("info-from-game-en");
}

// The info icon of a main menu row opens that row's table without the hint penalty, even for the
// table being played.
TEST_F(GameInfoViewTest, TheMainMenusRowOpensItsTableWithoutTheHintPenalty)
{
    ScreenApp app(1280, 720, ScreenApp::Screens::STAND_IN);
    auto table = addTable(app);
    auto other = std::make_shared<Table>("Speedy", std::vector<int>{4});
    ASSERT_TRUE(app.rummi->tableList().add(other));
    app.rummi->popView();
    play(app, *table, 6);
    app.rummi->screens().showMainMenu();
    app.settle();
    for (const auto& row : {table, other})
    {
        auto* menu = dynamic_cast<MainMenu*>(app.rummi->topView());
        ASSERT_NE(menu, nullptr);
        util::zarvogui::IconButton* info = menu->rowIcon(*row, rummi::Pictures::INFO);
        ASSERT_NE(info, nullptr);
        app.click(*info);
        GameInfoView* view = shown(app);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(&view->table(), row.get());
        EXPECT_EQ(view->hintPenaltyText(), nullptr);
        app.key(platform::KeyCode::ESCAPE);
        app.settle();
    }
}

// The game type of the table being played was deleted: the screen still opens and its rules are
// those of the default game type.
TEST_F(GameInfoViewTest, AGoneGameTypeShowsTheDefaultRules)
{
    ScreenApp app;
    rummi::GameType mine(*app.rummi->gameTypes().get("Speedy"));
    mine.setName("Mine");
    ASSERT_TRUE(app.rummi->gameTypes().add(mine));
    auto table = std::make_shared<Table>("Mine", std::vector<int>{3});
    ASSERT_TRUE(app.rummi->tableList().add(table));
    play(app, *table, 0);
    ASSERT_TRUE(app.rummi->gameTypes().remove("Mine"));
    GameInfoView::show();
    GameInfoView* view = shown(app);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(&view->table(), table.get());
    const int deal = app.rummi->gameTypes().get(Table::DEFAULT_GAME)->deal();
    const std::string dealt =
        rummi::FormGroup::s(RulesView::textId(1), rummi::FormGroup::s(RulesView::CARD_MANY, deal));
    EXPECT_NE(ScreenApp::findLabel(*view, dealt), nullptr) << dealt;
    // The rules heading names the type whose rules it heads.
    const std::string heading = rummi::FormGroup::s(RulesView::TITLE, std::string(Table::DEFAULT_GAME));
    EXPECT_NE(ScreenApp::findLabel(*view, heading), nullptr) << heading;
    EXPECT_EQ(ScreenApp::findLabel(*view, rummi::FormGroup::s(RulesView::TITLE, std::string("Mine"))), nullptr);
}

TEST_F(GameInfoViewTest, FromTheGameWithoutATableNothingOpens)
{
    ScreenApp app;
    addTable(app);
    const util::zarvogui::View* before = app.rummi->topView();
    GameInfoView::show();
    app.settle();
    EXPECT_EQ(app.rummi->topView(), before);
}

// Reset acts at the next frame and becomes Restore, which gives back exactly what was there.
TEST_F(GameInfoViewTest, ResetThenRestoreGivesBackTheStatistics)
{
    ScreenApp app;
    auto table = addTable(app);
    GameInfoView::show(table.get());
    GameInfoView* view = shown(app);
    ASSERT_NE(view, nullptr);
    const std::string reset = app.rummi->strings().get(GameInfoView::RESET);
    const std::string restore = app.rummi->strings().get(GameInfoView::RESTORE);
    ASSERT_EQ(view->resetButton()->labelText(), reset);

    // The frame that takes the click changes nothing; the next one resets.
    app.click(*view->resetButton());
    EXPECT_EQ(table->statistics(), COUNTED);
    EXPECT_EQ(view->resetButton()->labelText(), reset);
    app.frames();
    EXPECT_EQ(table->statistics(), Table::Statistics{});
    EXPECT_EQ(view->resetButton()->labelText(), restore);
    EXPECT_EQ(texts(view->seatTexts()[0]), (std::vector<std::string>{"0 / 0", "(0%)", "0", "0"}));
    app.snapshot("info-after-reset-en");

    app.click(*view->resetButton());
    app.frames();
    EXPECT_EQ(table->statistics(), COUNTED);
    EXPECT_EQ(view->resetButton()->labelText(), reset);
    EXPECT_EQ(texts(view->seatTexts()[0]), (std::vector<std::string>{"3 / 7", "(43%)", "-25", "-3.57"}));
}

// Leaving the screen after a Reset makes it final: the store holds zeros at the next start.
TEST_F(GameInfoViewTest, ResetThenLeavingLeavesZerosInTheStore)
{
    {
        ScreenApp app;
        auto table = addTable(app);
        GameInfoView::show(table.get());
        GameInfoView* view = shown(app);
        ASSERT_NE(view, nullptr);
        app.click(*view->resetButton());
        app.frames();
        app.click(*view->backButton());
        app.settle();
        EXPECT_NE(app.rummi->topView(), view);
        app.frames(2);
    }
    ScreenApp restarted;
    const auto tables = restarted.rummi->tableList().tables();
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables[0]->statistics(), Table::Statistics{});
}

// In every language each label of the screen has its text and every id has a text in all five
// files; English and French, the longest, are written as snapshots.
TEST_F(GameInfoViewTest, EveryLanguageHasEveryText)
{
    ScreenApp app(1280, 1600);
    auto table = addTable(app);
    play(app, *table, 6);
    for (const std::string& language : app.strings->languages())
    {
        app.strings->setLanguage(language);
        GameInfoView::show();
        GameInfoView* view = shown(app);
        ASSERT_NE(view, nullptr);
        for (const auto& label : ScreenApp::findAll<Label>(*view))
        {
            EXPECT_FALSE(label->text().empty()) << language;
        }
        if (language == rummi::XmlStrings::LANGUAGES[0].name || language == rummi::XmlStrings::LANGUAGES[1].name)
        {
            app.snapshot(std::string("info-") + (language == rummi::XmlStrings::LANGUAGES[0].name ? "en" : "fr"));
        }
        app.rummi->popView();
        app.settle();
    }
    testing::expectInEveryLanguage(app.strings->asked());
}

} // namespace
} // namespace vuzadureza::tavrin::gui
