/*
 * Shows the stock as a fan of overlapping card views and finds the card under a point. sync()
 * matches the list of views to the stock's order, reusing the views it has, and layoutFan() then
 * positions them within the size given by setSize(). A view that is being picked up is taken off
 * the list with release() first, so that the next sync() leaves it alone.
 */
#include "vuzadureza/tavrin/scene/StockView.h"

#include "platform/display/Filter.h"
#include "vuzadureza/tavrin/position/Stock.h"
#include "vuzadureza/tavrin/scene/CardView.h"
#include "vuzadureza/tavrin/scene/HintGlow.h"
#include "vuzadureza/tavrin/scene/SceneHost.h"

#include <algorithm>
#include <cmath>

namespace vuzadureza::tavrin::scene
{

StockView::StockView(const SceneHost& aHost) : mHost(aHost), mHit(platform::Shape::create())
{
    setName("stock");
    mHit->setName("stock hit area");
    // The hit area is added first, so it lies beneath the cards.
    addChild(mHit);
    setSize(mSize);
}

bool StockView::vertical() const
{
    const int layout = mHost.tableLayout();
    return layout == 1 || layout == 2;
}

void StockView::setSize(util::Vec2 aSize)
{
    mSize = aSize;
    mHit->graphics().clear();
    // The fill is fully transparent but lets the whole area take presses, even where no card lies
    // or the stock is empty.
    mHit->graphics().beginFill(0x000000, 0);
    mHit->graphics().drawRect(0, 0, std::max(0.0, aSize.x()), std::max(0.0, aSize.y()));
    mHit->graphics().endFill();
    layoutFan();
}

void StockView::sync(const position::Stock& aStock)
{
    const auto& stock = aStock.cards();
    const bool same = stock.size() == mCards.size() &&
                      std::equal(stock.begin(), stock.end(), mCards.begin(),
                                 [](const cards::CardId* aCard, const std::shared_ptr<CardView>& aView)
                                 { return aView->card() == aCard; });
    if (same)
    {
        return;
    }
    std::vector<std::shared_ptr<CardView>> rebuilt;
    rebuilt.reserve(stock.size());
    for (const cards::CardId* card : stock)
    {
        // viewOf() still searches the old list here, which is why the list is replaced only after
        // the new one is complete.
        std::shared_ptr<CardView> view = viewOf(card);
        rebuilt.push_back(view ? view : CardView::create(mHost, card, 0));
    }
    for (const std::shared_ptr<CardView>& old : mCards)
    {
        // The parent check spares a view that has meanwhile moved to another container, since only
        // a child of this one may be removed from it.
        if (std::find(rebuilt.begin(), rebuilt.end(), old) == rebuilt.end() && old->parent() == this)
        {
            removeChild(*old);
        }
    }
    mCards = std::move(rebuilt);
    // Drawn in stock order, each above those before it. A view already here only moves within
    // the fan, without leaving the stage and coming back.
    for (const std::shared_ptr<CardView>& view : mCards)
    {
        addChild(view);
    }
    layoutFan();
}

void StockView::reskin()
{
    for (const std::shared_ptr<CardView>& view : mCards)
    {
        view->reskin();
    }
    // New artwork can change the card size, on which the fan's steps depend.
    layoutFan();
}

// Spreads the cards by a fixed step and piles the earliest ones on the first place when not all
// fit. Cards 80 wide in a row of 160 step by 16, so six places fit; of 20 cards, 14 are piled,
// cards 0 to 14 share the first place, and card 19 sits at 80, ending at the edge. An area shorter
// than one card gives no places, and the whole stock lies on one spot.
void StockView::layoutFan()
{
    if (mCards.empty())
    {
        return;
    }
    const bool down = vertical();
    const CardView& first = *mCards.front();
    const double length = down ? first.height() : first.width();
    const double step = std::ceil(length / (down ? 7 : 5));
    const double along = down ? mSize.y() : mSize.x();
    const int fit = static_cast<int>(std::floor((along - length) / step)) + 1;
    const int count = static_cast<int>(mCards.size());
    const int piled = std::max(0, count - std::max(0, fit));
    for (int i = 0; i < count; ++i)
    {
        CardView& view = *mCards[static_cast<std::size_t>(i)];
        const double steps = std::max(0, i - piled);
        if (down)
        {
            // Grows upward: the start is the bottom edge.
            const double top = (mSize.y() - length) - steps * step;
            view.setPosition(view.width() / 2, top + view.height() / 2);
        }
        else
        {
            // Card views are positioned by their centre, hence the half width and height added to
            // the corner.
            view.setPosition(steps * step + view.width() / 2, view.height() / 2);
        }
    }
}

std::shared_ptr<CardView> StockView::viewOf(const cards::CardId* aCard) const
{
    for (const std::shared_ptr<CardView>& view : mCards)
    {
        if (view->card() == aCard)
        {
            return view;
        }
    }
    return nullptr;
}

// Returns the card's top left corner, undoing the centre offset of layoutFan(). There is no
// position for a card without a view here, or while the stock itself is not in the scene.
std::optional<util::Vec2> StockView::cardPosition(const cards::CardId* aCard) const
{
    const std::shared_ptr<CardView> view = viewOf(aCard);
    if (!view || parent() == nullptr)
    {
        return std::nullopt;
    }
    // The card layer lies at the scene's origin.
    return util::Vec2(x() + view->x() - view->width() / 2, y() + view->y() - view->height() / 2);
}

std::shared_ptr<CardView> StockView::cardAt(double aStageX, double aStageY) const
{
    // Goes from the last card to the first, because later cards lie on top and the uppermost one
    // hit must win.
    for (auto it = mCards.rbegin(); it != mCards.rend(); ++it)
    {
        if ((*it)->parent() == this && (*it)->hitTestPoint({aStageX, aStageY}))
        {
            return *it;
        }
    }
    return nullptr;
}

// Only forgets the view: it stays where it is on the display, and the remaining cards are not laid
// out again until the next sync().
void StockView::release(const cards::CardId* aCard)
{
    std::erase_if(mCards, [aCard](const std::shared_ptr<CardView>& aView) { return aView->card() == aCard; });
}

void StockView::setGlow(double aGlow)
{
    mGlow = aGlow;
    setFilters(hintGlow(aGlow));
}

} // namespace vuzadureza::tavrin::scene
