#pragma once

#include "vuzadureza/tavrin/scene/ScenePart.h"

#include "platform/display/Node.h"

#include <memory>

namespace vuzadureza::tavrin::scene
{

class SceneHost;

// Takes an opponent panel's room in the scene until the real panel is there: its background
// while shown, the seat it stands for, and nothing else.
class OpponentStandIn final : public OpponentPart
{
  public:
    explicit OpponentStandIn(SceneHost& aHost) : mHost(aHost) {}

    double panelHeight() const override;
    double rowWidth() const override;
    double columnWidth() const override;
    int seat() const override { return mSeat; }
    void setSeat(int aSeat) override { mSeat = aSeat; }
    bool shown() const override { return mShown; }
    void setShown(bool aShown) override;
    void setHandOpen(bool aOpen) override { mHandOpen = aOpen; }
    bool handOpen() const { return mHandOpen; }
    bool contains(double aStageX, double aStageY) const override;
    void showCards() override { ++mShowCards; }
    int cardsShown() const { return mShowCards; }
    void init(GameScene& /*aScene*/) override {}
    void place(const util::Rect& aArea, GameScene& aScene) override;
    void sync() override {}
    const util::Rect& area() const { return mArea; }

  private:
    SceneHost& mHost;
    std::shared_ptr<platform::Node> mPanel;
    util::Rect mArea;
    int mSeat = -1;
    bool mShown = true;
    bool mHandOpen = false;
    int mShowCards = 0;
};

} // namespace vuzadureza::tavrin::scene
