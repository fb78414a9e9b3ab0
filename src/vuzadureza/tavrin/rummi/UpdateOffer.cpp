/*
 * Decides at start whether to offer a newer version and, when it does, puts up a modal panel with
 * a download and a later button. check() stores the options, compares the versions through newer()
 * and parts() and reads the postponement from the store; show() builds the panel, and both buttons
 * end in later(), which writes the next postponement. The options stay in mOptions after check()
 * returns because the buttons read them when pressed.
 */
#include "vuzadureza/tavrin/rummi/UpdateOffer.h"

#include "vuzadureza/tavrin/rummi/DialogPanel.h"
#include "vuzadureza/tavrin/rummi/DialogTexts.h"
#include "vuzadureza/tavrin/rummi/FormGroup.h"
#include "vuzadureza/tavrin/rummi/Rummi.h"
#include "vuzadureza/tavrin/rummi/Storage.h"
#include "vuzadureza/tavrin/util/Clock.h"
#include "vuzadureza/tavrin/util/Log.h"

#include <charconv>

namespace vuzadureza::tavrin::rummi {

using util::zarvogui::Button;
using util::zarvogui::Popup;
using util::zarvogui::Widget;

std::array<long long, 3> UpdateOffer::parts(std::string_view aVersion)
{
    std::array<long long, 3> numbers{};
    std::size_t at = 0;
    // After the last part, at lies one past the end and stops the loop: in "1.2" the second part
    // ends at 3, so at becomes 4.
    for (std::size_t index = 0; index < numbers.size() && at <= aVersion.size(); ++index)
    {
        std::size_t end = aVersion.find('.', at);
        if (end == std::string_view::npos)
        {
            end = aVersion.size();
        }
        const std::string_view part = aVersion.substr(at, end - at);
        if (!part.empty())
        {
            long long number = 0;
            const auto [last, error] = std::from_chars(part.data(), part.data() + part.size(), number);
            // from_chars stops at the first character that does not fit, so last must have reached
            // the end; otherwise 3b would count as 3. A number too large for the type shows up in
            // error.
            if (error != std::errc() || last != part.data() + part.size() || number < 0)
            {
                return {};
            }
            numbers[index] = number;
        }
        at = end + 1;
    }
    return numbers;
}

bool UpdateOffer::newer(std::string_view aNewest, std::string_view aRunning)
{
    // Arrays compare part by part from the left, as numbers: 1.10.0 is newer than 1.9.5, and 1.2
    // is not newer than 1.2.0.
    return parts(aNewest) > parts(aRunning);
}

bool UpdateOffer::check(Options aOptions)
{
    mOptions = std::move(aOptions);
    // The download button dereferences downloadUrl without a test of its own, so show() must not
    // be reached without one.
    if (mOptions.newest.empty() || !newer(mOptions.newest, mOptions.running) || !mOptions.downloadUrl)
    {
        return false;
    }
    std::int64_t postponed = 0;
    if (mOptions.storage != nullptr)
    {
        const std::string text = mOptions.storage->getValue(POSTPONED_NAME, 0).toText();
        // Text that does not start with a number counts as 0, a time long past, so the offer is
        // shown.
        if (std::from_chars(text.data(), text.data() + text.size(), postponed).ec != std::errc())
        {
            postponed = 0;
        }
    }
    if (util::Clock::current().wallMillis() < postponed)
    {
        return true;
    }
    show();
    return true;
}

void UpdateOffer::show()
{
    const double u = Widget::unit();
    auto group = DialogPanel::group(u / 4, u, u / 4);
    auto popup = DialogPanel::make(group, Rummi::RED, BACKGROUND_COLOUR);
    const auto rule = group->columns("&");

    group->row(rule);
    group->addChild(group->label(FormGroup::s(DialogTexts::UPDATE_TEXT), 0, true, false, false, -1, TEXT_SIZE));
    // The buttons hold a weak copy: a shared one would keep the flag alive, and their test could
    // not tell that the offer is gone.
    const std::weak_ptr<bool> alive = mAlive;
    group->row(rule, u);
    group->addChild(DialogPanel::button(FormGroup::s(DialogTexts::UPDATE_DOWNLOAD), Button::sAccentColor,
                                        DialogPanel::closeThen(popup, [this, alive] {
                                            if (alive.expired())
                                            {
                                                return;
                                            }
                                            if (mOptions.openPage)
                                            {
                                                mOptions.openPage(*mOptions.downloadUrl);
                                            }
                                            // Choosing the download postpones the next offer too.
                                            later();
                                        })));
    group->row(rule);
    group->addChild(DialogPanel::button(FormGroup::s(DialogTexts::UPDATE_LATER), Button::sBaseColor,
                                        DialogPanel::closeThen(popup, [this, alive] {
                                            if (!alive.expired())
                                            {
                                                later();
                                            }
                                        })));
    popup->show(Popup::Modality::MODAL);
    mPopup = popup;
}

void UpdateOffer::later()
{
    if (mOptions.storage == nullptr)
    {
        return;
    }
    const std::int64_t until = util::Clock::current().wallMillis() + POSTPONE_MILLIS;
    mOptions.storage->setValue(POSTPONED_NAME, until);
    if (!mOptions.storage->save())
    {
        util::Log::warning("update offer: the postponement could not be written");
    }
}

} // namespace vuzadureza::tavrin::rummi
