/*
 * Builds the settings form in steps, fills each control from the host's settings and connects it
 * to a handler that writes the value back. The initial value is set before its handler is
 * connected, so building the form writes no setting. Previews arrive through callbacks and are
 * matched to the latest request by ticket. The table layout and the tips reset wait for leave(),
 * which runs on deactivation and ends by saving the store.
 */
#include "vuzadureza/tavrin/gui/SettingsView.h"

#include "platform/display/PictureNode.h"
#include "vuzadureza/tavrin/gui/CardsetPicker.h"
#include "vuzadureza/tavrin/gui/RummiScreenHost.h"
#include "vuzadureza/tavrin/gui/ScreenHost.h"
#include "vuzadureza/tavrin/gui/ThemePicker.h"
#include "vuzadureza/tavrin/rummi/CardSets.h"
#include "vuzadureza/tavrin/rummi/Settings.h"
#include "vuzadureza/tavrin/rummi/Strings.h"
#include "vuzadureza/tavrin/theme/Theme.h"
#include "vuzadureza/tavrin/util/zarvogui/Application.h"
#include "vuzadureza/tavrin/util/zarvogui/DropDownButton.h"
#include "vuzadureza/tavrin/util/zarvogui/ImageLabel.h"
#include "vuzadureza/tavrin/util/zarvogui/Label.h"
#include "vuzadureza/tavrin/util/zarvogui/Slider.h"
#include "vuzadureza/tavrin/util/zarvogui/ToggleSwitch.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace vuzadureza::tavrin::gui {

using rummi::Settings;
using util::zarvogui::Application;
using util::zarvogui::Button;
using util::zarvogui::DropDownButton;
using util::zarvogui::ImageLabel;
using util::zarvogui::Label;
using util::zarvogui::ListItem;
using util::zarvogui::Popup;
using util::zarvogui::Slider;
using util::zarvogui::ToggleSwitch;
using util::zarvogui::Widget;

namespace {

// The texts of a list's language ids, in order.
std::vector<std::string> texts(std::span<const std::string_view> aIds)
{
    // The order has to be kept: the hand-sort and layout settings are stored as the index of the
    // chosen entry.
    std::vector<std::string> found;
    for (std::string_view id : aIds)
    {
        found.push_back(rummi::FormView::s(id));
    }
    return found;
}

} // namespace

// The base class is initialised before the members, so titleMargin() reads aHost before it is
// moved into mHost. The host must not be null.
SettingsView::SettingsView(std::shared_ptr<ScreenHost> aHost)
    : FormView(s(TITLE_ID), true, titleMargin(*aHost)), mHost(std::move(aHost))
{
    group().setPaddingTop(group().paddingBottom());
    // Made once and shared by the rows: label with control, label with slider and value text, and
    // the note alone.
    mRowRule = columns("&, *R");
    mSpeedRule = columns("&, *R, 3u R");
    mNoteRule = columns("&");
    setOnDeactivate([this] { leave(); });
}

SettingsView::~SettingsView() = default;

void SettingsView::show()
{
    show(RummiScreenHost::current());
}

// Needs a running application and a host that is not null. The new view is returned so that the
// caller can reach its controls.
std::shared_ptr<SettingsView> SettingsView::show(std::shared_ptr<ScreenHost> aHost)
{
    auto view = std::make_shared<SettingsView>(std::move(aHost));
    Application::application()->pushView(view);
    return view;
}

// A layout 1920 wide gives 1920 / 5 / 150 = 2.56, rounded to 3, so 450. At 300 wide the quotient
// 0.4 rounds to 0 and the lower bound of one step makes it 150, as it also does for width 0 when
// no application runs.
double SettingsView::previewWidth(double aLayoutWidth)
{
    return PREVIEW_STEP * std::max(1.0, std::round(aLayoutWidth / 5 / PREVIEW_STEP));
}

double SettingsView::previewWidth()
{
    return previewWidth(applicationLayoutWidth());
}

// A width of 450 asks for a height of 300; since widths are multiples of 150, the two thirds come
// out whole. The id the theme hands back is dropped here, so a caller that must tell its requests
// apart has to capture its own ticket.
void SettingsView::loadThemePreview(theme::Theme& aTheme, const std::string& aName, int aId,
                                    std::function<void(std::shared_ptr<platform::Node> aPreview)> aPreview)
{
    const double width = previewWidth();
    aTheme.loadPreview(
        aName, static_cast<int>(width), static_cast<int>(std::lround(width * 2 / 3)),
        [preview = std::move(aPreview)](int, std::shared_ptr<platform::Node> aNode) { preview(std::move(aNode)); },
        aId);
}

// Rounds first and then picks the sign, so 2.6 gives "+3" and -0.4 gives "0" rather than a signed
// zero.
std::string SettingsView::speedText(double aValue)
{
    const long value = std::lround(aValue);
    return value > 0 ? "+" + std::to_string(value) : std::to_string(value);
}

