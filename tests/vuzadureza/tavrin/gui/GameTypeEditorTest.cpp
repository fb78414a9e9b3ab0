/*
 * Drives the game type editor through a running app and checks what it stores. A test opens the
 * editor on a source type, works its switches, sliders and name field, and saves; the stored type
 * is then compared with the source after the expected changes. The fixture notes each name that
 * the save callback reports, so an empty list proves that nothing was reported as saved. Two
 * parameterised suites cover the links between the controls and the checks on the name. The
 * remaining tests cover the way in from the games page, leaving without saving, pasting, a restart
 * and the languages.
 */
#include "vuzadureza/tavrin/gui/GameTypeEditor.h"

#include "ScreensFixture.h"
#include "vuzadureza/tavrin/gui/GamesPage.h"
#include "vuzadureza/tavrin/gui/MainMenu.h"
#include "vuzadureza/tavrin/gui/RulesView.h"
#include "vuzadureza/tavrin/rummi/GameTypes.h"
#include "vuzadureza/tavrin/rummi/Table.h"
#include "vuzadureza/tavrin/rummi/TableList.h"
#include "vuzadureza/tavrin/util/zarvogui/Button.h"
#include "vuzadureza/tavrin/util/zarvogui/IconButton.h"
#include "vuzadureza/tavrin/util/zarvogui/TextInput.h"

#include "platform/text/TextClipboard.h"
#include "platform/text/Utf8.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace vuzadureza::tavrin::gui {
namespace {

using rummi::GameType;
using testing::ScreenApp;
using util::zarvogui::Button;
using util::zarvogui::ToggleSwitch;

void toggle(ScreenApp& aApp, GameTypeEditor& aEditor, ToggleSwitch& aSwitch)
{
    // The rules pane scrolls, so the switch has to be brought into view before a click can reach
    // it.
    aApp.reveal(*aEditor.rulesPane(), aSwitch);
    // A failed assertion returns from this helper only; the calling test goes on.
    ASSERT_TRUE(ScreenApp::onStage(aSwitch));
    aApp.click(aSwitch);
    aApp.frames(15);
}
void drag(ScreenApp& aApp, GameTypeEditor& aEditor, util::zarvogui::Slider& aSlider, double aValue)
{
    aApp.reveal(*aEditor.rulesPane(), aSlider);
    aApp.drag(aSlider, aValue);
}
void pick(ScreenApp& aApp, GameTypeEditor& aEditor, GameTypeEditor::Penalty aPenalty)
{
    aApp.reveal(*aEditor.rulesPane(), *aEditor.controls().penalty);
    // The entry is chosen by its text in the current language, so the pick goes the way a player's
    // would.
    aApp.pick(*aEditor.controls().penalty,
              aApp.rummi->strings().get(aPenalty == GameTypeEditor::DRAW ? GameTypeEditor::PENALTY_DRAW
                                                                         : GameTypeEditor::PENALTY_SKIP));
}

class GameTypeEditorTest : public testing::ScreensTest
{
protected:
    // The editor of a source (none: a new type), pushed as the games page does it.
    GameTypeEditor& open(ScreenApp& aApp, std::shared_ptr<const GameType> aSource,
                         GameTypeEditor::OnSave aOnSave = {})
    {
        // The callback is copied into the lambda, so it does not depend on the caller's object.
        // The name is noted before the extra callback runs.
        GameTypeEditor::show(std::move(aSource),
                             [this, aOnSave](const std::string& aName)
                             {
                                 saved.push_back(aName);
                                 if (aOnSave)
                                 {
                                     aOnSave(aName);
                                 }
                             });
        // The view must have arrived before the top of the stack is read.
        aApp.settle();
        auto* editor = dynamic_cast<GameTypeEditor*>(aApp.rummi->topView());
        // An expectation and not an assertion, because fatal assertions need a function that
        // returns void.
        EXPECT_NE(editor, nullptr);
        return *editor;
    }
    static void name(GameTypeEditor& aEditor, const std::string& aName) { aEditor.nameEntry()->setText(aName); }
    static void save(ScreenApp& aApp, GameTypeEditor& aEditor)
    {
        aApp.click(*aEditor.saveButton());
        aApp.settle();
    }

