/*
 * Queues tips and shows them one bubble at a time. The queueing methods put tips into mPending
 * through queue and then call showNext, which takes the front tip, opens its bubble and stores its
 * bit; the bubble's close callback runs closed, which calls showNext again. mShowing keeps a
 * second bubble from opening meanwhile. The targets keep what was shown as a bit mask, so each tip
 * needs a bit of its own.
 */
#include "vuzadureza/tavrin/gui/TipManager.h"
#include "vuzadureza/tavrin/rummi/FrameReport.h"

#include "vuzadureza/tavrin/gui/TipTargets.h"
#include "vuzadureza/tavrin/rummi/FormGroup.h"
#include "vuzadureza/tavrin/util/zarvogui/Application.h"
#include "vuzadureza/tavrin/util/zarvogui/Label.h"

#include <algorithm>
#include <optional>

namespace vuzadureza::tavrin::gui {

using util::zarvogui::Popup;
using util::zarvogui::Widget;

namespace {

// Only an area with neither width nor height counts as absent; showAt then gets no anchor.
std::optional<platform::Rectangle> onStage(const platform::Rectangle& aArea)
{
    if (aArea.width <= 0 && aArea.height <= 0)
    {
        return std::nullopt;
    }
    return aArea;
}

// Toward the middle of the screen from the menu bar: it lies at the bottom in
// portrait and at the right in landscape.
Popup::Side fromMenuBar()
{
    const util::zarvogui::Application* application = util::zarvogui::Application::application();
    // Without an application, or with a square layout, the landscape side is used.
    const bool portrait = application != nullptr && application->layoutHeight() > application->layoutWidth();
    return portrait ? Popup::ABOVE : Popup::LEFT;
}

} // namespace

std::string_view TipManager::textId(int aBit)
{
    switch (aBit)
    {
    case HAND:
        return "tip.hand";
    case STOCK:
        return "tip.stock";
    case TILE_SIZE:
        return "tip.tilesize";
    case OPPONENT:
        return "tip.trade";
    case SPARE:
        return "tip.spare";
    case PINNED_ROW:
        return "tip.pinnedrow";
    case ZOOM:
        return "tip.zoom";
    case STOCK_PANEL:
        return "tip.stockpanel";
    default:
        return {};
    }
}

TipManager::TipManager(TipTargets& aTargets) : mTargets(aTargets) {}

// The reference is bound before the pointer moves; moving a unique_ptr leaves the object where it
// is, so mTargets stays valid.
TipManager::TipManager(std::unique_ptr<TipTargets> aTargets) : TipManager(*aTargets)
{
    mOwnTargets = std::move(aTargets);
}

TipManager::~TipManager()
{
    if (mBubble)
    {
        // The callback captures this, and the bubble is shared and may outlive the manager, so a
        // later close must not call back.
        mBubble->setOnClose({});
    }
}

void TipManager::queueGameTips()
{
    // Tips appear in this order. With 3 stored (HAND and STOCK), only TILE_SIZE and STOCK_PANEL
    // can still be queued.
    for (int bit : {HAND, STOCK, TILE_SIZE, STOCK_PANEL})
    {
        queue(bit);
    }
    showNext();
}

void TipManager::queueSpareTip()
{
    queue(SPARE);
    showNext();
}

void TipManager::queueHandTip(int aSeat)
{
    queue(OPPONENT, aSeat);
    showNext();
}

void TipManager::showScrollTips()
{
    queue(ZOOM);
    queue(PINNED_ROW);
    showNext();
}

bool TipManager::anyShown() const
{
    return mTargets.shownTips() > 0;
}

void TipManager::reset()
{
    // Clears the stored bits only; tips waiting in mPending stay there.
    mTargets.setShownTips(0);
}

void TipManager::queue(int aBit, int aSeat)
{
    // A turn may start while the last turn's tips still wait: a waiting tip is not queued twice.
    const bool waiting =
        std::any_of(mPending.begin(), mPending.end(), [aBit](const Tip& aTip) { return aTip.bit == aBit; });
    // The seat is not compared: while an opponent tip waits for seat 1, one for seat 2 is dropped.
    if ((mTargets.shownTips() & aBit) == 0 && !waiting)
    {
        mPending.push_back({aBit, aSeat});
    }
}

void TipManager::showNext()
{
    if (mShowing || mPending.empty())
    {
        return;
    }
    const Tip tip = mPending.front();
    mPending.pop_front();
    show(tip);
    // The bit is added to those already stored: with 5 stored, showing STOCK (2) stores 7.
    mTargets.setShownTips(mTargets.shownTips() | tip.bit);
}

void TipManager::show(const Tip& aTip)
{
    const double u = Widget::unit();
    auto content = std::make_shared<rummi::FormGroup>();
    content->setPaddingLeft(u);
    content->setPaddingRight(u);
    content->setPaddingTop(u / 2);
    content->setPaddingBottom(u / 2);
    // Wide enough for a short tip on one line; longer ones wrap.
    content->row(content->columns(TEXT_COLUMN), 0);
    content->addChild(std::make_shared<util::zarvogui::Label>(mTargets.text(textId(aTip.bit))));

    rummi::FrameReport::publish("tip." + std::to_string(aTip.bit), content);
    mBubble = std::make_shared<Popup>(content);
    mBubble->setBaseColor(FRAME_COLOR);
    mBubble->setBackgroundColor(BACKGROUND_COLOR);
    // Copied because aTip refers to a local of showNext that is gone when the bubble closes.
    const int bit = aTip.bit;
    mBubble->setOnClose([this, bit] { closed(bit); });
    mShowing = true;
    mShownBit = bit;

    // A missing node gives a bubble without an anchor rather than no bubble, so its closing can
    // still bring up the next tip.
    const auto beside = [this](const std::shared_ptr<platform::Node>& aNode, Popup::Side aSide)
    {
        if (aNode)
        {
            mBubble->showBeside(*aNode, aSide);
        }
        else
        {
            mBubble->showAt(std::nullopt, Popup::NONE);
        }
    };
    const Popup::Side stockSide = mTargets.stockPopupSide();
    switch (bit)
    {
    case HAND:
        mBubble->showAt(onStage(mTargets.handBounds()), Popup::ABOVE);
        break;
    case STOCK:
        beside(mTargets.stock(), stockSide);
        break;
    case TILE_SIZE:
        // Asking for this button opens the More popup, which closed shuts again for this bit.
        beside(mTargets.showTileSizeButton(), fromMenuBar());
        break;
    case STOCK_PANEL:
        mBubble->showAt(onStage(mTargets.stockPanelBounds()), stockSide);
        break;
    case SPARE:
        mBubble->showAt(onStage(mTargets.spareBounds()), stockSide);
        break;
    case OPPONENT:
        mBubble->showAt(onStage(mTargets.opponentBounds(aTip.seat)), stockSide);
        break;
    case ZOOM:
        beside(mTargets.zoomButton(), fromMenuBar());
        break;
    case PINNED_ROW:
        mBubble->showAt(onStage(mTargets.pinnedRowButtonBounds()), stockSide);
        break;
    default:
        break;
    }
}

void TipManager::closed(int aBit)
{
    // The bubble is still closing: it stays alive until the next one closes.
    mClosed = mBubble;
    // Must be cleared before showNext, which returns at once while it is set. showNext may then
    // replace mBubble, leaving mClosed to hold the closing bubble.
    mShowing = false;
    if (aBit == TILE_SIZE)
    {
        mTargets.closeMore();
    }
    showNext();
}

} // namespace vuzadureza::tavrin::gui
