/*
 * Animates cards travelling from one or more sources to a target and changes the game position on
 * the way. onStart lays out a chain of legs: for each source a flight to it and a pickup, then a
 * flight to the target and a drop, with a scroll first where the place is on the table. Pickups
 * move cards from the position into mHeld and give them views in mRow, the row that flies over the
 * scene; the drop puts them down and removes the row. Places are passed as functions, because
 * earlier legs scroll the table and change what lies on it.
 */
#include "vuzadureza/tavrin/scene/SceneCardFlight.h"

#include "vuzadureza/tavrin/cards/Cardset.h"
#include "vuzadureza/tavrin/context/GameContext.h"
#include "vuzadureza/tavrin/position/Position.h"
#include "vuzadureza/tavrin/position/TableMeld.h"
#include "vuzadureza/tavrin/position/Tabletop.h"
#include "vuzadureza/tavrin/rummi/Timing.h"
#include "vuzadureza/tavrin/scene/CardView.h"
#include "vuzadureza/tavrin/scene/GameScene.h"
#include "vuzadureza/tavrin/scene/HandView.h"
#include "vuzadureza/tavrin/scene/OpponentView.h"
#include "vuzadureza/tavrin/scene/PanelHost.h"
#include "vuzadureza/tavrin/scene/SceneHost.h"
#include "vuzadureza/tavrin/scene/StockPanel.h"
#include "vuzadureza/tavrin/scene/StockView.h"
#include "vuzadureza/tavrin/scene/TableView.h"
#include "vuzadureza/tavrin/server/CardTransfer.h"
#include "vuzadureza/tavrin/util/action/CallAction.h"
#include "vuzadureza/tavrin/util/action/DelayAction.h"
#include "vuzadureza/tavrin/util/action/MoveAction.h"
#include "vuzadureza/tavrin/util/zarvogui/Scheduler.h"
#include "vuzadureza/tavrin/util/zarvogui/Widget.h"

#include <algorithm>
#include <cmath>

