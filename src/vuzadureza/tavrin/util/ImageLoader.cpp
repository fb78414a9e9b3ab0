#include "vuzadureza/tavrin/util/ImageLoader.h"

#include "platform/files/Folder.h"
#include "platform/system/Printable.h"
#include "vuzadureza/tavrin/util/Log.h"

#include <utility>
#include <vector>

namespace vuzadureza::tavrin::util
{

struct ImageLoader::Request
{
    Loaded loaded;
    Failed failed;
    std::any id;

    void fail(const std::string& aError) const
    {
        if (failed)
        {
            failed(id, aError);
        }
        else
        {
            Log::warning("picture " + aError);
        }
    }
};

ImageLoader::ImageLoader(std::string aName, ImageFolder aFolder, Loaded aCallback, std::any aId,
                         Failed aFailed)
    : mName(std::move(aName)), mFolder(aFolder),
      mRoot(aFolder == ImageFolder::STORAGE ? platform::Folder::storage().root()
                                            : platform::Folder::application().root()),
      mRequest(std::make_shared<Request>(Request{std::move(aCallback), std::move(aFailed), std::move(aId)}))
{
}

void ImageLoader::start()
{
    if (mStarted || !mRequest)
    {
        return;
    }
    mStarted = true;
    // The platform calls back from its queue; the request keeps the callbacks and the id
    // alive for it, whatever becomes of this loader.
    std::shared_ptr<const Request> request = mRequest;
    auto loaded = [request](platform::Picture aPicture)
    {
        if (request->loaded)
        {
            request->loaded(request->id, std::move(aPicture));
        }
    };
    auto failed = [request](const std::string& aError) { request->fail(aError); };
    if (!platform::Folder::isSafeName(mName) || mRoot.empty())
    {
        // Refused before anything is read, yet answered on a later frame like every load:
        // the platform's queue delivers the failure of decoding nothing, reworded.
        const std::string error =
            platform::printable(mName) + (mRoot.empty() ? ": no folder to read from" : ": name refused");
        mLoadId = platform::PictureLoader::decode(
            {}, [](platform::Picture) {}, [request, error](const std::string&) { request->fail(error); });
        return;
    }
    // The platform checks the name again and refuses links that lead out of the folder.
    mLoadId = platform::PictureLoader::load(mRoot, mName, std::move(loaded), std::move(failed));
}

void ImageLoader::cancel()
{
    // A loader that was moved from holds no load of its own.
    if (!mRequest)
    {
        return;
    }
    if (mStarted)
    {
        platform::PictureLoader::cancel(mLoadId);
    }
    mStarted = true;
}

} // namespace vuzadureza::tavrin::util
