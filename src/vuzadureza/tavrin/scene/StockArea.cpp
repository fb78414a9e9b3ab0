/*
 * Turns presses on the stock into moves of the live game and keeps the stock's view and slot
 * background in position. A pointer press comes in through the listener on the view, a key press
 * through click(), and both end in press(), where the turn control's end state decides between
 * drawing, ending the turn and a refusal popup. A card that was hit is handed to the drag
 * controller with pickUpCard() and tapHandler() as callbacks; without a hit the top card is drawn
 * directly. Presses are ignored until init() or place() has supplied the scene.
 */
#include "vuzadureza/tavrin/scene/StockArea.h"
#include "vuzadureza/tavrin/rummi/FrameReport.h"

#include "vuzadureza/tavrin/cards/Cardset.h"
#include "vuzadureza/tavrin/context/GameContext.h"
#include "vuzadureza/tavrin/context/HumanMoves.h"
#include "vuzadureza/tavrin/context/MoveMessageId.h"
#include "vuzadureza/tavrin/context/TurnControl.h"
#include "vuzadureza/tavrin/position/Position.h"
#include "vuzadureza/tavrin/position/Stock.h"
#include "vuzadureza/tavrin/rummi/FormGroup.h"
#include "vuzadureza/tavrin/rummi/GameType.h"
#include "vuzadureza/tavrin/rummi/Rummi.h"
#include "vuzadureza/tavrin/scene/CardView.h"
#include "vuzadureza/tavrin/scene/DragController.h"
#include "vuzadureza/tavrin/scene/DragView.h"
#include "vuzadureza/tavrin/scene/GameScene.h"
#include "vuzadureza/tavrin/scene/HandView.h"
#include "vuzadureza/tavrin/scene/PanelHost.h"
#include "vuzadureza/tavrin/scene/SceneHost.h"
#include "vuzadureza/tavrin/scene/StockPanel.h"
#include "vuzadureza/tavrin/scene/StockView.h"
#include "vuzadureza/tavrin/util/zarvogui/Button.h"
#include "vuzadureza/tavrin/util/zarvogui/Label.h"
#include "vuzadureza/tavrin/util/zarvogui/Popup.h"
#include "vuzadureza/tavrin/util/zarvogui/Widget.h"

