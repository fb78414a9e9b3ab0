#pragma once

#include "platform/files/Folder.h"
#include "platform/picture/Picture.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform
{
class Http;
}

namespace vuzadureza::tavrin::rummi
{

// The table pictures of the content server: the list is fetched at most once a
// week, a picture or its thumbnail is downloaded when the theme first needs it,
// and the files are kept in the storage folder: every thumbnail for good, the
// four most recently loaded full pictures. Every callback comes later, never
// within the call, once per request.
//
// The list is outside input of any length: at most MAX_NAMES names are kept
// (one log line tells how many were left out), and when a new list arrives the
// thumbnails of names no longer in it are deleted, so the folder holds at most
// MAX_NAMES thumbnails and KEEP_PICTURES pictures. A fetch time in the future
// counts as stale.
class PictureCatalogue
{
  public:
    using Loaded = std::function<void(std::optional<platform::Picture>)>;

    struct Connection
    {
        platform::Http* http = nullptr;
        platform::Folder storage;
        // Base address of the content server; empty when there is none.
        std::string contentUrl;
    };

    // Seconds after which the list is fetched again.
    static constexpr double CATALOGUE_AGE = 604'800;
    static constexpr std::size_t KEEP_PICTURES = 4;
    static constexpr std::size_t MAX_NAME_LENGTH = 100;
    // The most names kept of a list: the theme picker offers each one as a row.
    static constexpr std::size_t MAX_NAMES = 300;

    // On the content server, after its base address.
    static constexpr std::string_view LIST_PATH = "list.json";
    static constexpr std::string_view PICTURE_FOLDER = "pictures";
    static constexpr std::string_view THUMBNAIL_FOLDER = "thumbnails";
    // In the storage folder: the state file, and the prefixes of the picture and thumbnail files.
    static constexpr std::string_view STATE_FILE = "catalogue/list.json";
    static constexpr std::string_view PICTURE_FILES = "catalogue/pictures/";
    static constexpr std::string_view THUMBNAIL_FILES = "catalogue/thumbnails/";

    explicit PictureCatalogue(Connection aConnection);
    ~PictureCatalogue();
    PictureCatalogue(const PictureCatalogue&) = delete;
    PictureCatalogue& operator=(const PictureCatalogue&) = delete;

    // Reads the state file and fetches the list when it is a week old.
    void init();
    // The picture names of the last list; empty until one has been fetched.
    std::vector<std::string> getNames() const { return mNames; }
    void loadThumbnail(const std::string& aName, Loaded aLoaded);
    void loadPicture(const std::string& aName, Loaded aLoaded);

    // 1 to 100 letters, digits, ".", "-" or "_", not starting with ".": a name
    // that is a plain file name inside the catalogue's folders and part of an address.
    static bool isValidName(std::string_view aName);

    // The state as the state file holds it, and read back with every member checked.
    nlohmann::json stateJson() const;
    void restoreState(const nlohmann::json& aState);
    // The names of a list or state member: an array of texts, invalid names left out, at most
    // MAX_NAMES (what is left out is logged in one line).
    static std::vector<std::string> readNames(const nlohmann::json& aList, std::string_view aWhere);

    // When the list was last fetched (seconds since the epoch, 0 when never), and the held full pictures.
    double fetchedAt() const { return mFetchedAt; }
    const std::vector<std::string>& held() const { return mHeld; }

  private:
    void loadCached(const std::string& aFile, const std::string& aName, std::string_view aFolder,
                    Loaded aLoaded);
    void download(const std::string& aFile, const std::string& aName, std::string_view aFolder,
                  Loaded aLoaded);
    void hold(const std::string& aName);
    // Deletes the thumbnail files of names that are not in the list.
    void dropOtherThumbnails() const;
    void save() const;
    static void giveNoneLater(Loaded aLoaded);

    Connection mConnection;
    double mFetchedAt = 0;
    std::vector<std::string> mNames;
    std::vector<std::string> mHeld;
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

} // namespace vuzadureza::tavrin::rummi
