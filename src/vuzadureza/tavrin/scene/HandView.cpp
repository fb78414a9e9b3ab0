/*
 * Shows the human player's hand as one card view per card inside a scrolling pane. sync matches
 * the views to the hand, then arrangeCards asks the current arrangement for each card's slot and
 * positions the views. The arrangement, free or sorted, knows only order and columns; pixels are
 * worked out here. A press starts a carry through the drag controller, which takes the card by
 * calling back into pickUpCard, and drop brings a carried row back into the hand. init must come
 * before presses are accepted, and place sets the area that the scene positions are computed from.
 */
#include "vuzadureza/tavrin/scene/HandView.h"
#include "vuzadureza/tavrin/rummi/FrameReport.h"

#include "vuzadureza/tavrin/cards/Cardset.h"
#include "vuzadureza/tavrin/context/HumanMoves.h"
#include "vuzadureza/tavrin/context/Session.h"
#include "vuzadureza/tavrin/meld/HeldMeld.h"
#include "vuzadureza/tavrin/position/Hand.h"
#include "vuzadureza/tavrin/position/Position.h"
#include "vuzadureza/tavrin/scene/CardView.h"
#include "vuzadureza/tavrin/scene/DragController.h"
#include "vuzadureza/tavrin/scene/FreeArrangement.h"
#include "vuzadureza/tavrin/scene/GameScene.h"
#include "vuzadureza/tavrin/scene/GapButton.h"
#include "vuzadureza/tavrin/scene/SceneHost.h"
#include "vuzadureza/tavrin/scene/ScrollEdge.h"
#include "vuzadureza/tavrin/scene/SortedArrangement.h"
#include "vuzadureza/tavrin/util/action/CallAction.h"
#include "vuzadureza/tavrin/util/zarvogui/ScrollPane.h"
#include "vuzadureza/tavrin/util/zarvogui/Widget.h"

#include <algorithm>
#include <cmath>

