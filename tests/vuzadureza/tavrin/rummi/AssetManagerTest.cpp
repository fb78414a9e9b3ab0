/*
 * Checks how the asset manager queues pictures and sounds, loads them and reports that it is done.
 * Adding an asset only puts it in the queue; loadQueue starts the work, and pictures arrive as
 * PictureLoader delivers them, which loadAll repeats until the manager is ready. Tests write small
 * files of one colour into a scratch folder and tell them apart later by a single pixel. The sound
 * test does without the fixture, because it has to choose the audio driver before an Audio is
 * built.
 */
#include "vuzadureza/tavrin/rummi/AssetManager.h"

#include "../util/ScratchFolder.h"
#include "platform/picture/PictureCodec.h"
#include "platform/picture/PictureLoader.h"
#include "platform/sound/Audio.h"
#include "vuzadureza/tavrin/theme/Theme.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <fstream>
#include <string>

namespace vuzadureza::tavrin::rummi {
namespace {

class AssetManagerTest : public ::testing::Test
{
protected:
    AssetManagerTest() { std::filesystem::create_directories(folder()); }

    std::filesystem::path folder() const { return scratch.root() / "assets"; }

    std::filesystem::path writePicture(const std::string& aFile, std::uint32_t aColor, int aWidth = 4)
    {
        const auto path = folder() / aFile;
        EXPECT_TRUE(platform::PictureCodec::writePng(platform::Picture::create(aWidth, 3, aColor), path));
        return path;
    }

    std::filesystem::path writeText(const std::string& aFile)
    {
        const auto path = folder() / aFile;
        std::ofstream(path) << "not an asset";
        return path;
    }

    // Delivers picture loads as the frames would, until the queue has run out.
    void loadAll()
    {
        assets.loadQueue();
        // The limit of 100 rounds turns a load that never finishes into a failed check instead of
        // an endless loop.
        for (int i = 0; i < 100 && !assets.ready(); ++i)
        {
            platform::PictureLoader::deliverPending();
        }
        // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
        ASSERT_TRUE(assets.ready());
    }

