/*
 * Puts one interface over three owned parts: version, zoom index and saving go to the storage,
 * language and display choices to the settings, and table access to the list. Nearly all methods
 * forward at once, so the state lives in the parts. These hold pointers to one another, which is
 * why one object owns them together.
 */
#pragma once

#include "vuzadureza/tavrin/rummi/Settings.h"
#include "vuzadureza/tavrin/rummi/ShellStore.h"
#include "vuzadureza/tavrin/rummi/Storage.h"
#include "vuzadureza/tavrin/rummi/TableList.h"

namespace vuzadureza::tavrin::rummi {

class Rummi;

// The store file, the settings and the table list as the start-up sequence
// reaches them.
class StoredShell final : public ShellStore
{
public:
    StoredShell(Rummi& aRummi, GameTypes& aGameTypes);

    void load() override { mStorage.load(); }
    double version() const override { return mStorage.version(); }
    void setVersion(double aVersion) override { mStorage.setVersion(aVersion); }
    void saveTables() override { mStorage.saveTables(); }
    int zoomIndex(int aDefault) const override { return mStorage.zoomIndex(aDefault); }
    void setZoomIndex(int aIndex) override { mStorage.setZoomIndex(aIndex); }
    void restore(GameTypes& aGameTypes) override;

    std::string language() const override { return mSettings.language(); }
    std::string cardSetName() const override { return mSettings.cardSetName(); }
    bool touch() const override { return mSettings.touch(); }
    bool safeMargins() const override { return mSettings.safeMargins(); }
    bool autoTidy() const override { return mSettings.autoTidy(); }

    std::size_t tableCount() const override { return mTables.tables().size(); }
    Table* table(std::size_t aIndex) override;
    Table* activeTable() override { return mTables.active(); }

    Storage& storage() { return mStorage; }
    Settings& settings() { return mSettings; }
    TableList& tables() { return mTables; }

private:
    Rummi& mRummi;
    // Must stay declared before the settings and the list: both are built with its address, and
    // destruction in reverse order keeps it alive until they are gone.
    Storage mStorage;
    Settings mSettings{&mStorage};
    TableList mTables;
};

} // namespace vuzadureza::tavrin::rummi