namespace vuzadureza::tavrin::scene
{

namespace
{

using util::zarvogui::Widget;

// The colour filter of the off-turn shade: red, green and blue × 0.6.
const platform::ColorMatrixFilter SHADE{{0.6, 0, 0, 0, 0, 0, 0.6, 0, 0, 0, 0, 0, 0.6, 0, 0, 0, 0, 0, 1, 0}};

} // namespace

HandView::HandView(context::GameContext& aLive, SceneHost& aHost, DragController& aDrag)
    : mLive(aLive), mHost(aHost), mDrag(aDrag), mPane(std::make_shared<util::zarvogui::ScrollPane>()),
      mContent(platform::Container::create()), mExtent(platform::Container::create()),
      mMargin(0.25 * Widget::unit())
{
    if (mHost.handSort() != 0)
    {
        // The sorted arrangement gets a function instead of a value, so it reads the host's
        // current choice and need not be replaced when one sort gives way to another.
        mArrangement = std::make_unique<SortedArrangement>([this] { return mHost.handSort(); });
    }
    else
    {
        mArrangement = std::make_unique<FreeArrangement>();
    }
    mExtent->setName("hand extent");
    // An invisible 1 x 1 rectangle that place scales and arrangeCards moves. Its bounds widen the
    // scrollable content beyond the last card.
    mExtent->graphics().beginFill(0xFFFFFF, 0);
    mExtent->graphics().drawRect(0, 0, 1, 1);
    mExtent->graphics().endFill();
    mContent->setName("hand content");
    mContent->addChild(mExtent);
    auto pressed = [this](platform::Event& aEvent) { press(aEvent); };
    mDown = platform::ScopedListener(*mContent, platform::EventType::POINTER_DOWN, pressed);
    mRightDown = platform::ScopedListener(*mContent, platform::EventType::RIGHT_DOWN, pressed);
    mPane->setName("hand pane");
    rummi::FrameReport::publish("hand.pane", mPane);
    mPane->addChild(mContent);
    mPane->setBarAlphas(std::make_pair(0.3, 0.7));
    mPane->setBarColor(0xAD6E00);
    mDrag.registerTarget(*mPane, *this);
    mEdges[0] = ScrollEdge::create(*mPane, {-Widget::unit(), 0});
    mEdges[1] = ScrollEdge::create(*mPane, {Widget::unit(), 0});
    mLive.addListener(context::Context::TURN, *this);
    recomputeRows();
}

HandView::~HandView()
{
    mLive.removeListener(*this);
}

util::Vec2 HandView::cardSize() const
{
    return mHost.cardSet().getSize();
}

double HandView::columnWidth() const
{
    // Card width rounded half up to whole pixels, and at least 1: 61.5 gives 62, 0.3 gives 1.
    return std::max(1.0, std::floor(cardSize().x() + 0.5));
}

void HandView::recomputeRows()
{
    mRowHeight = cardSize().y() + 0.5 * Widget::unit();
    mRowOffset = -0.25 * Widget::unit();
}

position::Hand& HandView::humanHand(context::Context& aContext) const
{
    // A session without a human seat reports a negative number, and seat 0 is then shown instead.
    return aContext.position().hand(std::max(0, aContext.session().humanSeat()));
}

void HandView::init(GameScene& aScene)
{
    mScene = &aScene;
    aScene.cardLayer().addChild(mPane);
    for (const std::shared_ptr<ScrollEdge>& edge : mEdges)
    {
        aScene.cardLayer().addChild(edge);
    }
}

util::Vec2 HandView::measure(double /*aTargetWidth*/) const
{
    // The target width is ignored because the hand scrolls sideways instead of wrapping.
    // GameScene::layout uses only the height, a card plus a quarter unit above and below.
    return {columnWidth() + mMargin, cardSize().y() + 0.5 * Widget::unit()};
}

void HandView::place(const util::Rect& aArea, GameScene& aScene)
{
    mScene = &aScene;
    mArea = aArea;
    recomputeRows();
    if (mBackground)
    {
        mBackground->removeFromParent();
    }
    mBackground = mHost.handBackground(aArea.width(), aArea.height());
    mBackground->setPosition(aArea.left(), aArea.top());
    aScene.backLayer().addChild(mBackground);
    const double height = cardSize().y();
    const double x = aArea.left() + mMargin;
    // The row terms leave a quarter unit above the cards. With unit 40 and card height 90, the row
    // height is 110 and the offset -10, so y is the area's top + 110 - 10 - 90, or 10 below it.
    const double y = aArea.top() + mRowHeight + mRowOffset - height;
    const double width = std::max(0.0, aArea.width() - 2 * mMargin);
    const double paneHeight = std::ceil(height) + 1;
    mPane->setPosition(x, y);
    mPane->setSize(width, paneHeight);
    mPane->layout(width, paneHeight);
    mExtent->setScaleX(2 * cardSize().x());
    mExtent->setScaleY(height);
    // The scroll edges fill the margins beside the pane. In an area from 0 to 800 with margin 10,
    // the pane covers 10 to 790 and the edges take the 10 pixels at either end.
    mEdges[0]->setArea(x - mMargin, y, mMargin, paneHeight);
    mEdges[1]->setArea(x + width, y, mMargin, paneHeight);
}

void HandView::sync()
{
    const position::Hand& hand = humanHand(mLive);
    const position::Hand::Cards& cards = hand.cards();
    for (const cards::CardId* card : mCards.keys())
    {
        if (!hand.contains(card))
        {
            // The view always leaves the map, but it is detached only while the content is still
            // its parent; a view that has since moved to another container stays there.
            if (std::optional<std::shared_ptr<CardView>> view = mCards.remove(card);
                view && (*view)->parent() == mContent.get())
            {
                mContent->removeChild(**view);
            }
        }
    }
    for (const cards::CardId* card : cards)
    {
        if (!mCards.containsKey(card))
        {
            std::shared_ptr<CardView> view = CardView::create(mHost, card, 1);
            mCards.put(card, view);
            mContent->addChild(view);
        }
    }
    arrangeCards();
    // Cards may have come or gone, so an open gap menu is rebuilt for the new slots. No undo step
    // is recorded, as the player changed no gap.
    refreshMenu(false);
}

void HandView::arrangeCards()
{
    mArrangement->sync(mCards.keys());
    // A stored order is applied after the arrangement has learned the current cards, then dropped
    // so that it takes effect once and later syncs keep the player's changes.
    if (mPendingOrder)
    {
        mArrangement->setOrder(*mPendingOrder);
        mPendingOrder.reset();
    }
    const util::Vec2 size = cardSize();
    double extent = 0;
    for (std::size_t i = 0; i < mCards.size(); ++i)
    {
        CardView& view = *mCards.valueAt(i);
        const HandArrangement::Slot slot = mArrangement->slotOf(view.card());
        // A negative column counts as column 0, so the card stays within the content.
        const double column = std::max(0, slot.column);
        // Views are positioned by their centre, hence the half sizes; cardPosition subtracts them
        // again.
        view.setPosition(column * columnWidth() + size.x() / 2, std::ceil(size.y() / 2));
        // With column width 60 and margin 10, a last card in column 7 puts the extent at 430.
        // Being two cards wide it ends at 550, while the card ends at 480, so free room remains to
        // the right.
        extent = std::max(extent, column * columnWidth() + mMargin);
    }
    mExtent->setPosition(extent, 0);
    mPane->invalidate();
}

void HandView::reskin()
{
    for (std::size_t i = 0; i < mCards.size(); ++i)
    {
        mCards.valueAt(i)->reskin();
    }
    arrangeCards();
}

util::Vec2 HandView::slotOffset(HandArrangement::Slot aSlot) const
{
    return {aSlot.column * columnWidth() + mMargin, aSlot.row * mRowHeight};
}

util::Vec2 HandView::targetPosition(const meld::Meld& aMeld) const
{
    // Gives the top left corner in scene coordinates where incoming cards will land. The scroll
    // offset is subtracted: area left 0, column 5, column width 60, margin 10 and scroll 100 give
    // 210.
    const HandArrangement::Slot slot = mArrangement->targetPosition(aMeld.cards());
    return {mArea.left() + slot.column * columnWidth() + mMargin - mPane->scrollX(),
            mArea.top() + slot.row * mRowHeight};
}

util::Vec2 HandView::cardPosition(const cards::CardId* aCard) const
{
    const CardView* view = findCardView(aCard);
    // Without a view for the card, or before init, the corner of the hand area serves as the
    // position.
    if (view == nullptr || mScene == nullptr)
    {
        return {mArea.left(), mArea.top()};
    }
    const double width = cardSize().x();
    const double height = cardSize().y();
    const platform::Point stage = mContent->localToGlobal({view->x() - width / 2, view->y() - height / 2});
    const platform::Point local = mScene->globalToLocal(stage);
    return {local.x, local.y};
}

platform::Rectangle HandView::stageBounds() const
{
    return mPane->stage() != nullptr ? mPane->bounds(mPane->root()) : platform::Rectangle{};
}

void HandView::applySort()
{
    mHost.executeAction(std::make_shared<util::action::CallAction>(
        [this]
        {
            // The sort is read when the action runs, not when it is handed over, so the latest
            // choice counts.
            const int sort = mHost.handSort();
            if (sort == 1 || sort == 2)
            {
                if (dynamic_cast<SortedArrangement*>(mArrangement.get()) == nullptr)
                {
                    mArrangement = std::make_unique<SortedArrangement>([this] { return mHost.handSort(); });
                    if (mMenu)
                    {
                        // With a menu open, showMenu only closes it. This must precede sync, which
                        // would otherwise rebuild the menu for the new arrangement.
                        showMenu();
                    }
                }
                sync();
                return;
            }
            if (auto* sorted = dynamic_cast<SortedArrangement*>(mArrangement.get()))
            {
                // The free order starts from the cards as sorted, so switching the sort off leaves
                // them where they are. If the order is already free, nothing happens.
                mArrangement = std::make_unique<FreeArrangement>(sorted->cards());
                sync();
            }
        }));
}

std::string HandView::order() const
{
    return mArrangement->order();
}

void HandView::setOrder(std::string aOrder)
{
    // Only stored here; the next arrangeCards applies it. Until then order() still answers with
    // the old order, and a second call replaces the first.
    mPendingOrder = std::move(aOrder);
}

void HandView::showMenu()
{
    // Works as a toggle: an open menu is closed and the call ends there. refreshMenu depends on
    // this.
    if (mMenu)
    {
        mMenu->removeFromParent();
        mMenu.reset();
        return;
    }
    const std::optional<std::vector<HandArrangement::GapChoice>> choices = mArrangement->menuButtons();
    if (!choices)
    {
        return;
    }
    const util::Vec2 size = cardSize();
    const double width = std::max(0.8 * size.x(), Widget::unit());
    mMenu = platform::Container::create();
    mMenu->setName("gap menu");
    for (const HandArrangement::GapChoice& choice : *choices)
    {
        auto button = GapButton::create(choice.kind, choice.index, width,
                                        [this](HandArrangement::GapKind aKind, int aIndex)
                                        { gapClicked(aKind, aIndex); });
        button->setPosition(choice.index * size.x() + (size.x() - width) / 2, size.y() - width);
        button->setVisible(choice.visible);
        mMenu->addChild(button);
    }
    mContent->addChild(mMenu);
}

void HandView::gapClicked(HandArrangement::GapKind aKind, int aIndex)
{
    auto* free = dynamic_cast<FreeArrangement*>(mArrangement.get());
    // Gaps exist in the free order only, so a click that arrives after a switch to sorting is
    // ignored.
    if (free == nullptr)
    {
        return;
    }
    const bool changed =
        aKind == HandArrangement::GapKind::INSERT ? free->insertGap(aIndex) : free->removeGap(aIndex);
    if (changed)
    {
        refreshMenu(true);
    }
}

void HandView::refreshMenu(bool aChanged)
{
    if (!mMenu)
    {
        return;
    }
    // The first call closes the open menu and the last one builds it anew from the arrangement's
    // current choices. In between, a gap change moves the cards before the undo step is recorded.
    showMenu();
    if (aChanged)
    {
        arrangeCards();
        mLive.recordUndoStep();
    }
    showMenu();
}

CardView* HandView::findCardView(const cards::CardId* aCard) const
{
    const std::shared_ptr<CardView>* view = mCards.get(aCard);
    return view != nullptr ? view->get() : nullptr;
}

bool HandView::drop(meld::HeldMeld& aMeld, util::Vec2 aPos, int /*aGrabIndex*/)
{
    position::Hand& hand = humanHand(mLive);
    // Asked before anything changes, so a refused row leaves both the hand and the arrangement
    // untouched.
    if (!hand.canPutBack(aMeld))
    {
        return false;
    }
    const double column =
        std::floor((aPos.x() + mPane->scrollX() - (mArea.left() + mMargin)) / cardSize().x());
    // The column must be set first, since it applies to the cards of the next sync. The cards are
    // also read from the row before dropOnHand takes it over. A drop left of the first column
    // counts as column 0.
    mArrangement->insertAt(aMeld.cards(), std::max(0, static_cast<int>(column)));
    mLive.moves().dropOnHand(aMeld);
    sync();
    return true;
}

bool HandView::pickUpCard(context::Context& aContext, CardView& aCard, meld::HeldMeld& aMeld)
{
    const bool taken = humanHand(aContext).takeInto(aCard.card(), aMeld);
    // The views follow the live context alone; a card taken in another context leaves them as they
    // are.
    if (taken && &aContext == &mLive)
    {
        sync();
    }
    return taken;
}

void HandView::press(platform::Event& aEvent)
{
    // Pause and inactivity are tested separately because neither setter recomputes mayAct, which
    // can therefore still be true while the scene stands still.
    if (mScene == nullptr || !mScene->mayAct() || mScene->paused() || mScene->inactive())
    {
        return;
    }
    auto& pointer = aEvent.as<platform::PointerEvent>();
    std::shared_ptr<CardView> view;
    // The target may be a node inside a card, so the walk goes up to the content and picks the
    // card view that is its direct child. A press on a gap button or the empty extent finds none
    // and starts without a card.
    for (platform::Node* node = aEvent.target(); node != nullptr && node != mContent.get();
         node = node->parent())
    {
        if (auto* card = dynamic_cast<CardView*>(node); card != nullptr && card->parent() == mContent.get())
        {
            view = std::static_pointer_cast<CardView>(card->sharedNode());
        }
    }
    if (view)
    {
        mDrag.start(pointer, view,
                    [this](context::Context& aContext, CardView& aCard, meld::HeldMeld& aMeld)
                    { return pickUpCard(aContext, aCard, aMeld); });
        mDrag.setScroller(DragController::HORIZONTAL, *mPane);
    }
    else
    {
        mDrag.start(pointer);
    }
}

bool HandView::shaded() const
{
    return !mContent->filters().empty();
}

void HandView::contextEvent(int aEvent)
{
    if ((aEvent & context::Context::TURN) == 0)
    {
        return;
    }
    // A last turn seat of -1 also leaves the hand unshaded, even when it is not the human's turn.
    if (mLive.isHumansTurn() || mLive.lastTurnSeat() == -1)
    {
        mContent->setFilters({});
    }
    else
    {
        // The shade lies on the content, so it darkens cards and gap menu but not the hand
        // background in the back layer. A channel of 200 becomes 120, and alpha is kept.
        mContent->setFilters({SHADE});
    }
}

} // namespace vuzadureza::tavrin::scene
