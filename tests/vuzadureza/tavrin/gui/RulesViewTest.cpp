/*
 * Checks that a game type's rule values choose the right sections, texts and pictures of the rules
 * screen, and that the screen picks the right type and reads well in each language. The case tests
 * swap in texts that echo their ids, build a view without an application, and reduce its rows to
 * short tokens that are compared with a list. The other tests run the whole application with its
 * real texts. Texts are looked up through one pointer shared by all form groups, so it has to be
 * set before a group is built and put back afterwards.
 */
#include "vuzadureza/tavrin/gui/RulesView.h"

#include "../util/zarvogui/ToolkitStage.h"
#include "ScreensFixture.h"
#include "vuzadureza/tavrin/gui/MenuBar.h"
#include "vuzadureza/tavrin/gui/ScaledPicture.h"
#include "vuzadureza/tavrin/rummi/GameTypes.h"
#include "vuzadureza/tavrin/rummi/GameView.h"
#include "vuzadureza/tavrin/rummi/LanguageTexts.h"
#include "vuzadureza/tavrin/rummi/Pictures.h"
#include "vuzadureza/tavrin/rummi/Table.h"
#include "vuzadureza/tavrin/util/zarvogui/IconButton.h"
#include "vuzadureza/tavrin/util/zarvogui/Label.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace vuzadureza::tavrin::gui {
namespace {

using rummi::GameType;
using testing::ScreenApp;
using util::zarvogui::Label;

// Texts that name their id and show their argument, so the built rows tell what went in.
class IdTexts final : public rummi::LanguageTexts
{
public:
    // The "{0}" is the place where an argument goes. Text 32 with the argument 3 reads
    // "rulesview.text.32(3)", and without an argument the "{0}" stays visible.
    std::string get(std::string_view aId) const override { return std::string(aId) + "({0})"; }
};

class ScopedTexts
{
public:
    // Puts the given texts in place for its own lifetime and brings back the previous ones at the
    // end, also when an assertion leaves the test early.
    explicit ScopedTexts(const rummi::LanguageTexts* aTexts) : mPrevious(rummi::FormGroup::texts())
    {
        rummi::FormGroup::setTexts(aTexts);
    }
    ~ScopedTexts() { rummi::FormGroup::setTexts(mPrevious); }

private:
    const rummi::LanguageTexts* mPrevious;
};

// The rows of a rules group as tokens: "H4" a heading, "T14(1c)" text 14 with the one-card text
// ("2cs" the many-cards text with 2),
// "T10(50)" text 10 with 50, "P1" picture 1; a paragraph is its texts joined by "+".
std::vector<std::string> outline(const rummi::FormGroup& aGroup)
{
    // Group 1 is the text's number and group 2 its argument, which may hold one nested pair of
    // parentheses. "rulesview.text.14(rulesview.card.one({0}))" gives 14 and
    // "rulesview.card.one({0})".
    static const std::regex TEXT(R"(rulesview\.text\.(\d+)\(([^()]*(\([^()]*\))?)\))");
    std::vector<std::string> tokens;
    for (const auto& row : aGroup.rows())
    {
        // Pictures are gathered over the whole row and become one token after its last cell, so
        // two pictures side by side read "P1,2".
        std::string pictures;
        for (const auto& cell : row.cells())
        {
            const platform::Node* node = cell.get();
            if (const auto* picture = dynamic_cast<const ScaledPicture*>(node))
            {
                for (std::size_t i = 0; i < rummi::Pictures::RULES.size(); ++i)
                {
                    if (picture->name() == rummi::Pictures::RULES[i])
                    {
                        // RULES counts from 0 and the tokens from 1.
                        pictures += (pictures.empty() ? "P" : ",") + std::to_string(i + 1);
                    }
                }
            }
            else if (const auto* label = dynamic_cast<const Label*>(node))
            {
                const std::string& text = label->text();
                // Bold type is what tells a heading from a paragraph here.
                if (label->bold())
                {
                    // Takes a single character after the prefix, which is enough for sections 1 to
                    // 9; a section 10 would read as "H1".
                    tokens.push_back("H" + text.substr(std::string("rulesview.heading.").size(), 1));
                    continue;
                }
                std::string paragraph;
                for (auto it = std::sregex_iterator(text.begin(), text.end(), TEXT); it != std::sregex_iterator(); ++it)
                {
                    std::string argument = (*it)[2].str();
                    // The card texts are shortened first: the one-card text becomes "1c" and the
                    // many-cards text with 2 becomes "2cs". A bare "{0}" then means that no
                    // argument was put in, so the token gets no parentheses.
                    argument = std::regex_replace(argument, std::regex(R"(rulesview\.card\.one\(\{0\}\))"), "1c");
                    argument = std::regex_replace(argument, std::regex(R"(rulesview\.card\.many\((\d+)\))"), "$1cs");
                    argument = argument == "{0}" ? "" : "(" + argument + ")";
                    paragraph += (paragraph.empty() ? "T" : "+T") + (*it)[1].str() + argument;
                }
                // A plain label without a known text yields an empty token, so it shows up as a
                // difference instead of vanishing.
                tokens.push_back(paragraph);
            }
        }
        if (!pictures.empty())
        {
            tokens.push_back(pictures);
        }
    }
    return tokens;
}

// Sets a base with no jokers, no opening minimum and a penalty of 3, the source of "T32(3)" in
// most cases. The change runs last, so a case can override these values; whatever neither sets
// keeps the default of GameType.
GameType type(std::function<void(GameType&)> aChange)
{
    GameType made;
    made.setName("Case");
    made.setJokers({});
    made.setFmin(0);
    made.setPdraw(3);
    aChange(made);
    return made;
}

struct RulesCase
{
    // Also becomes the suffix of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    std::string name;
    GameType game;
    std::vector<std::string> rows;
};

// GoogleTest finds this by argument-dependent look-up and prints the case's name in place of the
// bytes of the struct.
void PrintTo(const RulesCase& aCase, std::ostream* aOut)
{
    *aOut << aCase.name;
}

class RulesViewCaseTest : public ::testing::TestWithParam<RulesCase>
{
};

const std::vector<std::string> DEAL_AND_MELDS{"H1", "T1(14cs)", "H2", "T2+T3+T4+T5", "P1,2", "P3", "T6+T7"};
// Takes the head by value, so the shared constant stays as it is.
std::vector<std::string> rows(std::vector<std::string> aHead, const std::vector<std::string>& aTail)
{
    aHead.insert(aHead.end(), aTail.begin(), aTail.end());
    return aHead;
}

TEST_P(RulesViewCaseTest, TheRuleValuesChooseTheSectionsAndTexts)
{
    util::zarvogui::ToolkitStage<> stage(800, 600);
    // No application's asset manager outlives it: the back icon finds no picture.
    util::zarvogui::IconButton::setPictureLookup({});
    IdTexts texts;
    // Declared after the texts and so destroyed before them: the shared pointer is back on the old
    // texts before these go away.
    ScopedTexts scoped(&texts);
    auto view = std::make_shared<RulesView>(std::make_shared<GameType>(GetParam().game), nullptr);
    EXPECT_EQ(outline(*view->takeGroup()), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(
    Types, RulesViewCaseTest,
    ::testing::Values(
        // No jokers, spare slots or trading: sections 1 to 5 and 9.
        RulesCase{"Plain", type([](GameType&) {}),
                  rows(DEAL_AND_MELDS, {"H4", "T14(1c)+T16(1c)", "H5", "T18+T19", "H9", "T32(3)"})},
        RulesCase{"UnlimitedDraws", type([](GameType& g) { g.setMore(999); }),
                  rows(DEAL_AND_MELDS, {"H4", "T13", "H5", "T18+T19", "H9", "T32(3)"})},
        RulesCase{"TwoDrawsPlayAfterAndMust",
                  type(
                      [](GameType& g)
                      {
                          // Against the plain case, text 14 now speaks of two cards, text 15
                          // stands in place of 16, and text 17 is added.
                          g.setMore(2);
                          g.setPafd(true);
                          g.setMust(true);
                      }),
                  rows(DEAL_AND_MELDS, {"H4", "T14(2cs)+T15(2cs)+T17", "H5", "T18+T19", "H9", "T32(3)"})},
        RulesCase{"OpeningOfAnyMeld", type([](GameType& g) { g.setFmin(3); }),
                  rows(DEAL_AND_MELDS, {"H3", "T9+T11", "H4", "T14(1c)+T16(1c)", "H5", "T18+T19", "H9", "T32(3)"})},
        RulesCase{"OpeningOfFiftyHandOnly",
                  type(
                      [](GameType& g)
                      {
                          // A minimum of 50 is named by text 10, whereas the minimum of 3 in the
                          // case before gets text 11 and no number. Turning fman off adds text 12.
                          g.setFmin(50);
                          g.setFman(false);
                      }),
                  rows(DEAL_AND_MELDS,
                       {"H3", "T9+T10(50)+T12", "H4", "T14(1c)+T16(1c)", "H5", "T18+T19", "H9", "T32(3)"})},
        RulesCase{"NoPenalty",
                  type(
                      [](GameType& g)
                      {
                          // With both penalties at 0, section 9 keeps its heading but has no
                          // penalty text. In the next case the skip penalty of 2 gives text 33,
                          // although the draw penalty of 3 is still set.
                          g.setPdraw(0);
                          g.setPskip(0);
                      }),
                  rows(DEAL_AND_MELDS, {"H4", "T14(1c)+T16(1c)", "H5", "T18+T19", "H9"})},
        RulesCase{"SkipPenalty", type([](GameType& g) { g.setPskip(2); }),
                  rows(DEAL_AND_MELDS, {"H4", "T14(1c)+T16(1c)", "H5", "T18+T19", "H9", "T33(2)"})},
        RulesCase{"JokersThatReplaceOnly",
                  type([](GameType& g) { g.setJokers({"yes", "repl"}); }),
                  rows(DEAL_AND_MELDS, {"H4", "T14(1c)+T16(1c)", "H5", "T18+T19", "H6", "T20+T21", "P4,5",
                                        "T22+T26", "H9", "T32(3)"})},
        RulesCase{"EveryJokerRuleSparesTradingAcesBoth",
                  type(
                      [](GameType& g)
                      {
                          // The three further joker words bring in texts 23 to 25. Spare adds
                          // section 7, trade section 8, and aces on "both" text 8. A deal of 1
                          // turns "14cs" into "1c", so this case can't use the shared head.
                          g.setJokers({"yes", "repl", "repnw", "fix", "reuse"});
                          g.setSpare(true);
                          g.setTrade(true);
                          g.setAces("both");
                          g.setDeal(1);
                      }),
                  {"H1", "T1(1c)", "H2", "T2+T3+T4+T5", "P1,2", "P3", "T6+T7+T8", "H4", "T14(1c)+T16(1c)", "H5",
                   "T18+T19", "H6", "T20+T21", "P4,5", "T22+T23+T24+T25+T26", "H7", "T27+T28+T29", "H8", "T30+T31",
                   "H9", "T32(3)"}}),
    [](const ::testing::TestParamInfo<RulesCase>& aInfo) { return aInfo.param.name; });

class RulesViewTest : public testing::ScreensTest
{
};

// A name that no type has (its type deleted while its table is still the current one) shows the
// default type; so does no name without a table being played.
TEST_F(RulesViewTest, AnUnknownNameShowsTheDefaultGameType)
{
    ScreenApp app;
    for (const std::optional<std::string>& name : {std::optional<std::string>("Gone"), std::optional<std::string>()})
    {
        const auto shown = RulesView::resolve(*app.rummi, name);
        ASSERT_NE(shown, nullptr);
        // Compares the pointers: the answer is the registry's own type, not a copy of it.
        EXPECT_EQ(shown, app.rummi->gameTypes().get(rummi::Table::DEFAULT_GAME));
    }
    RulesView::show("Gone");
    app.settle();
    auto* view = dynamic_cast<RulesView*>(app.rummi->topView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->gameType().name(), rummi::Table::DEFAULT_GAME);
    EXPECT_EQ(*view->title(), "Rules of " + std::string(rummi::Table::DEFAULT_GAME));
    // An empty registry still gives rules.
    rummi::GameTypes empty;
    // Nothing is registered here, so the default type can't come from the registry and resolve()
    // has to supply one itself.
    EXPECT_EQ(RulesView::resolve(empty, "Gone")->name(), rummi::Table::DEFAULT_GAME);
}

// Without a name, the game type of the table being played.
TEST_F(RulesViewTest, WithoutANameTheTableBeingPlayed)
{
    ScreenApp app;
    auto table = std::make_shared<rummi::Table>("Kessa", std::vector<int>{2});
    // The list gets its share of the table before playTable() receives it as a plain reference.
    ASSERT_TRUE(app.rummi->tableList().add(table));
    app.rummi->playTable(*table);
    app.frames(3);
    EXPECT_EQ(RulesView::resolve(*app.rummi, std::nullopt)->name(), "Kessa");
}

// In the game, a click on the menu bar's game-type name goes through the application's screens to
// the rules of the table being played.
TEST_F(RulesViewTest, TheMenuBarsNameOpensTheRulesOfTheTableBeingPlayed)
{
    ScreenApp app(1280, 720, ScreenApp::Screens::STAND_IN);
    auto table = std::make_shared<rummi::Table>("Speedy", std::vector<int>{2});
    ASSERT_TRUE(app.rummi->tableList().add(table));
    // The main menu makes way for the game, as its table button does.
    app.rummi->popView();
    app.rummi->playTable(*table);
    app.settle();
    // The cast names the View base of the game view, the type that topView() is compared in.
    ASSERT_EQ(app.rummi->topView(), static_cast<util::zarvogui::View*>(&app.rummi->gameView()));
    auto* bar = dynamic_cast<MenuBar*>(&app.rummi->gameView().menuBar());
    ASSERT_NE(bar, nullptr);
    app.click(bar->gameTypeName());
    app.settle();
    auto* view = dynamic_cast<RulesView*>(app.rummi->topView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->gameType().name(), "Speedy");
}

// The ten built-in types in every language: every text is there, and every id looked up has a
// text in all five files. Three types are written as snapshots in English and French.
TEST_F(RulesViewTest, TheBuiltInTypesReadInEveryLanguage)
{
    ScreenApp app(1280, 1400);
    const std::vector<std::string> names = app.rummi->gameTypes().getNames();
    // The exact count makes the test stop when a built-in type is added or lost, so that the list
    // is looked at again.
    ASSERT_EQ(names.size(), 10u);
    for (const std::string& language : app.strings->languages())
    {
        // Switched before the groups are built, because a label receives its text at that moment.
        app.strings->setLanguage(language);
        for (const std::string& name : names)
        {
            auto group = RulesView::createRulesGroup(name);
            const auto labels = ScreenApp::findAll<Label>(*group);
            ASSERT_FALSE(labels.empty());
            for (const auto& label : labels)
            {
                EXPECT_FALSE(label->text().empty()) << language << ", " << name;
                // A brace left in a label would mean that a placeholder was not filled.
                EXPECT_EQ(label->text().find('{'), std::string::npos) << language << ": " << label->text();
            }
            const auto pictures = ScreenApp::findAll<ScaledPicture>(*group);
            // The meld section has pictures 1 to 3 in every type, and the joker section adds 4 and
            // 5.
            EXPECT_EQ(pictures.size(), app.rummi->gameTypes().get(name)->hasJokers() ? 5u : 3u) << name;
            for (const auto& picture : pictures)
            {
                // The preferred height is read only after measure() has worked it out.
                picture->measure();
                EXPECT_DOUBLE_EQ(picture->preferredHeight(), 3.5 * util::zarvogui::Widget::unit()) << picture->name();
            }
        }
        // Snapshots are limited to the first two languages of the table, while the checks above
        // run for all of them.
        if (language == rummi::XmlStrings::LANGUAGES[0].name || language == rummi::XmlStrings::LANGUAGES[1].name)
        {
            const std::string suffix = language == rummi::XmlStrings::LANGUAGES[0].name ? "en" : "fr";
            for (const std::string name : {"Quon Rummy", "Shanghai", "Speedy"})
            {
                RulesView::show(name);
                app.settle();
                std::string file = name;
                // Keeps spaces out of the file name: "Quon Rummy" in English is written as
                // "rules-Quon-Rummy-en".
                std::replace(file.begin(), file.end(), ' ', '-');
                app.snapshot("rules-" + file + "-" + suffix);
                // Each rules screen is closed again, so the next one doesn't pile up on it.
                app.rummi->popView();
                app.settle();
            }
        }
    }
    // Text 33 appears only with a skip penalty, so finding it shows that the built-in types
    // reached that branch and that the look-ups were recorded.
    EXPECT_TRUE(app.strings->asked().contains("rulesview.text.33"));
    testing::expectInEveryLanguage(app.strings->asked());
}

} // namespace
} // namespace vuzadureza::tavrin::gui
