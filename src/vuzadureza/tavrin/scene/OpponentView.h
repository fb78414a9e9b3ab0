#pragma once

#include "platform/display/Container.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/PictureNode.h"
#include "platform/display/Shape.h"
#include "vuzadureza/tavrin/context/GameContext.h"
#include "vuzadureza/tavrin/scene/DropTarget.h"
#include "vuzadureza/tavrin/scene/ScenePart.h"
#include "vuzadureza/tavrin/util/Vec2.h"

#include <memory>

namespace vuzadureza::tavrin::meld
{
class Meld;
}
namespace vuzadureza::tavrin::theme
{
class TurnHighlight;
}
namespace vuzadureza::tavrin::util::zarvogui
{
class Popup;
class TextImage;
} // namespace vuzadureza::tavrin::util::zarvogui

namespace vuzadureza::tavrin::scene
{

class DragController;
class PanelHost;
class SceneHost;

// The panel of one computer opponent in the band at the scene's edge: its name, picture and
// number of cards (as a number and as a row of small squares), a pulsing highlight while it has
// the turn, a mark while a card can be traded with it and, once the game is over, an open-hand
// icon; a press then shows its cards. A card dropped on it is offered as a trade. Flights to and
// from its hand start and end at its middle.
//
// It is a controller of display objects spread over the scene's layers: the background alone lies
// in the cached back layer; the highlight, which changes every frame while it pulses, lies at the
// bottom of the info layer with the picture, the texts and the marks above it.
class OpponentView final : public OpponentPart, public DropTarget, private context::GameContext::Listener
{
  public:
    static constexpr double PICTURE_WIDTH = 1.5;
    static constexpr double TEXT_SIZE = 0.9;
    static constexpr double MARK_HEIGHT = 1.25;
    static constexpr double ICON_WIDTH = 1.25;

    OpponentView(context::GameContext& aLive, SceneHost& aHost, PanelHost& aPanels, DragController& aDrag);
    ~OpponentView() override;
    OpponentView(const OpponentView&) = delete;
    OpponentView& operator=(const OpponentView&) = delete;

    void init(GameScene& aScene) override;
    void place(const util::Rect& aArea, GameScene& aScene) override;
    void sync() override;
    double panelHeight() const override;
    double rowWidth() const override;
    double columnWidth() const override;
    int seat() const override { return mSeat; }
    void setSeat(int aSeat) override;
    bool shown() const override { return mVisible; }
    void setShown(bool aShown) override;
    void setHandOpen(bool aOpen) override;
    bool handOpen() const { return mHandOpen; }
    bool contains(double aStageX, double aStageY) const override;
    void showCards() override;
    bool drop(meld::HeldMeld& aMeld, util::Vec2 aPos, int aGrabIndex) override;

    platform::Rectangle stageBounds() const;
    util::Vec2 targetPosition(const meld::Meld& aMeld) const;
    util::Vec2 cardPosition(const cards::CardId* aCard) const;
    void updateTradeMark();

    // For the tests and the tips.
    const std::shared_ptr<util::zarvogui::TextImage>& nameText() const { return mName; }
    const std::shared_ptr<util::zarvogui::TextImage>& countText() const { return mCount; }
    const platform::Shape& squares() const { return *mSquares; }
    int squareCount() const { return mSquareCount; }
    const std::shared_ptr<platform::PictureNode>& picture() const { return mPicture; }
    const std::shared_ptr<theme::TurnHighlight>& highlight() const { return mHighlight; }
    const std::shared_ptr<platform::Node>& tradeMark() const { return mTradeMark; }
    const platform::PictureNode& openHandIcon() const { return *mOpenHand; }
    const std::shared_ptr<platform::Node>& background() const { return mBackground; }
    util::zarvogui::Popup* cardsPopup() const;

  private:
    void contextEvent(int aEvent) override;
    // The top-left of a card centred on the panel: where flights to and from its hand start and end.
    util::Vec2 middle() const;
    void updateTurnState();
    void drawSquares();
    void sizeMarks();

    context::GameContext& mLive;
    SceneHost& mHost;
    PanelHost& mPanels;
    DragController& mDrag;
    GameScene* mScene = nullptr;
    int mSeat = 1;
    bool mVisible = true;
    bool mHandOpen = false;
    double mSquaresWidth = 1;
    int mSquareCount = 0;
    util::Vec2 mTopLeft;
    std::shared_ptr<platform::Node> mBackground;
    std::shared_ptr<platform::PictureNode> mPicture;
    std::shared_ptr<util::zarvogui::TextImage> mName;
    std::shared_ptr<util::zarvogui::TextImage> mCount;
    std::shared_ptr<platform::Shape> mSquares;
    std::shared_ptr<theme::TurnHighlight> mHighlight;
    std::shared_ptr<platform::Node> mTradeMark;
    std::shared_ptr<platform::PictureNode> mOpenHand;
    std::shared_ptr<platform::Shape> mHit;
    std::weak_ptr<util::zarvogui::Popup> mCardsPopup;
};

} // namespace vuzadureza::tavrin::scene
