/*
 * Puts together a modal notice of three single-cell rows and shows it once they are filled. Its
 * texts are looked up at each call, so a notice follows the language texts installed at that
 * moment.
 */
#include "vuzadureza/tavrin/rummi/FinalRoundNotice.h"

#include "vuzadureza/tavrin/rummi/DialogPanel.h"
#include "vuzadureza/tavrin/rummi/DialogTexts.h"
#include "vuzadureza/tavrin/rummi/FormGroup.h"

namespace vuzadureza::tavrin::rummi {

using util::zarvogui::Button;
using util::zarvogui::Popup;
using util::zarvogui::Widget;

std::shared_ptr<Popup> FinalRoundNotice::show()
{
    const double u = Widget::unit();
    auto group = DialogPanel::group(u / 4, u, u / 2);
    auto popup = DialogPanel::make(group, Popup::sBaseColor, Popup::sBackgroundColor);
    // Storing this handler in the popup itself creates no cycle, as it holds the popup weakly.
    const auto close = DialogPanel::closeThen(popup);
    popup->setOnEscape(close);

    const auto rule = group->columns("&");
    group->row(rule);
    group->addChild(group->label(FormGroup::s(DialogTexts::FINAL_ROUND_TITLE), 0, true));
    group->row(rule);
    group->addChild(group->label(FormGroup::s(DialogTexts::FINAL_ROUND_TEXT)));
    // Each row() opens the row that the next addChild fills, so the calls must stay paired. The
    // doubled gap sets the button apart from the text.
    group->row(rule, 2 * group->rowGap());
    group->addChild(DialogPanel::button(FormGroup::s(DialogTexts::FINAL_ROUND_BUTTON), Button::sAccentColor, close));
    popup->show(Popup::Modality::MODAL);
    return popup;
}

} // namespace vuzadureza::tavrin::rummi
