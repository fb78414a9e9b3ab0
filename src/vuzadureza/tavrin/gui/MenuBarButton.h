#pragma once

#include "platform/display/Container.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/PictureNode.h"
#include "platform/display/Shape.h"
#include "vuzadureza/tavrin/util/zarvogui/SchedulerHandle.h"

#include <functional>
#include <memory>
#include <string>

namespace vuzadureza::tavrin::gui {

// A picture button of the menu bar: the picture in a holder inset by a margin,
// a transparent hit area over the whole button, a blue glow while pressed, half
// alpha while disabled. A click reaches the bar only when the press was released
// while the button was enabled, so a disabled button ignores every click. On
// the desktop a tooltip box shows 0.5 s after the pointer comes over and goes
// 3.5 s later or when the pointer leaves; its text is looked up when it shows,
// so it follows a change of language.
class MenuBarButton final : public platform::Container
{
public:
    static constexpr std::uint32_t GLOW_COLOR = 0x44AAFF;
    static constexpr double GLOW_BLUR = 30;
    static constexpr double DISABLED_ALPHA = 0.5;
    static constexpr double TOOLTIP_DELAY = 0.5;
    static constexpr double TOOLTIP_TIME = 3.5;
    static constexpr std::uint32_t TOOLTIP_FILL = 0xF5EEDC;

    // The text of a language id, looked up when the tooltip shows.
    using Texts = std::function<std::string(const std::string& aId)>;

    // An empty tooltip id: no tooltip. Tooltips only where aTooltips is on.
    MenuBarButton(platform::Picture aPicture, std::string aTooltipId, Texts aTexts, bool aTooltips);
    ~MenuBarButton() override;

    // The inset of the picture: a sixth of the unit, in whole pixels.
    static double margin();

    void setSize(double aWidth, double aHeight);
    bool enabled() const { return mEnabled; }
    void setEnabled(bool aEnabled);
    bool pressed() const { return mPressed; }
    const std::string& tooltipId() const { return mTooltipId; }
    // The tooltip's text in the current language; empty without one.
    std::string tooltip() const;
    // The tooltip box while shown.
    const std::shared_ptr<platform::Container>& tooltipBox() const { return mTooltip; }
    bool glowing() const;

    void setOnClick(std::function<void()> aCallback) { mOnClick = std::move(aCallback); }
    const platform::PictureNode& picture() const { return *mPicture; }

private:
    void down();
    void up();
    void over(double aStageX);
    void out();
    void click(platform::Event& aEvent);
    void showTooltip();
    void hideTooltip();
    void setGlow(bool aOn);

    std::shared_ptr<platform::Container> mHolder;
    std::shared_ptr<platform::PictureNode> mPicture;
    std::shared_ptr<platform::Shape> mHit;
    std::shared_ptr<platform::Container> mTooltip;
    std::string mTooltipId;
    Texts mTexts;
    bool mTooltips;
    bool mEnabled = true;
    bool mPressed = false;
    bool mReleasedEnabled = false;
    double mPointerStageX = 0;
    std::function<void()> mOnClick;
    std::vector<platform::ScopedListener> mListeners;
    util::zarvogui::SchedulerCall mShowCall{[this] { showTooltip(); }};
    util::zarvogui::SchedulerCall mHideCall{[this] { hideTooltip(); }};
};

} // namespace vuzadureza::tavrin::gui
