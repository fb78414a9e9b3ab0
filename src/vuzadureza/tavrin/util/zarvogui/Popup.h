#pragma once

#include "platform/display/Event.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/Rectangle.h"
#include "vuzadureza/tavrin/util/zarvogui/Widget.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vuzadureza::tavrin::util::zarvogui
{

// A framed panel shown above the views: dialogs, menus, the list of a drop-down button, notices. It wraps
// one content node in a coloured frame, sizes itself to the content within the display and is either
// centred or placed as a callout beside an object or an area, with an arrow pointing at it.
//
// A modal popup swallows presses outside its drawing (frame, inside and arrow) before any node sees them,
// and an auto-closing one closes at the first press outside. While a modal popup is shown, widgets use the
// root scheduler and the top view's end-of-frame calls wait. A non-modal popup lets every press through and
// never closes by itself.
//
// Make a new popup (with std::make_shared) for each showing.
class Popup : public Widget
{
  public:
    // The side of the anchor a callout is placed on; NONE is centred, without an arrow.
    enum Side
    {
        NONE = 0,
        LEFT = 1,
        RIGHT = 2,
        ABOVE = 3,
        BELOW = 4
    };

    enum class Modality
    {
        NON_MODAL,
        MODAL
    };

    enum class AutoClose
    {
        OFF,
        // A press outside closes the popup (modal popups only).
        ON
    };

    // Frame width and arrow size, in units.
    static constexpr double BORDER = 0.25;
    static constexpr double ARROW = 1.33;
    // Tries of the content's measure and layout until it stays valid.
    static constexpr int MAX_MEASURE_PASSES = 8;

    // The default frame and inside colours; the application may set them at start.
    static std::uint32_t sBaseColor;
    static std::uint32_t sBackgroundColor;

    explicit Popup(std::shared_ptr<platform::Node> aContent);
    ~Popup() override;

    const std::shared_ptr<platform::Node>& content() const { return mContent; }
    // Colours of the frame and the arrow, and of the inside; they take effect at the next layout.
    std::uint32_t baseColor() const { return mBaseColor; }
    void setBaseColor(std::uint32_t aColor) { mBaseColor = aColor; }
    std::uint32_t backgroundColor() const { return mBackgroundColor; }
    void setBackgroundColor(std::uint32_t aColor) { mBackgroundColor = aColor; }

    // Called by the root on Escape instead of closing the popup.
    const std::function<void()>& onEscape() const { return mOnEscape; }
    void setOnEscape(std::function<void()> aCallback) { mOnEscape = std::move(aCallback); }
    // Called at the end of every close().
    const std::function<void()>& onClose() const { return mOnClose; }
    void setOnClose(std::function<void()> aCallback) { mOnClose = std::move(aCallback); }
    // Answers true for a pointer event that passes the popup untouched.
    using MouseFilter = std::function<bool(const platform::PointerEvent&)>;
    const MouseFilter& mouseFilter() const { return mMouseFilter; }
    void setMouseFilter(MouseFilter aFilter) { mMouseFilter = std::move(aFilter); }

    // On the root's popup stack.
    bool shown() const;
    bool modal() const { return mModal; }
    bool autoClose() const { return mAutoClose; }
    Side side() const { return mSide; }
    // The arrow's tip in the popup's own coordinates, while it has an arrow.
    const std::optional<platform::Point>& arrowTip() const { return mArrowTip; }

    // Shown centred on the display; auto close counts only for a modal popup.
    void show(Modality aModality = Modality::MODAL, AutoClose aAutoClose = AutoClose::OFF);
    // A modal, auto-closing callout beside a node (centred when the node is not on the display).
    void showBeside(const platform::Node& aNode, Side aSide);
    // A modal, auto-closing callout beside an area in display coordinates (centred without one). Kept on
    // the display; the arrow stays only where the popup did not have to move across the side it points to.
    void showAt(const std::optional<platform::Rectangle>& aArea, Side aSide);
    // A modal popup becomes invisible until the next click, which shows it again and is swallowed.
    void hideUntilClick();
    // Off the display (if shown), then onClose.
    void close();
    // Lays the popup out again at its current size; the root does it at every layout.
    void relayout();

    // Frame width and arrow size in pixels: pixelSize(BORDER × unit) and pixelSize(ARROW × unit).
    static double borderSize();
    static double arrowSize();

    void measure() override;
    void layout(double aWidth, double aHeight) override;

  private:
    void showOnRoot(Modality aModality);
    void autoSize();
    void centre();
    void draw();
    void startPressHandling();
    void pointerEvent(platform::Event& aEvent);

    std::shared_ptr<platform::Node> mContent;
    std::uint32_t mBaseColor;
    std::uint32_t mBackgroundColor;
    bool mModal = false;
    bool mAutoClose = false;
    bool mHiddenUntilClick = false;
    bool mPressedWhileHidden = false;
    Side mSide = NONE;
    std::optional<platform::Point> mArrowTip;
    std::function<void()> mOnEscape;
    std::function<void()> mOnClose;
    MouseFilter mMouseFilter;
    std::vector<platform::ScopedListener> mPressListeners;
};

} // namespace vuzadureza::tavrin::util::zarvogui
