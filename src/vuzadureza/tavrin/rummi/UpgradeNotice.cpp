/*
 * Builds the upgrade notice from top to bottom and shows it as a modal panel: icon and title, a
 * heading with the prefixed lines, a note, and the button. Rows and children are added in the
 * order in which they appear, each child going into the row opened before it. Nothing is kept
 * here, so the caller gets the popup as the only handle.
 */
#include "vuzadureza/tavrin/rummi/UpgradeNotice.h"

#include "platform/display/PictureNode.h"
#include "vuzadureza/tavrin/rummi/DialogPanel.h"
#include "vuzadureza/tavrin/rummi/DialogTexts.h"
#include "vuzadureza/tavrin/rummi/FormGroup.h"

#include <string>

namespace vuzadureza::tavrin::rummi {

using util::zarvogui::Button;
using util::zarvogui::Popup;
using util::zarvogui::Widget;

std::shared_ptr<Popup> UpgradeNotice::show(platform::Picture aIcon, std::function<void()> aAfterButton)
{
    const double u = Widget::unit();
    auto group = DialogPanel::group(u / 4, u, 0);
    auto popup = DialogPanel::make(group, Popup::sBaseColor, BACKGROUND_COLOUR);

    // The icon beside the title.
    group->row(group->columns("*C, 0.5u#, &*"));
    auto icon = platform::PictureNode::create(std::move(aIcon), platform::Smoothing::SMOOTH);
    // An empty picture has no width to divide by and stays unscaled. Otherwise the icon becomes
    // two units wide: with a unit of 20 and a picture 80 wide the scale is 0.5.
    if (!icon->picture().isEmpty())
    {
        icon->setScale(2 * u / icon->picture().width());
    }
    group->addChild(icon);
    group->addChild(group->label(FormGroup::s(DialogTexts::UPGRADE_TITLE, PRODUCT), 0, true, false, false, -1,
                                 TITLE_SIZE));

    const auto rule = group->columns("&");
    // A string is needed because the + below joins strings, not a view and a string.
    const std::string prefix(LINE_PREFIX);
    group->row(rule, u / 2);
    group->addChild(group->label(FormGroup::s(DialogTexts::UPGRADE_HEADING), 0, true));
    for (const std::string_view line : DialogTexts::UPGRADE_LINES)
    {
        group->row(rule);
        group->addChild(group->label(prefix + FormGroup::s(line), u));
    }
    group->row(rule);
    group->addChild(group->label(FormGroup::s(DialogTexts::UPGRADE_NOTE), 2 * u, false, true, false, -1, NOTE_SIZE));
    group->row(rule);
    group->addChild(group->label(prefix + FormGroup::s(DialogTexts::UPGRADE_TABLES), u));
    group->row(rule);
    group->addChild(group->label(prefix + FormGroup::s(DialogTexts::UPGRADE_ENJOY), u, true));

    group->row(group->columns("&*C"), u);
    group->addChild(DialogPanel::button(FormGroup::s(DialogTexts::UPGRADE_BUTTON), Button::sAccentColor,
                                        DialogPanel::closeThen(popup, std::move(aAfterButton))));
    popup->show(Popup::Modality::MODAL);
    return popup;
}

} // namespace vuzadureza::tavrin::rummi
