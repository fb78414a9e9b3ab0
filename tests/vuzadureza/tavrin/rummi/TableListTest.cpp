/*
 * Checks the list of game tables together with the store it is saved in: adding, removing,
 * activating and pruning tables, and reading them back. Changes to the list, or to a table in it,
 * ask the store for a write that happens at the end of the frame. Opening a second store on the
 * same folder plays the part of the next start and shows what really reached the file.
 */
#include "vuzadureza/tavrin/rummi/TableList.h"

#include "../util/LogCapture.h"
#include "../util/ScratchFolder.h"

#include "vuzadureza/tavrin/context/SavedGame.h"
#include "vuzadureza/tavrin/rummi/GameType.h"
#include "vuzadureza/tavrin/rummi/GameTypes.h"
#include "vuzadureza/tavrin/rummi/Storage.h"
#include "vuzadureza/tavrin/rummi/Table.h"
#include "vuzadureza/tavrin/util/zarvogui/Application.h"
#include "vuzadureza/tavrin/util/zarvogui/Scheduler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vuzadureza::tavrin::rummi {
namespace {

void endFrame()
{
    util::zarvogui::Application::scheduler().onExitFrame();
}

// A store read anew from the file, as at the next start.
struct ReopenedStore
{
    // The order of these members matters: the types take the store's address, and the list takes
    // both.
    Storage storage;
    GameTypes types{&storage};
    TableList list{&storage, &types};

    ReopenedStore()
    {
        // Both must be registered before restoring, which fills them from the loaded file.
        storage.setGameTypes(&types);
        storage.setTableList(&list);
        storage.load();
        storage.restore();
    }
};

struct TableListTest : ::testing::Test
{
    // Must come before the store, which loads in its constructor and would otherwise not look in
    // the scratch folder.
    util::ScratchFolder scratch;
    ReopenedStore store;
    Storage& storage = store.storage;
    GameTypes& types = store.types;
    TableList& list = store.list;

    static std::shared_ptr<Table> table(std::string aName, std::vector<int> aOpponents, int aTimeLimit = 0)
    {
        return std::make_shared<Table>(std::move(aName), std::move(aOpponents), aTimeLimit);
    }

