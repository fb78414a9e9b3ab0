/*
 * Stands in for the game scene behind two interfaces that share one object: the application sizes
 * and updates it as a SceneView, while the turn engine queues actions and stores table state
 * through LiveScene. Actions wait in the queue until update runs. The stored arrangement, layout
 * and hand order are handed back as they were set and never change what is drawn.
 */
#pragma once

#include "platform/display/Shape.h"
#include "vuzadureza/tavrin/context/LiveScene.h"
#include "vuzadureza/tavrin/meld/HeldMeld.h"
#include "vuzadureza/tavrin/rummi/SceneView.h"
#include "vuzadureza/tavrin/util/action/ActionQueue.h"

#include <memory>
#include <string>

namespace vuzadureza::tavrin::context {
class Context;
}

namespace vuzadureza::tavrin::rummi {

// The scene of tests that run the application without the game scene: an
// empty table of one green over the scene's area, that plays the turn engine's
// action queue frame by frame and keeps the table arrangement and the hand
// order as plain values.
class StandInScene final : public SceneView, public context::LiveScene
{
public:
    static constexpr std::uint32_t FELT = 0x007700;

    explicit StandInScene(context::Context& aLive);

    // Scene view.
    std::shared_ptr<platform::Node> display() override { return mFelt; }
    void rezoom(double aWidth, double aHeight) override;
    void resize(double aWidth, double aHeight) override;
    void update(Updater& aContext) override;
    bool inactive() const override { return mInactive; }
    void setInactive(bool aInactive) override { mInactive = aInactive; }
    void reskin() override {}
    void sync() override {}
    void tidy(bool /*aAutomatic*/) override {}
    // Constant, whatever setPlayersTurn or updateMayAct were told, since both do nothing here.
    bool mayAct() const override { return false; }
    bool paused() const override { return false; }
    void togglePinnedRow() override {}
    void clickStock() override {}
    void toggleTimerPause() override {}

    // Live scene.
    void queueAction(std::shared_ptr<util::action::Action> aAction) override { mQueue.add(std::move(aAction)); }
    void clearActions() override { mQueue.clear(); }
    void setGameType(const GameType& /*aGameType*/) override {}
    void updateMayAct() override {}
    void setPlayersTurn(bool /*aPlayersTurn*/) override {}
    void setHandsOpen(bool /*aOpen*/) override {}
    // Points into the scene, so it is never null and must not be used after the scene is gone.
    // clearDrag empties the same object and leaves the pointer valid.
    meld::HeldMeld* dragMeld() override { return &mDrag; }
    void clearDrag() override { mDrag.clear(); }
    TableArrangement tableArrangement() const override { return mArrangement; }
    void restoreTable(const TableArrangement& aArrangement) override { mArrangement = aArrangement; }
    TableLayout serializeLayout() const override { return mLayout; }
    void deserializeLayout(const TableLayout& aLayout) override { mLayout = aLayout; }
    bool fitsGrid() const override { return true; }
    std::string handOrder() const override { return mHandOrder; }
    void setHandOrder(std::string aOrder) override { mHandOrder = std::move(aOrder); }
    void startTimer(double /*aTotal*/) override {}
    void setTimerTime(double /*aRemaining*/, double /*aTotal*/) override {}
    void stopTimer() override {}

    double width() const { return mWidth; }
    double height() const { return mHeight; }
    int rezooms() const { return mRezooms; }
    // Looks at the queue that queueAction fills and clearActions empties; queued actions advance
    // only while update is called.
    bool idle() const { return mQueue.isEmpty(); }

private:
    void draw(double aWidth, double aHeight);

    // One node for the scene's whole life: draw repaints it in place, so a holder of display needs
    // no new one after a resize.
    std::shared_ptr<platform::Shape> mFelt;
    util::action::ActionQueue mQueue;
    meld::HeldMeld mDrag;
    TableArrangement mArrangement;
    TableLayout mLayout;
    std::string mHandOrder;
    bool mInactive = false;
    // Both sizes stay 0 until the first rezoom or resize.
    double mWidth = 0;
    double mHeight = 0;
    int mRezooms = 0;
};

} // namespace vuzadureza::tavrin::rummi
