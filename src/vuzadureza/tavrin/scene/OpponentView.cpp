/*
 * Shows one opponent as a panel with name, picture, card count, a row of small squares, turn
 * highlight and marks, and takes cards dropped on it as a trade. The nodes are made in the
 * constructor, attached in init and laid out in place, while setSeat chooses whose hand is read.
 * Turn events and sync then refresh what depends on the position. The nodes sit in three layers of
 * the scene, so visibility is set node by node from the shown flag, the hand-open flag and the
 * seat.
 */
#include "vuzadureza/tavrin/scene/OpponentView.h"

#include "platform/display/Matrix.h"
#include "platform/display/Renderer.h"

#include "vuzadureza/tavrin/cards/Cardset.h"
#include "vuzadureza/tavrin/context/HumanMoves.h"
#include "vuzadureza/tavrin/context/Session.h"
#include "vuzadureza/tavrin/position/Hand.h"
#include "vuzadureza/tavrin/position/Position.h"
#include "vuzadureza/tavrin/rummi/FrameReport.h"
#include "vuzadureza/tavrin/rummi/GameType.h"
#include "vuzadureza/tavrin/rummi/Pictures.h"
#include "vuzadureza/tavrin/scene/CardView.h"
#include "vuzadureza/tavrin/scene/DragController.h"
#include "vuzadureza/tavrin/scene/GameScene.h"
#include "vuzadureza/tavrin/scene/PanelHost.h"
#include "vuzadureza/tavrin/scene/SceneHost.h"
#include "vuzadureza/tavrin/scene/SortedArrangement.h"
#include "vuzadureza/tavrin/scene/StockPanel.h"
#include "vuzadureza/tavrin/theme/TurnHighlight.h"
#include "vuzadureza/tavrin/util/zarvogui/Popup.h"
#include "vuzadureza/tavrin/util/zarvogui/TextImage.h"
#include "vuzadureza/tavrin/util/zarvogui/Widget.h"

#include <algorithm>
#include <cmath>

