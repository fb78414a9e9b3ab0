#pragma once

#include "platform/display/Node.h"

#include <memory>

namespace vuzadureza::tavrin::rummi {

class Updater;

// What the game view, its keys and the start-up sequence need of the game
// scene on screen: its display object, its size and zoom, its frame step and
// inactive flag, and the commands the keyboard reaches. The game scene
// implements it.
class SceneView
{
public:
    virtual ~SceneView() = default;

    // The scene's display object, which the game view places.
    virtual std::shared_ptr<platform::Node> display() = 0;
    // A new scene area: re-zoomed (the card size follows the game view's zoom)
    // or only resized, keeping the zoom.
    virtual void rezoom(double aWidth, double aHeight) = 0;
    virtual void resize(double aWidth, double aHeight) = 0;

    // One frame: the scene with its action queue.
    virtual void update(Updater& aContext) = 0;
    // Whether an update with the game in front has work to do (an action plays or waits).
    virtual bool busy() const { return true; }
    // Set while the game is not in front of the player.
    virtual bool inactive() const = 0;
    virtual void setInactive(bool aInactive) = 0;

    // Rebuilds the card pictures from the current design; re-reads the model.
    virtual void reskin() = 0;
    virtual void sync() = 0;
    // The player's hand takes the hand-order setting at once (the settings screen's hand order).
    virtual void applyHandSort() {}

    // Tidies the table (automatic: only tidies; else tidies or scatters a tidied table).
    virtual void tidy(bool aAutomatic) = 0;
    // The player may handle cards now.
    virtual bool mayAct() const = 0;
    virtual bool paused() const = 0;
    // Shows or hides the pinned top row of the table.
    virtual void togglePinnedRow() = 0;
    // A press on the stock.
    virtual void clickStock() = 0;
    // Pauses or resumes the turn timer.
    virtual void toggleTimerPause() = 0;
    // Lifts a pause: the game goes on, and the pause button shows it running.
    virtual void resume() {}
};

} // namespace vuzadureza::tavrin::rummi
