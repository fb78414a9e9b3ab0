#pragma once

#include "vuzadureza/tavrin/util/Entity.h"

#include <memory>
#include <vector>

namespace vuzadureza::tavrin::context {
class GameContext;
}
namespace vuzadureza::tavrin::server {
class CurrentServer;
class GameClient;
}

namespace vuzadureza::tavrin::rummi {

class GameTypes;
class Storage;
class Table;

// The player's tables in the order they were added, the active one among them,
// and the tables section of the store. It refuses a second table of the same
// setup, drops tables whose game type is gone and, when reading the store,
// tables that cannot be seated. Its tables play on its services.
class TableList
{
public:
    // What a table needs to start and resume its game.
    struct Services
    {
        context::GameContext* live = nullptr;
        server::CurrentServer* servers = nullptr;
        server::GameClient* client = nullptr;
    };

    explicit TableList(Storage* aStorage = nullptr, GameTypes* aGameTypes = nullptr);
    ~TableList();
    TableList(const TableList&) = delete;
    TableList& operator=(const TableList&) = delete;

    void setServices(const Services& aServices) { mServices = aServices; }
    const Services& services() const { return mServices; }
    GameTypes* gameTypes() const { return mGameTypes; }

    std::vector<std::shared_ptr<Table>> tables() const { return mTables; }
    Table* active() const { return mActive; }
    // Makes the table (or none) the active one and saves the tables, also when nothing changed.
    void setActive(Table* aTable);

    // False, changing nothing, when a listed table has the same setup; else appends
    // it (active when its flag is set) and saves the tables.
    bool add(std::shared_ptr<Table> aTable);
    // A table that leaves the list (here or by prune) stops being the live
    // context's current table.
    void remove(const Table* aTable);
    // Drops, from the last table to the first, every table whose game type is gone;
    // saves once when any was dropped.
    void prune();
    // The table itself when listed, else the first listed table of the same setup.
    std::shared_ptr<Table> find(const Table& aTable) const;

    // Reads the tables section: each child that reads into a table that can be
    // seated is added; the others are dropped with a log line.
    void restore(const util::Entity& aTables);
    util::Entity save() const;

    // The tables section of the store is replaced and saved at the end of the frame.
    void saveTables();

private:
    // Takes a table out of the list's and the live context's hands.
    void unlist(Table& aTable);

    Storage* mStorage;
    GameTypes* mGameTypes;
    Services mServices;
    std::vector<std::shared_ptr<Table>> mTables;
    Table* mActive = nullptr;
};

} // namespace vuzadureza::tavrin::rummi
