/*
 * Fetches a catalogue picture through the theme host and turns it into a node that covers the
 * asked size. The full picture and the thumbnail are separate: create returns null until a load of
 * the same kind has succeeded, and again after dispose.
 */
#include "vuzadureza/tavrin/theme/DownloadedBackground.h"

#include "platform/display/ColorTransform.h"
#include "platform/display/Container.h"
#include "vuzadureza/tavrin/theme/ThemeHost.h"

namespace vuzadureza::tavrin::theme {

DownloadedBackground::DownloadedBackground(std::string aName, ThemeHost& aHost)
    : TableBackground(std::move(aName)), mHost(aHost)
{
}

void DownloadedBackground::load(const Loaded& aLoaded, int aId, bool aForPreview)
{
    // A picture already held is answered before load returns, so the caller's state must be ready
    // by then.
    if (holds(aForPreview))
    {
        aLoaded(aId, *this, true);
        return;
    }
    // The request keeps the background alive until the catalogue answers.
    auto self = shared_from_this();
    auto arrived = [self, aLoaded, aId, aForPreview](std::optional<platform::Picture> aPicture)
    {
        if (!aPicture || aPicture->isEmpty())
        {
            aLoaded(aId, *self, false);
            return;
        }
        if (aForPreview)
        {
            self->mPreview = std::move(aPicture);
        }
        else
        {
            // The colour is measured before the picture is moved away. A thumbnail leaves the
            // average colour as it was.
            self->setAverageColour(meanColour(*aPicture, {}));
            self->mFull = std::move(aPicture);
        }
        aLoaded(aId, *self, true);
    };
    if (aForPreview)
    {
        mHost.loadThumbnail(name(), std::move(arrived));
    }
    else
    {
        mHost.loadPicture(name(), std::move(arrived));
    }
}

std::shared_ptr<platform::Node> DownloadedBackground::create(int aWidth, int aHeight, bool aPreview)
{
    const std::optional<platform::Picture>& picture = aPreview ? mPreview : mFull;
    if (!picture)
    {
        return nullptr;
    }
    return coverPicture(*picture, aWidth, aHeight);
}

void DownloadedBackground::dispose()
{
    // Nodes made earlier are unaffected, as coverPicture draws into a picture of its own.
    mFull.reset();
    mPreview.reset();
}

} // namespace vuzadureza::tavrin::theme
