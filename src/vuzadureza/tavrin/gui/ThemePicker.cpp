/*
 * Fills a preview picker with the theme's background names and serves its two hooks:
 * requestPreview fetches a picture by the name's position in the sorted list, and choose stores
 * the name and refreshes the settings view. The list is read once, at construction, so the
 * positions stay the same for the picker's life.
 */
#include "vuzadureza/tavrin/gui/ThemePicker.h"

#include "vuzadureza/tavrin/gui/ScreenHost.h"
#include "vuzadureza/tavrin/gui/SettingsView.h"
#include "vuzadureza/tavrin/rummi/FormGroup.h"
#include "vuzadureza/tavrin/rummi/Settings.h"
#include "vuzadureza/tavrin/theme/Theme.h"
#include "vuzadureza/tavrin/util/zarvogui/Application.h"

#include <algorithm>

namespace vuzadureza::tavrin::gui {

namespace {

std::vector<std::string> sortedNames(ScreenHost& aHost)
{
    std::vector<std::string> names;
    if (theme::Theme* theme = aHost.theme())
    {
        names = theme->backgroundNames();
    }
    // std::string compares by character codes.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

// aHost is passed on as a copy, not moved: arguments are evaluated in no fixed order, and
// sortedNames(*aHost) still needs the pointer.
ThemePicker::ThemePicker(std::shared_ptr<ScreenHost> aHost, std::weak_ptr<SettingsView> aSettings,
                         std::string aSelected)
    : ThemePicker(aHost, std::move(aSettings), std::move(aSelected), sortedNames(*aHost))
{
}

// The base is initialised before mNames, so it gets aNames while the list is still full; only then
// is it moved into the member.
ThemePicker::ThemePicker(std::shared_ptr<ScreenHost> aHost, std::weak_ptr<SettingsView> aSettings,
                         std::string aSelected, std::vector<std::string> aNames)
    : PreviewPicker(std::move(aHost), std::move(aSettings), rummi::FormGroup::s(TITLE_ID), std::move(aSelected),
                    aNames, 0),
      mNames(std::move(aNames))
{
    // Comes after mNames is filled, since requestPreview looks names up in it.
    startLoading();
}

std::shared_ptr<ThemePicker> ThemePicker::show(std::shared_ptr<ScreenHost> aHost, std::weak_ptr<SettingsView> aSettings,
                                               std::string aSelected)
{
    auto picker = std::make_shared<ThemePicker>(std::move(aHost), std::move(aSettings), std::move(aSelected));
    util::zarvogui::Application::application()->pushView(picker);
    return picker;
}

void ThemePicker::requestPreview(const std::string& aName, Answer aAnswer)
{
    theme::Theme* theme = host().theme();
    if (theme == nullptr)
    {
        // The answer is called even without a theme, so that the request does not stay open.
        aAnswer(nullptr);
        return;
    }
    const auto found = std::find(mNames.begin(), mNames.end(), aName);
    const int id = static_cast<int>(found - mNames.begin());
    SettingsView::loadThemePreview(*theme, aName, id, std::move(aAnswer));
}

void ThemePicker::choose(const std::string& aName)
{
    host().settings().setThemeName(aName);
    // The settings view is held weakly and may be gone; the name is stored either way.
    if (SettingsView* settings = settingsView())
    {
        settings->updateThemePreview();
    }
}

} // namespace vuzadureza::tavrin::gui
