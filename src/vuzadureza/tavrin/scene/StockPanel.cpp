/*
 * Lays out the stock, two spare slots and the turn timer inside one band of the scene and passes
 * scene-wide calls on to them. The sizes it reports and the division made in place() depend on the
 * same flag, set by setGameType(), so a change of game type takes full effect only when the panel
 * is placed again. place() picks a row or a column by the table layout and gives the timer and
 * slots their room first; the stock gets what remains.
 */
#include "vuzadureza/tavrin/scene/StockPanel.h"

#include "vuzadureza/tavrin/cards/Cardset.h"
#include "vuzadureza/tavrin/context/GameContext.h"
#include "vuzadureza/tavrin/rummi/GameType.h"
#include "vuzadureza/tavrin/scene/GameScene.h"
#include "vuzadureza/tavrin/scene/PanelHost.h"
#include "vuzadureza/tavrin/scene/SceneHost.h"
#include "vuzadureza/tavrin/scene/StockView.h"
#include "vuzadureza/tavrin/util/zarvogui/Popup.h"
#include "vuzadureza/tavrin/util/zarvogui/Widget.h"

#include <algorithm>

namespace vuzadureza::tavrin::scene
{

using util::zarvogui::Popup;
using util::zarvogui::Widget;

StockPanel::StockPanel(context::GameContext& aLive, SceneHost& aHost, PanelHost& aPanels, DragController& aDrag)
    : mLive(aLive), mHost(aHost), mPanels(aPanels), mStock(aLive, aHost, aPanels, aDrag),
      mSpares{std::make_shared<SpareSlotView>(0, aLive, aHost, aPanels, aDrag),
              std::make_shared<SpareSlotView>(1, aLive, aHost, aPanels, aDrag)},
      mTimer(aLive, aHost)
{
}

StockPanel::~StockPanel() = default;

// Layouts 1 and 2 are the ones place() sets as columns, so their callouts open sideways; the row
// layouts open theirs above or below.
int StockPanel::popupSide(int aTableLayout)
{
    switch (aTableLayout)
    {
    case 1:
        return Popup::RIGHT;
    case 2:
        return Popup::LEFT;
    case 3:
        return Popup::ABOVE;
    default:
        return Popup::BELOW;
    }
}

double StockPanel::gap() const
{
    return Widget::pixelSize(Widget::unit() / 3);
}

void StockPanel::init(GameScene& aScene)
{
    mScene = &aScene;
    mStock.init(aScene);
    for (const std::shared_ptr<SpareSlotView>& spare : mSpares)
    {
        spare->init(aScene);
        // The flag is applied here as well as in setGameType(), so the slots agree with it
        // whichever of the two is called first.
        spare->setShown(mSparesShown);
    }
    mTimer.init(aScene);
}

// Only the slots' visibility changes here. The stock keeps its old area until place() runs again,
// and rowWidth() and columnWidth() answer with the new value at once.
void StockPanel::setGameType(const rummi::GameType& aGameType)
{
    mSparesShown = aGameType.spare();
    for (const std::shared_ptr<SpareSlotView>& spare : mSpares)
    {
        spare->setShown(mSparesShown);
    }
}

void StockPanel::reskin()
{
    mStock.reskin();
    for (const std::shared_ptr<SpareSlotView>& spare : mSpares)
    {
        spare->reskin();
    }
}

// The extra unit is used up in placeRow() by four quarters: the margin above the cards, the space
// under them, the time bar, and the margin below it.
double StockPanel::rowHeight() const
{
    return mHost.cardSet().getSize().y() + Widget::unit();
}

// The 2.5 units are the allowance for the timer and the gap beside it. With cards 80 wide, a gap
// of 8 and a unit of 24, the width is 160 + 16 + 60 = 236, and two spare slots add 2 * 88 for 412.
double StockPanel::rowWidth() const
{
    double width = mStock.rowWidth() + 2 * gap();
    if (mSparesShown)
    {
        width += 2 * (gap() + mHost.cardSet().getSize().x());
    }
    return width + 2.5 * Widget::unit();
}

double StockPanel::columnWidth() const
{
    const double width = mStock.columnWidth() + 2 * gap();
    // The pair of slots needs a gap on both sides and one between: with cards 80 wide and a gap of
    // 8 that is 184, against 96 for the stock alone.
    return mSparesShown ? std::max(width, 3 * gap() + 2 * mHost.cardSet().getSize().x()) : width;
}

void StockPanel::place(const util::Rect& aArea, GameScene& aScene)
{
    mScene = &aScene;
    mArea = aArea;
    // The background is made for one width and height, so each placing replaces the old one.
    if (mBackground)
    {
        mBackground->removeFromParent();
    }
    mBackground = mPanels.areaBackground(aArea.width(), aArea.height());
    mBackground->setName("stock panel");
    mBackground->setPosition(aArea.left(), aArea.top());
    // The background goes into the back layer before the stock is placed, because the stock's slot
    // is added to that layer too and has to lie above it.
    aScene.backLayer().addChild(mBackground);
    const int layout = mHost.tableLayout();
    if (layout == 1 || layout == 2)
    {
        placeColumn(aArea);
    }
    else
    {
        placeRow(aArea);
    }
}

void StockPanel::placeRow(const util::Rect& aArea)
{
    const double unit = Widget::unit();
    const util::Vec2 card = mHost.cardSet().getSize();
    const double timerX = aArea.right() - gap() - TurnTimerView::placingWidth();
    const double left = aArea.left() + gap();
    double right = timerX - gap();
    const double top = aArea.top() + 0.25 * unit;
    // The button with the time under it is taller than the band leaves below that top: it moves up
    // so that the time stays inside the band (and the window, when the band lies at its bottom).
    mTimer.moveTo(timerX, std::min(top, aArea.bottom() - mTimer.placingHeight()));
    // The bar takes its length before the loop below shortens the row, so it runs under the spare
    // slots as well as the stock.
    mTimer.placeBar(left, top + card.y() + 0.25 * unit, right - left, 0.25 * unit);
    if (mSparesShown)
    {
        // Slots are set from right to left so that slot 0 ends up left of slot 1. With right at
        // 400, cards 80 wide and a gap of 8, slot 1 goes to 320, slot 0 to 232, and the stock may
        // reach to 224.
        for (int i = 1; i >= 0; --i)
        {
            mSpares[static_cast<std::size_t>(i)]->moveTo(right - card.x(), top);
            right -= card.x() + gap();
        }
    }
    mStock.place({left, top, right - left, card.y()}, *mScene);
}

void StockPanel::placeColumn(const util::Rect& aArea)
{
    const double unit = Widget::unit();
    const util::Vec2 card = mHost.cardSet().getSize();
    const double timerY = aArea.bottom() - gap() - mTimer.placingHeight();
    const double top = aArea.top() + gap();
    double bottom = timerY - gap();
    // The quarter unit centres the stock together with the bar at its left: the bar starts half a
    // unit before the stock, so the two span the card width plus half a unit around the middle.
    const double stockX = aArea.left() + (aArea.width() - card.x()) / 2 + 0.25 * unit;
    mTimer.moveTo(stockX, timerY);
    mTimer.placeBar(stockX - 0.5 * unit, top, 0.25 * unit, bottom - top);
    if (mSparesShown)
    {
        // Centres the pair with one gap between: in a width of 184 with cards 80 wide and a gap of
        // 8, the slots start at 8 and 96.
        const double x0 = aArea.left() + (aArea.width() - gap()) / 2 - card.x();
        mSpares[0]->moveTo(x0, bottom - card.y());
        mSpares[1]->moveTo(x0 + card.x() + gap(), bottom - card.y());
        bottom -= card.y() + gap();
    }
    mStock.place({stockX, top, card.x(), bottom - top}, *mScene);
}

void StockPanel::sync()
{
    mStock.sync();
    if (mSparesShown)
    {
        for (const std::shared_ptr<SpareSlotView>& spare : mSpares)
        {
            spare->sync();
        }
    }
}

void StockPanel::hideCards(bool aHidden)
{
    for (const std::shared_ptr<SpareSlotView>& spare : mSpares)
    {
        spare->hideCards(aHidden);
    }
}

// Searches the spare slots only, so a card lying in the stock gives null.
CardView* StockPanel::findCardView(const cards::CardId* aCard) const
{
    for (const std::shared_ptr<SpareSlotView>& spare : mSpares)
    {
        if (CardView* view = spare->findCardView(aCard))
        {
            return view;
        }
    }
    return nullptr;
}

bool StockPanel::togglePause()
{
    mTimer.togglePause();
    return true;
}

// The bounds are in the coordinates of the display root. Before the first placing, or while off
// the stage, the result is an empty rectangle.
platform::Rectangle StockPanel::stageBounds() const
{
    return mBackground && mBackground->stage() != nullptr ? mBackground->bounds(mBackground->root())
                                                          : platform::Rectangle{};
}

platform::Rectangle StockPanel::spareBounds() const
{
    platform::Rectangle bounds;
    for (const std::shared_ptr<SpareSlotView>& spare : mSpares)
    {
        // The test is for being on the stage, not for being shown.
        if (spare->stage() != nullptr)
        {
            bounds = bounds.united(spare->bounds(spare->root()));
        }
    }
    return bounds;
}

} // namespace vuzadureza::tavrin::scene
