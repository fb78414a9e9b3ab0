#pragma once

#include "platform/display/Container.h"
#include "vuzadureza/tavrin/meld/HeldMeld.h"
#include "vuzadureza/tavrin/server/CardFlight.h"
#include "vuzadureza/tavrin/util/OrderedMap.h"
#include "vuzadureza/tavrin/util/Vec2.h"
#include "vuzadureza/tavrin/util/zarvogui/SchedulerHandle.h"

#include <functional>
#include <memory>
#include <optional>

namespace vuzadureza::tavrin::scene
{

class CardView;
class GameScene;
class PanelHost;

// A card flight on screen: the cards leave their places one after another, gather in a row in
// the scene's overlay layer that flies across the scene, and land in the target. Each step is a
// leg that adds its actions only when it begins, so every position is read, and every model
// change made, at that moment, after all earlier flights and legs have changed the scene: a
// resize or zoom while the flight waits in the queue moves where it starts and lands.
class SceneCardFlight final : public server::CardFlight
{
  public:
    // The lift of the row off the card it takes, in units: a little up and to the left.
    static constexpr double LIFT_X = -0.25;
    static constexpr double LIFT_Y = -0.35;

    // aLowerFlag lowers the cards-flying flag; it belongs to the maker of the flights, so a
    // flight that is let go in the frame it lands still has the flag lowered on the next.
    SceneCardFlight(GameScene& aScene, PanelHost& aPanels, int aFacing, util::zarvogui::SchedulerCall& aLowerFlag);
    ~SceneCardFlight() override;

    // The row's speed in pixels per second for this flight's factor.
    double speed() const;
    const platform::Container& row() const { return *mRow; }
    const meld::HeldMeld& held() const { return mHeld; }
    bool finished() const { return mFinished; }
    void cancel() override;

  protected:
    void onStart() override;
    void onComplete() override;

  private:
    using Position = std::function<std::optional<util::Vec2>()>;

    void addSource(const server::CardSource& aSource);
    void addTarget(const server::CardTarget& aTarget);
    std::shared_ptr<util::action::Action> scrollLeg(Position aPosition);
    std::shared_ptr<util::action::Action> flyLeg(Position aPosition, bool aLift);
    std::shared_ptr<util::action::Action> pickupLeg(server::CardSource aSource);
    std::shared_ptr<util::action::Action> dropLeg();
    Position sourcePosition(const server::CardSource& aSource) const;
    std::optional<util::Vec2> seatPosition(int aSeat, const cards::CardId* aCard, bool aTarget) const;
    double rowWidth() const;
    double rowHeight() const;
    void placeRowCards();
    void finishFlight();

    GameScene& mScene;
    PanelHost& mPanels;
    meld::HeldMeld mHeld;
    std::shared_ptr<platform::Container> mRow;
    util::OrderedMap<const cards::CardId*, std::shared_ptr<CardView>> mViews;
    bool mFinished = false;
    util::zarvogui::SchedulerCall& mLowerFlag;
};

// Makes the flights of the scene on screen.
class SceneCardFlights final : public server::CardFlights
{
  public:
    SceneCardFlights(std::function<GameScene&()> aScene, PanelHost& aPanels)
        : mScene(std::move(aScene)), mPanels(aPanels)
    {
    }

    std::shared_ptr<server::CardFlight> make(int aFacing) override;

  private:
    void lowerFlag();

    std::function<GameScene&()> mScene;
    PanelHost& mPanels;
    // Lowers the flag on the frame after a flight's row has landed.
    util::zarvogui::SchedulerCall mLowerFlag{[this] { lowerFlag(); }};
};

} // namespace vuzadureza::tavrin::scene
