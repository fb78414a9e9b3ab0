/*
 * Makes the pieces of a popup dialog in the order a caller needs them: a padded group, the popup
 * around it, then the buttons that go into the group. A button's click usually runs a handler from
 * closeThen. That handler knows its popup only weakly, because it ends up stored in the popup or
 * in a button inside it, where a strong reference would form a cycle and keep a closed dialog
 * alive.
 */
#include "vuzadureza/tavrin/rummi/DialogPanel.h"

#include "vuzadureza/tavrin/rummi/FormGroup.h"
#include "vuzadureza/tavrin/util/zarvogui/Colorable.h"

namespace vuzadureza::tavrin::rummi {

using util::zarvogui::Button;
using util::zarvogui::Popup;

namespace {

// A button whose caption stays in one colour whatever its look.
class CaptionButton final : public Button
{
public:
    CaptionButton(const std::string& aText, std::uint32_t aCaptionColour)
        : Button(aText), mCaptionColour(aCaptionColour)
    {
    }

protected:
    void draw() override
    {
        // The base draws first, so that the fixed colour is set last and replaces the one the
        // button's look gives its caption.
        Button::draw();
        // A label object that is null or has no colour to set fails the cast and is left as it is.
        if (auto* caption = dynamic_cast<util::zarvogui::Colorable*>(labelObject().get()))
        {
            caption->setColor(mCaptionColour);
        }
    }

private:
    std::uint32_t mCaptionColour;
};

} // namespace

std::shared_ptr<FormGroup> DialogPanel::group(double aVertical, double aHorizontal, double aRowGap)
{
    auto made = std::make_shared<FormGroup>();
    made->setVerticalPadding(aVertical);
    made->setHorizontalPadding(aHorizontal);
    made->setRowGap(aRowGap);
    return made;
}

std::shared_ptr<Popup> DialogPanel::make(std::shared_ptr<FormGroup> aGroup, std::uint32_t aFrameColour,
                                         std::uint32_t aBackgroundColour)
{
    auto popup = std::make_shared<Popup>(std::move(aGroup));
    popup->setBaseColor(aFrameColour);
    popup->setBackgroundColor(aBackgroundColour);
    return popup;
}

std::shared_ptr<Button> DialogPanel::button(const std::string& aText, std::uint32_t aBaseColour,
                                            std::function<void()> aClick, std::optional<std::uint32_t> aCaptionColour)
{
    // What counts is whether a colour was given, not its value: black (0) still makes a
    // CaptionButton.
    std::shared_ptr<Button> made = aCaptionColour ? std::make_shared<CaptionButton>(aText, *aCaptionColour)
                                                  : std::make_shared<Button>(aText);
    made->setBaseColor(aBaseColour);
    // Calling an empty std::function throws, so the click is wrapped in a test; a button made
    // without one does nothing when pressed.
    made->setOnClick([click = std::move(aClick)] {
        if (click)
        {
            click();
        }
    });
    return made;
}

std::function<void()> DialogPanel::closeThen(const std::weak_ptr<Popup>& aPopup, std::function<void()> aThen)
{
    return [aPopup, then = std::move(aThen)] {
        // Once only: a second press in the same frame finds it closed.
        const std::shared_ptr<Popup> popup = aPopup.lock();
        if (!popup || !popup->shown())
        {
            return;
        }
        // The locked pointer keeps the popup alive until the handler returns, even if closing
        // drops its last other owner. Closing comes before the follow-up, so a dialog opened by
        // that step finds this one already closed.
        popup->close();
        if (then)
        {
            then();
        }
    };
}

} // namespace vuzadureza::tavrin::rummi