    std::vector<std::string> saved;
};

// A game type's rules as its saved form, name aside.
std::string rulesOf(const GameType& aGame)
{
    GameType copy(aGame);
    // Both sides of a comparison get the same name, so the texts differ only where the rules do.
    copy.setName("R");
    return copy.serialize().serialize();
}

struct EditCase
{
    // Also becomes the end of the test's name, so it must be unique and made of letters and
    // digits.
    std::string name;
    // The built-in source, or a made one.
    std::string source;
    // Null means that the built-in source is used as it is. Otherwise it changes a copy, for
    // states that are awkward to reach by hand.
    std::function<void(GameType&)> made;
    // What the player does; checks on the way.
    std::function<void(ScreenApp&, GameTypeEditor&)> steps;
    // The saved rules: the source's, changed.
    std::function<void(GameType&)> expected;
};

// GoogleTest finds this function by its name and prints the case with it; without it a failure
// would show the raw bytes of the struct.
void PrintTo(const EditCase& aCase, std::ostream* aOut)
{
    *aOut << aCase.name;
}

class GameTypeEditorCaseTest : public GameTypeEditorTest, public ::testing::WithParamInterface<EditCase>
{
};

TEST_P(GameTypeEditorCaseTest, TheControlsGiveTheSavedType)
{
    const EditCase& c = GetParam();
    ScreenApp app(1280, 720);
    std::shared_ptr<const GameType> source = app.rummi->gameTypes().get(c.source);
    if (c.made)
    {
        // Registered types are const, so the changes go to a copy. The copy is not registered and
        // is known to the editor alone.
        auto made = std::make_shared<GameType>(*source);
        made->setName("Made");
        c.made(*made);
        source = made;
    }
    ASSERT_NE(source, nullptr);
    GameTypeEditor& editor = open(app, source);
    // An assertion that fails in the steps ends the steps only; the save and the comparison below
    // still run.
    c.steps(app, editor);
    // The name is unlike that of the source, so the save adds a new type and leaves the source
    // alone.
    name(editor, "Edited");
    save(app, editor);
    // The callback must have run exactly once, with the typed name.
    ASSERT_EQ(saved, std::vector<std::string>{"Edited"});
    const auto stored = app.rummi->gameTypes().get("Edited");
    ASSERT_NE(stored, nullptr);
    EXPECT_FALSE(stored->builtin());
    // Starts from the source including the changes of made, so a case lists only what the editor
    // itself should alter.
    GameType expected(*source);
    c.expected(expected);
    EXPECT_EQ(rulesOf(*stored), rulesOf(expected));
    // Compares addresses only; the editor has been left by now and must not be used.
    EXPECT_NE(app.rummi->topView(), &editor);
}

std::string text(ScreenApp& aApp, std::string_view aId)
{
    return aApp.rummi->strings().get(aId);
}

// The first lambda of a case, if any, prepares the source, the next one works the editor and the
// last one gives the expected rules. An empty last lambda would mean that saving changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameTypeEditorCaseTest,
    ::testing::Values(
        EditCase{"DrawsToSixThenTheDrawPenalty", "Quon Rummy", nullptr,
                 [](ScreenApp& aApp, GameTypeEditor& aEditor)
                 {
                     const auto& c = aEditor.controls();
                     ASSERT_TRUE(c.endsTurn->selected());
                     // The sixth position of the slider means unlimited. With no last draw there
                     // is nothing to end the turn, so that switch goes off by itself.
                     drag(aApp, aEditor, *c.draws, 6);
                     EXPECT_EQ(c.draws->value(), 6);
                     EXPECT_EQ(c.drawsText->text(), text(aApp, GameTypeEditor::UNLIMITED));
                     EXPECT_FALSE(c.endsTurn->selected());
                     EXPECT_TRUE(c.must->selected());
                     EXPECT_EQ(c.penalty->selectedIndex(), GameTypeEditor::SKIP);
                     // A draw penalty needs a limit, so the slider falls back from 6 to 5 and
                     // must-play goes off.
                     pick(aApp, aEditor, GameTypeEditor::DRAW);
                     EXPECT_EQ(c.draws->value(), 5);
                     EXPECT_EQ(c.drawsText->text(), "5");
                     EXPECT_FALSE(c.must->selected());
                 },
                 [](GameType& g)
                 {
                     g.setMore(5);
                     g.setPafd(true);
                     // No step sets a penalty count, so 3 is what the editor gives a newly chosen
                     // draw penalty.
                     g.setPdraw(3);
                 }},
        EditCase{"MustPlayOffCapsTheDraws", "Shanghai", nullptr,
                 [](ScreenApp& aApp, GameTypeEditor& aEditor)
                 {
                     const auto& c = aEditor.controls();
                     ASSERT_EQ(c.draws->value(), 6);
                     ASSERT_TRUE(c.must->selected());
                     // Unlimited draws are kept here by must-play; switching it off brings the
                     // slider down from 6 to 5.
                     toggle(aApp, aEditor, *c.must);
                     EXPECT_EQ(c.draws->value(), 5);
                     EXPECT_EQ(c.drawsText->text(), "5");
                 },
                 [](GameType& g)
                 {
                     g.setMore(5);
                     g.setMust(false);
                 }},
        EditCase{"TheLastDrawEndingTheTurnCapsTheDraws", "Windmill", nullptr,
                 [](ScreenApp& aApp, GameTypeEditor& aEditor)
                 {
                     const auto& c = aEditor.controls();
                     // The type opens with this switch on and the slider at 6. Switching off and
                     // on again shows that the act of switching on sets the limit, not the state
                     // found at the start.
                     toggle(aApp, aEditor, *c.endsTurn);
                     ASSERT_FALSE(c.endsTurn->selected());
                     toggle(aApp, aEditor, *c.endsTurn);
                     EXPECT_EQ(c.draws->value(), 5);
                 },
                 [](GameType& g) { g.setMore(5); }},
        EditCase{"JokersOffWithReplaceOnSavesNoJokerRule", "Dutch Rummy", nullptr,
                 [](ScreenApp& aApp, GameTypeEditor& aEditor)
                 {
                     const auto& c = aEditor.controls();
                     ASSERT_TRUE(c.repnw->enabled());
                     toggle(aApp, aEditor, *c.jokers);
                     // The switches below are disabled but keep their positions, so the player's
                     // choices are not lost. The saved rule set is empty all the same, since a
                     // disabled switch does not count.
                     EXPECT_FALSE(c.repl->enabled());
                     EXPECT_FALSE(c.repnw->enabled());
                     EXPECT_TRUE(c.repl->selected());
                     EXPECT_TRUE(c.repnw->selected());
                 },
                 [](GameType& g) { g.setJokers({}); }},
        EditCase{"ReplaceOffDisablesTheRulesUnderIt", "Tile Rummy", nullptr,
                 [](ScreenApp& aApp, GameTypeEditor& aEditor)
                 {
                     const auto& c = aEditor.controls();
                     // This switch stays usable so that it can be turned on again; only the three
                     // that depend on it are disabled.
                     toggle(aApp, aEditor, *c.repl);
                     EXPECT_TRUE(c.repl->enabled());
                     EXPECT_FALSE(c.repnw->enabled());
                     EXPECT_FALSE(c.fix->enabled());
                     EXPECT_FALSE(c.reuse->enabled());
                     EXPECT_TRUE(c.repnw->selected());
                     EXPECT_TRUE(c.fix->selected());
                 },
                 [](GameType& g) { g.setJokers({"yes"}); }},
        // A stored type with unlimited draws and no must-play: the draw penalty caps the draws itself.
        EditCase{"ADrawPenaltyCapsTheDraws", "Windmill", [](GameType& g) { g.setMust(false); },
                 [](ScreenApp& aApp, GameTypeEditor& aEditor)
                 {
                     // Opening alone does not limit the draws; the pick below does.
                     ASSERT_EQ(aEditor.controls().draws->value(), 6);
                     pick(aApp, aEditor, GameTypeEditor::DRAW);
                     EXPECT_EQ(aEditor.controls().draws->value(), 5);
                     EXPECT_EQ(aEditor.controls().drawsText->text(), "5");
                 },
                 [](GameType& g)
                 {
                     g.setMore(5);
                     g.setPdraw(3);
                 }},
        EditCase{"InitialMeldOff", "Quon Rummy", nullptr,
                 [](ScreenApp& aApp, GameTypeEditor& aEditor)
                 {
                     const auto& c = aEditor.controls();
                     ASSERT_TRUE(c.minimumText->visible());
                     // The value text is hidden along with the disabled slider. A stored minimum
                     // of 0 means that there is no initial meld at all.
                     toggle(aApp, aEditor, *c.opening);
                     EXPECT_FALSE(c.minimum->enabled());
                     EXPECT_FALSE(c.fman->enabled());
                     EXPECT_FALSE(c.minimumText->visible());
                 },
                 [](GameType& g) { g.setFmin(0); }},
        // The first-meld switch is disabled with the initial meld and not saved: the new type's default.
        EditCase{"InitialMeldOffSavesTheDefaultFirstMeldRule", "Quon Rummy", [](GameType& g) { g.setFman(false); },
                 [](ScreenApp& aApp, GameTypeEditor& aEditor)
                 {
                     const auto& c = aEditor.controls();
                     ASSERT_FALSE(c.fman->selected());
                     toggle(aApp, aEditor, *c.opening);
                     // The switch still shows the source's value although the save will write the
                     // default, so the screen and the stored rule differ on purpose here.
                     EXPECT_FALSE(c.fman->selected());
                 },
                 [](GameType& g)
                 {
                     g.setFmin(0);
                     g.setFman(true);
                 }},
        EditCase{"UnlimitedDrawsShowSixAndSave106", "Windmill", nullptr,
                 [](ScreenApp& aApp, GameTypeEditor& aEditor)
                 {
                     EXPECT_EQ(aEditor.controls().draws->value(), 6);
                     EXPECT_EQ(aEditor.controls().drawsText->text(), text(aApp, GameTypeEditor::UNLIMITED));
                 },
                 [](GameType& g) { g.setMore(GameType::UNLIMITED_DRAWS); }},
        EditCase{"AnyMeldOpeningShowsNoMinimumAndSavesThree", "Kessa", nullptr,
                 [](ScreenApp& aApp, GameTypeEditor& aEditor)
                 {
                     // Position 0 means that any meld will do. It is stored as 3, because a stored
                     // 0 would switch the initial meld off.
                     EXPECT_EQ(aEditor.controls().minimum->value(), 0);
                     EXPECT_EQ(aEditor.controls().minimumText->text(), text(aApp, GameTypeEditor::NO_MINIMUM));
                 },
                 [](GameType& g) { g.setFmin(3); }},
        EditCase{"AMinimumOfOneBecomesNoMinimum", "Kessa", [](GameType& g) { g.setFmin(1); },
                 [](ScreenApp&, GameTypeEditor& aEditor) { EXPECT_EQ(aEditor.controls().minimum->value(), 0); },
                 [](GameType& g) { g.setFmin(3); }},
        EditCase{"AMinimumOfFiftyStays", "Tiles 50", nullptr,
                 [](ScreenApp&, GameTypeEditor& aEditor) { EXPECT_EQ(aEditor.controls().minimum->value(), 50); },
                 [](GameType&) {}},
        EditCase{"NoInitialMeldStartsTheMinimumAtThirty", "Fast Kessa", nullptr,
                 [](ScreenApp& aApp, GameTypeEditor& aEditor)
                 {
                     const auto& c = aEditor.controls();
                     // The slider is given 30 while it is still disabled, so switching the initial
                     // meld on starts from a usable value and not from 0.
                     EXPECT_FALSE(c.opening->selected());
                     EXPECT_EQ(c.minimum->value(), 30);
                     EXPECT_FALSE(c.minimum->enabled());
                     toggle(aApp, aEditor, *c.opening);
                     EXPECT_TRUE(c.minimumText->visible());
                     EXPECT_EQ(c.minimumText->text(), "30");
                 },
                 [](GameType& g) { g.setFmin(30); }},
        EditCase{"ValuesOutOfRangeStartInRange", "Quon Rummy",
                 [](GameType& g)
                 {
                     // Both values lie above the sliders' ranges: 40 is brought down to 20 and 9
                     // to 5. The limited values are then saved, even though the player touches
                     // nothing.
                     g.setDeal(40);
                     g.setPdraw(9);
                 },
                 [](ScreenApp&, GameTypeEditor& aEditor)
                 {
                     EXPECT_EQ(aEditor.controls().deal->value(), 20);
                     EXPECT_EQ(aEditor.controls().penaltyCount->value(), 5);
                 },
                 [](GameType& g)
                 {
                     g.setDeal(20);
                     g.setPdraw(5);
                 }}),
    [](const ::testing::TestParamInfo<EditCase>& aInfo) { return aInfo.param.name; });

