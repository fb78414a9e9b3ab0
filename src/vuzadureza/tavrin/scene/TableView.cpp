/*
 * Shows the live tabletop as meld views in a scroll pane, with an optional pinned row above it
 * that does not scroll. After a change of the position, sync() matches the views to the meld ids,
 * lets the arranger work out grid cells, and layoutMelds() turns those cells into pixels and
 * parents. Drops run the other way: a scene point becomes a cell, then a neighbouring meld or a
 * new meld takes the cards. Card size, gap and pitch are shared by both directions and must agree.
 * The overview shrinks the content and switches off input to the melds until it is closed.
 */
#include "vuzadureza/tavrin/scene/TableView.h"
#include "vuzadureza/tavrin/rummi/FrameReport.h"

#include "platform/display/Stage.h"
#include "vuzadureza/tavrin/cards/Cardset.h"
#include "vuzadureza/tavrin/context/HumanMoves.h"
#include "vuzadureza/tavrin/meld/HeldMeld.h"
#include "vuzadureza/tavrin/position/Position.h"
#include "vuzadureza/tavrin/position/TableMeld.h"
#include "vuzadureza/tavrin/position/Tabletop.h"
#include "vuzadureza/tavrin/scene/CardView.h"
#include "vuzadureza/tavrin/scene/DragController.h"
#include "vuzadureza/tavrin/scene/GameScene.h"
#include "vuzadureza/tavrin/scene/SceneHost.h"
#include "vuzadureza/tavrin/scene/ScrollEdge.h"
#include "vuzadureza/tavrin/scene/TableMeldView.h"
#include "vuzadureza/tavrin/util/action/ScrollToAction.h"
#include "vuzadureza/tavrin/util/zarvogui/Scheduler.h"
#include "vuzadureza/tavrin/util/zarvogui/ScrollPane.h"
#include "vuzadureza/tavrin/util/zarvogui/Widget.h"

#include <algorithm>
#include <cmath>