    // Names a table by its game and first opponent, so {1, 2} at Kessa gives "Kessa1". Needs at
    // least one opponent per table.
    std::vector<std::string> names() const
    {
        std::vector<std::string> found;
        for (const auto& listed : list.tables())
        {
            found.push_back(listed->gameName() + std::to_string(listed->opponents().front()));
        }
        return found;
    }
};

TEST_F(TableListTest, AnEqualTableIsRefusedAndNothingIsSaved)
{
    const auto first = table("Kessa", {1, 2});
    ASSERT_TRUE(list.add(first));
    // Works off the write asked for by the first add, so any later rise of the count could only
    // come from the refused ones.
    endFrame();
    ASSERT_EQ(storage.writeCount(), 1);

    EXPECT_FALSE(list.add(first));
    EXPECT_FALSE(list.add(table("Kessa", {1, 2})));
    endFrame();
    EXPECT_EQ(storage.writeCount(), 1);
    EXPECT_EQ(list.tables().size(), 1U);
    // A table is found by its values, and the listed object itself is returned. The order of the
    // opponents counts, so {2, 1} finds nothing.
    EXPECT_EQ(list.find(Table("Kessa", {1, 2})), first);
    EXPECT_EQ(list.find(*first), first);
    EXPECT_EQ(list.find(Table("Kessa", {2, 1})), nullptr);
}

TEST_F(TableListTest, TablesThatDifferOnlyInTheOrderOfTheirOpponentsAreBothKept)
{
    EXPECT_TRUE(list.add(table("Kessa", {1, 2})));
    EXPECT_TRUE(list.add(table("Kessa", {2, 1})));
    EXPECT_EQ(names(), (std::vector<std::string>{"Kessa1", "Kessa2"}));
}

TEST_F(TableListTest, PlayingATableMakesItTheOnlyActiveOne)
{
    const auto first = table("Kessa", {1});
    const auto second = table("Kessa", {2});
    list.add(first);
    list.add(second);
    first->setCurrent(context::SavedGame::ofNextGame(0));
    EXPECT_EQ(list.active(), first.get());
    // Even without a saved game, setting the current one makes this table active and takes that
    // from the other.
    second->setCurrent(std::nullopt);
    EXPECT_EQ(list.active(), second.get());
    EXPECT_FALSE(first->active());
    EXPECT_TRUE(second->active());
    list.remove(second.get());
    // No other table moves up when the active one is removed.
    EXPECT_EQ(list.active(), nullptr);
    EXPECT_EQ(list.tables().size(), 1U);
}

TEST_F(TableListTest, PruningDropsTablesOfGoneGameTypesAndTheActiveOneWithThem)
{
    GameType mine;
    mine.setName("Mine");
    types.add(mine);
    const auto kept = table("Kessa", {1});
    const auto mineFirst = table("Mine", {2});
    const auto mineSecond = table("Mine", {3});
    list.add(kept);
    list.add(mineFirst);
    list.add(mineSecond);
    mineSecond->setCurrent(std::nullopt);
    endFrame();
    // Taken after the frame end, so that the writes of the setup are not counted below.
    const int writes = storage.writeCount();

    types.remove("Mine");
    {
        util::LogCapture log;
        list.prune();
        ASSERT_EQ(log.lines().size(), 2U) << "each dropped table is logged";
        for (const std::string& line : log.lines())
        {
            EXPECT_NE(line.find("\"Mine\""), std::string::npos) << line;
        }
    }
    EXPECT_EQ(names(), std::vector<std::string>{"Kessa1"});
    EXPECT_EQ(list.active(), nullptr);
    // The stored section shrinks as soon as the list is pruned, before the frame ends and the file
    // is written.
    EXPECT_EQ(storage.root().getEntity(Storage::TABLES_KEY)->children().size(), 1U);

    kept->setCurrent(std::nullopt);
    list.prune();
    EXPECT_EQ(list.active(), kept.get()) << "a table that is not dropped stays active";
    endFrame();
    EXPECT_GT(storage.writeCount(), writes);
}

// Of the eight entries only the first and the last stay. The others have an opponent outside the
// range (16 and -1, while 15 and 0 pass), four opponents, one that is no number, none at all, or
// equal the first table.
TEST_F(TableListTest, StoredTablesThatCannotBeSeatedAreDroppedAndTheOthersStay)
{
    util::Entity section(
        "{{game=Kessa;opponents=(1,2);};"
        "{game=Kessa;opponents=(16);};"
        "{game=Kessa;opponents=(-1);};"
        "{game=Kessa;opponents=(1,2,3,4);};"
        "{game=Kessa;opponents=(one);};"
        "{game=Kessa;};"
        "{game=Kessa;opponents=(1,2);};"
        "{game=Kessa;opponents=(15,0,7);active;};}");
    util::LogCapture log;
    // A list without a store can still restore; it needs the types to know which games exist.
    TableList read(nullptr, &types);
    read.restore(section);
    ASSERT_EQ(read.tables().size(), 2U);
    EXPECT_EQ(read.tables()[0]->opponents(), (std::vector<int>{1, 2}));
    EXPECT_EQ(read.tables()[1]->opponents(), (std::vector<int>{15, 0, 7}));
    EXPECT_EQ(read.active(), read.tables()[1].get());
    // One line for each dropped entry: 8 read, 2 kept.
    EXPECT_EQ(log.lines().size(), 6U);
}

TEST_F(TableListTest, ThreeTableChangesAndAZoomChangeInOneFrameGiveOneWrite)
{
    const auto first = table("Kessa", {1});
    list.add(first);
    list.add(table("Kessa", {2}));
    first->setCurrent(context::SavedGame::ofNextGame(1));
    storage.setZoomIndex(3);
    EXPECT_EQ(storage.writeCount(), 0);
    endFrame();
    EXPECT_EQ(storage.writeCount(), 1);

    ReopenedStore again;
    ASSERT_EQ(again.list.tables().size(), 2U);
    EXPECT_EQ(again.list.active(), again.list.tables()[0].get());
    EXPECT_TRUE(again.list.tables()[0]->current());
    EXPECT_EQ(again.storage.zoomIndex(2), 3);
    // Restoring goes through without leaving a write pending, so a mere start does not rewrite the
    // file.
    endFrame();
    EXPECT_EQ(again.storage.writeCount(), 0) << "restoring saves nothing while no table was pruned";
}

TEST_F(TableListTest, RestoringPrunesTablesWhoseGameTypeIsGoneAndSavesThat)
{
    GameType mine;
    mine.setName("Mine");
    types.add(mine);
    list.add(table("Kessa", {1}));
    list.add(table("Mine", {2}));
    endFrame();
    // The game type goes from the store while its table is still stored.
    types.remove("Mine");

    // No frame has ended since the type was removed, yet the reopened store no longer knows it:
    // the types save at once. The table at "Mine" is still in the file and is dropped while
    // restoring.
    ReopenedStore again;
    EXPECT_EQ(again.list.tables().size(), 1U);
    EXPECT_EQ(again.list.tables()[0]->gameName(), "Kessa");
    endFrame();
    // The pruned list is a change, so this start does write, once, when the frame ends.
    EXPECT_EQ(again.storage.writeCount(), 1);
}

} // namespace
} // namespace vuzadureza::tavrin::rummi
