#pragma once

#include "vuzadureza/tavrin/rummi/ShellStore.h"
#include "vuzadureza/tavrin/util/Entity.h"

#include <memory>
#include <vector>

namespace vuzadureza::tavrin::rummi {

// A store held in memory, with default settings, until the store file is wired
// in. Tests prepare its version and tables.
class StandInStore final : public ShellStore
{
public:
    void load() override {}
    double version() const override { return mVersion; }
    void setVersion(double aVersion) override { mVersion = aVersion; }
    void saveTables() override { ++tableSaves; }
    int zoomIndex(int aDefault) const override { return mZoomIndex.value_or(aDefault); }
    void setZoomIndex(int aIndex) override { mZoomIndex = aIndex; }
    void restore(GameTypes& aGameTypes) override;

    std::string language() const override { return "English"; }
    std::string cardSetName() const override { return {}; }
    bool touch() const override { return false; }
    bool safeMargins() const override { return true; }
    bool autoTidy() const override { return false; }

    std::size_t tableCount() const override { return mTables.size(); }
    Table* table(std::size_t aIndex) override { return aIndex < mTables.size() ? mTables[aIndex].get() : nullptr; }
    Table* activeTable() override { return mTables.empty() ? nullptr : mTables.front().get(); }

    // For tests: a table appended to the list, and the zoom index stored.
    Table& addTable(std::unique_ptr<Table> aTable)
    {
        mTables.push_back(std::move(aTable));
        return *mTables.back();
    }
    std::optional<int> storedZoomIndex() const { return mZoomIndex; }
    void clearTables() { mTables.clear(); }
    int tableSaves = 0;

private:
    double mVersion = 0;
    std::optional<int> mZoomIndex;
    std::vector<std::unique_ptr<Table>> mTables;
};

} // namespace vuzadureza::tavrin::rummi
