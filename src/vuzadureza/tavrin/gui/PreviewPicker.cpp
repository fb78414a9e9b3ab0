/*
 * Fills a grid with preview buttons through a chain of callbacks that has one request open at a
 * time. An answer adds a hidden button, the next frame shows it and asks for the next name; a
 * timeout or an answer without a picture moves straight on. The chain pauses while enough rows are
 * loaded and ends when no names are left or one has been pressed.
 */
#include "vuzadureza/tavrin/gui/PreviewPicker.h"

#include "vuzadureza/tavrin/gui/ScreenHost.h"
#include "vuzadureza/tavrin/util/Log.h"
#include "vuzadureza/tavrin/util/zarvogui/Application.h"
#include "vuzadureza/tavrin/util/zarvogui/Button.h"
#include "vuzadureza/tavrin/util/zarvogui/ScrollPane.h"
#include "vuzadureza/tavrin/util/zarvogui/TileGrid.h"

namespace vuzadureza::tavrin::gui {

using util::zarvogui::Button;
using util::zarvogui::TileGrid;
using util::zarvogui::Widget;

PreviewPicker::PreviewPicker(std::shared_ptr<ScreenHost> aHost, std::weak_ptr<SettingsView> aSettings,
                             const std::string& aTitle, std::string aSelected, std::vector<std::string> aNames,
                             int aMaxColumns)
    : View(aTitle, Scrolling::YES, std::make_shared<TileGrid>(), titleMargin(*aHost)), mHost(std::move(aHost)),
      mSettings(std::move(aSettings)), mSelected(std::move(aSelected)), mPending(aNames.begin(), aNames.end())
{
    mGrid = std::static_pointer_cast<TileGrid>(content());
    const double unit = Widget::unit();
    mGrid->setPaddingTop(unit);
    mGrid->setPaddingBottom(unit);
    mGrid->setHorizontalPadding(unit);
    mGrid->setMaxColumns(aMaxColumns);
}

PreviewPicker::~PreviewPicker() = default;

// Kept out of the constructor because loadNext() may call requestPreview(), which is pure virtual
// until the subclass part exists.
void PreviewPicker::startLoading()
{
    loadNext();
}

bool PreviewPicker::wantsMoreRows() const
{
    const auto& pane = scrollPane();
    if (!pane)
    {
        return true;
    }
    // Before the first layout the view has no height yet and the content none either.
    return pane->contentHeight() <= pane->scrollY() + 2 * pane->viewHeight();
}

void PreviewPicker::loadNext()
{
    if (mPending.empty() || mChosen)
    {
        mWaiting = false;
        return;
    }
    if (!wantsMoreRows())
    {
        // Looked at again each frame while the picker is in front; a scroll lets loading go on.
        mWaiting = false;
        scheduler().nextFrame(mAwaitScroll);
        return;
    }
    const std::string name = mPending.front();
    mPending.pop_front();
    // The ticket, the waiting flag and the timeout are set before the request, so that an answer
    // given within the call itself is accepted too.
    const int ticket = ++mTicket;
    mWaiting = true;
    mCurrent = name;
    scheduler().delay(PREVIEW_TIMEOUT, mTimeout);
    std::weak_ptr<char> life = mLife;
    requestPreview(name,
                   [this, life, ticket, name](std::shared_ptr<platform::Node> aPreview)
                   {
                       // Must come first: once the picker is gone, its members may not be touched.
                       if (life.expired())
                       {
                           return;
                       }
                       arrived(ticket, name, std::move(aPreview));
                   });
}

void PreviewPicker::arrived(int aTicket, const std::string& aName, std::shared_ptr<platform::Node> aPreview)
{
    if (aTicket != mTicket || !mWaiting)
    {
        // Skipped already: the next preview is on its way.
        return;
    }
    mWaiting = false;
    scheduler().cancelDelay(mTimeout);
    if (!showsPicture(aPreview))
    {
        util::Log::warning("No preview of \"" + aName + "\"; it is left out");
        loadNext();
        return;
    }
    auto button = std::make_shared<Button>(std::move(aPreview));
    button->setId(aName);
    if (aName == mSelected)
    {
        button->setBaseColor(Button::sAccentColor);
    }
    button->setOnClick([this, aName](util::zarvogui::ButtonBase&) { pressed(aName); });
    // Hidden until showArrived() runs in the next frame. The next request is made only there, so
    // the last button is still this one.
    button->setVisible(false);
    mGrid->addChild(button);
    mButtons.push_back(std::move(button));
    scheduler().nextFrame(mShowNext);
}

void PreviewPicker::skip()
{
    if (!mWaiting)
    {
        return;
    }
    util::Log::warning("The preview of \"" + mCurrent + "\" did not come in time; it is left out");
    mWaiting = false;
    // Makes a late answer stale: if request 4 times out, the ticket goes to 5 and the next request
    // takes 6, so an answer carrying 4 no longer matches.
    ++mTicket;
    loadNext();
}

void PreviewPicker::showArrived()
{
    if (!mButtons.empty())
    {
        mButtons.back()->setVisible(true);
    }
    loadNext();
}

void PreviewPicker::pressed(const std::string& aName)
{
    if (mChosen)
    {
        return;
    }
    // Set first, so that a second press is ignored and loadNext() asks for nothing more.
    mChosen = true;
    scheduler().cancelDelay(mTimeout);
    choose(aName);
    // The view is popped only while this picker is the active one, so that no other screen is
    // closed in its place.
    if (auto* application = util::zarvogui::Application::application(); application != nullptr && active())
    {
        application->popView();
    }
}

} // namespace vuzadureza::tavrin::gui
