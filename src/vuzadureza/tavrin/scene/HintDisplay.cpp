/*
 * Makes hinted cards or the stock pulse and charges the hint penalty. A start fills the list of
 * elements and sets the tween going, each tween step comes back through pulse, and touched or stop
 * takes the glow away again. An element's glowing flag only goes from true to false, so one that
 * has dropped out stays dark until the next start.
 */
#include "vuzadureza/tavrin/scene/HintDisplay.h"

#include "vuzadureza/tavrin/context/GameContext.h"
#include "vuzadureza/tavrin/context/Session.h"
#include "vuzadureza/tavrin/position/Hand.h"
#include "vuzadureza/tavrin/position/Position.h"
#include "vuzadureza/tavrin/scene/CardView.h"
#include "vuzadureza/tavrin/scene/GameScene.h"
#include "vuzadureza/tavrin/scene/StockPanel.h"

namespace vuzadureza::tavrin::scene
{

HintDisplay::HintDisplay(context::GameContext& aLive, std::function<GameScene*()> aScene,
                         std::function<util::zarvogui::Scheduler&()> aScheduler)
    : mLive(aLive), mScene(std::move(aScene)), mScheduler(std::move(aScheduler)),
      mPulse([this](double aLevel) { pulse(aLevel); }, PULSE_SPEED, util::zarvogui::Tween::Repeat::PING_PONG,
             util::zarvogui::Tween::EASE)
{
}

HintDisplay::~HintDisplay()
{
    // The tween's callback uses this object, so no step may come once the members start to go.
    mPulse.stop();
}

Highlightable* HintDisplay::resolve(const Element& aElement) const
{
    // A stock entry has neither card nor view, so it must be answered before the lookup by view,
    // which would give null for it.
    if (aElement.stock != nullptr)
    {
        return aElement.stock;
    }
    const std::shared_ptr<platform::Node> view = aElement.view.lock();
    GameScene* scene = mScene();
    // Only the view that the scene shows for the card now: one a sync dropped is gone.
    if (!view || scene == nullptr || scene->findCardView(aElement.card) != view.get())
    {
        return nullptr;
    }
    return dynamic_cast<CardView*>(view.get());
}

void HintDisplay::start(cards::CardSpan aCards)
{
    stop();
    GameScene* scene = mScene();
    if (scene == nullptr)
    {
        return;
    }
    int penalty = 0;
    if (!aCards.empty())
    {
        const int seat = mLive.turnSeat();
        for (const cards::CardId* card : aCards)
        {
            if (CardView* view = scene->findCardView(card))
            {
                // A card without a view gets no glow, yet the penalty below still counts it when
                // it is in the hand.
                mHinted.push_back({card, view->sharedNode(), nullptr, true});
            }
            // Hinted table cards cost nothing: with three cards hinted, two of them in the hand,
            // the penalty is 2 * 3 = 6.
            if (seat >= 0 && mLive.position().hand(seat).contains(card))
            {
                penalty += PENALTY_PER_CARD;
            }
        }
    }
    else
    {
        if (auto* panel = dynamic_cast<StockPanel*>(&scene->stockPanel()))
        {
            mHinted.push_back({nullptr, {}, &panel->stock(), true});
        }
        penalty += PENALTY_PER_CARD;
    }
    if (mLive.hasSession() && penalty > 0)
    {
        mLive.session().setHintPenalty(mLive.session().hintPenalty() + penalty);
    }
    if (!mHinted.empty())
    {
        mLevel = 0;
        pulse(0);
        mPulse.start(mScheduler(), 0, 1);
    }
}

void HintDisplay::pulse(double aLevel)
{
    mLevel = aLevel;
    for (Element& element : mHinted)
    {
        if (!element.glowing)
        {
            continue;
        }
        if (Highlightable* shown = resolve(element))
        {
            shown->setGlow(aLevel);
        }
        else
        {
            // The flag is not set again, even if the scene later shows the card in a new view.
            element.glowing = false;
        }
    }
}

std::vector<Highlightable*> HintDisplay::glowing() const
{
    std::vector<Highlightable*> glowing;
    for (const Element& element : mHinted)
    {
        Highlightable* shown = element.glowing ? resolve(element) : nullptr;
        if (shown != nullptr)
        {
            glowing.push_back(shown);
        }
    }
    return glowing;
}

void HintDisplay::touched(const Highlightable& aElement)
{
    if (mHinted.empty())
    {
        return;
    }
    for (Element& element : mHinted)
    {
        // By identity: a picked-up view has left the part that showed it.
        const std::shared_ptr<platform::Node> view = element.view.lock();
        // With an expired view this is null, which never equals the address of a real element.
        const Highlightable* self = element.stock != nullptr ? element.stock : dynamic_cast<CardView*>(view.get());
        if (self == &aElement)
        {
            if (element.glowing)
            {
                element.glowing = false;
                const_cast<Highlightable&>(aElement).setGlow(-1);
            }
            if (glowing().empty())
            {
                stop();
            }
            // The stop above empties the list this loop walks, so the loop must be left at once.
            return;
        }
    }
    // Something outside the hint was picked up, which ends the hint for all its elements.
    stop();
}

void HintDisplay::stop()
{
    mPulse.stop();
    for (const Element& element : mHinted)
    {
        if (Highlightable* shown = element.glowing ? resolve(element) : nullptr)
        {
            shown->setGlow(-1);
        }
    }
    mHinted.clear();
}

} // namespace vuzadureza::tavrin::scene
