/*
 * Offers the card designs as preview buttons and stores the chosen one in the settings. The show
 * method creates the picker and pushes it onto the application; construction passes the design
 * names to PreviewPicker and starts loading. Pictures are then requested by name through
 * requestPreview, and a choice arrives in choose.
 */
#include "vuzadureza/tavrin/gui/CardsetPicker.h"

#include "platform/display/PictureNode.h"
#include "vuzadureza/tavrin/gui/ScreenHost.h"
#include "vuzadureza/tavrin/gui/SettingsView.h"
#include "vuzadureza/tavrin/rummi/CardSets.h"
#include "vuzadureza/tavrin/rummi/FormGroup.h"
#include "vuzadureza/tavrin/rummi/Settings.h"
#include "vuzadureza/tavrin/util/zarvogui/Application.h"

namespace vuzadureza::tavrin::gui {

// aHost is copied, not moved, into the base because the same argument list also reads the names
// through it, and the order in which arguments are evaluated is not fixed.
CardsetPicker::CardsetPicker(std::shared_ptr<ScreenHost> aHost, std::weak_ptr<SettingsView> aSettings,
                             std::string aSelected)
    : PreviewPicker(aHost, std::move(aSettings), rummi::FormGroup::s(TITLE_ID), std::move(aSelected),
                    aHost->cardSets().names(), MAX_COLUMNS)
{
    // Started in this body because a virtual call made while the base constructor runs would not
    // reach requestPreview below.
    startLoading();
}

std::shared_ptr<CardsetPicker> CardsetPicker::show(std::shared_ptr<ScreenHost> aHost,
                                                   std::weak_ptr<SettingsView> aSettings, std::string aSelected)
{
    auto picker = std::make_shared<CardsetPicker>(std::move(aHost), std::move(aSettings), std::move(aSelected));
    util::zarvogui::Application::application()->pushView(picker);
    return picker;
}

void CardsetPicker::requestPreview(const std::string& aName, Answer aAnswer)
{
    // The callback captures the answer but not the picker. An empty picture is answered with null
    // instead of a node.
    host().cardSets().loadPreview(aName, SettingsView::previewWidth(),
                                  [answer = std::move(aAnswer)](const std::string&, platform::Picture aPreview)
                                  {
                                      answer(aPreview.isEmpty() ? nullptr
                                                                : platform::PictureNode::create(
                                                                      std::move(aPreview), platform::Smoothing::SMOOTH));
                                  });
}

void CardsetPicker::choose(const std::string& aName)
{
    host().settings().setCardSetName(aName);
    // The settings screen is optional and may be gone. The name is stored first, so the choice
    // holds without it and the preview is refreshed after the change.
    if (SettingsView* settings = settingsView())
    {
        settings->updateCardsetPreview();
    }
}

} // namespace vuzadureza::tavrin::gui