namespace vuzadureza::tavrin::scene
{

using util::zarvogui::Widget;

namespace
{

// The picture drawn once, smoothed, into a bitmap of the width it is shown at (its height scaled
// alike), so that the frames only copy it: a large picture scaled down at every frame would cost
// more than the rest of the panels together.
platform::Picture fitted(const platform::Picture& aPicture, double aWidth)
{
    // The picture must not be empty, as its width divides here; setSeat checks that before
    // calling. A picture of 200 by 100 shown 50 wide gets scale 0.25 and a bitmap of 50 by 25.
    const double scale = aWidth / aPicture.width();
    const int width = std::max(1, static_cast<int>(std::lround(aWidth)));
    const int height = std::max(1, static_cast<int>(std::lround(aPicture.height() * scale)));
    if (width == aPicture.width() && height == aPicture.height())
    {
        return aPicture;
    }
    platform::Picture scaled = platform::Picture::create(width, height);
    const auto source = platform::PictureNode::create(aPicture, platform::Smoothing::SMOOTH);
    // The factors come from the rounded sizes, not from the scale above, so the drawing fills the
    // bitmap exactly. A 30 by 20 picture at width 50 becomes 50 by 33, with 1.65 as its vertical
    // factor.
    platform::Renderer::drawInto(scaled, *source,
                                 platform::Matrix::scaling(static_cast<double>(width) / aPicture.width(),
                                                           static_cast<double>(height) / aPicture.height()));
    return scaled;
}

} // namespace

OpponentView::OpponentView(context::GameContext& aLive, SceneHost& aHost, PanelHost& aPanels,
                           DragController& aDrag)
    : mLive(aLive), mHost(aHost), mPanels(aPanels), mDrag(aDrag), mName(aPanels.label()), mCount(aPanels.label()),
      mSquares(platform::Shape::create()), mHighlight(aPanels.turnHighlight()), mTradeMark(aPanels.tradeMark()),
      mOpenHand(platform::PictureNode::create(aPanels.picture(rummi::Pictures::OPEN_HAND),
                                              platform::Smoothing::SMOOTH)),
      mHit(platform::Shape::create())
{
    mName->setName("opponent name");
    mCount->setName("opponent count");
    mSquares->setName("opponent squares");
    mOpenHand->setName("open hand");
    mHit->setName("opponent panel");
    for (platform::Node* node : {static_cast<platform::Node*>(mName.get()), static_cast<platform::Node*>(mCount.get()),
                                 static_cast<platform::Node*>(mSquares.get()),
                                 static_cast<platform::Node*>(mOpenHand.get())})
    {
        // These nodes are only for display; the invisible hit shape stands for the panel when the
        // pointer is over it.
        node->setMouseEnabled(false);
    }
    mName->setAutoFit(true);
    mCount->setAutoFit(true);
    if (mHighlight)
    {
        mHighlight->setMouseEnabled(false);
        mHighlight->hide();
    }
    if (mTradeMark)
    {
        mTradeMark->setMouseEnabled(false);
        mTradeMark->setVisible(false);
    }
    mOpenHand->setVisible(false);
    mDrag.registerTarget(*mHit, *this);
    mLive.addListener(context::Context::TURN, *this);
}

OpponentView::~OpponentView()
{
    mLive.removeListener(*this);
    mDrag.unregisterTarget(*mHit);
    // The popup is held weakly, so it may already be gone; one that still lives is closed along
    // with the panel it belongs to.
    if (std::shared_ptr<util::zarvogui::Popup> popup = mCardsPopup.lock())
    {
        popup->close();
    }
}

double OpponentView::panelHeight() const
{
    return 3 * Widget::unit();
}

double OpponentView::rowWidth() const
{
    return 6 * Widget::unit();
}

double OpponentView::columnWidth() const
{
    return 5 * Widget::unit();
}

void OpponentView::init(GameScene& aScene)
{
    mScene = &aScene;
    // The hit shape lies in the card layer, apart from the texts and marks, which go to the info
    // layer.
    aScene.cardLayer().addChild(mHit);
    rummi::FrameReport::publish("opponent", mHit);
    platform::Container& info = aScene.infoLayer();
    // The highlight at the very bottom of the info layer, so the cached back layer never
    // changes while it pulses; the picture goes right above it at each placing.
    if (mHighlight)
    {
        info.addChildAt(mHighlight, 0);
    }
    info.addChild(mName);
    info.addChild(mCount);
    info.addChild(mSquares);
    if (mTradeMark)
    {
        info.addChild(mTradeMark);
    }
    info.addChild(mOpenHand);
}

void OpponentView::setSeat(int aSeat)
{
    mSeat = aSeat;
    // Without a seat the old name and picture stay as they are; the methods that read a hand test
    // the seat for themselves.
    if (aSeat < 0)
    {
        return;
    }
    const context::SessionPlayer* player = mLive.hasSession() ? mLive.session().player(aSeat) : nullptr;
    mName->setText(player != nullptr ? player->name() : std::string());
    if (mPicture)
    {
        mPicture->removeFromParent();
        mPicture.reset();
    }
    const platform::Picture picture =
        player != nullptr && !player->avatar().empty() ? mPanels.picture(player->avatar()) : platform::Picture{};
    if (!picture.isEmpty())
    {
        // The new picture has no parent yet: place adds it to the info layer, so a placing has to
        // follow before it can be seen.
        mPicture = platform::PictureNode::create(fitted(picture, PICTURE_WIDTH * Widget::unit()),
                                                 platform::Smoothing::SMOOTH);
        mPicture->setName("opponent picture");
        mPicture->setMouseEnabled(false);
        mPicture->setVisible(mVisible);
    }
    updateTurnState();
}

void OpponentView::contextEvent(int aEvent)
{
    // The event is a set of bits, so the turn bit is tested by mask and may come together with
    // others.
    if ((aEvent & context::Context::TURN) != 0)
    {
        updateTurnState();
    }
}

void OpponentView::updateTurnState()
{
    if (!mVisible)
    {
        return;
    }
    if (mHighlight)
    {
        const bool inTurn = mSeat >= 0 && mLive.hasSession() && mLive.turnSeat() == mSeat;
        // Shown again only when it changes, so the pulse does not start over at every event.
        if (inTurn != mHighlight->visible())
        {
            mHighlight->setShown(inTurn);
        }
    }
    updateTradeMark();
}

void OpponentView::updateTradeMark()
{
    if (!mTradeMark)
    {
        return;
    }
    // The order matters: the seat is tested before it is used to fetch a hand. The mark needs a
    // shown panel, a closed hand, a game type with trading and duplicates among the cards other
    // than jokers.
    const bool tradable = mVisible && !mHandOpen && mSeat >= 0 && mLive.gameType().trade() &&
                          mLive.position().hand(mSeat).hasDuplicates(position::Hand::Jokers::EXCLUDED);
    mTradeMark->setVisible(tradable);
}

void OpponentView::sizeMarks()
{
    const double unit = Widget::unit();
    if (mTradeMark && mTradeMark->scaleY() > 0)
    {
        // Dividing by the present scale gives the unscaled height, so repeated calls do not add
        // up. A mark 30 high at scale 0.5 is 60 unscaled, and for a wanted height of 30 the scale
        // comes out as 0.5 again.
        const double height = mTradeMark->height() / mTradeMark->scaleY();
        if (height > 0)
        {
            mTradeMark->setScale(MARK_HEIGHT * unit / height);
        }
    }
    // This is the width of the picture itself, which the node's scale does not affect, so no
    // division is needed here.
    const int width = mOpenHand->picture().width();
    if (width > 0)
    {
        mOpenHand->setScale(ICON_WIDTH * unit / width);
    }
}

void OpponentView::place(const util::Rect& aArea, GameScene& aScene)
{
    mScene = &aScene;
    const double unit = Widget::unit();
    const double left = aArea.left();
    const double top = aArea.top();
    const double width = aArea.width();
    const double height = aArea.height();
    mTopLeft = aArea.leftTop();

    if (mBackground)
    {
        mBackground->removeFromParent();
    }
    // The background is made for one size, so each placing replaces it, and the new one has to be
    // given the name, position and visibility again.
    mBackground = mHost.panelBackground(width, height);
    mBackground->setName("opponent background");
    mBackground->setPosition(left, top);
    mBackground->setVisible(mVisible);

    platform::Container& info = aScene.infoLayer();
    if (mHighlight)
    {
        mHighlight->setPosition(left, top);
        // The highlight is a square of fixed side, stretched separately in width and height to
        // cover the panel.
        mHighlight->setScaleX(width / theme::TurnHighlight::SIDE);
        mHighlight->setScaleY(height / theme::TurnHighlight::SIDE);
    }
    if (mPicture)
    {
        mPicture->removeFromParent();
        // The index is read after the picture has been removed, since the removal can shift the
        // highlight's place among the children. Without a highlight in this layer the picture goes
        // to the bottom.
        const std::size_t above = mHighlight && mHighlight->parent() == &info ? info.childIndex(*mHighlight) + 1 : 0;
        info.addChildAt(mPicture, above);
        // The picture's lower edge lies at 95 percent of the panel's height: with top 100, height
        // 60 and a picture 40 high, y is 100 + 57 - 40 = 117.
        mPicture->setPosition(left + 0.05 * width, top + 0.95 * height - mPicture->height());
    }

    mHit->graphics().clear();
    // A fill with alpha 0 cannot be seen but still gives the shape an area the size of the panel.
    mHit->graphics().beginFill(0x000000, 0);
    mHit->graphics().drawRect(0, 0, width, height);
    mHit->graphics().endFill();
    mHit->setPosition(left, top);
    mHit->setVisible(mVisible);

    // Scales come before positions, because the marks are aligned to the right edge by their
    // scaled widths.
    sizeMarks();
    mName->setSize(TEXT_SIZE * unit);
    mCount->setSize(TEXT_SIZE * unit);
    mName->setMaxWidth(width);
    mName->setPosition(left, top);

    // drawSquares reads this width to know how many squares fit, and the row's height used below
    // is known only after drawing, so these steps must keep their order.
    mSquaresWidth = width - 2 * unit;
    drawSquares();
    const double squaresY = top + 0.95 * height - mSquares->height();
    mSquares->setPosition(left + 2 * unit, squaresY);
    mCount->setPosition(left + 2 * unit, squaresY - 1.25 * unit);
    if (mTradeMark)
    {
        mTradeMark->setPosition(left + width - mTradeMark->width() - 0.25 * unit, squaresY - 1.5 * unit);
    }
    mOpenHand->setPosition(left + width - mOpenHand->width() - 0.5 * unit, squaresY - 1.5 * unit);

    aScene.backLayer().addChild(mBackground);
}

void OpponentView::sync()
{
    if (mSeat < 0)
    {
        return;
    }
    const std::size_t cards = mLive.position().hand(mSeat).cards().size();
    // An empty hand shows no number at all instead of a 0.
    mCount->setText(cards > 0 ? std::to_string(cards) : std::string());
    drawSquares();
}

void OpponentView::drawSquares()
{
    // Whole-pixel sizes: with a unit of 30 the side is 8 and the step 8 + 2 = 10. A row 120 wide
    // then takes 12 squares, as the last one starts at 110 and ends at 118. A hand of 14 cards
    // still shows 12 squares, while the count gives the full number.
    const double side = std::ceil(Widget::unit() / 4);
    const double step = side + std::ceil(side / 4);
    const std::size_t cards = mSeat >= 0 ? mLive.position().hand(mSeat).cards().size() : 0;
    mSquareCount = 0;
    for (double x = 0; static_cast<std::size_t>(mSquareCount) < cards && x + side < mSquaresWidth; x += step)
    {
        ++mSquareCount;
    }
    // One fill for all the squares, as the info layer is drawn at every frame; with no square a
    // clear one keeps the squares' height for placing.
    platform::Graphics& graphics = mSquares->graphics();
    graphics.clear();
    graphics.beginFill(mCount->color(), mSquareCount > 0 ? 1 : 0);
    for (int i = 0; i < std::max(1, mSquareCount); ++i)
    {
        graphics.drawRect(i * step, 0, side, side);
    }
    graphics.endFill();
}

void OpponentView::setShown(bool aShown)
{
    mVisible = aShown;
    for (platform::Node* node :
         {static_cast<platform::Node*>(mHit.get()), mBackground.get(), static_cast<platform::Node*>(mName.get()),
          static_cast<platform::Node*>(mSquares.get()), static_cast<platform::Node*>(mCount.get()),
          static_cast<platform::Node*>(mPicture.get())})
    {
        // The background is null until the first placing, and the picture is null for a player
        // without one.
        if (node != nullptr)
        {
            node->setVisible(aShown);
        }
    }
    if (mHighlight && !aShown)
    {
        mHighlight->hide();
    }
    if (!aShown && mTradeMark)
    {
        mTradeMark->setVisible(false);
    }
    // Called with the unchanged flag to work out the open-hand icon and the trade mark again from
    // the new visibility, which is why that is stored first.
    setHandOpen(mHandOpen);
}

void OpponentView::setHandOpen(bool aOpen)
{
    mHandOpen = aOpen;
    // The icon stays hidden for an empty hand, even while the hand counts as open.
    const bool cards = mSeat >= 0 && !mLive.position().hand(mSeat).cards().empty();
    mOpenHand->setVisible(mVisible && aOpen && cards);
    // The trade mark and the open-hand icon share the same spot at the right end of the panel, so
    // the mark gives way while the hand is open.
    if (aOpen && mTradeMark)
    {
        mTradeMark->setVisible(false);
    }
    else
    {
        updateTradeMark();
    }
}

platform::Rectangle OpponentView::stageBounds() const
{
    // Before the background is on the stage the result is an empty rectangle.
    return mBackground && mBackground->stage() != nullptr ? mBackground->bounds(mBackground->root())
                                                          : platform::Rectangle{};
}

bool OpponentView::contains(double aStageX, double aStageY) const
{
    return mVisible && stageBounds().contains({aStageX, aStageY});
}

util::Vec2 OpponentView::middle() const
{
    const util::Vec2 card = mHost.cardSet().getSize();
    const double width = mBackground ? mBackground->width() : 0;
    const double height = mBackground ? mBackground->height() : 0;
    // This is the top left corner of a card centred on the panel, not the panel's centre. For a
    // panel of 180 by 90 and a card of 60 by 80 the offset is (60, 5). Before the first placing
    // the panel counts as having no size.
    return {mTopLeft.x() + (width - card.x()) / 2, mTopLeft.y() + (height - card.y()) / 2};
}

util::Vec2 OpponentView::targetPosition(const meld::Meld& /*aMeld*/) const
{
    return middle();
}

util::Vec2 OpponentView::cardPosition(const cards::CardId* /*aCard*/) const
{
    return middle();
}

util::zarvogui::Popup* OpponentView::cardsPopup() const
{
    std::shared_ptr<util::zarvogui::Popup> popup = mCardsPopup.lock();
    // A popup that is closed but still held elsewhere counts as none.
    return popup && popup->shown() ? popup.get() : nullptr;
}

void OpponentView::showCards()
{
    // The popup opens beside the background, so the panel must have been placed first.
    if (mSeat < 0 || !mBackground)
    {
        return;
    }
    const auto& held = mLive.position().hand(mSeat).cards();
    if (held.empty())
    {
        return;
    }
    // Jokers first, then by suit and within a suit by value: the rack's order by suit.
    std::vector<const cards::CardId*> cards(held.begin(), held.end());
    std::stable_sort(cards.begin(), cards.end(), [](const cards::CardId* aA, const cards::CardId* aB)
                     { return SortedArrangement::bySuit(aA, aB) < 0; });
    const util::Vec2 size = mHost.cardSet().getSize();
    auto row = platform::Container::create();
    row->setName("opponent cards");
    for (std::size_t i = 0; i < cards.size(); ++i)
    {
        auto view = CardView::create(mHost, cards[i], 1);
        // Cards are positioned by their middle: with a width of 60 the first lies at x 30 and the
        // third at 150, so they touch without overlapping.
        view->setPosition(size.x() / 2 + static_cast<double>(i) * size.x(), size.y() / 2);
        row->addChild(view);
    }
    auto popup = std::make_shared<util::zarvogui::Popup>(row);
    popup->setName("opponent cards popup");
    popup->setBaseColor(0x000000);
    // The row that carries the listener is handed to the popup, so a strong pointer in the
    // listener could keep the two alive through each other.
    std::weak_ptr<util::zarvogui::Popup> weak = popup;
    row->addEventListener(platform::EventType::CLICK,
                          [weak](platform::Event&)
                          {
                              if (std::shared_ptr<util::zarvogui::Popup> shown = weak.lock())
                              {
                                  shown->close();
                              }
                          });
    mCardsPopup = popup;
    popup->showBeside(*mBackground,
                      static_cast<util::zarvogui::Popup::Side>(StockPanel::popupSide(mHost.tableLayout())));
}

bool OpponentView::drop(meld::HeldMeld& aMeld, util::Vec2 /*aPos*/, int /*aGrabIndex*/)
{
    // Without a seat the trade is not even tried. A false result tells the caller that the panel
    // did not take the cards.
    if (mSeat < 0 || !mLive.moves().trade(mSeat, aMeld))
    {
        return false;
    }
    // The trade can change which duplicates the opponent holds, so the mark is worked out again at
    // once.
    updateTradeMark();
    return true;
}

} // namespace vuzadureza::tavrin::scene
