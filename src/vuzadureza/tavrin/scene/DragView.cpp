/*
 * Shows the dragged row from two stores that the caller fills separately: the held meld gives the
 * order, and the card views are looked up by card. start lays the row out and records the grab
 * offset that move adds to each pointer position, so start comes first. finish empties both stores
 * and hides the row.
 */
#include "vuzadureza/tavrin/scene/DragView.h"

#include "vuzadureza/tavrin/cards/Cardset.h"
#include "vuzadureza/tavrin/scene/CardView.h"
#include "vuzadureza/tavrin/scene/SceneHost.h"

#include <cmath>

namespace vuzadureza::tavrin::scene
{

DragView::DragView(context::Context& aLive, const SceneHost& aHost) : mHost(aHost), mMeld(aLive)
{
    setName("drag view");
    setMouseEnabled(false);
    setMouseChildren(false);
    setVisible(false);
}

void DragView::clear()
{
    mMeld.clear();
    removeChildren();
    mViews = {};
}

void DragView::add(const std::shared_ptr<CardView>& aView)
{
    mViews.put(aView->card(), aView);
    aView->setSelected(false);
    addChild(aView);
}

CardView* DragView::viewOf(const cards::CardId* aCard) const
{
    const std::shared_ptr<CardView>* view = mViews.get(aCard);
    return view != nullptr ? view->get() : nullptr;
}

void DragView::reskin()
{
    for (std::size_t i = 0; i < mViews.size(); ++i)
    {
        mViews.valueAt(i)->reskin();
    }
    relayout();
}

void DragView::place(double aWidth)
{
    int column = 0;
    for (const cards::CardId* card : mMeld.row())
    {
        if (CardView* view = viewOf(card))
        {
            view->setPosition(column * aWidth, 0);
        }
        // The column advances even without a view, so later cards keep their places in the row.
        ++column;
    }
}

void DragView::start(const CardView& aView, double aX, double aY)
{
    mGrab = util::Vec2::ZERO;
    const double width = mHost.cardSet().getSize().x();
    place(width);
    for (int i = 0; i < mMeld.size(); ++i)
    {
        if (mMeld.cardAt(i) == aView.card())
        {
            mGrabIndex = i;
            // With width 80, index 2 and aX 10 the offset is -170: a pointer at 500 puts the row
            // at 330 and the card at 490.
            mGrab = util::Vec2(-(i * width + aX), -aY);
        }
    }
    setVisible(true);
}

void DragView::relayout()
{
    place(std::floor(mHost.cardSet().getSize().x() + 0.5));
}

void DragView::move(double aX, double aY)
{
    setPosition(aX + mGrab.x(), aY + mGrab.y());
}

void DragView::finish()
{
    clear();
    setVisible(false);
}

} // namespace vuzadureza::tavrin::scene