namespace vuzadureza::tavrin::scene
{

namespace
{

using util::zarvogui::Widget;

// Halves round up, below zero too: 2.5 gives 3 and -2.5 gives -2.
double nearest(double aValue)
{
    return std::floor(aValue + 0.5);
}

// The fill has alpha 0: it gives the node an extent without showing anything. Negative sizes, as
// from an area smaller than its margins, become 0.
void fillInvisible(platform::Container& aNode, double aWidth, double aHeight)
{
    aNode.graphics().clear();
    aNode.graphics().beginFill(0xFFFFFF, 0);
    aNode.graphics().drawRect(0, 0, std::max(0.0, aWidth), std::max(0.0, aHeight));
    aNode.graphics().endFill();
}

} // namespace

TableView::TableView(context::GameContext& aLive, SceneHost& aHost, DragController& aDrag,
                     std::unique_ptr<GridArranger> aArranger)
    : mLive(aLive), mHost(aHost), mDrag(aDrag), mArranger(std::move(aArranger)),
      mGap(Widget::pixelSize(Widget::unit() / 4)), mBand(platform::Container::create()),
      mPane(std::make_shared<util::zarvogui::ScrollPane>()), mContent(platform::Container::create()),
      mExtent(platform::Container::create()), mPinned(platform::Container::create()),
      mInstallOverview(
          [this]
          {
              // Listens on the stage in the capture phase, so the press arrives here before the
              // nodes under it. The content must be on a stage by the time this runs.
              mOverviewListener =
                  platform::ScopedListener(*mContent->stage(), platform::EventType::POINTER_DOWN,
                                           [this](platform::Event& aEvent) { overviewPress(aEvent); },
                                           {platform::ListenerPhase::CAPTURE, 10});
          })
{
    mBand->setName("pinned band");
    mBand->setVisible(false);
    mContent->setName("table content");
    mExtent->setName("table extent");
    mContent->addChild(mExtent);
    mPane->setName("table pane");
    rummi::FrameReport::publish("table.pane", mPane);
    mPane->addChild(mContent);
    mPane->setBarAlphas(std::make_pair(0.3, 0.7));
    mPinned->setName("pinned row");
    mPinned->setVisible(false);
    // Both nodes lead to the same drop(), which tells the pinned row from the pane by the point
    // alone.
    mDrag.registerTarget(*mPane, *this);
    mDrag.registerTarget(*mPinned, *this);
    const double unit = Widget::unit();
    // Up, right, down, left: placePane() sets the edge areas by index in this same order.
    const std::array<util::Vec2, 4> steps = {util::Vec2(0, -unit), util::Vec2(unit, 0), util::Vec2(0, unit),
                                             util::Vec2(-unit, 0)};
    for (std::size_t i = 0; i < mEdges.size(); ++i)
    {
        mEdges[i] = ScrollEdge::create(*mPane, steps[i]);
    }
    mLive.addListener(context::Context::TURN, *this);
    updateSize();
}

TableView::~TableView()
{
    // The scheduled callback captures this, so a pending one must not outlive the view.
    mInstallOverview.remove();
    mLive.removeListener(*this);
}

void TableView::init(GameScene& aScene)
{
    mScene = &aScene;
    aScene.backLayer().addChild(mBand);
    aScene.cardLayer().addChild(mPane);
    aScene.cardLayer().addChild(mPinned);
    for (const std::shared_ptr<ScrollEdge>& edge : mEdges)
    {
        aScene.cardLayer().addChild(edge);
    }
}

void TableView::contextEvent(int aEvent)
{
    // The event is a set of bits, so a turn is noticed even when it comes together with other
    // events. A new turn closes the overview, a sticky one too.
    if ((aEvent & context::Context::TURN) != 0)
    {
        setOverview(false);
    }
}

void TableView::updateSize()
{
    const util::Vec2 size = mHost.cardSet().getSize();
    // At least 1, because the column width and the pitch are divisors later. A card height of 96
    // gives a spacing of 10 (9.6 rounded) and a pitch of 106.
    mCardWidth = std::max(1.0, size.x());
    mCardHeight = std::max(1.0, size.y());
    mSpacing = nearest(0.1 * mCardHeight);
    mPitch = nearest(mCardHeight) + mSpacing;
    fillInvisible(*mExtent, mCardWidth, std::max(mCardHeight, mExtentBottom));
}

double TableView::bandHeight() const
{
    // The gap above the pinned cards, the cards, and half a row spacing below them. placePane(),
    // gridPointAt() and gridToScene() all shift by this height, so they must keep using the same
    // one.
    return mGap + mCardHeight + mSpacing / 2;
}

void TableView::place(const util::Rect& aArea, GameScene& aScene)
{
    mScene = &aScene;
    mArea = aArea;
    if (mBackground)
    {
        mBackground->removeFromParent();
    }
    mBackground = mHost.tableBackground(aArea.width(), aArea.height());
    mBackground->setPosition(aArea.left(), aArea.top());
    aScene.backLayer().addChild(mBackground);
    // Added again after the new background so that the band is drawn on top of it.
    aScene.backLayer().addChild(mBand);
    updateSize();
    mBand->setPosition(aArea.left(), aArea.top());
    mBand->graphics().clear();
    mBand->graphics().beginFill(0xFFFFFF, 0.3);
    mBand->graphics().drawRect(0, 0, aArea.width(), bandHeight());
    mBand->graphics().endFill();
    // The theme may name no table colour: the bar then keeps its own.
    if (const int colour = mHost.tableColour(); colour >= 0)
    {
        mPane->setBarColor(static_cast<std::uint32_t>(colour));
    }
    const double nearestWidth = std::max(1.0, nearest(mCardWidth));
    // Whole cells that fit between the margins. An area of 1000 by 600 with a gap of 8, columns of
    // 71 and a pitch of 106 gives 984 / 71 = 13 columns and 584 / 106 = 5 rows.
    mGridSize = util::Vec2(std::max(0.0, std::floor((aArea.width() - 2 * mGap) / nearestWidth)),
                           std::max(0.0, std::floor((aArea.height() - 2 * mGap) / mPitch)));
    // Must come before layoutMelds(), since the new size can move melds to other cells.
    mArranger->setGridSize(mLive.position().tabletop(), mGridSize);
    layoutMelds();
    mPinned->setPosition(aArea.left() + mGap, aArea.top() + mGap);
    fillInvisible(*mPinned, aArea.width() - 2 * mGap, bandHeight() - 2 * mGap);
    placePane();
}

void TableView::placePane()
{
    // A shown band pushes the pane down and shortens it by the same amount, so its bottom edge
    // stays where it was.
    const double band = pinnedRow() ? bandHeight() : 0;
    const double x = mArea.left() + mGap;
    const double y = mArea.top() + mGap + band;
    const double width = std::max(0.0, mArea.width() - 2 * mGap);
    const double height = std::max(0.0, mArea.height() - 2 * mGap - band);
    mPane->setPosition(x, y);
    mPane->setSize(width, height);
    mPane->layout(width, height);
    // The scroll edges are strips just outside the four sides of the pane, two gaps thick.
    const double thick = 2 * mGap;
    mEdges[0]->setArea(x, y - thick, width, thick);
    mEdges[1]->setArea(x + width, y, thick, height);
    mEdges[2]->setArea(x, y + height, width, thick);
    mEdges[3]->setArea(x - thick, y, thick, height);
}

void TableView::sync()
{
    updateSize();
    position::Tabletop& table = mLive.position().tabletop();
    const std::vector<int> ids = table.ids();
    for (const int id : mMeldViews.keys())
    {
        if (std::find(ids.begin(), ids.end(), id) == ids.end())
        {
            if (std::optional<std::shared_ptr<TableMeldView>> view = mMeldViews.remove(id))
            {
                (*view)->removeFromParent();
            }
        }
    }
    // The remaining views are synced before new ones are made, as a new view syncs itself in its
    // constructor.
    for (std::size_t i = 0; i < mMeldViews.size(); ++i)
    {
        mMeldViews.valueAt(i)->sync();
    }
    for (const int id : ids)
    {
        if (!mMeldViews.containsKey(id))
        {
            std::shared_ptr<TableMeldView> view = TableMeldView::create(*this, id);
            // A meld laid while the overview is open must ignore input like the others;
            // setMeldInput() turns it on again at the end.
            view->setMouseEnabled(!mOverview);
            view->setMouseChildren(!mOverview);
            mContent->addChild(view);
            mMeldViews.put(id, view);
        }
    }
    // layoutMelds() asks the arranger for a cell by meld id, so the new melds must be known to it
    // first.
    mArranger->sync(table);
    layoutMelds();
}

void TableView::layoutMelds()
{
    mFits = true;
    double lowest = 0;
    const double columns = mGridSize.x();
    const double rows = mGridSize.y();
    const bool pinned = pinnedRow();
    const double nearestWidth = nearest(mCardWidth);
    for (std::size_t i = 0; i < mMeldViews.size(); ++i)
    {
        TableMeldView& view = *mMeldViews.valueAt(i);
        const util::Vec2 cell = mArranger->getPosition(view.id());
        double row = cell.y();
        platform::Container* holder = mContent.get();
        // While the band is shown, grid row 0 belongs to the pinned node and the pane starts at
        // grid row 1. With columns of 71 and a pitch of 106, cell (3, 2) lies at (213, 106) in the
        // pane then, and at (213, 212) without the band.
        if (pinned && row == 0)
        {
            holder = mPinned.get();
        }
        else if (pinned && row > 0)
        {
            row -= 1;
        }
        if (view.parent() != holder)
        {
            holder->addChild(view.sharedNode());
        }
        // The table no longer fits once a meld reaches beyond the last row or column of the grid;
        // it is still placed there, and the pane can scroll to it.
        if (row >= rows || cell.x() + view.getSize() > columns)
        {
            mFits = false;
        }
        view.setPosition(cell.x() * nearestWidth, row * mPitch);
        if (holder == mContent.get())
        {
            lowest = std::max(lowest, row * mPitch);
        }
    }
    // The marker reaches from the content's top down to one empty row below the lowest melds,
    // so the pane's extent starts at the first grid row even while the top rows are empty.
    mExtentBottom = lowest + mPitch + mCardHeight;
    // The bottom is kept in a member so that updateSize() can redraw the marker between layouts.
    // An empty table still gets a pitch plus one card height.
    fillInvisible(*mExtent, mCardWidth, mExtentBottom);
    mPane->invalidate();
}

void TableView::reskin()
{
    for (std::size_t i = 0; i < mMeldViews.size(); ++i)
    {
        mMeldViews.valueAt(i)->reskin();
    }
    sync();
    // The band's height and the pane's top depend on the card size, which sync() has just read
    // anew.
    mBand->graphics().clear();
    mBand->graphics().beginFill(0xFFFFFF, 0.3);
    mBand->graphics().drawRect(0, 0, mArea.width(), bandHeight());
    mBand->graphics().endFill();
    placePane();
}

void TableView::hideCards(bool aHidden)
{
    // Kept so that setPinnedRow() can apply the same state again after melds have changed parents.
    mHidden = aHidden;
    mContent->setVisible(!aHidden);
    // The melds of the pinned row are table cards too: a paused timed game shows none of them.
    for (std::size_t i = 0; i < mPinned->numChildren(); ++i)
    {
        mPinned->childAt(i)->setVisible(!aHidden);
    }
}

void TableView::tidyOrScatter(bool aAuto)
{
    position::Tabletop& table = mLive.position().tabletop();
    // For the player this is a toggle: a tidied table is scattered, another one tidied. The
    // automatic call tidies in both cases.
    if (mArranger->tidied() && !aAuto)
    {
        mArranger->scatter(table);
    }
    else
    {
        mArranger->tidy(table);
    }
    layoutMelds();
    if (!aAuto)
    {
        // The player's rearrangement can be undone like a move; the automatic tidy belongs to
        // the turn's first step, which the live context makes after it.
        mLive.recordUndoStep();
    }
    mLive.changed();
}

bool TableView::pinnedRow() const
{
    // The band's visibility is itself the state, so hiding or showing the band elsewhere would
    // change the geometry of the whole table.
    return mBand->visible();
}

void TableView::setPinnedRow(bool aShown)
{
    // A repeated call must stop here, because reserving the top row again would move rows down a
    // second time.
    if (aShown == pinnedRow())
    {
        return;
    }
    // Set before placePane(), which reads pinnedRow() to find the pane's top.
    mBand->setVisible(aShown);
    mPinned->setVisible(aShown);
    placePane();
    position::Tabletop& table = mLive.position().tabletop();
    if (aShown)
    {
        mArranger->reserveTopRow(table);
    }
    else
    {
        mArranger->releaseTopRow(table);
    }
    mArranger->sync(table);
    layoutMelds();
    // Melds that have just moved into the pinned row are no longer covered by the content's
    // visibility and need the hidden state themselves.
    hideCards(mHidden);
}

bool TableView::dropOnPinnedRow(meld::HeldMeld& aMeld)
{
    if (!pinnedRow())
    {
        return false;
    }
    // The pinned node's own corner maps to cell (0, 0), so the search for neighbours starts at the
    // left end of the top row.
    return drop(aMeld, util::Vec2(mPinned->x(), mPinned->y()), 0);
}

bool TableView::drop(meld::HeldMeld& aMeld, util::Vec2 aPos, int aGrabIndex)
{
    if ((mScene != nullptr && mScene->paused()) || mDropGuard)
    {
        return false;
    }
    // A meld view that cannot take the cards falls back to this method. The guard turns that
    // nested call down, so the search goes on to the other neighbour and then to a new meld.
    mDropGuard = true;
    const util::Vec2 under = gridPointAt(aPos);
    // The pointer is over card aGrabIndex, so the row begins that many columns further left.
    // Pointer column 7, grab index 2 and four cards give columns 5 to 8; the neighbours looked for
    // end at column 4 or begin at column 9, the left one first.
    const util::Vec2 first(under.x() - aGrabIndex, under.y());
    if (const int before = mArranger->meldAt(first, false); before != 0)
    {
        if (TableMeldView* view = meldView(before); view != nullptr && view->drop(aMeld, aPos, aGrabIndex))
        {
            mDropGuard = false;
            return true;
        }
    }
    const util::Vec2 last(first.x() + aMeld.size() - 1, first.y());
    if (const int after = mArranger->meldAt(last, true); after != 0)
    {
        if (TableMeldView* view = meldView(after); view != nullptr && view->drop(aMeld, aPos, aGrabIndex))
        {
            mDropGuard = false;
            return true;
        }
    }
    mDropGuard = false;
    position::Tabletop& table = mLive.position().tabletop();
    if (!table.canLay(aMeld))
    {
        return false;
    }
    const int id = mLive.moves().toTable(aMeld);
    if (position::TableMeld* laid = table.meld(id))
    {
        // The cells must be remembered before sync(), which derives the meld's place from them.
        mArranger->placeAt(*laid, first);
    }
    sync();
    mLive.recordUndoStep();
    return true;
}

void TableView::setMeldInput(bool aOn)
{
    for (std::size_t i = 0; i < mMeldViews.size(); ++i)
    {
        mMeldViews.valueAt(i)->setMouseEnabled(aOn);
        mMeldViews.valueAt(i)->setMouseChildren(aOn);
    }
}

void TableView::setOverview(bool aOn)
{
    if (aOn)
    {
        const double width = mPane->contentWidth();
        const double height = mPane->contentHeight();
        if (width <= 0 || height <= 0)
        {
            return;
        }
        const double scale = std::min(mPane->viewWidth() / width, mPane->viewHeight() / height);
        // Content that already fits is not enlarged, and the overview stays closed. Content of
        // 1600 by 900 in a view of 800 by 600 gives the smaller of 0.5 and 0.67, so 0.5.
        if (!(scale < 1))
        {
            return;
        }
        mContent->setScale(scale);
        mPane->invalidate();
        mPane->setScrollX(0);
        mPane->setScrollY(0);
        setMeldInput(false);
        // The listener comes a frame later, so a press still being handled now cannot close the
        // overview at once.
        mHost.scheduler().nextFrame(mInstallOverview);
        mOverview = true;
        mSticky = false;
        return;
    }
    if (!mOverview)
    {
        return;
    }
    mContent->setScale(1);
    mPane->invalidate();
    setMeldInput(true);
    // Cancels an install that is still waiting, in case the overview closes within the frame in
    // which it was opened.
    mInstallOverview.remove();
    mOverviewListener.reset();
    mOverview = false;
    mSticky = false;
}

void TableView::showOverview()
{
    setOverview(true);
    // setOverview() may decline, so the sticky flag follows the outcome. A sticky overview is not
    // closed by a press.
    mSticky = mOverview;
}

void TableView::overviewPress(platform::Event& aEvent)
{
    if (!mOverview || mSticky)
    {
        return;
    }
    // The points are converted while the content is still shrunk; after setOverview(false) the
    // same stage point would give another place on the table.
    const platform::Point stagePoint = aEvent.as<platform::PointerEvent>().stagePoint();
    const platform::Point table = mContent->globalToLocal(stagePoint);
    const platform::Point inPane = mPane->globalToLocal(stagePoint);
    const double viewWidth = mPane->viewWidth();
    const double viewHeight = mPane->viewHeight();
    setOverview(false);
    // The pane is laid out at full scale before scrolling, so that the scroll range is the new
    // one. A press on table point (1200, 700) in a view of 800 by 600 then scrolls to (800, 400),
    // which centres it.
    mPane->layout(mPane->layoutWidth(), mPane->layoutHeight());
    if (inPane.x > 0 && inPane.y > 0 && inPane.x < viewWidth && inPane.y < viewHeight)
    {
        mPane->setScrollX(table.x - viewWidth / 2);
        mPane->setScrollY(table.y - viewHeight / 2);
    }
    // Keeps the card under the pointer from also taking this press.
    aEvent.stopImmediatePropagation();
}

bool TableView::scrollable() const
{
    const double scale = mContent->scaleX();
    // The content's sizes are unscaled, so the scale is applied here; a table shrunk to fit does
    // not count as scrollable.
    return mPane->contentWidth() * scale > mPane->viewWidth() ||
           mPane->contentHeight() * scale > mPane->viewHeight();
}

util::Vec2 TableView::gridPointAt(util::Vec2 aScene) const
{
    const double nearestWidth = std::max(1.0, nearest(mCardWidth));
    const double left = mArea.left() + mGap;
    if (pinnedRow())
    {
        const double top = mArea.top() + mGap;
        const double hitWidth = mArea.width() - 2 * mGap;
        const double hitHeight = bandHeight() - 2 * mGap;
        if (aScene.x() >= left && aScene.x() < left + hitWidth && aScene.y() >= top &&
            aScene.y() < top + hitHeight)
        {
            // The pinned row does not scroll, so the scroll offset is left out here.
            return {std::floor((aScene.x() - left) / nearestWidth), 0};
        }
        // The pane's rows are grid rows 1 and down, counted from the pane's own top.
        const double paneTop = top + bandHeight();
        return {std::floor((aScene.x() + mPane->scrollX() - left) / nearestWidth),
                1 + std::floor((aScene.y() + mPane->scrollY() - paneTop + mSpacing / 2) / mPitch)};
    }
    // Adding half the spacing splits the space between two rows evenly. With a pitch of 106 and a
    // spacing of 10, a point 100 below a row's top still belongs to that row, and one 101 below it
    // to the next.
    return {std::floor((aScene.x() + mPane->scrollX() - left) / nearestWidth),
            std::floor((aScene.y() + mPane->scrollY() - (mArea.top() + mGap) + mSpacing / 2) / mPitch)};
}

// The reverse of gridPointAt() for an unscrolled pane; a caller that needs the point on screen
// subtracts the scroll offset for rows in the pane.
util::Vec2 TableView::gridToScene(util::Vec2 aCell) const
{
    const double x = mArea.left() + mGap + aCell.x() * nearest(mCardWidth);
    if (pinnedRow() && aCell.y() >= 1)
    {
        return {x, mArea.top() + mGap + bandHeight() + (aCell.y() - 1) * mPitch};
    }
    return {x, mArea.top() + mGap + aCell.y() * mPitch};
}

util::Vec2 TableView::toSceneOf(const platform::Node& aNode, util::Vec2 aLocal) const
{
    const platform::Point stage = aNode.localToGlobal({aLocal.x(), aLocal.y()});
    const platform::Point local = mScene != nullptr ? mScene->globalToLocal(stage) : stage;
    return {local.x, local.y};
}

util::Vec2 TableView::cardPosition(const cards::CardId* aCard) const
{
    const position::TableMeld* meld = mLive.position().tabletop().meldOf(aCard);
    const TableMeldView* view = meld != nullptr ? meldView(meld->id()) : nullptr;
    return view != nullptr ? view->cardPosition(aCard) : util::Vec2::ZERO;
}

util::Vec2 TableView::targetPosition(const meld::Meld& aMeld)
{
    // One spot per row in flight, chosen at the first call; a row that is not a held meld has
    // no serial and is given a spot each time.
    const auto* held = dynamic_cast<const meld::HeldMeld*>(&aMeld);
    const std::uint64_t serial = held != nullptr ? held->serial() : 0;
    // spotFor() may pick at random and remembers its choice, so asking again for the same held
    // meld could move its target in mid-flight. Serial 0 stands for no serial and is not reused.
    if (serial == 0 || serial != mTargetSerial)
    {
        mTargetSpot = mArranger->spotFor(aMeld);
        mTargetSerial = serial;
    }
    // The spot's point now, after any new layout of the table since it was chosen.
    const util::Vec2 point = gridToScene(mTargetSpot);
    const bool pinnedCell = pinnedRow() && point.y() < mArea.top() + mGap + bandHeight();
    if (pinnedCell)
    {
        return point;
    }
    return {point.x() - mPane->scrollX(), point.y() - mPane->scrollY()};
}

// The tag is a card by which the meld is found. If the card is not on the table, the corner of
// cell (0, 0) is used.
util::Vec2 TableView::insertPosition(const cards::CardId* aMeldTag, double aInsertIndex) const
{
    const position::TableMeld* meld = mLive.position().tabletop().meldOf(aMeldTag);
    const TableMeldView* view = meld != nullptr ? meldView(meld->id()) : nullptr;
    return view != nullptr ? view->targetPosition(aInsertIndex) : gridToScene(util::Vec2::ZERO);
}

std::shared_ptr<util::action::Action> TableView::scrollToAction(util::Vec2 aPos, double aWidth,
                                                                double aHeight) const
{
    // Turns a scene point into a content point: with the pane at x 8, scrolled by 200, scene x 300
    // becomes 492.
    return std::make_shared<util::action::ScrollToAction>(mPane, aPos.x() - mPane->x() + mPane->scrollX(),
                                                          aPos.y() - mPane->y() + mPane->scrollY(), aWidth,
                                                          aHeight);
}

CardView* TableView::findCardView(const cards::CardId* aCard) const
{
    for (std::size_t i = 0; i < mMeldViews.size(); ++i)
    {
        if (CardView* view = mMeldViews.valueAt(i)->findCardView(aCard))
        {
            return view;
        }
    }
    return nullptr;
}

TableMeldView* TableView::meldView(int aMeldId) const
{
    const std::shared_ptr<TableMeldView>* view = mMeldViews.get(aMeldId);
    return view != nullptr ? view->get() : nullptr;
}

void TableView::restore(const GridArranger::Extract& aExtract)
{
    mArranger->restoreLayout(aExtract);
    // The band is shown exactly when the extract holds reserved rows. Restored cells take effect
    // at the next sync, and setPinnedRow() runs one just when the band changes state.
    setPinnedRow(mArranger->hasReservedRows(aExtract));
    mLive.changed();
}

void TableView::deserializeLayout(const GridArranger::Layout& aLayout)
{
    mArranger->deserialize(aLayout);
    layoutMelds();
}

} // namespace vuzadureza::tavrin::scene
