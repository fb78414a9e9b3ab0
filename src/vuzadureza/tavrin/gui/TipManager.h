#pragma once

#include "vuzadureza/tavrin/rummi/TipQueue.h"
#include "vuzadureza/tavrin/util/zarvogui/Popup.h"

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string_view>

namespace vuzadureza::tavrin::gui {

class TipTargets;

// The eight first-run tips: one-shot bubbles that point at the hand, the stock,
// the tile-size button, the stock panel, the spare slots, an opponent holding a
// duplicate, the zoom button and the pinned-row button the first times they
// matter. A tip is queued only while its bit of the store is clear and sets it
// when shown; the bubbles come one at a time, each modal and closed by a press
// outside it, the next appearing when the previous closes.
class TipManager final : public rummi::TipQueue
{
public:
    static constexpr int HAND = 1;
    static constexpr int STOCK = 2;
    static constexpr int TILE_SIZE = 4;
    static constexpr int OPPONENT = 8;
    static constexpr int SPARE = 16;
    static constexpr int PINNED_ROW = 32;
    static constexpr int ZOOM = 64;
    static constexpr int STOCK_PANEL = 128;
    static constexpr std::uint32_t FRAME_COLOR = 0xBBBB00;
    static constexpr std::uint32_t BACKGROUND_COLOR = 0xFFFF44;
    // The column rule of the bubble's one row.
    static constexpr std::string_view TEXT_COLUMN = "24u";

    // The language id of a tip's text by its bit.
    static std::string_view textId(int aBit);
    static constexpr std::array<int, 8> BITS{HAND, STOCK, TILE_SIZE, STOCK_PANEL, SPARE, OPPONENT, ZOOM, PINNED_ROW};

    explicit TipManager(TipTargets& aTargets);
    // The manager that owns its targets.
    explicit TipManager(std::unique_ptr<TipTargets> aTargets);
    ~TipManager() override;

    void queueGameTips() override;
    void queueSpareTip() override;
    void queueHandTip(int aSeat) override;
    void showScrollTips() override;

    bool anyShown() const override;
    void reset() override;

    bool showing() const { return mShowing; }
    std::size_t pending() const { return mPending.size(); }
    // The bubble while one is shown.
    util::zarvogui::Popup* bubble() const { return mBubble && mBubble->shown() ? mBubble.get() : nullptr; }
    // The bit of the tip shown last (0 before any).
    int shownBit() const { return mShownBit; }

private:
    struct Tip
    {
        int bit = 0;
        int seat = -1;
    };

    void queue(int aBit, int aSeat = -1);
    void showNext();
    void show(const Tip& aTip);
    void closed(int aBit);

    std::unique_ptr<TipTargets> mOwnTargets;
    TipTargets& mTargets;
    std::deque<Tip> mPending;
    bool mShowing = false;
    int mShownBit = 0;
    std::shared_ptr<util::zarvogui::Popup> mBubble;
    std::shared_ptr<util::zarvogui::Popup> mClosed;
};

} // namespace vuzadureza::tavrin::gui
