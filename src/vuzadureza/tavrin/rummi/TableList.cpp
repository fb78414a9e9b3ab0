/*
 * Owns the tables through shared pointers and keeps three links in step with membership: each
 * table's pointer back to the list, the active table and the live context's current table. Adding
 * sets the back pointer, and leaving clears whichever links lead to the table. Changes ask the
 * storage to save, while reading the store passes each entry through the seating check and then
 * the normal adding, so stored tables meet the same rule against duplicates.
 */
#include "vuzadureza/tavrin/rummi/TableList.h"

#include "platform/system/Printable.h"

#include "vuzadureza/tavrin/context/GameContext.h"
#include "vuzadureza/tavrin/rummi/GameTypes.h"
#include "vuzadureza/tavrin/rummi/Storage.h"
#include "vuzadureza/tavrin/rummi/Table.h"
#include "vuzadureza/tavrin/util/Log.h"

#include <algorithm>

namespace vuzadureza::tavrin::rummi {

TableList::TableList(Storage* aStorage, GameTypes* aGameTypes) : mStorage(aStorage), mGameTypes(aGameTypes) {}

TableList::~TableList()
{
    // Shared pointers handed out may keep a table alive after the list, so its back pointer must
    // not stay behind.
    for (const std::shared_ptr<Table>& table : mTables)
    {
        table->mList = nullptr;
    }
}

void TableList::saveTables()
{
    if (mStorage != nullptr)
    {
        mStorage->saveTables();
    }
}

void TableList::setActive(Table* aTable)
{
    // The former table's flag is cleared first, so the switch leaves only the new one of the two
    // flagged.
    if (aTable != mActive && mActive != nullptr)
    {
        mActive->setActive(false);
    }
    mActive = aTable;
    if (aTable != nullptr)
    {
        aTable->setActive(true);
    }
    saveTables();
}

bool TableList::add(std::shared_ptr<Table> aTable)
{
    // The search finds the same object as well as an equal setup, so adding one table twice is
    // refused too.
    if (!aTable || find(*aTable))
    {
        return false;
    }
    aTable->mList = this;
    mTables.push_back(aTable);
    // Either branch saves once, as activating already saves. Of several added tables with the flag
    // set, the last becomes active.
    if (aTable->active())
    {
        setActive(aTable.get());
    }
    else
    {
        saveTables();
    }
    return true;
}

void TableList::unlist(Table& aTable)
{
    if (&aTable == mActive)
    {
        mActive = nullptr;
    }
    // The live context holds its table by plain pointer: a table that leaves the
    // list may be freed, so it must not stay the current one.
    if (mServices.live != nullptr && mServices.live->currentTable() == &aTable)
    {
        mServices.live->setCurrentTable(nullptr);
    }
    aTable.mList = nullptr;
}

void TableList::remove(const Table* aTable)
{
    if (aTable != nullptr && aTable == mActive)
    {
        mActive = nullptr;
    }
    const auto found = std::find_if(mTables.begin(), mTables.end(),
                                    [&](const std::shared_ptr<Table>& aListed) { return aListed.get() == aTable; });
    if (found != mTables.end())
    {
        // Links are cleared before erasing, because the list may hold the last reference and the
        // table would then be gone.
        unlist(**found);
        mTables.erase(found);
        saveTables();
    }
}

void TableList::prune()
{
    if (mGameTypes == nullptr)
    {
        return;
    }
    const std::vector<std::string> names = mGameTypes->getNames();
    bool dropped = false;
    for (auto it = mTables.rbegin(); it != mTables.rend();)
    {
        Table& table = **it;
        if (std::find(names.begin(), names.end(), table.gameName()) != names.end())
        {
            ++it;
            continue;
        }
        util::Log::warning("Tables: a table of the game type \"" + platform::printable(table.gameName()) +
                           "\" is dropped; that game type no longer exists");
        unlist(table);
        // A reverse iterator's base lies one past its element, so the next one's base is the
        // element itself. With A, B, C and B dropped, erasing returns the position of C, and
        // reversing that continues at A.
        it = std::make_reverse_iterator(mTables.erase(std::next(it).base()));
        dropped = true;
    }
    if (dropped)
    {
        saveTables();
    }
}

std::shared_ptr<Table> TableList::find(const Table& aTable) const
{
    // Identity is tried over the whole list first, so a listed table is found as itself even if an
    // earlier one has come to share its setup.
    for (const std::shared_ptr<Table>& table : mTables)
    {
        if (table.get() == &aTable)
        {
            return table;
        }
    }
    for (const std::shared_ptr<Table>& table : mTables)
    {
        if (table->sameAs(aTable))
        {
            return table;
        }
    }
    return nullptr;
}

void TableList::restore(const util::Entity& aTables)
{
    for (const util::Entity& child : aTables.children())
    {
        auto table = std::make_shared<Table>();
        table->deserialize(child);
        // Tested before adding, so an entry that cannot be seated never enters the list or becomes
        // active; reading goes on with the next entry.
        if (const std::optional<std::string> problem = table->seatingProblem())
        {
            util::Log::warning("stored table of " + table->gameName() + " dropped: " + *problem);
            continue;
        }
        if (!add(table))
        {
            util::Log::warning("stored table of " + table->gameName() + " dropped: the same table is listed");
        }
    }
}

util::Entity TableList::save() const
{
    util::Entity entity;
    for (const std::shared_ptr<Table>& table : mTables)
    {
        entity.addChild(table->serialize());
    }
    return entity;
}

} // namespace vuzadureza::tavrin::rummi
