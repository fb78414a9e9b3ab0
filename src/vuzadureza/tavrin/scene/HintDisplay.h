#pragma once

#include "vuzadureza/tavrin/cards/CardId.h"
#include "vuzadureza/tavrin/rummi/HintView.h"
#include "vuzadureza/tavrin/util/zarvogui/Tween.h"

#include <functional>
#include <memory>
#include <vector>

namespace vuzadureza::tavrin::context
{
class GameContext;
}
namespace platform
{
class Node;
}
namespace vuzadureza::tavrin::util::zarvogui
{
class Scheduler;
}

namespace vuzadureza::tavrin::scene
{

class GameScene;
class Highlightable;

// Shows a hint: the cards of the best plan (or the stock, when the advice is to draw) pulse with a
// red glow until the player picks them up or turns to something else, and the hint penalty grows
// by 3 points for each hinted card in the hand of the seat in turn, or by 3 for a draw. Card views
// are held weakly and asked of the scene again at every pulse step, so a view that a sync dropped
// (an undo while a table card glows) leaves the hint instead of being written to.
class HintDisplay final : public rummi::HintView
{
  public:
    static constexpr double PULSE_SPEED = 1.67;
    static constexpr int PENALTY_PER_CARD = 3;

    HintDisplay(context::GameContext& aLive, std::function<GameScene*()> aScene,
                std::function<util::zarvogui::Scheduler&()> aScheduler);
    ~HintDisplay() override;
    HintDisplay(const HintDisplay&) = delete;
    HintDisplay& operator=(const HintDisplay&) = delete;

    void start(cards::CardSpan aCards) override;
    void stop() override;
    // The drag controller picked this element up.
    void touched(const Highlightable& aElement);

    bool showing() const { return !mHinted.empty(); }
    double level() const { return mLevel; }
    // The elements still glowing, in order; views a sync dropped are left out.
    std::vector<Highlightable*> glowing() const;

  private:
    // One hinted element: a card's view, held weakly, or the stock.
    struct Element
    {
        const cards::CardId* card = nullptr;
        std::weak_ptr<platform::Node> view;
        Highlightable* stock = nullptr;
        bool glowing = true;
    };

    Highlightable* resolve(const Element& aElement) const;
    void pulse(double aLevel);

    context::GameContext& mLive;
    std::function<GameScene*()> mScene;
    std::function<util::zarvogui::Scheduler&()> mScheduler;
    std::vector<Element> mHinted;
    double mLevel = 0;
    util::zarvogui::Tween mPulse;
};

} // namespace vuzadureza::tavrin::scene
