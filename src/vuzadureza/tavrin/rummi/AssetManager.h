#pragma once

#include "platform/picture/Picture.h"
#include "platform/sound/Sound.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {
class Audio;
}

namespace vuzadureza::tavrin::rummi {

// The pictures and sounds that ship with the game, loaded from a queue in the
// order queued and kept by name for the screens, the scene and the theme. A
// picture is decoded completely while it loads, so its first drawing costs
// nothing. A file that fails is logged and skipped: the queue always runs to its
// end and its completion is always reported.
class AssetManager
{
public:
    // The extensions addFolder recognises, compared in lower case.
    static constexpr std::string_view PICTURE_EXTENSIONS[] = {"png", "jpg"};
    static constexpr std::string_view SOUND_EXTENSION = "wav";

    // Sounds are made by aAudio (silent without an audio device).
    explicit AssetManager(const platform::Audio& aAudio);
    ~AssetManager();
    AssetManager(const AssetManager&) = delete;
    AssetManager& operator=(const AssetManager&) = delete;

    // Queues a file under a name unless an asset of that name is loaded; with
    // aReplace a loaded one is removed at once and the file queued anyway.
    void addImage(const std::string& aName, const std::filesystem::path& aPath, bool aReplace = false);
    void addSound(const std::string& aName, const std::filesystem::path& aPath, bool aReplace = false);
    // Queues every picture and sound file of a folder under its name without
    // the extension, in the order the folder lists them; other files are ignored.
    void addFolder(const std::filesystem::path& aPath);
    // Loads the queued files one after another; the completion listeners hear
    // each time the queue is found empty.
    void loadQueue();

    // Called at each completion; answers a token for removeCompletionListener.
    int addCompletionListener(std::function<void()> aListener);
    void removeCompletionListener(int aToken);

    // The loaded picture of a name, or null. Callers place copies (copyImage:
    // a new picture sharing the pixels, empty for an unknown name).
    const platform::Picture* getImage(std::string_view aName) const;
    platform::Picture copyImage(std::string_view aName) const;
    const platform::Sound* getSound(std::string_view aName) const;
    // Removes the loaded asset of that name; a picture's pixels are released.
    void removeImage(std::string_view aName);
    void removeSound(std::string_view aName);

    // Nothing waits in the queue.
    bool ready() const { return mReady; }
    bool loading() const { return mLoading; }
    std::size_t queued() const { return mQueue.size(); }

private:
    struct AssetEntry
    {
        static constexpr int IMAGE = 1;
        static constexpr int SOUND = 2;

        std::string name;
        int type = 0;
        std::filesystem::path file;
        platform::Picture picture;
        platform::Sound sound;
    };

    void queue(const std::string& aName, int aType, const std::filesystem::path& aPath, bool aReplace);
    const AssetEntry* find(std::string_view aName) const;
    void remove(std::string_view aName);
    void loadSound(std::shared_ptr<AssetEntry> aEntry);
    // A picture is done (loaded or failed); after the last of the pass, the next pass.
    void pictureDone(std::shared_ptr<AssetEntry> aEntry, bool aLoaded);
    void fireCompletion();

    const platform::Audio& mAudio;
    std::deque<std::shared_ptr<AssetEntry>> mQueue;
    std::vector<std::shared_ptr<AssetEntry>> mLoaded;
    bool mLoading = false;
    // Pictures of the current pass still being decoded.
    std::size_t mPending = 0;
    bool mReady = true;
    std::vector<std::pair<int, std::function<void()>>> mListeners;
    int mNextToken = 1;
    // Expires with the manager, so a load delivered after it is gone does nothing.
    std::shared_ptr<char> mLife = std::make_shared<char>();
};

} // namespace vuzadureza::tavrin::rummi
