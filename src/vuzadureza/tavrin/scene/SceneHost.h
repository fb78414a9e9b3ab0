#pragma once

#include "platform/display/Node.h"
#include "platform/picture/Picture.h"
#include "vuzadureza/tavrin/util/action/Action.h"

#include <memory>

namespace vuzadureza::tavrin::cards
{
class Cardset;
}
namespace vuzadureza::tavrin::util::zarvogui
{
class Scheduler;
}

namespace vuzadureza::tavrin::scene
{

// What the game scene needs of the application around it: the card design in use and the
// game view's zoom, the settings that shape the table, the theme's backgrounds, the
// pinned-row button's icon, the game view's side-by-side actions and scheduler, and the
// input mode. The application implements it once; tests give a fake.
class SceneHost
{
  public:
    virtual ~SceneHost() = default;

    virtual const cards::Cardset& cardSet() const = 0;
    // The game view's zoom factor of card pictures.
    virtual double zoom() const = 0;
    // Table layout 0 to 3 and hand sort 0 to 2, as the settings hold them.
    virtual int tableLayout() const = 0;
    virtual int handSort() const = 0;
    // Automatic tidying: new melds go to the edges of their rows.
    virtual bool autoTidy() const = 0;
    // Touch mode of the drag controller (taps select, swipes scroll the hand).
    virtual bool touch() const = 0;

    // The theme's pictures, each made for the size asked for.
    virtual std::shared_ptr<platform::Node> sceneBackground(double aWidth, double aHeight) = 0;
    virtual std::shared_ptr<platform::Node> tableBackground(double aWidth, double aHeight) = 0;
    virtual std::shared_ptr<platform::Node> handBackground(double aWidth, double aHeight) = 0;
    virtual std::shared_ptr<platform::Node> panelBackground(double aWidth, double aHeight) = 0;
    // The colour of the table's scroll bar as 0xRRGGBB, or -1 when the theme names none.
    virtual int tableColour() const = 0;
    virtual platform::Picture pinnedRowIcon() = 0;

    // Runs an action beside the scene queue (the game view's action set).
    virtual void executeAction(std::shared_ptr<util::action::Action> aAction) = 0;
    // The game view's scheduler: it runs only while the game view is on top.
    virtual util::zarvogui::Scheduler& scheduler() = 0;
};

} // namespace vuzadureza::tavrin::scene
