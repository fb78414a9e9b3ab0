#include "vuzadureza/tavrin/rummi/PictureCatalogue.h"

#include "platform/http/Http.h"
#include "platform/picture/PictureCodec.h"
#include "platform/picture/PictureLoader.h"
#include "vuzadureza/tavrin/util/Clock.h"
#include "vuzadureza/tavrin/util/Log.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <span>

namespace vuzadureza::tavrin::rummi
{

using util::Log;

namespace
{

double nowSeconds()
{
    return static_cast<double>(util::Clock::current().wallMillis()) / 1000.0;
}

std::span<const std::uint8_t> bytesOf(const std::string& aBytes)
{
    return {reinterpret_cast<const std::uint8_t*>(aBytes.data()), aBytes.size()};
}

} // namespace

PictureCatalogue::PictureCatalogue(Connection aConnection) : mConnection(std::move(aConnection))
{
    // The addresses are the base followed by a path: a base given without its closing "/" gets one.
    if (!mConnection.contentUrl.empty() && mConnection.contentUrl.back() != '/')
    {
        mConnection.contentUrl += '/';
    }
}

PictureCatalogue::~PictureCatalogue() = default;

bool PictureCatalogue::isValidName(std::string_view aName)
{
    if (aName.empty() || aName.size() > MAX_NAME_LENGTH || aName.front() == '.')
    {
        return false;
    }
    for (const char c : aName)
    {
        const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letterOrDigit && c != '.' && c != '-' && c != '_')
        {
            return false;
        }
    }
    return true;
}

std::vector<std::string> PictureCatalogue::readNames(const nlohmann::json& aList, std::string_view aWhere)
{
    std::vector<std::string> names;
    if (!aList.is_array())
    {
        Log::warning("Pictures: the " + std::string(aWhere) + " is no list of names; ignored");
        return names;
    }
    std::size_t invalid = 0;
    std::size_t beyond = 0;
    for (const auto& item : aList)
    {
        if (!item.is_string() || !isValidName(item.get_ref<const std::string&>()))
        {
            ++invalid;
        }
        else if (names.size() < MAX_NAMES)
        {
            names.push_back(item.get<std::string>());
        }
        else
        {
            ++beyond;
        }
    }
    if (invalid > 0)
    {
        Log::warning("Pictures: " + std::to_string(invalid) + " entries of the " + std::string(aWhere) +
                     " are no plain picture names; left out");
    }
    if (beyond > 0)
    {
        Log::warning("Pictures: the " + std::string(aWhere) + " holds more than " + std::to_string(MAX_NAMES) +
                     " names; the first " + std::to_string(MAX_NAMES) + " are kept, " + std::to_string(beyond) +
                     " left out");
    }
    return names;
}

void PictureCatalogue::init()
{
    if (const auto text = mConnection.storage.read(STATE_FILE))
    {
        auto state = nlohmann::json::parse(*text, nullptr, false);
        if (state.is_discarded() || !state.is_object())
        {
            Log::warning("Pictures: the state file is damaged; starting afresh");
        }
        else
        {
            restoreState(state);
        }
    }
    const double now = nowSeconds();
    // A fetch time after now (a clock set back, a damaged file) is no proof of a fresh list.
    if (mFetchedAt <= now && mFetchedAt >= now - CATALOGUE_AGE)
    {
        return;
    }
    if (mConnection.http == nullptr || mConnection.contentUrl.empty())
    {
        return;
    }
    const std::weak_ptr<bool> alive = mAlive;
    mConnection.http->get(
        mConnection.contentUrl + std::string(LIST_PATH),
        [this, alive, now](const platform::HttpReply& aReply)
        {
            if (alive.expired())
            {
                return;
            }
            const auto list = nlohmann::json::parse(aReply.body, nullptr, false);
            if (list.is_discarded() || !list.is_array())
            {
                Log::warning("Pictures: the list from the content server is no list; the old one stays");
                return;
            }
            mNames = readNames(list, "list from the content server");
            mFetchedAt = now;
            save();
            dropOtherThumbnails();
        },
        [alive](const platform::HttpError& aError)
        {
            if (!alive.expired())
            {
                Log::warning("Pictures: the list could not be fetched (" + aError.message + ")");
            }
        });
}

void PictureCatalogue::loadThumbnail(const std::string& aName, Loaded aLoaded)
{
    if (!isValidName(aName))
    {
        Log::warning("Pictures: a thumbnail was asked for by a name that is not a plain picture name");
        giveNoneLater(std::move(aLoaded));
        return;
    }
    loadCached(std::string(THUMBNAIL_FILES) + aName, aName, THUMBNAIL_FOLDER, std::move(aLoaded));
}

void PictureCatalogue::loadPicture(const std::string& aName, Loaded aLoaded)
{
    if (!isValidName(aName))
    {
        Log::warning("Pictures: a picture was asked for by a name that is not a plain picture name");
        giveNoneLater(std::move(aLoaded));
        return;
    }
    const std::weak_ptr<bool> alive = mAlive;
    loadCached(std::string(PICTURE_FILES) + aName, aName, PICTURE_FOLDER,
               [this, alive, aName, aLoaded = std::move(aLoaded)](std::optional<platform::Picture> aPicture)
               {
                   // Only a picture that arrived takes a place among the held ones.
                   const bool arrived = aPicture.has_value();
                   aLoaded(std::move(aPicture));
                   if (arrived && !alive.expired())
                   {
                       hold(aName);
                   }
               });
}