// The number 1 is not used: the built-in type counts as the first, so the proposals run 2, 3 and
// so on.
TEST_F(GameTypeEditorTest, ANewTypeStartsFromTheDefaultWithTheFirstFreeNumber)
{
    ScreenApp app;
    GameTypeEditor& first = open(app, nullptr);
    // A null source stands for the default type.
    EXPECT_EQ(first.source().name(), rummi::Table::DEFAULT_GAME);
    EXPECT_EQ(first.nameEntry()->text(), std::string(rummi::Table::DEFAULT_GAME) + " 2");
    EXPECT_TRUE(first.nameEntry()->active());
    save(app, first);
    // A built-in type cannot be replaced, so the editor proposes a free name for it. The name
    // ending in 2 was taken by the save above.
    GameTypeEditor& second = open(app, app.rummi->gameTypes().get(rummi::Table::DEFAULT_GAME));
    EXPECT_EQ(second.nameEntry()->text(), std::string(rummi::Table::DEFAULT_GAME) + " 3");
    // A user type shows its own name.
    app.key(platform::KeyCode::ESCAPE);
    app.settle();
    GameTypeEditor& own = open(app, app.rummi->gameTypes().get(std::string(rummi::Table::DEFAULT_GAME) + " 2"));
    EXPECT_EQ(own.nameEntry()->text(), std::string(rummi::Table::DEFAULT_GAME) + " 2");
    // The second editor was left with Escape and the third is not saved, so one name remains.
    EXPECT_EQ(saved.size(), 1u);
}

