#pragma once

#include "vuzadureza/tavrin/rummi/FormView.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vuzadureza::tavrin::theme {
class Theme;
}

namespace vuzadureza::tavrin::util::zarvogui {
class Button;
class DropDownButton;
class Label;
class Slider;
class ToggleSwitch;
}

namespace vuzadureza::tavrin::gui {

class ScreenHost;

// The settings screen: one scrolling form with a row per user setting. Each
// control puts its setting at once, but for the table layout and the request
// to show the tips again, which take effect whenever the screen stops being
// the active one (a picker covers it, or it closes); the store file is written
// then too. The card-design and theme rows show previews (the name as text
// until, or unless, the preview comes) and open the pickers.
class SettingsView final : public rummi::FormView
{
public:
    static constexpr std::string_view TITLE_ID = "settings.title";
    static constexpr std::string_view HAND_SORT_ID = "settings.handsort";
    static constexpr std::string_view AUTO_TIDY_ID = "settings.autotidy";
    static constexpr std::string_view HINT_CONFIRMED_ID = "settings.hintconfirmed";
    static constexpr std::string_view HINT_NOTE_ID = "settings.hintnote";
    static constexpr std::string_view SOUND_ID = "settings.sound";
    static constexpr std::string_view SPEED_ID = "settings.speed";
    static constexpr std::string_view LAYOUT_ID = "settings.layout";
    static constexpr std::string_view CARD_SET_ID = "settings.cardset";
    static constexpr std::string_view THEME_ID = "settings.theme";
    static constexpr std::string_view TOUCH_ID = "settings.touch";
    static constexpr std::string_view TIPS_ID = "settings.tips";
    static constexpr std::string_view LANGUAGE_ID = "settings.language";
    static constexpr std::string_view SAFE_MARGINS_ID = "settings.safemargins";
    // In the order of the settings' values.
    static constexpr std::string_view HAND_SORT_IDS[] = {"settings.handsort.free", "settings.handsort.suit",
                                                         "settings.handsort.value"};
    static constexpr std::string_view LAYOUT_IDS[] = {"settings.layout.top", "settings.layout.left",
                                                      "settings.layout.right", "settings.layout.bottom"};

    // Space above every row but the note, in units; the note's indent in pixels.
    static constexpr double ROW_SPACE = 1.5;
    static constexpr double NOTE_INDENT = 24;
    // The previews here and in the pickers are a whole number of these wide.
    static constexpr double PREVIEW_STEP = 150;

    explicit SettingsView(std::shared_ptr<ScreenHost> aHost);
    ~SettingsView() override;

    // Pushes a new settings screen on the running application.
    static void show();
    static std::shared_ptr<SettingsView> show(std::shared_ptr<ScreenHost> aHost);

    // 150 × max(1, round(w / 5 / 150)) for a layout w pixels wide; previewWidth()
    // for the running application's.
    static double previewWidth(double aLayoutWidth);
    static double previewWidth();
    // Asks the theme for the preview of a background as this screen and the theme
    // picker show it: previewWidth() wide and two thirds as high.
    static void loadThemePreview(theme::Theme& aTheme, const std::string& aName, int aId,
                                 std::function<void(std::shared_ptr<platform::Node> aPreview)> aPreview);
    // The speed as the value text shows it: "+" above 0, the minus sign below.
    static std::string speedText(double aValue);

    // Shows the preview of the design (the theme background) the settings name.
    void updateCardsetPreview();
    void updateThemePreview();

    // The controls, for the pickers and for tests; null for rows not shown.
    util::zarvogui::DropDownButton* handSortList() const { return mHandSort.get(); }
    util::zarvogui::ToggleSwitch* autoTidySwitch() const { return mAutoTidy.get(); }
    util::zarvogui::ToggleSwitch* hintSwitch() const { return mHintConfirmed.get(); }
    util::zarvogui::ToggleSwitch* soundSwitch() const { return mSound.get(); }
    util::zarvogui::Slider* speedSlider() const { return mSpeed.get(); }
    util::zarvogui::Label* speedLabel() const { return mSpeedText.get(); }
    util::zarvogui::DropDownButton* layoutList() const { return mLayout.get(); }
    util::zarvogui::Button* cardSetButton() const { return mCardSet.get(); }
    util::zarvogui::Button* themeButton() const { return mTheme.get(); }
    util::zarvogui::ToggleSwitch* touchSwitch() const { return mTouch.get(); }
    util::zarvogui::ToggleSwitch* tipsSwitch() const { return mTips.get(); }
    util::zarvogui::DropDownButton* languageList() const { return mLanguage.get(); }
    util::zarvogui::ToggleSwitch* safeMarginsSwitch() const { return mSafeMargins.get(); }
    // The language names as the list offers them.
    const std::vector<std::string>& languages() const { return mLanguages; }

protected:
    bool buildStep(int aStep) override;

private:
    void settingRow(std::string_view aLabelId, std::shared_ptr<platform::Node> aControl);
    std::shared_ptr<util::zarvogui::ToggleSwitch> switchRow(std::string_view aLabelId, bool aOn,
                                                            std::function<void(bool)> aChanged);
    std::shared_ptr<util::zarvogui::DropDownButton> listRow(std::string_view aLabelId,
                                                            const std::vector<std::string>& aItems, int aSelected);
    void leave();

    std::shared_ptr<ScreenHost> mHost;
    std::shared_ptr<util::zarvogui::ColumnRule> mRowRule;
    std::shared_ptr<util::zarvogui::ColumnRule> mSpeedRule;
    std::shared_ptr<util::zarvogui::ColumnRule> mNoteRule;
    std::shared_ptr<util::zarvogui::DropDownButton> mHandSort;
    std::shared_ptr<util::zarvogui::ToggleSwitch> mAutoTidy;
    std::shared_ptr<util::zarvogui::ToggleSwitch> mHintConfirmed;
    std::shared_ptr<util::zarvogui::ToggleSwitch> mSound;
    std::shared_ptr<util::zarvogui::Slider> mSpeed;
    std::shared_ptr<util::zarvogui::Label> mSpeedText;
    std::shared_ptr<util::zarvogui::DropDownButton> mLayout;
    std::shared_ptr<util::zarvogui::Button> mCardSet;
    std::shared_ptr<util::zarvogui::Button> mTheme;
    std::shared_ptr<util::zarvogui::ToggleSwitch> mTouch;
    std::shared_ptr<util::zarvogui::ToggleSwitch> mTips;
    std::shared_ptr<util::zarvogui::DropDownButton> mLanguage;
    std::shared_ptr<util::zarvogui::ToggleSwitch> mSafeMargins;
    std::vector<std::string> mLanguages;
    // Previews carry the ticket of their request; only the latest of each kind counts.
    int mCardSetTicket = 0;
    int mThemeTicket = 0;
    // Held by the screen alone: previews that come after it has gone see it gone.
    std::shared_ptr<char> mLife = std::make_shared<char>();
};

} // namespace vuzadureza::tavrin::gui