namespace vuzadureza::tavrin::scene
{

using util::zarvogui::Widget;

StockArea::StockArea(context::GameContext& aLive, SceneHost& aHost, PanelHost& aPanels, DragController& aDrag)
    : mLive(aLive), mHost(aHost), mPanels(aPanels), mDrag(aDrag), mView(StockView::create(aHost)),
      mSlot(aPanels.slotBackground())
{
    rummi::FrameReport::publish("stock", mView);
    mSlot->setName("stock slot");
    // Should the cast fail, press() gets null and acts as it does for a key press, with no
    // position to look for a card at.
    mDown = platform::ScopedListener(*mView, platform::EventType::POINTER_DOWN,
                                     [this](platform::Event& aEvent)
                                     { press(dynamic_cast<platform::PointerEvent*>(&aEvent)); });
}

// The refusal popup's button holds a callback that captures this area, so a popup that is still
// alive is closed before the area goes away. The weak pointer locks to null if the popup is
// already gone.
StockArea::~StockArea()
{
    if (std::shared_ptr<util::zarvogui::Popup> popup = mRefusal.lock())
    {
        popup->close();
    }
}

void StockArea::init(GameScene& aScene)
{
    mScene = &aScene;
    aScene.cardLayer().addChild(mView);
}

void StockArea::reskin()
{
    mView->reskin();
}

position::Stock& StockArea::stock() const
{
    return mLive.position().stock();
}

double StockArea::rowHeight() const
{
    return mHost.cardSet().getSize().y();
}

// One card width holds a whole card and the other gives the fan room to spread. With cards 80
// wide, the spare 80 takes five steps of 16 in StockView::layoutFan(), so six cards get places of
// their own.
double StockArea::rowWidth() const
{
    return 2 * mHost.cardSet().getSize().x();
}

double StockArea::columnWidth() const
{
    return mHost.cardSet().getSize().x();
}

void StockArea::place(const util::Rect& aArea, GameScene& aScene)
{
    mScene = &aScene;
    // Removing and adding the slot again puts it above the panel background, which
    // StockPanel::place() has added to the same layer just before.
    mSlot->removeFromParent();
    mSlot->setPosition(aArea.left(), aArea.top());
    // The scale is relative to 100 units: an area 150 wide gives a factor of 1.5. Width and height
    // scale separately, so the slot follows the proportions of the area.
    mSlot->setScaleX(aArea.width() / 100);
    mSlot->setScaleY(aArea.height() / 100);
    aScene.backLayer().addChild(mSlot);
    mView->setPosition(aArea.left(), aArea.top());
    mView->setSize({aArea.width(), aArea.height()});
}

void StockArea::sync()
{
    mView->sync(stock());
}

void StockArea::click()
{
    press(nullptr);
}

double StockArea::glow() const
{
    return mView->glow();
}

void StockArea::setGlow(double aGlow)
{
    mView->setGlow(aGlow);
}

// The event is null for a key press. A press does nothing while there is no scene, while the scene
// does not let the player act, or while it is paused.
void StockArea::press(platform::PointerEvent* aEvent)
{
    if (mScene == nullptr || !mScene->mayAct() || mScene->paused())
    {
        return;
    }
    // Both calls come before the end state is looked at, so they also apply to a press that ends
    // the turn or is refused.
    mDrag.clear();
    mPanels.stopHint();
    const int endState = mLive.turnControl().endState();
    switch (endState)
    {
    case context::TurnControl::DRAW:
    case context::TurnControl::DRAW_LAST:
    {
        // Without an event there is no position to test and no card counts as pressed. A non-null
        // result therefore implies a non-null event, which the drag start below relies on when it
        // dereferences it.
        std::shared_ptr<CardView> pressed = aEvent != nullptr ? mView->cardAt(aEvent->stageX(), aEvent->stageY())
                                                              : nullptr;
        if (pressed)
        {
            mDrag.start(*aEvent, pressed,
                        [this](context::Context& aContext, CardView& aView, meld::HeldMeld& aMeld)
                        { return pickUpCard(aContext, aView, aMeld); });
            // A tap runs the draw with its animation, while the pick-up callback above runs it
            // without one, because there the card is already on the pointer.
            mDrag.setTapHandler([this](CardView& aView, meld::HeldMeld& aMeld) { return tapHandler(aView, aMeld); });
            mDrag.setFallbackTarget(&mScene->hand());
        }
        else if (const cards::CardId* top = stock().top())
        {
            // Reached by a key press, or by a pointer press inside the stock's area that hit none
            // of its cards.
            mLive.moves().fromStock(top, mScene->dragView().meld(), context::HumanMoves::Animation::ANIMATED);
        }
        else
        {
            // An empty stock: nothing is drawn, and the player hears why.
            mLive.explain(context::MoveMessageId::STOCK_EMPTY);
            mLive.showMessage();
        }
        break;
    }
    case context::TurnControl::IMMEDIATE:
        mLive.moves().endTurn();
        break;
    default:
        // The end state is passed on because the popup words its reason differently for MUST_PLAY.
        showRefusal(endState);
        break;
    }
}

// Takes the card out of the stock and into the held meld. The return value tells whether that
// worked; on failure in the live game neither the card's facing nor the stock's view is touched.
bool StockArea::pickUpCard(context::Context& aContext, CardView& aView, meld::HeldMeld& aMeld)
{
    // A context other than the live one has only its own position changed. The views show the live
    // game, so they stay as they are.
    if (&aContext != &mLive)
    {
        return aContext.position().stock().takeInto(aView.card(), aMeld);
    }
    if (!mLive.moves().fromStock(aView.card(), aMeld, context::HumanMoves::Animation::NONE))
    {
        return false;
    }
    aView.setFacing(1);
    // The view has to leave the stock's list before sync() runs. StockView::sync() removes listed
    // views whose card is no longer in the stock if they are still its children, which would take
    // the picked-up card off the display.
    mView->release(aView.card());
    sync();
    return true;
}

bool StockArea::tapHandler(CardView& aView, meld::HeldMeld& aMeld)
{
    return mLive.moves().fromStock(aView.card(), aMeld, context::HumanMoves::Animation::ANIMATED);
}

// Gives null both when the popup is gone and when it exists but is not shown. The raw pointer does
// not keep the popup alive, and this area holds only a weak reference to it.
util::zarvogui::Popup* StockArea::refusal() const
{
    std::shared_ptr<util::zarvogui::Popup> popup = mRefusal.lock();
    return popup && popup->shown() ? popup.get() : nullptr;
}

void StockArea::showRefusal(int aEndState)
{
    const double unit = Widget::unit();
    auto group = std::make_shared<rummi::FormGroup>();
    group->setPaddingTop(Widget::pixelSize(unit / 4));
    group->setPaddingBottom(Widget::pixelSize(unit / 4));
    group->setPaddingLeft(Widget::pixelSize(unit));
    group->setPaddingRight(Widget::pixelSize(unit));
    group->setRowGap(Widget::pixelSize(unit / 2));
    const std::shared_ptr<util::zarvogui::ColumnRule> text = group->columns("*");

    group->row(text);
    group->addCell(group->label(mPanels.text(StockPanel::REFUSAL_TITLE), 0, true));
    std::string reason;
    if (aEndState == context::TurnControl::MUST_PLAY)
    {
        reason = mPanels.text(StockPanel::REFUSAL_MUST_PLAY);
    }
    else
    {
        // An end state without an explanation text gives an empty reason, and the popup still
        // appears with its title and button.
        reason = mLive.explanationText().value_or(std::string());
    }
    group->row(text);
    group->addCell(group->label(reason));

    const rummi::GameType& type = mLive.gameType();
    // A non-zero pskip() takes precedence, and pdraw() is then not mentioned. With pskip() at 0
    // the draw text is used, whatever pdraw() is.
    const std::string penalty = type.pskip() != 0 ? mPanels.format(StockPanel::REFUSAL_PENALTY_SKIP, type.pskip())
                                                  : mPanels.format(StockPanel::REFUSAL_PENALTY_DRAW, type.pdraw());
    group->row(group->fullRow(), 2 * group->rowGap());
    auto button = group->addCell(
        std::make_shared<util::zarvogui::Button>(mPanels.text(StockPanel::REFUSAL_GIVE_UP) + " " + penalty));
    button->setName("give up");
    button->setBaseColor(rummi::Rummi::RED);

    auto popup = std::make_shared<util::zarvogui::Popup>(group);
    popup->setName("stock refusal");
    // The button sits inside the popup and its callback refers back to that popup. A shared
    // pointer there would close a ring of ownership and keep the popup alive for good.
    std::weak_ptr<util::zarvogui::Popup> weak = popup;
    auto giveUp = [this, weak]
    {
        if (std::shared_ptr<util::zarvogui::Popup> shown = weak.lock())
        {
            shown->close();
        }
        mLive.abandonTurn();
    };
    button->setOnClick([giveUp](util::zarvogui::ButtonBase&) { giveUp(); });
    // No Escape action of its own: Escape dismisses the popup as a press outside it does, and
    // the turn goes on; only the button gives it up.
    mRefusal = popup;
    popup->showBeside(*mView, static_cast<util::zarvogui::Popup::Side>(StockPanel::popupSide(mHost.tableLayout())));
    mPanels.playInvalidSound();
}

} // namespace vuzadureza::tavrin::scene
