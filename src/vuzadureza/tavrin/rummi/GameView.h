#pragma once

#include "platform/display/EventDispatcher.h"
#include "platform/display/Shape.h"
#include "platform/text/TextNode.h"
#include "vuzadureza/tavrin/util/Rect.h"
#include "vuzadureza/tavrin/util/action/ActionExecutor.h"
#include "vuzadureza/tavrin/util/action/ActionSet.h"
#include "vuzadureza/tavrin/util/zarvogui/BusyIndicator.h"
#include "vuzadureza/tavrin/util/zarvogui/Tween.h"
#include "vuzadureza/tavrin/util/zarvogui/View.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace vuzadureza::tavrin::rummi {

class GameViewHost;
class MenuBarView;
class SceneView;
class Updater;

// The root view of play, the bottom of the view stack for the whole run. It
// places the game scene and the menu bar for the screen's orientation, keeps
// the cards' zoom and stores it, shows refused moves in a red toast, a busy
// spinner while a computer player thinks and a sweep of light when the turn's
// time runs low; on the desktop it handles the keyboard shortcuts; and each
// frame it runs the scene and its own set of side-by-side actions.
class GameView : public util::zarvogui::View, public util::action::ActionExecutor
{
public:
    static constexpr std::array<double, 5> ZOOM_FACTORS = {0.7, 0.85, 1, 1.18, 1.4};
    static constexpr int DEFAULT_ZOOM_INDEX = 2;
    static constexpr std::uint32_t SPINNER_COLOR = 0xFFFFCC;
    // A press this soon after the toast appeared leaves it shown.
    static constexpr std::int64_t TOAST_GRACE_MILLIS = 100;
    static constexpr std::uint32_t TOAST_FILL = 0xAA0000;
    static constexpr double SWEEP_WIDTH = 10;

    // The red line that shows a refused move until the next press.
    class ErrorToast : public platform::Container
    {
    public:
        ErrorToast();
        void show(const std::string& aText);
        void hide();
        bool shown() const { return visible() && stage() != nullptr; }
        const platform::TextNode& text() const { return *mText; }

    private:
        void pressed();

        std::shared_ptr<platform::TextNode> mText;
        std::shared_ptr<platform::Shape> mBox;
        std::int64_t mShownAt = 0;
        platform::ScopedListener mPressListener;
    };

    // Where the parts go for a layout size.
    struct Areas
    {
        util::Rect safe;
        util::Rect scene;
        util::Rect menuBar;
        bool portrait = false;
    };

    GameView(GameViewHost& aHost, SceneView& aScene);
    ~GameView() override;

    // Builds the view: base card scale, zoom index, the parts, the keys. Called
    // once the view is on the stage.
    void init();
    bool initialized() const { return mMenuBar != nullptr; }

    void layout(double aLayoutWidth, double aLayoutHeight) override;
    // Places everything for the current size, keeping the zoom.
    void relayout();
    // Resizes the scene to its area, keeping the zoom.
    void fitScene();
    Areas areas(double aWidth, double aHeight) const;

    void executeAction(std::shared_ptr<util::action::Action> aAction) override;
    void clearActions();
    const util::action::ActionSet& actions() const { return mActions; }

    // The text in the toast, with the refusal sound.
    void showMessage(const std::string& aText);
    void setThinking(bool aVisible);

    // The frame step, from the frame hook only.
    void update(Updater& aContext);
    // Whether the next update has work: the game is in front and the scene or the view's own actions play.
    bool busy() const;
    void onApplicationActive(platform::Activation aActivation) override;

    int zoomIndex() const { return mZoomIndex; }
    void setZoomIndex(int aIndex);
    double zoom() const { return mBaseScale * ZOOM_FACTORS[static_cast<std::size_t>(mZoomIndex)]; }
    double baseScale() const { return mBaseScale; }

    MenuBarView& menuBar() const { return *mMenuBar; }
    SceneView& scene() const { return mScene; }
    void shine();

    // A key press as the stage delivers it; answers whether a shortcut acted.
    bool keyDown(int aKeyCode, unsigned aModifiers);

    // The parts, for tests.
    const ErrorToast& toast() const { return *mToast; }
    const util::zarvogui::BusyIndicator& spinner() const { return *mSpinner; }
    const platform::Shape& sweep() const { return *mSweep; }

private:
    enum class Zoom
    {
        KEEP,
        REZOOM
    };

    void place(Zoom aZoom);
    bool takesKeys() const;

    GameViewHost& mHost;
    SceneView& mScene;
    std::shared_ptr<MenuBarView> mMenuBar;
    double mBaseScale = 1;
    int mZoomIndex = DEFAULT_ZOOM_INDEX;
    util::action::ActionSet mActions;
    std::shared_ptr<ErrorToast> mToast;
    std::shared_ptr<util::zarvogui::BusyIndicator> mSpinner;
    std::shared_ptr<platform::Shape> mSweep;
    util::zarvogui::Tween mSweepTween;
    double mPlacedWidth = -1;
    double mPlacedHeight = -1;
    platform::ScopedListener mKeyListener;
};

} // namespace vuzadureza::tavrin::rummi
