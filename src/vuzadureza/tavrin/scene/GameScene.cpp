/*
 * Builds the layers and parts of the game view and passes most calls on to the part concerned,
 * keeping to itself the layout, the action queue and the pause and input state. The constructor
 * creates the parts, hands each its init call and ends with a forced player event, which seats the
 * opponents and runs the first layout. Each frame, update advances the queue and then recomputes
 * whether the player may act. That answer depends on the turn, the turn control and an empty
 * queue, so whatever touches one of them from here calls updateMayAct as well. Operations that
 * move or cover cards first end a running carry.
 */
#include "vuzadureza/tavrin/scene/GameScene.h"

#include "vuzadureza/tavrin/context/Session.h"
#include "vuzadureza/tavrin/context/TurnControl.h"
#include "vuzadureza/tavrin/rummi/GameType.h"
#include "vuzadureza/tavrin/scene/CardView.h"
#include "vuzadureza/tavrin/scene/DragController.h"
#include "vuzadureza/tavrin/scene/DragView.h"
#include "vuzadureza/tavrin/scene/GridArranger.h"
#include "vuzadureza/tavrin/scene/HandView.h"
#include "vuzadureza/tavrin/scene/OpponentStandIn.h"
#include "vuzadureza/tavrin/scene/PinnedRowButton.h"
#include "vuzadureza/tavrin/scene/SceneHost.h"
#include "vuzadureza/tavrin/scene/SceneLayout.h"
#include "vuzadureza/tavrin/scene/StockStandIn.h"
#include "vuzadureza/tavrin/scene/TableArrangerGrid.h"
#include "vuzadureza/tavrin/scene/TableView.h"
#include "vuzadureza/tavrin/util/zarvogui/Widget.h"

