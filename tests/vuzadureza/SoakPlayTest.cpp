#include "vuzadureza/SoakPlay.h"

#include "tavrin/rummi/StartedRummi.h"
#include "tavrin/util/ScratchFolder.h"
#include "vuzadureza/tavrin/context/GameContext.h"
#include "vuzadureza/tavrin/rummi/Table.h"
#include "vuzadureza/tavrin/rummi/TableList.h"
#include "vuzadureza/tavrin/util/Entity.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vuzadureza {
namespace {

namespace rummi = tavrin::rummi;
using rummi::startup::Started;

class SoakPlayTest : public ::testing::Test
{
protected:
    std::size_t mainMenus(const Started& aApp) const
    {
        return static_cast<std::size_t>(std::count(aApp.events.begin(), aApp.events.end(), "main menu"));
    }

    tavrin::util::ScratchFolder scratch;
    ScopedPlatform platform{std::make_unique<rummi::startup::FolderPlatform>(scratch.root() / "application")};
};

// A table whose saved game does not resume sends the program back to the main menu. The soak
// then starts that table afresh, as the restart icon would, and plays: it does not ask for the
// same saved game again and again.
TEST_F(SoakPlayTest, ATableWhoseSavedGameDoesNotResumeStartsAfresh)
{
    rummi::startup::storeRunningTables(1);
    {
        Started damaging;
        rummi::Table& table = *damaging.rummi->tableList().tables().front();
        ASSERT_TRUE(table.current());
        tavrin::util::Entity saved = *table.current();
        tavrin::util::Entity position = *saved.getEntity("position");
        // One card twice: the position no longer adds up.
        position.setAttribute("stock", tavrin::util::EntityValue(std::string("0b0b")));
        saved.setAttribute("position", tavrin::util::EntityValue(position));
        table.setCurrent(saved);
        damaging.save();
    }
    Started app;
    app.openGate();
    SoakPlay soak(*app.rummi);
    for (int i = 0; i < 600 && !app.rummi->context().isRunning(); ++i)
    {
        app.headless.runFrames();
        soak.step();
    }
    EXPECT_TRUE(app.rummi->context().isRunning()) << "the soak plays";
    EXPECT_LE(mainMenus(app), 2U) << "the main menu came " << mainMenus(app) << " times";
    EXPECT_EQ(app.rummi->tableList().tables().size(), 1U);
}

} // namespace
} // namespace vuzadureza