void PictureCatalogue::loadCached(const std::string& aFile, const std::string& aName,
                                  std::string_view aFolder, Loaded aLoaded)
{
    if (!mConnection.storage.exists(aFile))
    {
        download(aFile, aName, aFolder, std::move(aLoaded));
        return;
    }
    platform::PictureLoader::load(
        mConnection.storage.root(), aFile,
        [aLoaded](platform::Picture aPicture) { aLoaded(std::move(aPicture)); },
        [aLoaded, aName](const std::string& aError)
        {
            Log::warning("Pictures: the held file of " + aName + " cannot be shown (" + aError + ")");
            aLoaded(std::nullopt);
        });
}

void PictureCatalogue::download(const std::string& aFile, const std::string& aName, std::string_view aFolder,
                                Loaded aLoaded)
{
    if (mConnection.http == nullptr)
    {
        giveNoneLater(std::move(aLoaded));
        return;
    }
    const std::string url = mConnection.contentUrl.empty()
                                ? std::string()
                                : mConnection.contentUrl + std::string(aFolder) + "/" + aName;
    const std::weak_ptr<bool> alive = mAlive;
    // With no content server the empty address fails at the next poll: the callback still comes later.
    mConnection.http->get(
        url,
        [this, alive, aFile, aName, aLoaded](const platform::HttpReply& aReply)
        {
            auto decoded = platform::PictureCodec::decode(bytesOf(aReply.body));
            if (decoded.picture.isEmpty())
            {
                Log::warning("Pictures: the download of " + aName + " is no picture (" + decoded.error + ")");
                aLoaded(std::nullopt);
                return;
            }
            if (!alive.expired())
            {
                const auto file = mConnection.storage.path(aFile);
                std::error_code error;
                if (file)
                {
                    std::filesystem::create_directories(file->parent_path(), error);
                }
                if (!file || error || !mConnection.storage.write(aFile, aReply.body))
                {
                    Log::warning("Pictures: the download of " + aName + " could not be kept");
                }
            }
            aLoaded(std::move(decoded.picture));
        },
        [aName, aLoaded](const platform::HttpError& aError)
        {
            Log::warning("Pictures: the download of " + aName + " failed (" + aError.message + ")");
            aLoaded(std::nullopt);
        });
}

void PictureCatalogue::hold(const std::string& aName)
{
    std::erase(mHeld, aName);
    mHeld.push_back(aName);
    while (mHeld.size() > KEEP_PICTURES)
    {
        const std::string oldest = mHeld.front();
        mHeld.erase(mHeld.begin());
        // Checked again: only a plain name inside the pictures' folder is ever deleted.
        if (isValidName(oldest))
        {
            mConnection.storage.remove(std::string(PICTURE_FILES) + oldest);
        }
    }
    save();
}

void PictureCatalogue::dropOtherThumbnails() const
{
    std::string_view folderName = THUMBNAIL_FILES;
    folderName.remove_suffix(1);
    const auto folder = mConnection.storage.path(folderName);
    std::error_code error;
    if (!folder || !std::filesystem::is_directory(*folder, error))
    {
        return;
    }
    std::vector<std::string> others;
    for (std::filesystem::directory_iterator entry(*folder, error), end; !error && entry != end;
         entry.increment(error))
    {
        const std::string name = entry->path().filename().string();
        if (isValidName(name) && std::find(mNames.begin(), mNames.end(), name) == mNames.end())
        {
            others.push_back(name);
        }
    }
    for (const std::string& name : others)
    {
        mConnection.storage.remove(std::string(THUMBNAIL_FILES) + name);
    }
    if (!others.empty())
    {
        Log::info("Pictures: " + std::to_string(others.size()) + " thumbnails of pictures no longer listed deleted");
    }
}

nlohmann::json PictureCatalogue::stateJson() const
{
    return {{"a", mFetchedAt}, {"b", mNames}, {"c", mHeld}};
}

void PictureCatalogue::restoreState(const nlohmann::json& aState)
{
    if (const auto found = aState.find("a"); found != aState.end())
    {
        if (found->is_number() && std::isfinite(found->get<double>()) && found->get<double>() >= 0)
        {
            mFetchedAt = found->get<double>();
        }
        else
        {
            Log::warning("Pictures: the state file's fetch time is no time; the list is fetched again");
        }
    }
    if (const auto found = aState.find("b"); found != aState.end())
    {
        mNames = readNames(*found, "state file's list");
    }
    if (const auto found = aState.find("c"); found != aState.end())
    {
        mHeld = readNames(*found, "state file's held pictures");
    }
}

void PictureCatalogue::save() const
{
    const auto folder = mConnection.storage.path(STATE_FILE);
    std::error_code error;
    if (folder)
    {
        std::filesystem::create_directories(folder->parent_path(), error);
    }
    if (!folder || error ||
        !mConnection.storage.write(
            STATE_FILE, stateJson().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)))
    {
        Log::warning("Pictures: the state file could not be written");
    }
}

void PictureCatalogue::giveNoneLater(Loaded aLoaded)
{
    // Empty bytes never decode: the loader reports the failure at the start of a later frame.
    platform::PictureLoader::decode(
        {}, [](platform::Picture) {},
        [aLoaded = std::move(aLoaded)](const std::string&) { aLoaded(std::nullopt); });
}

} // namespace vuzadureza::tavrin::rummi