struct NameCase
{
    std::string name;
    // Goes into the field as it stands, outer spaces included; the name under which it should be
    // stored is given separately.
    std::string typed;
    // The refusal's text id, or empty for a save under this name.
    std::string_view refusal;
    std::string storedName;
};

void PrintTo(const NameCase& aCase, std::ostream* aOut)
{
    *aOut << aCase.name;
}

class GameTypeEditorNameTest : public GameTypeEditorTest, public ::testing::WithParamInterface<NameCase>
{
};

// The editor of the user type "Mine" beside another user type, "Other".
TEST_P(GameTypeEditorNameTest, SaveChecksTheName)
{
    const NameCase& c = GetParam();
    ScreenApp app;
    rummi::GameTypes& types = app.rummi->gameTypes();
    // The copy takes over its source's rules, with trade off, so the toggle below makes a change
    // that can be seen in the store.
    GameType mine(*types.get("Kessa"));
    mine.setName("Mine");
    ASSERT_TRUE(types.add(mine));
    GameType other(mine);
    other.setName("Other");
    ASSERT_TRUE(types.add(other));
    // Taken after both types were added, so it is the number to compare with after the save.
    const std::size_t count = types.getNames().size();

    GameTypeEditor& editor = open(app, types.get("Mine"));
    const auto& controls = editor.controls();
    // A changed rule is needed for the case that saves under the own name, because an unchanged
    // type is not stored again.
    toggle(app, editor, *controls.trade);
    name(editor, c.typed);
    app.click(*editor.saveButton());
    if (!c.refusal.empty())
    {
        // A reference to the editor's own pointer, so it follows the popup that the click has just
        // made.
        const auto& refusal = editor.refusal();
        ASSERT_NE(refusal, nullptr);
        EXPECT_TRUE(refusal->shown());
        EXPECT_TRUE(refusal->modal());
        EXPECT_TRUE(app.rummi->hasModalPopup());
        EXPECT_EQ(refusal->baseColor(), 0xD50000u);
        EXPECT_NE(ScreenApp::findLabel(*refusal, text(app, c.refusal)), nullptr);
        // A refusal offers nothing to choose: the single button only closes it.
        EXPECT_EQ(ScreenApp::findAll<Button>(*refusal).size(), 1u);
        app.snapshot("editor-refusal-" + c.name);
        // Escape goes to the popup and not to the editor, which stays open with the typed name and
        // the toggled switch as they were.
        app.key(platform::KeyCode::ESCAPE);
        EXPECT_FALSE(refusal->shown());
        EXPECT_EQ(app.rummi->topView(), &editor);
        // The field keeps the spaces as typed; trimming applies to the name that is checked and
        // stored.
        EXPECT_EQ(editor.nameEntry()->text(), c.typed);
        EXPECT_TRUE(controls.trade->selected());
        EXPECT_TRUE(editor.nameEntry()->active());
        EXPECT_TRUE(saved.empty());
        EXPECT_EQ(types.getNames().size(), count);
        // The switch was on in the editor, yet the registered type still has it off, so a refused
        // save leaks nothing into the store.
        EXPECT_EQ(types.get("Mine")->trade(), false);
        // The button closes it too.
        app.click(*editor.saveButton());
        // Read anew through the editor, since the second click may have put another popup in
        // place.
        ASSERT_TRUE(editor.refusal()->shown());
        app.click(*ScreenApp::findAll<Button>(*editor.refusal()).front());
        EXPECT_FALSE(editor.refusal()->shown());
        return;
    }
    app.settle();
    EXPECT_EQ(saved, std::vector<std::string>{c.storedName});
    ASSERT_NE(types.get(c.storedName), nullptr);
    EXPECT_TRUE(types.get(c.storedName)->trade());
    // Saving under the own name replaces the type and leaves the number as it was; a new name adds
    // one.
    EXPECT_EQ(types.getNames().size(), count + (c.storedName == "Mine" ? 0 : 1));
    // Saving under another name must leave "Mine" with trade off. The second half keeps the
    // condition from failing when "Mine" itself was saved.
    EXPECT_FALSE(types.get("Mine")->trade() && c.storedName != "Mine");
}

