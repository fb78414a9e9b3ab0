#pragma once

#include "platform/picture/Picture.h"
#include "vuzadureza/tavrin/context/GameContext.h"
#include "vuzadureza/tavrin/context/UndoHistory.h"

#include <string>
#include <string_view>

namespace vuzadureza::tavrin::rummi {
class Screens;
}

namespace vuzadureza::tavrin::gui {

// What the menu bar needs of the game around it: its pictures and texts, the
// game context's state that enables its buttons, the commands its buttons give
// and the settings its lists change. The application implements it on its
// services and the game scene; tests give a fake.
class MenuBarHost
{
public:
    virtual ~MenuBarHost() = default;

    // A copy of a picture of the asset manager (empty while it is missing).
    virtual platform::Picture picture(std::string_view aName) const = 0;
    // The text of a language id in the current language, and the numbered
    // paragraphs of one joined.
    virtual std::string text(std::string_view aId) const = 0;
    virtual std::string paragraphs(std::string_view aBaseId) const = 0;
    // Tooltips are shown on the desktop only.
    virtual bool desktop() const = 0;

    // Registers the bar for the game context's changed events (32).
    virtual void listen(context::GameContext::Listener& aListener) = 0;

    // The game context's state.
    virtual context::UndoHistory::Kinds undoKinds() = 0;
    virtual bool inputBlocked() const = 0;
    virtual bool humansTurn() const = 0;
    virtual bool gameRunning() const = 0;
    virtual bool hasCurrentTable() const = 0;
    virtual bool canHint() = 0;
    // The table view scrolls: its melds do not all fit.
    virtual bool tableScrollable() const = 0;

    // Commands.
    // Closes the table (the session goes, every search stops).
    virtual void closeTable() = 0;
    virtual void undo(std::string_view aKind) = 0;
    // The player's tidy: tidies the table, or scatters a tidied one.
    virtual void tidy() = 0;
    // Switches the table's overview zoom on or off.
    virtual void toggleOverview() = 0;
    // Asks the computer opponent for a hint.
    virtual void hint() = 0;
    virtual rummi::Screens& screens() = 0;

    // Settings and the store.
    virtual bool hintConfirmed() const = 0;
    virtual void setHintConfirmed(bool aConfirmed) = 0;
    virtual int handSort() const = 0;
    virtual void setHandSort(int aHandSort) = 0;
    // The hand view takes the sort setting; shows or hides its gap buttons.
    virtual void applySort() = 0;
    virtual bool gapButtonsShown() const = 0;
    virtual void toggleGapButtons() = 0;
    // Writes the store file now.
    virtual void saveStore() = 0;
    // The game view's zoom index 0 to 4.
    virtual int zoomIndex() const = 0;
    virtual void setZoomIndex(int aIndex) = 0;
};

} // namespace vuzadureza::tavrin::gui
