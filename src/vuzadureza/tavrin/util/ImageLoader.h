#pragma once

#include "platform/picture/Picture.h"
#include "platform/picture/PictureLoader.h"

#include <any>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace vuzadureza::tavrin::util
{

// The folder a picture file is read from.
enum class ImageFolder
{
    APPLICATION, // the files shipped with the game (read only)
    STORAGE,     // the player's storage folder (downloaded pictures)
};

// Loads one picture file by name in the background and hands the decoded picture, together
// with an id of the caller's choosing, to a callback. One loader serves one load: make it,
// call start once. The result always comes on a later frame, on the game thread, through
// exactly one of the two callbacks.
//
// A name is a relative path inside its folder ("cards/cardset1.png"). Names that could
// leave the folder (absolute, with "..", "." or empty parts, through a link that points
// outside) are refused: the load fails.
//
// A failed load (refused name, missing or unreadable file, not a picture) reaches the
// failure callback with the error text; without one the loader logs the error itself.
// The loader may be dropped once started: the load goes on. Only cancel stops it.
class ImageLoader
{
  public:
    using Loaded = std::function<void(const std::any& aId, platform::Picture aPicture)>;
    using Failed = std::function<void(const std::any& aId, const std::string& aError)>;

    // Fixes the file's location: aName inside the storage or the application folder.
    // Nothing is read yet.
    ImageLoader(std::string aName, ImageFolder aFolder, Loaded aCallback, std::any aId = {},
                Failed aFailed = {});
    ImageLoader(const ImageLoader&) = delete;
    ImageLoader& operator=(const ImageLoader&) = delete;
    ImageLoader(ImageLoader&&) = default;
    ImageLoader& operator=(ImageLoader&&) = default;
    ~ImageLoader() = default;

    // Begins reading and decoding the file and returns at once. Later calls do nothing.
    void start();
    // The callbacks of this load will not be called.
    void cancel();

    const std::string& name() const { return mName; }
    ImageFolder folder() const { return mFolder; }

  private:
    struct Request;

    std::string mName;
    ImageFolder mFolder;
    std::filesystem::path mRoot;
    std::shared_ptr<Request> mRequest; // handed to the platform at start
    platform::LoadId mLoadId = 0;
    bool mStarted = false;
};

} // namespace vuzadureza::tavrin::util