// Trimming comes before the search for the name, so " Mine " counts as the own name and is
// accepted, while a name of nothing but spaces counts as missing. A space between letters is part
// of the name and stays.
INSTANTIATE_TEST_SUITE_P(Names, GameTypeEditorNameTest,
                         ::testing::Values(NameCase{"Trimmed", "  Fresh \t", {}, "Fresh"},
                                           NameCase{"OwnNameReplaces", " Mine ", {}, "Mine"},
                                           // No-break, ideographic and em spaces are white space too.
                                           NameCase{"OwnNameWithNoBreakSpace", "Mine\u00A0", {}, "Mine"},
                                           NameCase{"UnicodeSpacesTrimmed", "\u3000Fresh\u2003\u202F", {}, "Fresh"},
                                           NameCase{"UnicodeBlank", "\u00A0\u2009\u3000", GameTypeEditor::MISSING_NAME, {}},
                                           NameCase{"InnerNoBreakSpaceKept", "My\u00A0Own", {}, "My\u00A0Own"},
                                           NameCase{"Empty", "", GameTypeEditor::MISSING_NAME, {}},
                                           NameCase{"Blank", "   ", GameTypeEditor::MISSING_NAME, {}},
                                           NameCase{"BuiltIn", "Kessa", GameTypeEditor::NAME_IN_USE, {}},
                                           NameCase{"AnotherUserType", "Other", GameTypeEditor::NAME_IN_USE, {}}),
                         [](const ::testing::TestParamInfo<NameCase>& aInfo) { return aInfo.param.name; });

