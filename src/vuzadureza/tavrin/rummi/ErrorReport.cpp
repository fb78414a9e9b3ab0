/*
 * Composes an error report and lets the player send or dismiss it in a modal dialog. Whether the
 * report can be sent is decided once, and that decision picks the explanation, the columns of the
 * button row and whether a send button exists. The text is ready before the dialog is built: it is
 * either logged at once or moved into the send button's handler.
 */
#include "vuzadureza/tavrin/rummi/ErrorReport.h"

#include "platform/http/Http.h"
#include "vuzadureza/tavrin/rummi/DialogPanel.h"
#include "vuzadureza/tavrin/rummi/FormGroup.h"
#include "vuzadureza/tavrin/util/Log.h"

namespace vuzadureza::tavrin::rummi {

using util::zarvogui::Button;
using util::zarvogui::Popup;
using util::zarvogui::Widget;

// Version "1.2", system "Linux", error "E" and extra "x" give "Error report of Rummi 1.2 Linux",
// then "Error: E" on the next line, a blank line and "x". An extra text that is present but empty
// still adds the separator.
std::string ErrorReport::message(std::string_view aError, const std::optional<std::string>& aExtra,
                                 const Options& aOptions)
{
    std::string text = std::string(PREFIX) + aOptions.version + " " + aOptions.systemName;
    text += ERROR_LABEL;
    text += aError;
    if (aExtra)
    {
        text += EXTRA_SEPARATOR;
        text += *aExtra;
    }
    return text;
}

std::shared_ptr<Popup> ErrorReport::show(const std::string& aError, const std::optional<std::string>& aExtra,
                                         Options aOptions)
{
    // Both parts are required, since the send handler calls through options.http without testing
    // it again.
    const bool sendable = !aOptions.url.empty() && aOptions.http != nullptr;
    std::string text = message(aError, aExtra, aOptions);
    if (!sendable)
    {
        util::Log::error(text);
    }

    const double u = Widget::unit();
    auto group = DialogPanel::group(u / 4, u, u / 2);
    auto popup = DialogPanel::make(group, FRAME_COLOUR, BACKGROUND_COLOUR);
    // Escape means "no": it closes the report unsent, like the close button.
    popup->setOnEscape(DialogPanel::closeThen(popup));

    group->row(group->columns("&"));
    group->addChild(group->label(std::string(sendable ? EXPLANATION : LOGGED)));

    // The column rule and the children below must change together: the null child takes up the
    // first cell, which leaves the buttons to the cells after it.
    group->row(group->columns(sendable ? "&, *, 1u#, *" : "&, *"), 2 * group->rowGap());
    group->addChild(nullptr);
    group->addChild(DialogPanel::button(std::string(CLOSE), Button::sBaseColor, DialogPanel::closeThen(popup)));
    if (sendable)
    {
        // aOptions and text are moved from here and must not be read further down. The HTTP object
        // is held by plain pointer, so it has to live for as long as the button can be pressed. As
        // closeThen acts only while the popup is shown, a double press posts one report.
        group->addChild(DialogPanel::button(
            std::string(SEND), Button::sAccentColor,
            DialogPanel::closeThen(popup, [options = std::move(aOptions), text = std::move(text)] {
                // The answer and any failure are of no use to the player: nothing is retried.
                options.http->postForm(
                    options.url, {{std::string(FIELD), text}}, [](const platform::HttpReply&) {},
                    [](const platform::HttpError& aError) {
                        util::Log::info("error report: not sent: " + aError.message);
                    });
            })));
    }
    popup->show(Popup::Modality::MODAL);
    return popup;
}

} // namespace vuzadureza::tavrin::rummi