namespace vuzadureza::tavrin::scene
{

using server::CardSource;
using server::CardTarget;
using util::action::CallAction;
using util::action::DelayAction;
using util::action::SequenceAction;

SceneCardFlight::SceneCardFlight(GameScene& aScene, PanelHost& aPanels, int aFacing,
                                 util::zarvogui::SchedulerCall& aLowerFlag)
    : CardFlight(aFacing), mScene(aScene), mPanels(aPanels), mHeld(aScene.live()),
      mRow(platform::Container::create()), mLowerFlag(aLowerFlag)
{
    mRow->setName("flying row");
}

SceneCardFlight::~SceneCardFlight() = default;

// The speed grows with the card height, so crossing a given number of cards takes the same time at
// any card size. The setting scales it by 2.5 to the power of a tenth: 0 gives 1, 10 gives 2.5 and
// -10 gives 0.4.
double SceneCardFlight::speed() const
{
    const double cardHeight = mScene.host().cardSet().getSize().y();
    return speedFactor() * rummi::Timing::CARD_SPEED * cardHeight * std::pow(2.5, mPanels.animationSpeed() / 10.0);
}

// Adds up the views in the row, so it is 0 until the first pickup.
double SceneCardFlight::rowWidth() const
{
    double width = 0;
    for (std::size_t i = 0; i < mViews.size(); ++i)
    {
        width += mViews.valueAt(i)->width();
    }
    return width;
}

double SceneCardFlight::rowHeight() const
{
    return mScene.host().cardSet().getSize().y();
}

void SceneCardFlight::onStart()
{
    mScene.overlayLayer().addChild(mRow);
    mRow->setVisible(!mScene.covered());
    for (const CardSource& source : sources())
    {
        addSource(source);
    }
    addTarget(target());
}

// Finds where the row should go at a seat: the place for the held cards when it is a target, or
// the place of aCard when it is a source. The result is empty when the player's hand shows no view
// of the card, or when the seat has no opponent panel.
std::optional<util::Vec2> SceneCardFlight::seatPosition(int aSeat, const cards::CardId* aCard, bool aTarget) const
{
    if (mScene.live().isHumanSeat(aSeat))
    {
        HandView& hand = mScene.hand();
        if (aTarget)
        {
            return hand.targetPosition(mHeld);
        }
        return hand.findCardView(aCard) != nullptr ? std::optional(hand.cardPosition(aCard)) : std::nullopt;
    }
    auto* panel = dynamic_cast<OpponentView*>(mScene.opponentView(aSeat));
    if (panel == nullptr)
    {
        return std::nullopt;
    }
    return aTarget ? panel->targetPosition(mHeld) : panel->cardPosition(aCard);
}

// Returns a function to be called when a leg needs the place. It captures the card and the index
// by value, because aSource is a reference that need not live that long. An empty result means
// that there is nothing to fly to, and the legs then skip their movement.
SceneCardFlight::Position SceneCardFlight::sourcePosition(const CardSource& aSource) const
{
    const cards::CardId* card = aSource.card;
    const int place = aSource.place;
    switch (aSource.kind)
    {
    case CardSource::Kind::STOCK:
        return [this, card]() -> std::optional<util::Vec2>
        {
            auto* panel = dynamic_cast<StockPanel*>(&mScene.stockPanel());
            return panel != nullptr ? panel->stock().view().cardPosition(card) : std::nullopt;
        };
    case CardSource::Kind::HAND:
    case CardSource::Kind::TRADED:
        // A traded card starts at the panel of the opponent it came from.
        return [this, card, place] { return seatPosition(place, card, false); };
    case CardSource::Kind::SPARE:
        return [this, place]() -> std::optional<util::Vec2>
        {
            // There are two spare places, 0 and 1; another index, or a place without a card, gives
            // no position.
            auto* panel = dynamic_cast<StockPanel*>(&mScene.stockPanel());
            if (panel == nullptr || (place != 0 && place != 1) || panel->spare(place).card() == nullptr)
            {
                return std::nullopt;
            }
            return panel->spare(place).cardPosition();
        };
    case CardSource::Kind::TABLE:
        return [this, card]() -> std::optional<util::Vec2>
        {
            if (mScene.table().findCardView(card) == nullptr)
            {
                return std::nullopt;
            }
            return mScene.table().cardPosition(card);
        };
    case CardSource::Kind::WHOLE_MELD:
        return [this, card]() -> std::optional<util::Vec2>
        {
            // The meld is looked up when the function runs, so it reflects earlier pickups. The
            // row heads for the meld's first card, whichever card of it was named; a card in no
            // meld stands for itself.
            const position::TableMeld* meld = mScene.live().position().tabletop().meldOf(card);
            const cards::CardId* first = meld != nullptr ? meld->first() : card;
            if (mScene.table().findCardView(first) == nullptr)
            {
                return std::nullopt;
            }
            return mScene.table().cardPosition(first);
        };
    }
    // A kind outside the cases still yields a function that can be called, one that finds no
    // place.
    return [] { return std::optional<util::Vec2>(); };
}

void SceneCardFlight::addSource(const CardSource& aSource)
{
    Position position = sourcePosition(aSource);
    // The table's grid can scroll, so the place is brought into view before the row sets off.
    if (aSource.kind == CardSource::Kind::TABLE || aSource.kind == CardSource::Kind::WHOLE_MELD)
    {
        add(scrollLeg(position));
    }
    add(flyLeg(position, true));
    add(pickupLeg(aSource));
}

void SceneCardFlight::addTarget(const CardTarget& aTarget)
{
    const int place = aTarget.place;
    Position position;
    bool onTable = false;
    switch (aTarget.kind)
    {
    case CardTarget::Kind::NONE:
        // Without a target there is neither a last flight nor a drop leg.
        return;
    case CardTarget::Kind::HAND:
        // No card is named: a target place depends on mHeld, which the pickups have filled by the
        // time this runs.
        position = [this, place] { return seatPosition(place, nullptr, true); };
        break;
    case CardTarget::Kind::SPARE:
        position = [this, place]() -> std::optional<util::Vec2>
        {
            auto* panel = dynamic_cast<StockPanel*>(&mScene.stockPanel());
            if (panel == nullptr || (place != 0 && place != 1))
            {
                return std::nullopt;
            }
            return panel->spare(place).targetPosition();
        };
        break;
    case CardTarget::Kind::TABLE:
        onTable = true;
        position = [this]() -> std::optional<util::Vec2> { return mScene.table().targetPosition(mHeld); };
        break;
    case CardTarget::Kind::MELD:
    {
        onTable = true;
        const cards::CardId* tag = aTarget.card;
        const double insert = aTarget.insertAt;
        position = [this, tag, insert]() -> std::optional<util::Vec2>
        { return mScene.table().insertPosition(tag, insert); };
        break;
    }
    }
    if (onTable)
    {
        add(scrollLeg(position));
    }
    add(flyLeg(position, false));
    add(dropLeg());
}

std::shared_ptr<util::action::Action> SceneCardFlight::scrollLeg(Position aPosition)
{
    return std::make_shared<SequenceAction>(
        [this, aPosition](SequenceAction& aLeg)
        {
            // The place is read here for the scroll and again by the fly leg, since scrolling
            // shifts it.
            if (const std::optional<util::Vec2> at = aPosition())
            {
                aLeg.add(mScene.table().scrollToAction(*at, rowWidth(), rowHeight()));
            }
        });
}

// Moves the row to a place, slightly offset from it when aLift is set, as it is before a pickup.
// Without a place the leg stays empty and the row remains where it is.
std::shared_ptr<util::action::Action> SceneCardFlight::flyLeg(Position aPosition, bool aLift)
{
    return std::make_shared<SequenceAction>(
        [this, aPosition, aLift](SequenceAction& aLeg)
        {
            const std::optional<util::Vec2> at = aPosition();
            if (!at)
            {
                return;
            }
            const double width = rowWidth();
            double x = at->x();
            double y = at->y();
            // Keeps the right end of the row inside the scene. With a scene 800 wide, a row 180
            // wide and a place at 700, the end would be at 880, so the row goes to 620. A row
            // wider than the scene starts at 0.
            if (x + width > mScene.sceneWidth())
            {
                x = std::max(0.0, mScene.sceneWidth() - width);
            }
            if (aLift)
            {
                const double unit = util::zarvogui::Widget::unit();
                x += LIFT_X * unit;
                y = std::max(0.0, y + LIFT_Y * unit);
            }
            // Before the first pickup there is nothing to see, so the row jumps to the first
            // source without an animation.
            if (mViews.empty())
            {
                mRow->setPosition(x, y);
                return;
            }
            // The flag is raised as a step of the leg, when the movement begins, and not while the
            // leg is being put together.
            aLeg.add(std::make_shared<CallAction>([this] { mPanels.setCardsFlying(true); }));
            auto move = std::make_shared<util::action::MoveAction>(mRow, util::Vec2(x, y));
            move->setSpeed(speed()).setStartDirection(util::action::MoveAction::HORIZONTAL);
            aLeg.add(move);
            // The flag comes down one frame after the move has ended; a following fly leg raises
            // it again. The call object belongs to SceneCardFlights and not to this flight.
            aLeg.add(std::make_shared<CallAction>([this] { mScene.host().scheduler().nextFrame(mLowerFlag); }));
        });
}

// Lines the views up in the order of the held meld, which may have put a new card between older
// ones. A view is positioned by its centre: three cards 60 wide and 90 high stand at x 30, 90 and
// 150, with y 45.
void SceneCardFlight::placeRowCards()
{
    double left = 0;
    for (const cards::CardId* card : mHeld.cards())
    {
        const std::shared_ptr<CardView>* view = mViews.get(card);
        if (view == nullptr)
        {
            continue;
        }
        const double width = (*view)->width();
        (*view)->setPosition(left + width / 2, (*view)->height() / 2);
        left += width;
    }
}

// Takes its own copy of the source, since the leg runs after the caller's reference may be gone.
std::shared_ptr<util::action::Action> SceneCardFlight::pickupLeg(CardSource aSource)
{
    return std::make_shared<SequenceAction>(
        [this, aSource](SequenceAction& aLeg)
        {
            // The cards leave the position first, so that the sync removes them from their old
            // place as the flying row takes them over.
            server::CardTransfer::take(mScene.live().position(), mHeld, aSource);
            mScene.sync();
            for (const cards::CardId* card : mHeld.cards())
            {
                // Cards from earlier pickups keep their views; only new ones get one.
                if (!mViews.containsKey(card))
                {
                    auto view = CardView::create(mScene.host(), card, facing());
                    mViews.put(card, view);
                    mRow->addChild(view);
                }
            }
            placeRowCards();
            const double width = rowWidth();
            // The row has just grown and may now reach past the edge. At x 700 in a scene 800
            // wide, a second card of width 60 brings the end to 820, so the row moves back to 680.
            if (mRow->x() + width > mScene.sceneWidth())
            {
                mRow->setX(std::max(0.0, mScene.sceneWidth() - width));
            }
            aLeg.add(std::make_shared<DelayAction>(rummi::Timing::PICKUP_PAUSE / speedFactor()));
        });
}

std::shared_ptr<util::action::Action> SceneCardFlight::dropLeg()
{
    return std::make_shared<SequenceAction>(
        [this](SequenceAction& aLeg)
        {
            // If no pickup gave the row a card, nothing is put down and no pause follows.
            if (mViews.empty())
            {
                return;
            }
            aLeg.add(std::make_shared<CallAction>(
                [this, &aLeg]
                {
                    // The cards enter the position and the scene shows them there before the
                    // flying row is removed, so they do not vanish in between.
                    putDown(mScene.live().position(), mHeld);
                    mScene.sync();
                    finishFlight();
                    if (hasFinalPause())
                    {
                        // aLeg is the sequence running this very call, so it still exists here,
                        // and the pause becomes its next step.
                        aLeg.add(std::make_shared<DelayAction>(rummi::Timing::DROP_PAUSE / speedFactor()));
                    }
                }));
        });
}

// Takes the row off the scene and drops its views. The drop, the completion and a cancel all lead
// here, so the flag makes later calls do nothing.
void SceneCardFlight::finishFlight()
{
    if (mFinished)
    {
        return;
    }
    mFinished = true;
    mRow->removeFromParent();
    mRow->removeChildren();
    mViews.clear();
}

void SceneCardFlight::onComplete()
{
    finishFlight();
    CardFlight::onComplete();
}

void SceneCardFlight::cancel()
{
    CardFlight::cancel();
    finishFlight();
}

void SceneCardFlights::lowerFlag()
{
    mPanels.setCardsFlying(false);
}

std::shared_ptr<server::CardFlight> SceneCardFlights::make(int aFacing)
{
    // mScene is called for each flight, so the scene is looked up when a flight is made and not
    // when this maker is.
    return std::make_shared<SceneCardFlight>(mScene(), mPanels, aFacing, mLowerFlag);
}

} // namespace vuzadureza::tavrin::scene
