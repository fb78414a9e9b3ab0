/*
 * Shows the card parked in one spare slot of the live position and connects it to dragging. A
 * press hands the card view to the drag controller with a callback that takes the card out of the
 * model; a drop puts a held meld in through the context's moves. After either change to the live
 * game, sync rebuilds the picture from the model. The card view counts as belonging here only
 * while this node is its parent.
 */
#include "vuzadureza/tavrin/scene/SpareSlotView.h"

#include "vuzadureza/tavrin/cards/Cardset.h"
#include "vuzadureza/tavrin/context/GameContext.h"
#include "vuzadureza/tavrin/context/HumanMoves.h"
#include "vuzadureza/tavrin/context/TurnControl.h"
#include "vuzadureza/tavrin/position/Position.h"
#include "vuzadureza/tavrin/position/SpareSlot.h"
#include "vuzadureza/tavrin/scene/CardView.h"
#include "vuzadureza/tavrin/meld/HeldMeld.h"
#include "vuzadureza/tavrin/scene/DragController.h"
#include "vuzadureza/tavrin/scene/GameScene.h"
#include "vuzadureza/tavrin/scene/PanelHost.h"
#include "vuzadureza/tavrin/scene/SceneHost.h"

namespace vuzadureza::tavrin::scene
{

SpareSlotView::SpareSlotView(int aIndex, context::GameContext& aLive, SceneHost& aHost, PanelHost& aPanels,
                             DragController& aDrag)
    : mIndex(aIndex), mLive(aLive), mHost(aHost), mPanels(aPanels), mDrag(aDrag)
{
    setName("spare slot " + std::to_string(aIndex));
    // Both buttons share one handler, so a right press starts the same drag as a left one.
    mDown = platform::ScopedListener(*this, platform::EventType::POINTER_DOWN,
                                     [this](platform::Event& aEvent) { press(aEvent); });
    mRightDown = platform::ScopedListener(*this, platform::EventType::RIGHT_DOWN,
                                          [this](platform::Event& aEvent) { press(aEvent); });
}

void SpareSlotView::init(GameScene& aScene)
{
    // Until this is set, drops and presses are refused.
    mScene = &aScene;
    mBackground = mPanels.slotBackground();
    // Index 0 keeps the background beneath the card.
    addChildAt(mBackground, 0);
    aScene.cardLayer().addChild(sharedNode());
    reskin();
}

void SpareSlotView::moveTo(double aX, double aY)
{
    setPosition(aX, aY);
}

void SpareSlotView::reskin()
{
    const util::Vec2 size = mHost.cardSet().getSize();
    if (mBackground)
    {
        // The background is treated as 100 units each way, so a 70 by 98 card gives scales of 0.7
        // and 0.98.
        mBackground->setScaleX(size.x() / 100);
        mBackground->setScaleY(size.y() / 100);
    }
    if (mCard)
    {
        mCard->reskin();
    }
    centreCard();
}

void SpareSlotView::centreCard()
{
    if (mCard)
    {
        const util::Vec2 size = mHost.cardSet().getSize();
        mCard->setPosition(size.x() / 2, size.y() / 2);
    }
}

const cards::CardId* SpareSlotView::card() const
{
    return mCard ? mCard->card() : nullptr;
}

void SpareSlotView::sync()
{
    const cards::CardId* parked = mLive.position().spare(mIndex).card();
    if (parked == nullptr)
    {
        if (mCard)
        {
            // A view that has moved to another parent is left there; only the reference held here
            // is given up.
            if (mCard->parent() == this)
            {
                removeChild(*mCard);
            }
            mCard.reset();
        }
        return;
    }
    // A view now under another parent is not called back: a fresh one is made for the parked card.
    if (!mCard || mCard->parent() != this)
    {
        mCard = CardView::create(mHost, parked, 1);
        addChild(mCard);
    }
    else
    {
        mCard->setCard(parked);
    }
    centreCard();
    // A new view knows nothing of the slot's hidden state, so it has to be applied again.
    updateCardVisibility();
}

util::Vec2 SpareSlotView::targetPosition() const
{
    // The slot lies in the card layer, at the scene's origin.
    return {x(), y()};
}

bool SpareSlotView::drop(meld::HeldMeld& aMeld, util::Vec2 /*aPos*/, int /*aGrabIndex*/)
{
    // The null test must come first, as the pause test reads through the pointer. A refusal
    // returns before the model is touched.
    if (mScene == nullptr || mScene->paused() || !mLive.position().spare(mIndex).canPutBack(aMeld))
    {
        return false;
    }
    mLive.moves().toSpare(mIndex, aMeld);
    sync();
    return true;
}

void SpareSlotView::setShown(bool aShown)
{
    setVisible(aShown);
    // This has to follow the change above, because it reads the slot's own visibility.
    updateCardVisibility();
}

void SpareSlotView::hideCards(bool aHidden)
{
    mHidden = aHidden;
    updateCardVisibility();
}

void SpareSlotView::updateCardVisibility()
{
    if (mCard)
    {
        // The flag hides the card alone, so the empty slot stays in view.
        mCard->setVisible(visible() && !mHidden);
    }
}

// The pointer is borrowed: a later sync may replace or release the view.
CardView* SpareSlotView::findCardView(const cards::CardId* aCard) const
{
    return mCard && mCard->parent() == this && mCard->card() == aCard ? mCard.get() : nullptr;
}

bool SpareSlotView::pickUpCard(context::Context& aContext, CardView& /*aView*/, meld::HeldMeld& aMeld)
{
    const bool taken = aContext.position().spare(mIndex).takeInto(aMeld);
    // The context can be another than the live one; then the card leaves that context's slot and
    // the picture stays as it is.
    if (taken && &aContext == &mLive)
    {
        sync();
    }
    return taken;
}

void SpareSlotView::press(platform::Event& aEvent)
{
    auto* pointer = dynamic_cast<platform::PointerEvent*>(&aEvent);
    // The hit test makes a press on the slot beside its card do nothing.
    if (pointer == nullptr || !mCard || mCard->parent() != this || mScene == nullptr || !mScene->mayAct() ||
        !mCard->hitTestPoint(pointer->stagePoint()))
    {
        return;
    }
    if (!mLive.turnControl().mayPickFromSpare())
    {
        mLive.showMessage();
        return;
    }
    // The model is unchanged until the controller calls back. The callback holds a plain pointer
    // to this view, which must therefore outlive the drag.
    mDrag.start(*pointer, mCard,
                [this](context::Context& aContext, CardView& aView, meld::HeldMeld& aMeld)
                { return pickUpCard(aContext, aView, aMeld); });
}

} // namespace vuzadureza::tavrin::scene
