#pragma once

// A tabletop with the test referee of the position tests and one table arranger on
// it, with helpers that lay melds at given cells and read the arranged places back.

#include "vuzadureza/tavrin/meld/SimpleMeld.h"
#include "vuzadureza/tavrin/position/PositionFixture.h"
#include "vuzadureza/tavrin/scene/TableArranger.h"
#include "vuzadureza/tavrin/util/Random.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vuzadureza::tavrin::scene::testing
{

using position::testing::PositionFixture;
using util::Vec2;

class ArrangerFixture : public PositionFixture
{
  protected:
    void grid(int aColumns, int aRows) { arranger.setGridSize(table(), Vec2(aColumns, aRows)); }

    // Lays a meld of the cards with its cards remembered from the cell on; the
    // meld takes its place at the next sync.
    int put(const std::string& aCards, int aColumn, int aRow)
    {
        const int id = lay(aCards);
        arranger.placeAt(*table().meld(id), Vec2(aColumn, aRow));
        return id;
    }
    // Lays one 3-card meld at column 0 of each row given, syncs, and answers their ids.
    std::vector<int> putInRows(const std::vector<int>& aRows)
    {
        static const char* const MELDS[] = {"A1 A2 A3", "B1 B2 B3", "C1 C2 C3", "D1 D2 D3"};
        std::vector<int> ids;
        for (std::size_t i = 0; i < aRows.size() && i < std::size(MELDS); ++i)
        {
            ids.push_back(put(MELDS[i], 0, aRows[i]));
        }
        sync();
        return ids;
    }
    // Lays a meld without a remembered cell: the spot rule places it.
    int layNew(const std::string& aCards) { return lay(aCards); }

    int column(int aId) const { return static_cast<int>(arranger.getPosition(aId).x()); }
    int row(int aId) const { return static_cast<int>(arranger.getPosition(aId).y()); }
    std::vector<int> columns(const std::vector<int>& aIds) const
    {
        std::vector<int> result;
        for (const int id : aIds)
        {
            result.push_back(column(id));
        }
        return result;
    }
    std::vector<int> rowsOf(const std::vector<int>& aIds) const
    {
        std::vector<int> result;
        for (const int id : aIds)
        {
            result.push_back(row(id));
        }
        return result;
    }
    void sync() { arranger.sync(table()); }

    bool autoTidy = false;
    util::Random random{7};
    util::ScopedRandom scopedRandom{random};
    TableArranger arranger{[this] { return autoTidy; }};
};

} // namespace vuzadureza::tavrin::scene::testing
