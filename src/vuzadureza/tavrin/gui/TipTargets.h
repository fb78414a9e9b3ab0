#pragma once

#include "platform/display/Node.h"
#include "platform/display/Rectangle.h"
#include "vuzadureza/tavrin/util/zarvogui/Popup.h"

#include <memory>
#include <string>
#include <string_view>

namespace vuzadureza::tavrin::gui {

// What the first-run tips point at and what they keep: the parts of the game
// scene and of the menu bar, the stock panel's popup side, the tips' texts and
// the shown-tip bits of the store. Rectangles are in stage coordinates; an
// empty one (or a null node) is not on the stage. The application implements it
// on the game scene and the menu bar; tests give a fake.
class TipTargets
{
public:
    virtual ~TipTargets() = default;

    virtual std::string text(std::string_view aId) const = 0;
    virtual int shownTips() const = 0;
    // Stores the bits; the store is written at the end of the frame.
    virtual void setShownTips(int aTips) = 0;

    virtual platform::Rectangle handBounds() const = 0;
    // The face-down fan of the stock.
    virtual std::shared_ptr<platform::Node> stock() const = 0;
    virtual platform::Rectangle stockPanelBounds() const = 0;
    // The union of the two spare slots.
    virtual platform::Rectangle spareBounds() const = 0;
    virtual platform::Rectangle opponentBounds(int aSeat) const = 0;
    virtual platform::Rectangle pinnedRowButtonBounds() const = 0;
    // Below, right, left or above for table layouts 0 to 3.
    virtual util::zarvogui::Popup::Side stockPopupSide() const = 0;

    // Opens the menu bar's More popup and gives its tile-size button; closes it.
    virtual std::shared_ptr<platform::Node> showTileSizeButton() = 0;
    virtual void closeMore() = 0;
    virtual std::shared_ptr<platform::Node> zoomButton() const = 0;
};

} // namespace vuzadureza::tavrin::gui