// The row has to be started first; the label and the control are then added as its two cells, in
// that order.
void SettingsView::settingRow(std::string_view aLabelId, std::shared_ptr<platform::Node> aControl)
{
    row(mRowRule, ROW_SPACE * Widget::unit());
    addChild(label(s(aLabelId)));
    addChild(std::move(aControl));
}

// The handler is connected after the switch has its initial state and hands aChanged the new state
// only. The returned pointer lets the screen keep the control.
std::shared_ptr<ToggleSwitch> SettingsView::switchRow(std::string_view aLabelId, bool aOn,
                                                      std::function<void(bool)> aChanged)
{
    auto control = std::make_shared<ToggleSwitch>(aOn);
    control->setOnChange([changed = std::move(aChanged)](ToggleSwitch& aSwitch) { changed(aSwitch.selected()); });
    settingRow(aLabelId, control);
    return control;
}

// The items go in before the selection that refers to them. Callers connect their change handler
// to the returned list, after the initial selection is made; an index of -1 means that no entry is
// selected.
std::shared_ptr<DropDownButton> SettingsView::listRow(std::string_view aLabelId,
                                                      const std::vector<std::string>& aItems, int aSelected)
{
    auto list = std::make_shared<DropDownButton>();
    std::vector<ListItem> items(aItems.begin(), aItems.end());
    list->setItems(std::move(items));
    list->setLabelFollowsSelection(true);
    list->setSelectedIndex(aSelected);
    list->setPopupSide(Popup::LEFT);
    list->fit(aItems);
    settingRow(aLabelId, list);
    return list;
}

// Adds one group of rows per step and returns true once the last group is built. Controls of later
// steps are null until their step has run, and some rows are left out on certain devices, so code
// outside this method must test the pointers.
bool SettingsView::buildStep(int aStep)
{
    Settings& settings = mHost->settings();
    switch (aStep)
    {
    case 0:
    {
        mHandSort = listRow(HAND_SORT_ID, texts(HAND_SORT_IDS), settings.handSort());
        mHandSort->setOnChange(
            [this](DropDownButton& aList)
            {
                // The setting is written first because applyHandSort() takes no value and makes
                // the hand follow the setting.
                mHost->settings().setHandSort(aList.selectedIndex());
                mHost->applyHandSort();
            });
        mAutoTidy = switchRow(AUTO_TIDY_ID, settings.autoTidy(),
                              [this](bool aOn) { mHost->settings().setAutoTidy(aOn); });
        mHintConfirmed = switchRow(HINT_CONFIRMED_ID, settings.hintConfirmed(),
                                   [this](bool aOn) { mHost->settings().setHintConfirmed(aOn); });
        row(mNoteRule);
        addChild(label(s(HINT_NOTE_ID), NOTE_INDENT, false, true));
        mSound = switchRow(SOUND_ID, settings.sound(), [this](bool aOn) { mHost->settings().setSound(aOn); });
        return false;
    }
    case 1:
    {
        mSpeed = std::make_shared<Slider>(Settings::MIN_ANIMATION_SPEED, Settings::MAX_ANIMATION_SPEED,
                                          settings.animationSpeed(), 1);
        mSpeedText = label(speedText(mSpeed->value()));
        mSpeedText->fit({"+10", "-10"});
        mSpeedText->setWordWrap(false);
        mSpeedText->setTextAlign(platform::TextAlign::RIGHT);
        // While the slider moves only the text follows; the setting is written once, when the
        // change ends.
        mSpeed->setOnChange([this](Slider& aSlider) { mSpeedText->setText(speedText(aSlider.value())); });
        mSpeed->setOnChangeEnd(
            [this](Slider& aSlider)
            {
                mSpeedText->setText(speedText(aSlider.value()));
                mHost->settings().setAnimationSpeed(aSlider.value());
            });
        row(mSpeedRule, ROW_SPACE * Widget::unit());
        addChild(label(s(SPEED_ID)));
        addChild(mSpeed);
        addChild(mSpeedText);
        // Applied when the screen is left.
        mLayout = listRow(LAYOUT_ID, texts(LAYOUT_IDS), settings.tableLayout());
        return false;
    }
    case 2:
    {
        mCardSet = std::make_shared<Button>(settings.cardSetName());
        mCardSet->setOnClick(
            [this](util::zarvogui::ButtonBase&)
            {
                // The handler captures a plain pointer, since the screen owns the button and a
                // shared one would keep the screen alive in a cycle. The picker gets a shared
                // pointer made on the click.
                CardsetPicker::show(mHost, std::static_pointer_cast<SettingsView>(sharedNode()),
                                    mHost->settings().cardSetName());
            });
        settingRow(CARD_SET_ID, mCardSet);
        mTheme = std::make_shared<Button>(settings.themeName());
        mTheme->setOnClick(
            [this](util::zarvogui::ButtonBase&)
            {
                ThemePicker::show(mHost, std::static_pointer_cast<SettingsView>(sharedNode()),
                                  mHost->settings().themeName());
            });
        settingRow(THEME_ID, mTheme);
        // Called only now because each update does nothing until its button exists.
        updateCardsetPreview();
        updateThemePreview();
        return false;
    }
    default:
    {
        // The row appears only on a desktop with a finger touch screen. The switch starts from the
        // application's current touch state, while a change is written to the settings.
        if (mHost->desktop() && mHost->fingerTouchScreen())
        {
            const Application* application = Application::application();
            mTouch = switchRow(TOUCH_ID, application != nullptr && application->touch(),
                               [this](bool aOn) { mHost->settings().setTouch(aOn); });
        }
        // On while no tip has been shown yet, and then it cannot be switched off.
        const bool anyShown = mHost->anyTipShown();
        // The handler is empty because leave() reads the switch; turning it on and off again
        // before leaving has no effect.
        mTips = switchRow(TIPS_ID, !anyShown, [](bool) {});
        mTips->setEnabled(anyShown);
        mLanguages = mHost->strings().languages();
        // The list shows this sorted vector and the handler below looks names up in it by index,
        // so its order must not change afterwards. A current language that is not in it gives -1,
        // leaving nothing selected.
        std::sort(mLanguages.begin(), mLanguages.end());
        const auto current = std::find(mLanguages.begin(), mLanguages.end(), settings.language());
        mLanguage = listRow(LANGUAGE_ID, mLanguages,
                            current == mLanguages.end() ? -1 : static_cast<int>(current - mLanguages.begin()));
        mLanguage->setOnChange(
            [this](DropDownButton& aList)
            {
                const int index = aList.selectedIndex();
                // Keeps -1, the index for no selection, from being cast to a huge unsigned
                // position.
                if (index >= 0 && index < static_cast<int>(mLanguages.size()))
                {
                    mHost->settings().setLanguage(mLanguages[static_cast<std::size_t>(index)]);
                }
            });
        if (!mHost->desktop())
        {
            mSafeMargins = switchRow(SAFE_MARGINS_ID, settings.safeMargins(),
                                     [this](bool aOn) { mHost->settings().setSafeMargins(aOn); });
        }
        return true;
    }
    }
}

