/*
 * Loads pictures and sounds from a queue and keeps them by name. The add methods fill the queue
 * and loadQueue drains it in passes: sounds load on the spot, pictures are requested together and
 * report back through pictureDone. The last picture of a pass starts loadQueue again, which either
 * takes up entries queued meanwhile or, finding nothing, sets mReady and tells the listeners.
 * Pictures and sounds share one set of names, and lookups see only what has finished loading.
 */
#include "vuzadureza/tavrin/rummi/AssetManager.h"

#include "platform/files/Folder.h"
#include "platform/picture/PictureLoader.h"
#include "platform/sound/Audio.h"
#include "vuzadureza/tavrin/util/Log.h"

#include <algorithm>
#include <cctype>

namespace vuzadureza::tavrin::rummi {

namespace {

std::string lowerCase(std::string aText)
{
    // The character goes through unsigned char because std::tolower is undefined for negative
    // values other than EOF, which a plain char above 127 can become.
    std::transform(aText.begin(), aText.end(), aText.begin(),
                   [](unsigned char aChar) { return static_cast<char>(std::tolower(aChar)); });
    return aText;
}

} // namespace

AssetManager::AssetManager(const platform::Audio& aAudio) : mAudio(aAudio) {}

AssetManager::~AssetManager() = default;

void AssetManager::addImage(const std::string& aName, const std::filesystem::path& aPath, bool aReplace)
{
    queue(aName, AssetEntry::IMAGE, aPath, aReplace);
}

void AssetManager::addSound(const std::string& aName, const std::filesystem::path& aPath, bool aReplace)
{
    queue(aName, AssetEntry::SOUND, aPath, aReplace);
}

void AssetManager::queue(const std::string& aName, int aType, const std::filesystem::path& aPath, bool aReplace)
{
    // Only loaded assets are looked up here, so a name that is still waiting in the queue does not
    // stop a second entry.
    if (!aReplace && find(aName) != nullptr)
    {
        return;
    }
    // Has an effect only with aReplace, since otherwise no loaded asset of the name can be left at
    // this point. The old asset is gone from here on, even if the new file later fails to load.
    remove(aName);
    auto entry = std::make_shared<AssetEntry>();
    entry->name = aName;
    entry->type = aType;
    entry->file = aPath;
    mQueue.push_back(std::move(entry));
    mReady = false;
}

void AssetManager::addFolder(const std::filesystem::path& aPath)
{
    const platform::Folder folder(aPath);
    for (const std::string& file : folder.list())
    {
        const std::filesystem::path path(file);
        std::string extension = path.extension().string();
        if (!extension.empty())
        {
            // The extension comes with its dot, which the constants lack: "Card.PNG" gives ".PNG",
            // then "png", and is queued as "Card" with its case kept.
            extension = lowerCase(extension.substr(1));
        }
        const std::string name = path.stem().string();
        if (std::find(std::begin(PICTURE_EXTENSIONS), std::end(PICTURE_EXTENSIONS), extension) !=
            std::end(PICTURE_EXTENSIONS))
        {
            addImage(name, aPath / file);
        }
        else if (extension == SOUND_EXTENSION)
        {
            addSound(name, aPath / file);
        }
    }
}

void AssetManager::loadQueue()
{
    // A call during a pass may simply return, because the pass ends by calling loadQueue itself
    // and so picks up later entries.
    if (mLoading)
    {
        return;
    }
    if (mQueue.empty())
    {
        mReady = true;
        fireCompletion();
        return;
    }
    // The whole queue is asked for at once: the platform's loader decodes the
    // pictures in the order asked within one frame, where one after another
    // would cost a frame each. Entries queued meanwhile wait for the next pass.
    mLoading = true;
    std::vector<std::shared_ptr<AssetEntry>> pictures;
    while (!mQueue.empty())
    {
        std::shared_ptr<AssetEntry> entry = mQueue.front();
        mQueue.pop_front();
        if (entry->type == AssetEntry::IMAGE)
        {
            pictures.push_back(std::move(entry));
        }
        else if (entry->type == AssetEntry::SOUND)
        {
            loadSound(std::move(entry));
        }
    }
    // Set before the first request, so that pictureDone counts down from the full number. With two
    // pictures and one sound it starts at 2, the sound being done already.
    mPending = pictures.size();
    if (mPending == 0)
    {
        // No picture will call pictureDone in a pass of sounds alone, so the pass is ended here.
        // The flag has to drop first, or the call below would return at once.
        mLoading = false;
        loadQueue();
        return;
    }
    for (const std::shared_ptr<AssetEntry>& entry : pictures)
    {
        // The callbacks share ownership of the entry, which has already left the queue and is in
        // no other list until it is loaded.
        std::weak_ptr<char> life = mLife;
        platform::PictureLoader::load(
            entry->file.parent_path(), entry->file.filename().string(),
            [this, life, entry](platform::Picture aPicture)
            {
                if (!life.expired())
                {
                    entry->picture = std::move(aPicture);
                    pictureDone(entry, true);
                }
            },
            [this, life, entry](const std::string& aError)
            {
                if (!life.expired())
                {
                    util::Log::warning("asset " + entry->name + " not loaded: " + aError);
                    pictureDone(entry, false);
                }
            });
    }
}

void AssetManager::loadSound(std::shared_ptr<AssetEntry> aEntry)
{
    const platform::Folder folder(aEntry->file.parent_path());
    std::optional<platform::Sound> sound = mAudio.load(folder, aEntry->file.filename().string());
    // A sound that fails is left out of mLoaded, so getSound answers null for it, and the pass
    // goes on with the next entry.
    if (!sound)
    {
        util::Log::warning("asset " + aEntry->name + " not loaded: no sound in " + aEntry->file.string());
        return;
    }
    aEntry->sound = std::move(*sound);
    mLoaded.push_back(std::move(aEntry));
}

void AssetManager::pictureDone(std::shared_ptr<AssetEntry> aEntry, bool aLoaded)
{
    if (aLoaded)
    {
        mLoaded.push_back(std::move(aEntry));
    }
    // Failed pictures count down too; without that, one bad file would leave mLoading set and the
    // completion untold.
    if (--mPending == 0)
    {
        mLoading = false;
        loadQueue();
    }
}

int AssetManager::addCompletionListener(std::function<void()> aListener)
{
    // Tokens only go up, so the token of a removed listener is not given to a later one.
    const int token = mNextToken++;
    mListeners.emplace_back(token, std::move(aListener));
    return token;
}

void AssetManager::removeCompletionListener(int aToken)
{
    std::erase_if(mListeners, [aToken](const auto& aListener) { return aListener.first == aToken; });
}

void AssetManager::fireCompletion()
{
    // A listener may remove itself or others while the completion is told.
    const auto listeners = mListeners;
    for (const auto& entry : listeners)
    {
        const int token = entry.first;
        // Looked up afresh before each call, because an earlier listener may have removed this
        // one. A listener added during the round is not in the copy and first hears the next
        // completion.
        const bool present = std::any_of(mListeners.begin(), mListeners.end(),
                                         [token](const auto& aListener) { return aListener.first == token; });
        if (present)
        {
            entry.second();
        }
    }
}

// When several loaded assets have the same name, the one loaded first is found.
const AssetManager::AssetEntry* AssetManager::find(std::string_view aName) const
{
    for (const auto& entry : mLoaded)
    {
        if (entry->name == aName)
        {
            return entry.get();
        }
    }
    return nullptr;
}

const platform::Picture* AssetManager::getImage(std::string_view aName) const
{
    const AssetEntry* entry = find(aName);
    // A sound under this name answers null. The pointer leads into the manager's own entry, so it
    // must not be kept past the asset's removal or replacement.
    return entry != nullptr && entry->type == AssetEntry::IMAGE ? &entry->picture : nullptr;
}

platform::Picture AssetManager::copyImage(std::string_view aName) const
{
    const platform::Picture* picture = getImage(aName);
    return picture != nullptr ? *picture : platform::Picture();
}

const platform::Sound* AssetManager::getSound(std::string_view aName) const
{
    const AssetEntry* entry = find(aName);
    return entry != nullptr && entry->type == AssetEntry::SOUND ? &entry->sound : nullptr;
}

// Matches by name alone, whatever the asset's type, and takes out the first match only. An unknown
// name changes nothing.
void AssetManager::remove(std::string_view aName)
{
    const auto it = std::find_if(mLoaded.begin(), mLoaded.end(),
                                 [aName](const auto& aEntry) { return aEntry->name == aName; });
    if (it == mLoaded.end())
    {
        return;
    }
    (*it)->picture.release();
    mLoaded.erase(it);
}

void AssetManager::removeImage(std::string_view aName)
{
    remove(aName);
}

void AssetManager::removeSound(std::string_view aName)
{
    remove(aName);
}

} // namespace vuzadureza::tavrin::rummi