// What the games page does with a saved name: the tables of that type lose their game and statistics.
void resetTables(rummi::TableList& aTables, const std::string& aName)
{
    // Tables are matched by the exact name of their game type; those of other types keep their
    // game and statistics.
    for (const auto& table : aTables.tables())
    {
        if (table->gameName() == aName)
        {
            table->setCurrent(std::nullopt);
            table->setStatistics(std::nullopt);
        }
    }
}

// Saving a user type under its own name with no rule changed stores nothing, so its tables keep
// their statistics; a changed rule resets them.
TEST_F(GameTypeEditorTest, AnUnchangedSaveKeepsTheTablesAndAChangedRuleResetsThem)
{
    ScreenApp app;
    GameType mine(*app.rummi->gameTypes().get("Quon Rummy"));
    mine.setName("Mine");
    ASSERT_TRUE(app.rummi->gameTypes().add(mine));
    auto table = std::make_shared<rummi::Table>("Mine", std::vector<int>{4});
    ASSERT_TRUE(app.rummi->tableList().add(table));
    // Seven games with 3 + 4 wins and totals that cancel out. The values only need to differ from
    // empty statistics, so that a reset can be seen.
    const rummi::Table::Statistics counted{7, {3, 4, 0, 0}, {-25, 25, 0, 0}};
    table->setStatistics(counted);
    // Kept as a pointer so that the test can later tell the same object from an equal copy.
    const auto registered = app.rummi->gameTypes().get("Mine");
    auto onSave = [&](const std::string& aName) { resetTables(app.rummi->tableList(), aName); };

    // The editor opens on the registered type and is saved untouched.
    save(app, open(app, registered, onSave));
    EXPECT_EQ(table->statistics(), counted);
    // Compares pointers: the type must not even have been replaced by an equal one.
    EXPECT_EQ(app.rummi->gameTypes().get("Mine"), registered);
    // The callback did not run, which is why the tables were not reset.
    EXPECT_TRUE(saved.empty());

    GameTypeEditor& changed = open(app, registered, onSave);
    toggle(app, changed, *changed.controls().spare);
    save(app, changed);
    EXPECT_EQ(saved, std::vector<std::string>{"Mine"});
    // Statistics that were cleared read as empty ones.
    EXPECT_EQ(table->statistics(), rummi::Table::Statistics{});
    EXPECT_TRUE(app.rummi->gameTypes().get("Mine")->spare());
}

// The node of that name shown on the stage, or null.
platform::Node* named(const platform::Node& aFrom, std::string_view aName)
{
    for (const std::shared_ptr<platform::Node>& child : aFrom.childNodes())
    {
        // A hidden node is passed over with all that lies below it, so a button on a page that is
        // not showing is not found.
        if (!child->visible())
        {
            continue;
        }
        if (child->name() == aName)
        {
            return child.get();
        }
        // Searches depth first and hands up the first match. The node stays owned by its parent,
        // so the pointer is good only while the tree holds it.
        if (platform::Node* found = named(*child, aName))
        {
            return found;
        }
    }
    return nullptr;
}

