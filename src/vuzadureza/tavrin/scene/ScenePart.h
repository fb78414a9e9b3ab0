#pragma once

#include "vuzadureza/tavrin/util/Rect.h"

#include <memory>

namespace vuzadureza::tavrin::cards
{
class CardId;
}
namespace vuzadureza::tavrin::rummi
{
class GameType;
}

namespace vuzadureza::tavrin::scene
{

class CardView;
class GameScene;

// The protocol every part of the game scene follows: init adds its display objects to the
// scene's layers, place takes its area (scene coordinates) and lays out its backgrounds and
// contents, sync re-reads the model and reskin rebuilds its card pictures.
class ScenePart
{
  public:
    virtual ~ScenePart() = default;
    virtual void init(GameScene& aScene) = 0;
    virtual void place(const util::Rect& aArea, GameScene& aScene) = 0;
    virtual void sync() = 0;
    virtual void reskin() {}
};

// The stock panel with the spare slots and the turn timer, as the scene and its layout use it.
class StockPart : public ScenePart
{
  public:
    // What the panel needs in a row layout and in a column layout, in pixels.
    virtual double rowHeight() const = 0;
    virtual double rowWidth() const = 0;
    virtual double columnWidth() const = 0;
    virtual void setGameType(const rummi::GameType& aGameType) = 0;
    // The pause cover of a timed game.
    virtual void hideCards(bool aHidden) = 0;
    // The view of a card in a spare slot, or none.
    virtual CardView* findCardView(const cards::CardId* aCard) const = 0;
    // The turn timer's view, which the panel holds.
    virtual void startTimer(double aTotal) = 0;
    virtual void setTimerTime(double aRemaining, double aTotal) = 0;
    virtual void stopTimer() = 0;
    // The timer's pause button: answers false when the part has none, and the scene toggles
    // its pause itself.
    virtual bool togglePause() { return false; }
    // The scene was resumed: the pause button shows the game running again.
    virtual void resume() {}
    // A press on the stock beside its cards (the Enter key).
    virtual void click() {}
};

// One opponent's panel, as the scene and its layout use it.
class OpponentPart : public ScenePart
{
  public:
    // The band height in a row (in a column, the height before the gap), the widest a panel
    // gets in a row, and the width a column of panels needs.
    virtual double panelHeight() const = 0;
    virtual double rowWidth() const = 0;
    virtual double columnWidth() const = 0;
    virtual int seat() const = 0;
    virtual void setSeat(int aSeat) = 0;
    virtual bool shown() const = 0;
    virtual void setShown(bool aShown) = 0;
    virtual void setHandOpen(bool aOpen) = 0;
    // Whether the stage point lies on the panel.
    virtual bool contains(double aStageX, double aStageY) const = 0;
    virtual void showCards() = 0;
};

} // namespace vuzadureza::tavrin::scene
