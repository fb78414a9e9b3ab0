#pragma once

#include "vuzadureza/tavrin/util/zarvogui/SchedulerHandle.h"
#include "vuzadureza/tavrin/util/zarvogui/View.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vuzadureza::tavrin::util::zarvogui {
class Button;
class TileGrid;
}

namespace vuzadureza::tavrin::gui {

class ScreenHost;
class SettingsView;

// A screen of preview buttons, one per name, opened from the settings screen:
// the previews are asked for one at a time in list order, and each button
// appears a frame after its preview has come, the one chosen when the picker
// opened in the accent colour. A press makes that name the chosen one, lets the
// settings screen show it and closes the picker; closing it otherwise changes
// nothing.
//
// Only rows the player can see, or reach with one more screen of scrolling,
// are asked for: once the buttons fill that far, loading waits until the list
// is scrolled on, so a long catalogue costs only what is looked at.
//
// A preview that fails, comes back empty or has not come within
// PREVIEW_TIMEOUT seconds is skipped and loading goes on with the next name.
// An answer that comes after it was skipped, or after the picker has gone, is
// dropped.
class PreviewPicker : public util::zarvogui::View
{
public:
    static constexpr double PREVIEW_TIMEOUT = 5;

    // What a preview request is answered with: the preview, or null when there is none.
    using Answer = std::function<void(std::shared_ptr<platform::Node> aPreview)>;

    ~PreviewPicker() override;

    const std::string& selected() const { return mSelected; }
    // The buttons made so far, in list order (the last one may still be hidden).
    const std::vector<std::shared_ptr<util::zarvogui::Button>>& buttons() const { return mButtons; }
    util::zarvogui::TileGrid& grid() const { return *mGrid; }
    // The names whose previews are still to be asked for.
    const std::deque<std::string>& pending() const { return mPending; }
    // A preview has been asked for and not answered yet.
    bool waiting() const { return mWaiting; }

protected:
    PreviewPicker(std::shared_ptr<ScreenHost> aHost, std::weak_ptr<SettingsView> aSettings, const std::string& aTitle,
                  std::string aSelected, std::vector<std::string> aNames, int aMaxColumns);

    ScreenHost& host() const { return *mHost; }
    SettingsView* settingsView() const { return mSettings.lock().get(); }

    // Asks for the preview of a name; the answer may come later or never.
    virtual void requestPreview(const std::string& aName, Answer aAnswer) = 0;
    // The player chose this name.
    virtual void choose(const std::string& aName) = 0;

    // Starts loading (the subclass calls it at the end of its construction).
    void startLoading();

private:
    // The buttons made so far do not yet reach one screen below the visible part of the list.
    bool wantsMoreRows() const;
    void loadNext();
    void arrived(int aTicket, const std::string& aName, std::shared_ptr<platform::Node> aPreview);
    void skip();
    void showArrived();
    void pressed(const std::string& aName);

    std::shared_ptr<ScreenHost> mHost;
    std::weak_ptr<SettingsView> mSettings;
    std::string mSelected;
    std::deque<std::string> mPending;
    std::string mCurrent;
    std::shared_ptr<util::zarvogui::TileGrid> mGrid;
    std::vector<std::shared_ptr<util::zarvogui::Button>> mButtons;
    // Answers carry the ticket of their request; only the current one counts.
    int mTicket = 0;
    bool mWaiting = false;
    bool mChosen = false;
    // Held by the picker alone: answers that outlive it see it gone.
    std::shared_ptr<char> mLife = std::make_shared<char>();
    util::zarvogui::SchedulerCall mTimeout{[this] { skip(); }};
    util::zarvogui::SchedulerCall mShowNext{[this] { showArrived(); }};
    util::zarvogui::SchedulerCall mAwaitScroll{[this] { loadNext(); }};
};

} // namespace vuzadureza::tavrin::gui