// The games page's "Create your own game type" opens the editor on the default type; its save
// hands the name back to the page, which selects the new type.
TEST_F(GameTypeEditorTest, TheGamesPageOpensTheEditorAndTakesTheSavedName)
{
    ScreenApp app(1280, 900, ScreenApp::Screens::STAND_IN);
    app.settle();
    app.frames(90);
    ASSERT_NE(dynamic_cast<MainMenu*>(app.rummi->topView()), nullptr);
    // The order matters: the second button is looked up on the stage only after the first click
    // has been carried out.
    for (const std::string_view step : {"main.create", "main.games.create"})
    {
        platform::Node* button = named(app.headless.stage(), step);
        ASSERT_NE(button, nullptr) << step;
        app.click(*button);
        app.settle();
        app.frames(60);
    }
    auto* editor = dynamic_cast<GameTypeEditor*>(app.rummi->topView());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->source().name(), rummi::Table::DEFAULT_GAME);
    // Saved under the proposed name, which is the default type's name followed by 2.
    save(app, *editor);
    const std::string made = std::string(rummi::Table::DEFAULT_GAME) + " 2";
    ASSERT_NE(app.rummi->gameTypes().get(made), nullptr);
    auto* menu = dynamic_cast<MainMenu*>(app.rummi->topView());
    ASSERT_NE(menu, nullptr);
    // The games page is expected as the last page of the menu.
    auto* games = dynamic_cast<GamesPage*>(menu->pages().back().get());
    ASSERT_NE(games, nullptr);
    EXPECT_EQ(games->selectedName(), std::optional<std::string>(made));
}

TEST_F(GameTypeEditorTest, TheBackKeyAndTheBackIconLeaveWithoutSaving)
{
    ScreenApp app;
    const std::size_t count = app.rummi->gameTypes().getNames().size();
    GameTypeEditor& editor = open(app, nullptr);
    // Gives the editor a change that could be lost, so that leaving is tested with something
    // unsaved.
    toggle(app, editor, *editor.controls().spare);
    app.key(platform::KeyCode::ESCAPE);
    app.settle();
    EXPECT_NE(app.rummi->topView(), &editor);
    GameTypeEditor& again = open(app, nullptr);
    app.click(*again.backButton());
    app.settle();
    EXPECT_NE(app.rummi->topView(), &again);
    // Neither way out added a type.
    EXPECT_EQ(app.rummi->gameTypes().getNames().size(), count);
    EXPECT_TRUE(saved.empty());
}

// A clipboard that holds one text.
class FixedClipboard final : public platform::TextClipboard
{
public:
    explicit FixedClipboard(std::string aText) : mText(std::move(aText)) {}
    std::string text() const override { return mText; }
    void setText(const std::string& aText) override { mText = aText; }

private:
    std::string mText;
};

TEST_F(GameTypeEditorTest, APasteOfFortyCharactersKeepsThirty)
{
    ScreenApp app;
    GameTypeEditor& editor = open(app, nullptr);
    // The field gives read access only, while the test has to send key events and set a clipboard.
    auto& entry = const_cast<platform::TextEntry&>(editor.nameEntry()->entry());
    // Forty characters, every tenth an accented letter of two bytes.
    std::string forty;
    for (int i = 0; i < 40; ++i)
    {
        // Each ten characters are nine of one byte and one of two, so ten characters take eleven
        // bytes.
        forty += i % 10 == 9 ? std::string("\xC3\xA9") : std::string(1, static_cast<char>('a' + i % 26));
    }
    FixedClipboard clipboard(forty);
    // The entry keeps a pointer to this local object, so it has to be taken away again before the
    // test ends.
    entry.setClipboard(&clipboard);
    // Removes the proposed name, which would otherwise use up part of the thirty characters.
    editor.nameEntry()->setText("");
    platform::KeyEvent paste(platform::KeyCode::letter('v'), platform::CONTROL);
    // The test does both halves of the key press itself: first the event goes to the listeners,
    // then the entry's own action does the paste.
    entry.dispatchEvent(paste);
    entry.defaultAction(paste);
    EXPECT_EQ(platform::utf8::decode(editor.nameEntry()->text()).size(), GameTypeEditor::MAX_NAME);
    // Thirty characters are 27 of one byte and 3 of two, 27 + 6 = 33 bytes. The limit therefore
    // counts characters, and the cut does not split an accented letter.
    EXPECT_EQ(editor.nameEntry()->text(), forty.substr(0, 33));
    // At the limit a typed character is dropped.
    entry.type("x");
    EXPECT_EQ(platform::utf8::decode(editor.nameEntry()->text()).size(), GameTypeEditor::MAX_NAME);
    // The clipboard was made after the app and is destroyed before it, so the entry must not keep
    // the pointer.
    entry.setClipboard(nullptr);
}