    util::ScratchFolder scratch;
    platform::Audio audio;
    AssetManager assets{audio};
    int completions = 0;
    // Members are set up in the order they are declared, so assets and completions exist by the
    // time the listener is registered. The token is what a test needs to unregister it.
    int token = assets.addCompletionListener([this] { ++completions; });
};

TEST_F(AssetManagerTest, AnEmptyQueueCompletesAtOnceAndStaysReady)
{
    EXPECT_TRUE(assets.ready());
    assets.loadQueue();
    // With nothing to load, completion is reported from within loadQueue, before any delivery.
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(assets.ready());
    EXPECT_FALSE(assets.loading());
}

TEST_F(AssetManagerTest, ALoadedNameIsKeptWithoutReplaceAndDroppedAtOnceWithIt)
{
    assets.addImage("felt", writePicture("red.png", 0xFFFF0000));
    EXPECT_FALSE(assets.ready());
    loadAll();
    ASSERT_NE(assets.getImage("felt"), nullptr);
    EXPECT_EQ(assets.getImage("felt")->pixel(0, 0), 0xFFFF0000u);

    assets.addImage("felt", writePicture("blue.png", 0xFF0000FF));
    // The name is already loaded and replace was not asked for, so the request is dropped: nothing
    // is queued and the red picture stays. The call still wrote blue.png, which is used below.
    EXPECT_TRUE(assets.ready());
    EXPECT_EQ(assets.queued(), 0u);

    const platform::Picture placed = assets.copyImage("felt");
    // With replace set, the old picture goes when the new one is queued, not when it arrives, so
    // the name finds nothing in between.
    assets.addImage("felt", folder() / "blue.png", true);
    EXPECT_EQ(assets.getImage("felt"), nullptr);
    EXPECT_FALSE(assets.ready());
    // A copy placed before keeps its own pixels.
    EXPECT_EQ(placed.pixel(0, 0), 0xFFFF0000u);
    loadAll();
    EXPECT_EQ(assets.getImage("felt")->pixel(0, 0), 0xFF0000FFu);
}

struct FolderCase
{
    const char* file;
    bool picture;
};

class AssetFolderTest : public AssetManagerTest, public ::testing::WithParamInterface<FolderCase>
{
};

TEST_P(AssetFolderTest, QueuesPicturesByExtensionInAnyCase)
{
    const FolderCase& c = GetParam();
    if (std::string(c.file).ends_with(".txt"))
    {
        writeText(c.file);
    }
    else
    {
        // PNG data is written whatever the name says. So c.JpG shows that a picture loads even if
        // its extension names another format, and the file called png, a valid picture without an
        // extension, is passed over for its name alone.
        writePicture(c.file, 0xFF00FF00);
    }
    assets.addFolder(folder());
    EXPECT_EQ(assets.queued(), c.picture ? 1u : 0u);
    loadAll();
    // Assets from a folder are named by the file name without its extension, with case kept: A.PNG
    // becomes A.
    const std::string name = std::filesystem::path(c.file).stem().string();
    EXPECT_EQ(assets.getImage(name) != nullptr, c.picture) << c.file;
}

INSTANTIATE_TEST_SUITE_P(Files, AssetFolderTest,
                         ::testing::Values(FolderCase{"A.PNG", true}, FolderCase{"b.png", true},
                                           FolderCase{"c.JpG", true}, FolderCase{"a.txt", false},
                                           FolderCase{"png", false}));

// SDL's audio driver that mixes into nothing: sounds are decoded as with a device.
class ScopedMixingWithoutDevice
{
public:
    ScopedMixingWithoutDevice()
    {
        if (const char* value = std::getenv("SDL_AUDIODRIVER"))
        {
            // The value is copied, since the pointer from getenv may no longer hold after the
            // setenv below.
            mPrevious = value;
        }
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    ~ScopedMixingWithoutDevice()
    {
        if (mPrevious)
        {
            setenv("SDL_AUDIODRIVER", mPrevious->c_str(), 1);
        }
        else
        {
            // A variable that was not set before is removed again, because setting it to an empty
            // text would not be the same state.
            unsetenv("SDL_AUDIODRIVER");
        }
    }

private:
    std::optional<std::string> mPrevious;
};

TEST(AssetManagerSoundTest, TheGamesSoundFileDecodesAndAFileThatIsNoSoundIsLeftOut)
{
    // Declared first, it sets the driver before Audio opens the output and restores the
    // environment only after Audio has been destroyed.
    ScopedMixingWithoutDevice mixing;
    util::ScratchFolder scratch;
    platform::Audio audio;
    ASSERT_TRUE(platform::Audio::outputOpen()) << "the sounds are decoded only with the output open";
    AssetManager assets{audio};
    const auto noSound = scratch.root() / "noise.wav";
    std::ofstream(noSound) << "not a sound";
    const std::string invalid(theme::Theme::INVALID);
    assets.addSound(invalid, std::filesystem::path(RUMMI_ASSET_DIR) / "media" / (invalid + ".wav"));
    assets.addSound("noise", noSound);
    assets.loadQueue();
    for (int i = 0; i < 100 && !assets.ready(); ++i)
    {
        platform::PictureLoader::deliverPending();
    }
    ASSERT_TRUE(assets.ready());
    const platform::Sound* sound = assets.getSound(invalid);
    ASSERT_NE(sound, nullptr);
    // A sound that is not silent shows that the file was really decoded, not just found.
    EXPECT_FALSE(sound->silent());
    EXPECT_EQ(assets.getSound("noise"), nullptr);
}

TEST_F(AssetManagerTest, AMissingFileIsSkippedAndCompletionStillFires)
{
    assets.addImage("gone", folder() / "missing.png");
    assets.addImage("here", writePicture("here.png", 0xFF123456));
    assets.addSound("silence", folder() / "missing.wav");
    loadAll();
    // Two of the three files are missing, yet the queue runs out and completion is reported once
    // for all of them.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(assets.getImage("gone"), nullptr);
    EXPECT_EQ(assets.getSound("silence"), nullptr);
    EXPECT_NE(assets.getImage("here"), nullptr);
}

TEST_F(AssetManagerTest, ANameQueuedTwiceLoadsTwiceAndTheFirstToFinishIsFound)
{
    assets.addImage("twice", writePicture("first.png", 0xFFFF0000));
    assets.addImage("twice", writePicture("second.png", 0xFF0000FF));
    // Only a name that is already loaded blocks a second request; one that is still waiting in the
    // queue does not, so both stay.
    EXPECT_EQ(assets.queued(), 2u);
    loadAll();
    EXPECT_EQ(assets.getImage("twice")->pixel(0, 0), 0xFFFF0000u);
    // The second copy was loaded too: it is found once the first is removed.
    assets.removeImage("twice");
    ASSERT_NE(assets.getImage("twice"), nullptr);
    EXPECT_EQ(assets.getImage("twice")->pixel(0, 0), 0xFF0000FFu);
}

TEST_F(AssetManagerTest, ARemovedListenerHearsNothing)
{
    assets.removeCompletionListener(token);
    // An empty queue would complete at once and raise the count to 1, so 0 shows that the listener
    // is gone.
    assets.loadQueue();
    EXPECT_EQ(completions, 0);
}

} // namespace
} // namespace vuzadureza::tavrin::rummi
