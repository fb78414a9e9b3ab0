/*
 * Keeps an opponent's place in the layout with sizes in widget units and a background that place
 * makes anew each time. The shown flag is stored apart from the panel, so it can be set before the
 * first placing and carries over to every new background.
 */
#include "vuzadureza/tavrin/scene/OpponentStandIn.h"

#include "vuzadureza/tavrin/scene/GameScene.h"
#include "vuzadureza/tavrin/scene/SceneHost.h"
#include "vuzadureza/tavrin/util/zarvogui/Widget.h"

namespace vuzadureza::tavrin::scene
{

double OpponentStandIn::panelHeight() const
{
    return 3 * util::zarvogui::Widget::unit();
}

double OpponentStandIn::rowWidth() const
{
    return 6 * util::zarvogui::Widget::unit();
}

double OpponentStandIn::columnWidth() const
{
    return 5 * util::zarvogui::Widget::unit();
}

void OpponentStandIn::setShown(bool aShown)
{
    mShown = aShown;
    if (mPanel)
    {
        mPanel->setVisible(aShown);
    }
}

bool OpponentStandIn::contains(double aStageX, double aStageY) const
{
    // Bounds are taken relative to the root, so the panel has to be on the stage first.
    return mShown && mPanel != nullptr && mPanel->stage() != nullptr &&
           mPanel->bounds(mPanel->root()).contains({aStageX, aStageY});
}

void OpponentStandIn::place(const util::Rect& aArea, GameScene& aScene)
{
    mArea = aArea;
    if (mPanel)
    {
        mPanel->removeFromParent();
    }
    mPanel = mHost.panelBackground(aArea.width(), aArea.height());
    mPanel->setPosition(aArea.left(), aArea.top());
    mPanel->setVisible(mShown);
    aScene.backLayer().addChild(mPanel);
}

} // namespace vuzadureza::tavrin::scene
