// Every language id the main menu's pages look up, in each of their states,
// has a text in all five language files.

#include "vuzadureza/tavrin/gui/MainMenu.h"

#include "MenuRun.h"
#include "vuzadureza/tavrin/context/SavedGame.h"
#include "vuzadureza/tavrin/gui/GamesPage.h"
#include "vuzadureza/tavrin/gui/PlayersPage.h"
#include "vuzadureza/tavrin/rummi/GameType.h"
#include "vuzadureza/tavrin/rummi/GameTypes.h"
#include "vuzadureza/tavrin/rummi/Pictures.h"
#include "vuzadureza/tavrin/rummi/Strings.h"
#include "vuzadureza/tavrin/rummi/XmlStrings.h"
#include "vuzadureza/tavrin/util/zarvogui/ListRow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace vuzadureza::tavrin::gui {
namespace {

// Passes every look-up to the application's texts and notes the id.
class RecordingTexts final : public rummi::LanguageTexts
{
public:
    // Only a reference is kept, so the wrapped texts must outlive the recorder.
    explicit RecordingTexts(const rummi::LanguageTexts& aTexts) : mTexts(aTexts) {}
    std::string get(std::string_view aId) const override
    {
        // The id is noted before the look-up is passed on, so an id is recorded whatever the
        // wrapped texts answer. In a set a repeated look-up leaves one entry, so count() below is
        // either 0 or 1.
        ids.insert(std::string(aId));
        return mTexts.get(aId);
    }
    // Mutable because get() is const in the interface and still has to write here.
    mutable std::set<std::string> ids;

private:
    const rummi::LanguageTexts& mTexts;
};

class MenuTextsTest : public menutest::MenuRun
{
};

TEST_F(MenuTextsTest, EveryIdLookedUpHasATextInEveryLanguage)
{
    auto timed = std::make_shared<rummi::Table>("Kessa", std::vector<int>{2, 5}, 45);
    util::Entity saved;
    saved.setAttribute(context::SavedGame::RUNNING_KEY, util::EntityValue(false));
    timed->setCurrent(saved);
    storeTables({timed});
    start();
    RecordingTexts recording(rummi().strings());
    // FormGroup holds one texts pointer for everybody. The old one is kept because the recorder is
    // a local of this test and the pointer must not outlast it.
    const rummi::LanguageTexts* before = rummi::FormGroup::texts();
    rummi::FormGroup::setTexts(&recording);

    // The first page in both forms, with each callout.
    rummi().popView();
    settle();
    // start() showed its menu before the recorder was set, so the menu is taken down and shown
    // again to make its look-ups pass through the recorder.
    rummi().showMainMenu();
    settle();
    rummi::Table& table = *tables()[0];
    click(*menu()->rowIcon(table, rummi::Pictures::RESTART));
    pressOutside();
    click(*menu()->helpButton());
    pressOutside();
    click(*menu()->rowIcon(table, rummi::Pictures::DELETE));
    // Pressing the callout's content confirms the deletion of the only table, which turns the page
    // into its other form, the one with main.start.
    click(*menu()->callout()->content());
    ASSERT_NE(findOnStage("main.start"), nullptr);

    // The games page with a user type and its delete callout, then the players page with and without ticks.
    rummi::GameType mine(*rummi().gameTypes().get("Kessa"));
    mine.setName("Mine");
    // The copy of a built-in type is marked as the user's own, so that its row offers the delete
    // icon clicked below.
    mine.setBuiltin(false);
    ASSERT_TRUE(rummi().gameTypes().add(mine));
    clickNamed("main.create");
    tallWindow();
    auto* games = dynamic_cast<GamesPage*>(menu()->pages().back().get());
    ASSERT_NE(games, nullptr);
    // A name's position in names() is also its row in the list.
    const auto index = static_cast<std::size_t>(
        std::find(games->names().begin(), games->names().end(), "Mine") - games->names().begin());
    click(*find(*games->list().rowAt(index), rummi::Pictures::DELETE));
    pressOutside();
    games->timer().setSelectedIndex(2);
    clickNamed("main.games.next");
    auto* players = dynamic_cast<PlayersPage*>(menu()->pages().back().get());
    ASSERT_NE(players, nullptr);
    players->list().setSelectedIndices({});
    players->onSelectionChange();
    rummi::FormGroup::setTexts(before);

    // These ids stand for the states visited above. Without them a walk that missed a callout
    // would record fewer ids, and the loop over the files would still pass.
    for (const std::string_view id : {"main.title", "main.notables", "main.start.3", "main.create.3", "main.deletecf",
                                      "main.restartcf", "helpbutton.general", "main.popular", "main.games.deletecf",
                                      "main.games.timer", "main.players.playwith", "main.players.pick1to3"})
    {
        EXPECT_EQ(recording.ids.count(std::string(id)), 1u) << id;
    }
    const auto files = rummi::XmlStrings::embeddedFiles();
    // The embedded files and LANGUAGES stand in the same order, so one index gives a file and the
    // name of its language.
    for (std::size_t i = 0; i < files.size(); ++i)
    {
        const std::vector<std::string> inFile = rummi::XmlStrings::ids(files[i]);
        const std::set<std::string> known(inFile.begin(), inFile.end());
        for (const std::string& id : recording.ids)
        {
            EXPECT_EQ(known.count(id), 1u) << id << " missing in " << rummi::XmlStrings::LANGUAGES[i].name;
        }
    }
}

} // namespace
} // namespace vuzadureza::tavrin::gui