// Quotes, braces, semicolons, backslashes, a placeholder and accented letters: stored, read back
// after a restart and shown exactly as typed.
TEST_F(GameTypeEditorTest, AwkwardNamesSurviveTheStoreAndARestart)
{
    const std::vector<std::string> names{"Say \"hi\"", "{braces}: x; y", "back\\slash", "{0} and {1}",
                                         "\xC3\xA9t\xC3\xA9 \xC3\xA0 Bar\xC3\xA7" "a"};
    {
        // This app ends with the block, so the one started below can know the names only from the
        // store.
        ScreenApp app;
        for (const std::string& awkward : names)
        {
            GameTypeEditor& editor = open(app, nullptr);
            auto& entry = const_cast<platform::TextEntry&>(editor.nameEntry()->entry());
            editor.nameEntry()->setText("");
            // Typed and not set, so each character passes through the entry's own input handling.
            entry.type(awkward);
            ASSERT_EQ(editor.nameEntry()->text(), awkward);
            save(app, editor);
        }
        app.frames(2);
    }
    ScreenApp restarted;
    for (const std::string& awkward : names)
    {
        const auto stored = restarted.rummi->gameTypes().get(awkward);
        ASSERT_NE(stored, nullptr) << awkward;
        EXPECT_EQ(stored->name(), awkward);
        GameTypeEditor& editor = open(restarted, stored);
        EXPECT_EQ(editor.nameEntry()->text(), awkward);
        // Leaves the editor without saving, so that the rules view opens from the same place for
        // each name.
        restarted.key(platform::KeyCode::ESCAPE);
        restarted.settle();
        RulesView::show(awkward);
        restarted.settle();
        auto* rules = dynamic_cast<RulesView*>(restarted.rummi->topView());
        ASSERT_NE(rules, nullptr);
        // The name is put into a title made from a text with a placeholder. A name such as "{0}
        // and {1}" must come through unchanged and not be filled in a second time.
        EXPECT_EQ(*rules->title(), "Rules of " + awkward);
        restarted.rummi->popView();
        restarted.settle();
    }
}

// In every language each label has its text and each id has a text in all five files; English and
// the longest language, French, are written as snapshots.
TEST_F(GameTypeEditorTest, EveryLanguageHasEveryText)
{
    ScreenApp app;
    for (const std::string& language : app.strings->languages())
    {
        app.strings->setLanguage(language);
        // The language is set first, so the editor's labels are made with it.
        GameTypeEditor& editor = open(app, app.rummi->gameTypes().get("Kessa"));
        for (const auto& label : ScreenApp::findAll<util::zarvogui::Label>(editor))
        {
            // The text of the minimum may be empty while the initial meld is off; every other
            // label must say something.
            if (label.get() != editor.controls().minimumText.get() || editor.controls().opening->selected())
            {
                EXPECT_FALSE(label->text().empty()) << language;
            }
        }
        // Saving also brings up any texts that are asked for only on that way. The source is built
        // in, so each round is saved under a proposed name.
        app.click(*editor.saveButton());
        app.settle();
        if (language == rummi::XmlStrings::LANGUAGES[0].name || language == rummi::XmlStrings::LANGUAGES[1].name)
        {
            const std::string suffix = language == rummi::XmlStrings::LANGUAGES[0].name ? "en" : "fr";
            // The save has closed the first editor, so the snapshots need a new one.
            GameTypeEditor& shown = open(app, app.rummi->gameTypes().get("Kessa"));
            app.snapshot("editor-top-" + suffix);
            // A value far beyond the height of the pane, to reach its end without knowing how high
            // it is.
            shown.rulesPane()->setScrollY(1e6);
            app.snapshot("editor-bottom-" + suffix);
            app.pick(*shown.controls().penalty, app.rummi->strings().get(GameTypeEditor::PENALTY_SKIP));
            // A blank name makes the save fail, which shows the refusal for its snapshot.
            shown.nameEntry()->setText(" ");
            app.click(*shown.saveButton());
            app.snapshot("editor-refusal-" + suffix);
            // The first Escape closes the refusal and the second leaves the editor.
            app.key(platform::KeyCode::ESCAPE);
            app.key(platform::KeyCode::ESCAPE);
            app.settle();
        }
    }
    // Runs after the loop, when the ids asked for in all rounds have been gathered.
    testing::expectInEveryLanguage(app.strings->asked());
}

} // namespace
} // namespace vuzadureza::tavrin::gui
