#pragma once

#include "vuzadureza/tavrin/util/zarvogui/ColumnRule.h"
#include "vuzadureza/tavrin/util/zarvogui/GridRow.h"
#include "vuzadureza/tavrin/util/zarvogui/PaddedWidget.h"

#include <memory>
#include <string_view>
#include <vector>

namespace vuzadureza::tavrin::util::zarvogui
{

// The toolkit's general layout container, on which forms, dialog bodies, menu pages and information panels
// are built. Its children are arranged in rows; each row follows a column rule made from a short text
// (ColumnRule.h, GridColumn.h). Rows that share one rule line up like the rows of a table. A row may have
// padding above it and a minimum height, may stretch to fill the panel's height (flexible), and may be a
// clear row that starts below any cell overhanging from the rows above.
//
// Built in code: rules first, then for each row row() followed by one addChild() per cell column:
//
//     auto rule = panel->columns("2u, &, 50%R");
//     panel->row(rule);
//     panel->addChild(icon);
//     panel->addChild(label);
//     panel->addChild(nullptr); // an empty cell
class GridPanel : public PaddedWidget
{
  public:
    GridPanel();
    ~GridPanel() override;

    // A new rule from the text; two calls with one text give two independent rules.
    std::shared_ptr<ColumnRule> columns(std::string_view aColumns) const;
    // Appends a row that follows aRule and answers its index. A negative aPaddingTop means rowGap; a
    // negative aMinHeight makes a flexible row. Requests no layout by itself.
    int row(std::shared_ptr<ColumnRule> aRule, double aPaddingTop = -1, double aMinHeight = 0,
            GridRow::Clear aClear = GridRow::Clear::NO);
    // The last row takes the child as its next cell while it has fewer cells than its rule has cell columns;
    // null leaves that cell empty (and answers the panel itself). A child that is not null is added to the
    // display children; one added before any row or beyond its row's cells is shown but never placed.
    platform::Node& addChild(std::shared_ptr<platform::Node> aChild) override;
    // addChild, answering the child with its own type.
    template <typename T> std::shared_ptr<T> addCell(std::shared_ptr<T> aChild)
    {
        addChild(aChild);
        return aChild;
    }
    // Takes the cells of the rows from aIndex on off the panel and drops those rows; the rules stay.
    void removeRows(int aIndex);
    // The index of the last row, -1 without rows.
    int lastRow() const { return static_cast<int>(mRows.size()) - 1; }
    const std::vector<GridRow>& rows() const { return mRows; }

    // The padding above rows added later without one; negative rows overlap the row above. Requests nothing.
    double rowGap() const { return mRowGap; }
    void setRowGap(double aGap) { mRowGap = aGap; }

    // Measures every time: the rows' heights, the widest cells of every rule, and the tail height (the rows
    // after the last flexible one) for layout.
    void measure() override;
    void layout(double aLayoutWidth, double aLayoutHeight) override;

  private:

    double mRowGap = 0;
    std::vector<GridRow> mRows;
    std::vector<std::shared_ptr<ColumnRule>> mRules;
    double mTailHeight = 0;
};

} // namespace vuzadureza::tavrin::util::zarvogui
