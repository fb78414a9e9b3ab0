/*
 * Takes a stored countdown to a single modal dialog. The constructor settles version and
 * countdown, count() lowers the countdown, and check() leads to reached(), directly or through the
 * HTTP reply, which marks the prompt as shown and then builds the dialog. Each new countdown is
 * handed to Storage at once. The HTTP reply and the rate button hold only a weak reference to
 * mAlive, since either can come after the prompt has gone.
 */
#include "vuzadureza/tavrin/rummi/RatingPrompt.h"

#include "platform/http/Http.h"
#include "vuzadureza/tavrin/rummi/DialogPanel.h"
#include "vuzadureza/tavrin/rummi/DialogTexts.h"
#include "vuzadureza/tavrin/rummi/FormGroup.h"
#include "vuzadureza/tavrin/rummi/Storage.h"
#include "vuzadureza/tavrin/rummi/Strings.h"
#include "vuzadureza/tavrin/util/Log.h"
#include "vuzadureza/tavrin/util/zarvogui/GridPanel.h"
#include "vuzadureza/tavrin/util/zarvogui/Label.h"

#include <algorithm>
#include <cmath>

namespace vuzadureza::tavrin::rummi {

using util::zarvogui::Popup;
using util::zarvogui::Widget;

RatingPrompt::RatingPrompt(Storage& aStorage, Options aOptions) : mStorage(aStorage), mOptions(std::move(aOptions))
{
    std::optional<std::string> version;
    if (const std::optional<util::Entity> record = mStorage.ratingRecord())
    {
        if (const util::EntityValue* text = record->attribute(VERSION_KEY); text != nullptr && !text->isNull())
        {
            version = text->toText();
        }
        mCountdown = record->getInt(COUNT_KEY, START_COUNT);
        // An empty countdown counts as a new one.
        if (record->getText(COUNT_KEY).empty())
        {
            mCountdown = START_COUNT;
        }
    }
    // An optional without a value never equals a string, so a missing record, a missing version
    // and a different version all start anew here. With an equal version a stored -1 stays, and
    // the prompt does not come again.
    if (version != mOptions.version)
    {
        mVersion = mOptions.version;
        mCountdown = START_COUNT;
        store();
    }
    else
    {
        mVersion = *version;
    }
}

RatingPrompt::~RatingPrompt()
{
    *mAlive = false;
}

void RatingPrompt::count(bool aWon)
{
    if (!hasRatePage() || mCountdown <= 0)
    {
        return;
    }
    // The clamp keeps a win from stepping over 0 onto SHOWN: from 50, sixteen wins leave 2, and
    // the seventeenth would give -1, which reads as already shown. With max it becomes 0, which is
    // due.
    mCountdown = std::max(0, mCountdown - (aWon ? WIN_STEP : LOSS_STEP));
    store();
}

void RatingPrompt::check()
{
    // Only exactly 0 is due. Without an HTTP client nothing is shown, even when no test address is
    // set.
    if (mCountdown != 0 || !hasRatePage() || mOptions.http == nullptr)
    {
        return;
    }
    if (mOptions.testUrl.empty())
    {
        // Without a test address there is nothing to test: the prompt goes on as if it had answered.
        reached();
        return;
    }
    // The reply handler uses this, so it first asks the weak pointer whether the prompt still
    // exists; a shared pointer here would keep the flag from ever expiring while the request runs.
    std::weak_ptr<bool> alive = mAlive;
    mOptions.http->get(
        mOptions.testUrl,
        [this, alive](const platform::HttpReply&) {
            if (!alive.expired())
            {
                reached();
            }
        },
        [](const platform::HttpError& aError) {
            // The next check (activation or start) tries again.
            util::Log::info("rating prompt: the network test failed: " + aError.message);
        });
}

void RatingPrompt::reached()
{
    // A second reply finds the prompt shown already.
    if (mCountdown != 0)
    {
        return;
    }
    // Marked and stored before the dialog opens, so two checks answered one after the other show
    // one dialog, and neither button has to record anything.
    mCountdown = SHOWN;
    store();
    show();
}

void RatingPrompt::rate()
{
    if (mOptions.openRatePage)
    {
        mOptions.openRatePage();
    }
}

std::shared_ptr<Popup> RatingPrompt::popup() const
{
    // Null before the first show and again once nothing else owns the popup.
    return mPopup.lock();
}

void RatingPrompt::store()
{
    // Version and countdown go out together in a fresh record, so a count is not read back against
    // another version.
    util::Entity record;
    record.setAttribute(VERSION_KEY, mVersion);
    record.setAttribute(COUNT_KEY, std::to_string(mCountdown));
    mStorage.setRatingRecord(std::move(record));
}

void RatingPrompt::show()
{
    const double u = Widget::unit();
    auto group = std::make_shared<FormGroup>();
    group->setHorizontalPadding(u);
    group->setPaddingBottom(u);
    auto popup = DialogPanel::make(group, FRAME_COLOUR, BACKGROUND_COLOUR);

    std::string text;
    if (const auto* strings = dynamic_cast<const Strings*>(FormGroup::texts()))
    {
        text = strings->joinNumbered(DialogTexts::RATING_TEXT);
    }
    group->row(group->columns("&"), u);
    auto label = group->label(text, 0, false, false, false, 0x000000, TEXT_SIZE);
    label->setTextAlign(platform::TextAlign::CENTER);
    group->addChild(label);

    // Both buttons as wide as the longer caption.
    const std::string declineText = FormGroup::s(DialogTexts::RATING_DECLINE);
    const std::string rateText = FormGroup::s(DialogTexts::RATING_RATE);
    auto decline = DialogPanel::button(declineText, DECLINE_COLOUR, DialogPanel::closeThen(popup), CAPTION_COLOUR);
    auto rate = DialogPanel::button(rateText, RATE_COLOUR,
                                    DialogPanel::closeThen(popup,
                                                           [this, alive = std::weak_ptr<bool>(mAlive)] {
                                                               if (!alive.expired())
                                                               {
                                                                   // The local button is also called rate and hides the
                                                                   // method inside this lambda, hence the explicit
                                                                   // this.
                                                                   this->rate();
                                                               }
                                                           }),
                                    CAPTION_COLOUR);
    // Side by side in the middle, each as wide as the wider of the two.
    double width = 0;
    for (const auto& button : {decline, rate})
    {
        button->measure();
        width = std::max(width, button->preferredWidth());
    }
    auto pair = std::make_shared<util::zarvogui::GridPanel>();
    // The width is rounded up because the column text takes whole numbers and a plain cast would
    // cut the caption short: 123.4 gives 124 for both columns.
    const std::string column = std::to_string(static_cast<int>(std::ceil(width)));
    pair->row(pair->columns(column + ", 1u#, " + column), 0);
    pair->addChild(decline);
    pair->addChild(rate);
    group->row(group->columns("&*C"), u);
    group->addChild(pair);

    popup->show(Popup::Modality::MODAL);
    // Held weakly, so the prompt does not keep a closed popup alive.
    mPopup = popup;
}

} // namespace vuzadureza::tavrin::rummi
