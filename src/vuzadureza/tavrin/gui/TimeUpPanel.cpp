/*
 * Builds the time-up dialog as a column of rows and opens it as a modal popup. The end state picks
 * one or two message lines through messageIds, so the panel has three or four rows. open makes the
 * panel first, then the popup around it, and only then wires one shared handler to the button and
 * to Escape.
 */
#include "vuzadureza/tavrin/gui/TimeUpPanel.h"

#include "vuzadureza/tavrin/context/TurnControl.h"
#include "vuzadureza/tavrin/rummi/DialogPanel.h"
#include "vuzadureza/tavrin/rummi/DialogTexts.h"
#include "vuzadureza/tavrin/util/zarvogui/Button.h"
#include "vuzadureza/tavrin/util/zarvogui/Popup.h"

namespace vuzadureza::tavrin::gui {

using context::TurnControl;
using rummi::DialogPanel;
using rummi::DialogTexts;
using util::zarvogui::Popup;

std::vector<std::string_view> TimeUpPanel::messageIds(int aEndState)
{
    if (aEndState == TurnControl::IMMEDIATE || aEndState == TurnControl::DRAW_LAST)
    {
        return {DialogTexts::TIME_UP_ENDS};
    }
    return {DialogTexts::TIME_UP_GIVEN_UP, DialogTexts::TIME_UP_PENALTY};
}

TimeUpPanel::TimeUpPanel(int aEndState)
{
    const double u = unit();
    setPaddingTop(u / 4);
    setPaddingBottom(u / 4);
    setHorizontalPadding(u);
    setRowGap(u / 2);
    const auto rule = columns("&");
    row(rule);
    addChild(label(s(DialogTexts::TIME_UP_TITLE), 0, true, false, false, -1, 1.2));
    for (const std::string_view id : messageIds(aEndState))
    {
        row(rule);
        addChild(label(s(id)));
    }
    row(rule, 2 * rowGap());
    // The click handler stays empty here because closing needs the popup, which open makes only
    // after this constructor has run.
    mButton = DialogPanel::button(s(DialogTexts::TIME_UP_BUTTON), BUTTON_COLOUR, {});
    addChild(mButton);
}

std::shared_ptr<Popup> TimeUpPanel::open(int aEndState, std::function<void()> aDone)
{
    auto panel = std::make_shared<TimeUpPanel>(aEndState);
    auto popup = DialogPanel::make(panel, FRAME_COLOUR, BACKGROUND_COLOUR);
    // aDone is moved once, into done; the button and Escape both get done, so either way out
    // closes first and then goes on.
    const auto done = DialogPanel::closeThen(popup, std::move(aDone));
    panel->mButton->setOnClick(done);
    popup->setOnEscape(done);
    popup->show(Popup::Modality::MODAL);
    return popup;
}

} // namespace vuzadureza::tavrin::gui
