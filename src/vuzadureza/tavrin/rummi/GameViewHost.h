#pragma once

#include "vuzadureza/tavrin/context/UndoHistory.h"

#include <memory>
#include <string_view>

namespace vuzadureza::tavrin::rummi {

class MenuBarView;

// What the game view needs of the application: the stored zoom index, the
// settings it lays out by, the card design's natural height, the game
// context's undo and blocked state, the sound of a refusal and the screens and
// commands its keys reach. The application implements it; tests use a fake.
class GameViewHost
{
public:
    virtual ~GameViewHost() = default;

    virtual std::shared_ptr<MenuBarView> createMenuBar() = 0;

    // The stored zoom index (the default when none is stored) and storing a new one.
    virtual int storedZoomIndex() const = 0;
    virtual void storeZoomIndex(int aIndex) = 0;

    virtual bool safeMargins() const = 0;
    virtual bool smallScreen() const = 0;
    // The keyboard shortcuts are on (desktop only).
    virtual bool desktop() const = 0;
    // The natural height of one card of the current design.
    virtual double naturalCardHeight() const = 0;

    // A game is running in the live context.
    virtual bool gameRunning() const = 0;
    virtual context::UndoHistory::Kinds undoKinds() = 0;
    virtual bool inputBlocked() const = 0;
    virtual void undo(std::string_view aKind) = 0;

    virtual void playInvalidSound() = 0;
    virtual void showHelp() = 0;
    virtual void showGameInfo() = 0;
    // Takes a language file from the clipboard.
    virtual void pasteTranslation() = 0;
};

} // namespace vuzadureza::tavrin::rummi