namespace vuzadureza::tavrin::scene
{

GameScene::GameScene(context::GameContext& aLive, SceneHost& aHost, DragController& aDrag, Parts aParts)
    : mLive(aLive), mHost(aHost), mDrag(aDrag), mBack(platform::Container::create()),
      mInfo(platform::Container::create()), mCards(platform::Container::create()),
      mOverlay(platform::Container::create())
{
    if (!aParts.arranger)
    {
        aParts.arranger = std::make_unique<TableArrangerGrid>([&aHost] { return aHost.autoTidy(); });
    }
    setName("game scene");
    mBack->setName("back layer");
    mInfo->setName("info layer");
    mCards->setName("card layer");
    mOverlay->setName("overlay layer");
    addChild(mBack);
    addChild(mInfo);
    addChild(mCards);
    addChild(mOverlay);
    mBack->setCacheAsBitmap(true);
    // Both flags are needed: the first takes the layer itself out of pointer handling, the second
    // its children. Otherwise the dragged row would catch the events meant for the parts beneath
    // it.
    mOverlay->setMouseEnabled(false);
    mOverlay->setMouseChildren(false);

    mTable = std::make_unique<TableView>(aLive, aHost, aDrag, std::move(aParts.arranger));
    mHand = std::make_unique<HandView>(aLive, aHost, aDrag);
    for (std::size_t i = 0; i < mOpponents.size(); ++i)
    {
        mOpponents[i] =
            aParts.opponents[i] ? std::move(aParts.opponents[i]) : std::make_unique<OpponentStandIn>(aHost);
    }
    mButton = std::make_unique<PinnedRowButton>(aLive, aHost, aDrag, *mTable);
    mStock = aParts.stock ? std::move(aParts.stock) : std::make_unique<StockStandIn>(aHost);
    mDragView = std::make_shared<DragView>(aLive, aHost);

    // The init calls come after all layers and parts exist, because a part adds its nodes to the
    // layers of this scene; the hand, for one, puts its pane in the card layer.
    mTable->init(*this);
    mHand->init(*this);
    for (const std::unique_ptr<OpponentPart>& opponent : mOpponents)
    {
        opponent->init(*this);
    }
    mButton->init(*this);
    mStock->init(*this);
    setGameType(rummi::GameType());
    mLive.addListener(context::Context::PLAYERS, *this);
    mOverlay->addChild(mDragView);
    mDrag.attach(*this, *this);
    // Registering brings no event for players already seated, so the handler is called by hand. It
    // ends in layout, which reads sizes from every part, so it must stay behind their creation.
    // mSize is still 1 x 1 here; the first resize brings real areas.
    contextEvent(context::Context::PLAYERS);
}

GameScene::~GameScene()
{
    mLive.removeListener(*this);
}

void GameScene::resize(double aWidth, double aHeight)
{
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // sizes.
    if (!(aWidth > 0) || !(aHeight > 0))
    {
        return;
    }
    if (!(util::Vec2(aWidth, aHeight) == mSize))
    {
        // The parts move under a carried row: it goes back first.
        mDrag.endCarry();
    }
    if (mBackground)
    {
        mBackground->removeFromParent();
    }
    // The background is renewed even when the size is unchanged, which rezoom relies on after a
    // change of scale. Index 0 keeps it beneath the hand background that HandView::place adds to
    // the same layer.
    mBackground = mHost.sceneBackground(aWidth, aHeight);
    mBack->addChildAt(mBackground, 0);
    mSize = util::Vec2(aWidth, aHeight);
    layout();
}

void GameScene::rezoom(double aWidth, double aHeight)
{
    CardView::rezoom();
    reskin();
    resize(aWidth, aHeight);
}

void GameScene::reskin()
{
    mTable->reskin();
    mHand->reskin();
    mStock->reskin();
    mDragView->reskin();
}

int GameScene::shownOpponents() const
{
    // The first opponent counts without being asked, matching contextEvent, which keeps it shown
    // whatever the number of players.
    int shown = 1;
    for (std::size_t i = 1; i < mOpponents.size(); ++i)
    {
        shown += mOpponents[i]->shown() ? 1 : 0;
    }
    return shown;
}

void GameScene::layout()
{
    SceneLayout::Sizes sizes;
    sizes.unit = util::zarvogui::Widget::unit();
    sizes.layout = mHost.tableLayout();
    sizes.opponents = shownOpponents();
    // The first opponent's measurements stand for all the panels, so the panels given to the scene
    // must agree in size.
    sizes.opponentPanelHeight = mOpponents[0]->panelHeight();
    sizes.opponentRowWidth = mOpponents[0]->rowWidth();
    sizes.opponentColumnWidth = mOpponents[0]->columnWidth();
    sizes.buttonRowWidth = mButton->rowWidth();
    sizes.buttonColumnHeight = mButton->columnHeight();
    sizes.stockRowWidth = mStock->rowWidth();
    sizes.stockRowHeight = mStock->rowHeight();
    sizes.stockColumnWidth = mStock->columnWidth();
    const SceneLayout::Areas areas = SceneLayout::layout(sizes, mSize, mHand->measure(mSize.x()).y());
    int panel = 0;
    for (const std::unique_ptr<OpponentPart>& opponent : mOpponents)
    {
        if (opponent->shown())
        {
            // Areas are numbered by shown panel, not by opponent index, so a hidden panel leaves
            // no hole: with opponents 0 and 2 shown, opponent 2 gets area 1.
            opponent->place(areas.opponents[static_cast<std::size_t>(panel++)], *this);
        }
    }
    mButton->place(areas.button, *this);
    mStock->place(areas.stock, *this);
    mTable->place(areas.table, *this);
    mHand->place(areas.hand, *this);
}

void GameScene::contextEvent(int aEvent)
{
    if ((aEvent & context::Context::PLAYERS) == 0)
    {
        return;
    }
    const context::Session& session = mLive.session();
    const std::vector<int> seats = session.seats();
    const int players = session.playerCount();
    for (std::size_t i = 0; i < mOpponents.size(); ++i)
    {
        OpponentPart& opponent = *mOpponents[i];
        // Panel i stands for entry i + 1 of the seat list, entry 0 having no panel. With three
        // players, panel 1 is shown since 3 > 2 and panel 2 is hidden since 3 > 3 fails. A panel
        // beyond the end of the list gets seat -1.
        opponent.setShown(i == 0 || players > static_cast<int>(i) + 1);
        opponent.setSeat(i + 1 < seats.size() ? seats[i + 1] : -1);
    }
    layout();
}

void GameScene::update(double aElapsed)
{
    if (mPaused || mInactive)
    {
        return;
    }
    mQueue.update(aElapsed);
    // Runs after the queue has moved, so the player gets control back in the same frame in which
    // the last action leaves the queue.
    updateMayAct();
}

void GameScene::updateMayAct()
{
    const bool mayAct = mPlayersTurn && mLive.turnControl().acceptsInput() && mQueue.isEmpty();
    // Listeners hear of flips only, not of every frame. The new value is stored before changed()
    // so that a listener asking mayAct already gets it.
    if (mayAct != mMayAct)
    {
        mMayAct = mayAct;
        mLive.changed();
    }
}

bool GameScene::mayAct() const
{
    // The blocked state is asked afresh on every call and is not part of mMayAct, so a change of
    // it alone causes no changed() from updateMayAct.
    return mMayAct && !mLive.blocked();
}

void GameScene::setPaused(bool aPaused)
{
    if (aPaused)
    {
        // A carried row goes back before the cards are covered and the input stops.
        mDrag.endCarry();
    }
    if (aPaused != mPaused)
    {
        mPaused = aPaused;
        updatePauseCover();
    }
}

void GameScene::resume()
{
    setPaused(false);
    mStock->resume();
}

void GameScene::setInactive(bool aInactive)
{
    if (aInactive)
    {
        mDrag.endCarry();
    }
    if (aInactive != mInactive)
    {
        mInactive = aInactive;
        updatePauseCover();
    }
}

void GameScene::updatePauseCover()
{
    // An untimed game leaves the cards open during a pause. Both flags feed one result, so lifting
    // the pause keeps the cards covered while the scene is still inactive.
    mCovered = (mPaused || mInactive) && mLive.gameType().timed();
    mTable->hideCards(mCovered);
    mStock->hideCards(mCovered);
    for (std::size_t i = 0; i < mOverlay->numChildren(); ++i)
    {
        platform::Node* child = mOverlay->childAt(i);
        if (child != mDragView.get())
        {
            child->setVisible(!mCovered);
        }
    }
}

void GameScene::tidy(bool aAuto)
{
    mDrag.endCarry();
    mTable->tidyOrScatter(aAuto);
}

bool GameScene::clickOpponent(double aStageX, double aStageY)
{
    for (const std::unique_ptr<OpponentPart>& opponent : mOpponents)
    {
        if (opponent->shown() && opponent->contains(aStageX, aStageY))
        {
            opponent->showCards();
            return true;
        }
    }
    return false;
}

CardView* GameScene::findCardView(const cards::CardId* aCard) const
{
    // Searches hand, table and stock in that order, and the first view found wins. Opponent panels
    // and the dragged row are not searched.
    if (CardView* view = mHand->findCardView(aCard))
    {
        return view;
    }
    if (CardView* view = mTable->findCardView(aCard))
    {
        return view;
    }
    return mStock->findCardView(aCard);
}

OpponentPart* GameScene::opponentView(int aSeat) const
{
    for (const std::unique_ptr<OpponentPart>& opponent : mOpponents)
    {
        // The test for a non-negative seat keeps a search for -1 from matching a panel that has no
        // seat.
        if (opponent->shown() && opponent->seat() == aSeat && aSeat >= 0)
        {
            return opponent.get();
        }
    }
    return nullptr;
}

platform::Rectangle GameScene::pinnedRowButtonBounds() const
{
    return mButton->stageBounds();
}

void GameScene::queueAction(std::shared_ptr<util::action::Action> aAction)
{
    mQueue.add(std::move(aAction));
    // Closes input at once instead of at the next frame, so no card can be picked up between
    // queuing an action and its first step.
    updateMayAct();
}

void GameScene::clearActions()
{
    mQueue.clear();
    updateMayAct();
}

void GameScene::sync()
{
    mStock->sync();
    for (const std::unique_ptr<OpponentPart>& opponent : mOpponents)
    {
        opponent->sync();
    }
    mHand->sync();
    mTable->sync();
}

void GameScene::setGameType(const rummi::GameType& aGameType)
{
    // Only the stock panel is told. The timed check in updatePauseCover reads the type from the
    // live context instead.
    mStock->setGameType(aGameType);
}

void GameScene::setPlayersTurn(bool aPlayersTurn)
{
    mPlayersTurn = aPlayersTurn;
    updateMayAct();
}

void GameScene::setHandsOpen(bool aOpen)
{
    for (const std::unique_ptr<OpponentPart>& opponent : mOpponents)
    {
        opponent->setHandOpen(aOpen);
    }
}

meld::HeldMeld* GameScene::dragMeld()
{
    // Points at the row held by the drag view itself, not a copy, so changes through the pointer
    // are changes to the carried row.
    return &mDragView->meld();
}

void GameScene::clearDrag()
{
    // The context puts a whole position in place next: the press or drag ends with it.
    mDrag.forget();
}

context::LiveScene::TableArrangement GameScene::tableArrangement() const
{
    return mTable->saveLayout();
}

void GameScene::restoreTable(const TableArrangement& aArrangement)
{
    mTable->restore(aArrangement);
}

context::LiveScene::TableLayout GameScene::serializeLayout() const
{
    return mTable->serializeLayout();
}

void GameScene::deserializeLayout(const TableLayout& aLayout)
{
    mTable->deserializeLayout(aLayout);
}

bool GameScene::fitsGrid() const
{
    return mTable->fitsGrid();
}

std::string GameScene::handOrder() const
{
    return mHand->order();
}

void GameScene::setHandOrder(std::string aOrder)
{
    mHand->setOrder(std::move(aOrder));
}

void GameScene::startTimer(double aTotal)
{
    mStock->startTimer(aTotal);
}

void GameScene::setTimerTime(double aRemaining, double aTotal)
{
    mStock->setTimerTime(aRemaining, aTotal);
}

void GameScene::stopTimer()
{
    mStock->stopTimer();
}

} // namespace vuzadureza::tavrin::scene
