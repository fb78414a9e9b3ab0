#pragma once

#include "vuzadureza/tavrin/scene/ScenePart.h"

#include "platform/display/Node.h"

#include <memory>

namespace vuzadureza::tavrin::scene
{

class SceneHost;

// Takes the stock panel's room in the scene until the real panel is there: a panel background
// of the sizes the panel needs without spare slots, and nothing else.
class StockStandIn final : public StockPart
{
  public:
    explicit StockStandIn(SceneHost& aHost) : mHost(aHost) {}

    double rowHeight() const override;
    double rowWidth() const override;
    double columnWidth() const override;
    void setGameType(const rummi::GameType& /*aGameType*/) override {}
    void hideCards(bool aHidden) override { mHidden = aHidden; }
    bool cardsHidden() const { return mHidden; }
    CardView* findCardView(const cards::CardId* /*aCard*/) const override { return nullptr; }
    void startTimer(double /*aTotal*/) override {}
    void setTimerTime(double /*aRemaining*/, double /*aTotal*/) override {}
    void stopTimer() override {}
    void init(GameScene& /*aScene*/) override {}
    void place(const util::Rect& aArea, GameScene& aScene) override;
    void sync() override {}
    const util::Rect& area() const { return mArea; }

  private:
    double gap() const;

    SceneHost& mHost;
    std::shared_ptr<platform::Node> mPanel;
    util::Rect mArea;
    bool mHidden = false;
};

} // namespace vuzadureza::tavrin::scene
