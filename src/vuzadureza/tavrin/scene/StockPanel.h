#pragma once

#include "vuzadureza/tavrin/scene/ScenePart.h"
#include "vuzadureza/tavrin/scene/SpareSlotView.h"
#include "vuzadureza/tavrin/scene/StockArea.h"
#include "vuzadureza/tavrin/scene/TurnTimerView.h"

#include <array>
#include <memory>
#include <string_view>

namespace vuzadureza::tavrin::context
{
class GameContext;
}

namespace vuzadureza::tavrin::scene
{

class DragController;
class PanelHost;
class SceneHost;

// The part of the scene that holds the stock, the two spare slots (in game types that have
// them) and the turn timer, in the band of the opponents' panels: a row in the horizontal table
// layouts (stock, spare slots, timer from left to right, the time bar under them), a column in
// the vertical ones (stock, the pair of spare slots, timer from top to bottom, the bar at the left).
class StockPanel final : public StockPart
{
  public:
    // The refusal popup's texts.
    static constexpr std::string_view REFUSAL_TITLE = "stock.refusal.title";
    static constexpr std::string_view REFUSAL_MUST_PLAY = "stock.refusal.mustplay";
    static constexpr std::string_view REFUSAL_GIVE_UP = "stock.refusal.giveup";
    static constexpr std::string_view REFUSAL_PENALTY_SKIP = "stock.refusal.penalty.skip";
    static constexpr std::string_view REFUSAL_PENALTY_DRAW = "stock.refusal.penalty.draw";

    StockPanel(context::GameContext& aLive, SceneHost& aHost, PanelHost& aPanels, DragController& aDrag);
    ~StockPanel() override;

    // The popup side of callouts next to the panel for a table layout.
    static int popupSide(int aTableLayout);
    double gap() const;

    void init(GameScene& aScene) override;
    void place(const util::Rect& aArea, GameScene& aScene) override;
    void sync() override;
    void reskin() override;
    double rowHeight() const override;
    double rowWidth() const override;
    double columnWidth() const override;
    void setGameType(const rummi::GameType& aGameType) override;
    void hideCards(bool aHidden) override;
    CardView* findCardView(const cards::CardId* aCard) const override;
    void startTimer(double aTotal) override { mTimer.start(aTotal); }
    void setTimerTime(double aRemaining, double aTotal) override { mTimer.setTime(aRemaining, aTotal); }
    void stopTimer() override { mTimer.stop(); }
    bool togglePause() override;
    void resume() override { mTimer.resume(); }
    void click() override { mStock.click(); }

    platform::Rectangle stageBounds() const;
    platform::Rectangle spareBounds() const;
    bool sparesShown() const { return mSparesShown; }
    SpareSlotView& spare(int aIndex) const { return *mSpares[static_cast<std::size_t>(aIndex)]; }
    StockArea& stock() { return mStock; }
    const StockArea& stock() const { return mStock; }
    TurnTimerView& timer() { return mTimer; }
    const util::Rect& area() const { return mArea; }

  private:
    void placeRow(const util::Rect& aArea);
    void placeColumn(const util::Rect& aArea);

    context::GameContext& mLive;
    SceneHost& mHost;
    PanelHost& mPanels;
    StockArea mStock;
    std::array<std::shared_ptr<SpareSlotView>, 2> mSpares;
    TurnTimerView mTimer;
    std::shared_ptr<platform::Node> mBackground;
    GameScene* mScene = nullptr;
    util::Rect mArea;
    bool mSparesShown = false;
};

} // namespace vuzadureza::tavrin::scene