// Puts the name on the button at once and replaces it with name and picture when the preview
// arrives. If the preview is empty or never comes, the name stays.
void SettingsView::updateCardsetPreview()
{
    if (!mCardSet)
    {
        return;
    }
    const std::string name = mHost->settings().cardSetName();
    mCardSet->setLabel(name);
    // If a second design is chosen while request 1 is still loading, the counter becomes 2 and the
    // late answer to request 1 is dropped instead of covering the newer one.
    const int ticket = ++mCardSetTicket;
    // A weak pointer does not prolong the life it watches, so it expires with the screen. The
    // callback must test it before touching any member through its captured this.
    std::weak_ptr<char> life = mLife;
    mHost->cardSets().loadPreview(
        name, previewWidth(),
        [this, life, ticket](const std::string& aName, platform::Picture aPreview)
        {
            if (life.expired() || ticket != mCardSetTicket || aPreview.isEmpty())
            {
                return;
            }
            auto picture = platform::PictureNode::create(std::move(aPreview), platform::Smoothing::SMOOTH);
            mCardSet->setLabel(std::make_shared<ImageLabel>(aName, picture, ImageLabel::TEXT_BELOW));
        });
}

// Works like the card-design update but with its own ticket counter, so a new request of one kind
// does not cancel the other. Here the preview replaces the name altogether.
void SettingsView::updateThemePreview()
{
    theme::Theme* theme = mHost->theme();
    if (!mTheme || theme == nullptr)
    {
        return;
    }
    const std::string name = mHost->settings().themeName();
    mTheme->setLabel(name);
    const int ticket = ++mThemeTicket;
    std::weak_ptr<char> life = mLife;
    loadThemePreview(*theme, name, ticket,
                     [this, life, ticket](std::shared_ptr<platform::Node> aPreview)
                     {
                         // Compares the captured ticket, as loadThemePreview() does not pass the
                         // id on. The life test has to stay first, because the second one reads a
                         // member.
                         if (!life.expired() && ticket == mThemeTicket && showsPicture(aPreview))
                         {
                             mTheme->setLabel(std::move(aPreview));
                         }
                     });
}

// Runs at every deactivation, not just on closing, so it may run several times for one screen and
// possibly before all rows are built; hence the null tests.
void SettingsView::leave()
{
    if (mTips && mTips->selected())
    {
        mHost->resetTips();
    }
    // An index of -1 means no layout is selected, and the stored one is then left alone.
    if (mLayout && mLayout->selectedIndex() >= 0)
    {
        mHost->settings().setTableLayout(mLayout->selectedIndex());
    }
    // Saved last, so that the tips reset and the layout change are made before the file is
    // written.
    mHost->saveStore();
}

} // namespace vuzadureza::tavrin::gui
