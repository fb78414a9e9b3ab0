/*
 * Connects the storage, settings and table list to one another on construction; restoring gives
 * the list its services before the storage restores.
 */
#include "vuzadureza/tavrin/rummi/StoredShell.h"

#include "vuzadureza/tavrin/rummi/Rummi.h"
#include "vuzadureza/tavrin/rummi/Table.h"

namespace vuzadureza::tavrin::rummi {

StoredShell::StoredShell(Rummi& aRummi, GameTypes& aGameTypes) : mRummi(aRummi), mTables(&mStorage, &aGameTypes)
{
    mStorage.setSettings(&mSettings);
    mStorage.setGameTypes(&aGameTypes);
    mStorage.setTableList(&mTables);
}

void StoredShell::restore(GameTypes& /*aGameTypes*/)
{
    mTables.setServices({&mRummi.context(), &mRummi.servers(), &mRummi.serverClient()});
    mStorage.restore();
}

Table* StoredShell::table(std::size_t aIndex)
{
    // The list comes as a copy, so the raw pointer relies on the list itself keeping the table.
    const auto tables = mTables.tables();
    return aIndex < tables.size() ? tables[aIndex].get() : nullptr;
}

} // namespace vuzadureza::tavrin::rummi
