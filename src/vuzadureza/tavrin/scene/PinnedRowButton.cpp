/*
 * Draws the button in the area it is given and turns presses, dropped rows and turn changes into
 * calls on the table view. It is built of two display objects: a visible panel with the icon in
 * the back layer, and an invisible hit area above it in the card layer that takes the pointer and
 * serves as drop target. The constructor wires up the events, init adds the hit area, and place,
 * which may run again after a change of layout, gives both their size. Until init or place has set
 * the scene, presses are ignored and drops refused.
 */
#include "vuzadureza/tavrin/scene/PinnedRowButton.h"

#include "vuzadureza/tavrin/cards/Cardset.h"
#include "vuzadureza/tavrin/scene/DragController.h"
#include "vuzadureza/tavrin/scene/DragView.h"
#include "vuzadureza/tavrin/scene/GameScene.h"
#include "vuzadureza/tavrin/scene/SceneHost.h"
#include "vuzadureza/tavrin/scene/TableView.h"

#include <algorithm>

namespace vuzadureza::tavrin::scene
{

PinnedRowButton::PinnedRowButton(context::GameContext& aLive, SceneHost& aHost, DragController& aDrag,
                                 TableView& aTable)
    : mLive(aLive), mHost(aHost), mDrag(aDrag), mTable(aTable), mHit(platform::Container::create())
{
    mHit->setName("pinned-row button");
    mDrag.registerTarget(*mHit, *this);
    mDown = platform::ScopedListener(*mHit, platform::EventType::POINTER_DOWN,
                                     [this](platform::Event&) { press(); });
    mLive.addListener(context::Context::TURN, *this);
}

PinnedRowButton::~PinnedRowButton()
{
    // The context was given a reference to this object, so it has to be withdrawn before the
    // object goes.
    mLive.removeListener(*this);
}

double PinnedRowButton::rowWidth() const
{
    return 1.5 * mHost.cardSet().getSize().x();
}

double PinnedRowButton::columnHeight() const
{
    return mHost.cardSet().getSize().y();
}

void PinnedRowButton::init(GameScene& aScene)
{
    mScene = &aScene;
    aScene.cardLayer().addChild(mHit);
}

void PinnedRowButton::place(const util::Rect& aArea, GameScene& aScene)
{
    mScene = &aScene;
    mArea = aArea;
    if (mPanel)
    {
        mPanel->removeFromParent();
    }
    if (!mIcon)
    {
        mIcon = platform::PictureNode::create(mHost.pinnedRowIcon(), platform::Smoothing::SMOOTH);
        mIcon->setAlpha(0.7);
    }
    // The icon is kept from one placing to the next, so it leaves the old panel here before it
    // joins the new one.
    mIcon->removeFromParent();
    mPanel = mHost.panelBackground(aArea.width(), aArea.height());
    mPanel->setPosition(aArea.left(), aArea.top());
    mHit->setPosition(aArea.left(), aArea.top());
    mHit->graphics().clear();
    // The fill has alpha 0: it draws nothing but gives the otherwise empty container an extent.
    mHit->graphics().beginFill(0xFFFFFF, 0);
    mHit->graphics().drawRect(0, 0, aArea.width(), aArea.height());
    mHit->graphics().endFill();
    const int pictureHeight = mIcon->picture().height();
    if (pictureHeight > 0)
    {
        // The icon becomes half as high as the area: with an area 90 high and a picture 32 high
        // the scale is 45 / 32, about 1.41. The centring below reads the scaled size, so it has to
        // follow.
        mIcon->setScale(std::max(0.0, aArea.height() / 2) / pictureHeight);
    }
    mIcon->setPosition((aArea.width() - mIcon->width()) / 2, (aArea.height() - mIcon->height()) / 2);
    // The icon needs a panel that can hold children; RummiScene's plain backgrounds are containers
    // for this.
    if (auto* panel = dynamic_cast<platform::Container*>(mPanel.get()))
    {
        panel->addChild(mIcon);
    }
    aScene.backLayer().addChild(mPanel);
}

void PinnedRowButton::press()
{
    if (mScene == nullptr || !mScene->mayAct() || mScene->paused() || mScene->inactive())
    {
        return;
    }
    mTable.setPinnedRow(!mTable.pinnedRow());
    if (mScene->dragView().isEmpty())
    {
        mLive.recordUndoStep();
    }
}

bool PinnedRowButton::drop(meld::HeldMeld& aMeld, util::Vec2 /*aPos*/, int /*aGrabIndex*/)
{
    if (mScene == nullptr || !mScene->mayAct() || mScene->paused())
    {
        return false;
    }
    // No step of its own: a drop that succeeds records one with the row shown, and a refused one
    // returns to the step before the drag, which hides the row again.
    mTable.setPinnedRow(true);
    return mTable.dropOnPinnedRow(aMeld);
}

platform::Rectangle PinnedRowButton::stageBounds() const
{
    // Before the panel is on the stage there are no stage coordinates, so the result is an empty
    // rectangle.
    return mPanel != nullptr && mPanel->stage() != nullptr ? mPanel->bounds(mPanel->root())
                                                           : platform::Rectangle{};
}

void PinnedRowButton::contextEvent(int aEvent)
{
    if ((aEvent & context::Context::TURN) != 0)
    {
        mTable.setPinnedRow(false);
    }
}

} // namespace vuzadureza::tavrin::scene
