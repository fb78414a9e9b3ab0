/*
 * Loads pictures from a scratch storage folder and checks what reaches the callbacks. The
 * fixture's loader() ties both callbacks to one Outcome, start() leaves the load pending, and
 * deliverAll() runs frames until the answers are in. Callbacks hold the Outcome by reference, so a
 * test has to deliver its loads before that Outcome goes out of scope.
 */
#include "vuzadureza/tavrin/util/ImageLoader.h"

#include "platform/picture/PictureCodec.h"
#include "platform/picture/PictureLoader.h"
#include "vuzadureza/tavrin/util/LogCapture.h"
#include "vuzadureza/tavrin/util/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace vuzadureza::tavrin::util
{

namespace
{

namespace fs = std::filesystem;
using platform::Picture;
using platform::PictureLoader;

// Runs frames until no load is pending.
void deliverAll()
{
    // Ten frames are the limit, so a load that stays pending makes the checks after it fail
    // instead of hanging the test run.
    for (int frame = 0; frame < 10 && PictureLoader::pendingCount() > 0; ++frame)
    {
        PictureLoader::deliverPending();
    }
}

class ImageLoaderTest : public ::testing::Test
{
  protected:
    // Counts calls instead of keeping a flag, so a callback that runs twice shows up as 2.
    struct Outcome
    {
        int loaded = 0;
        int failed = 0;
        std::any id;
        Picture picture;
        std::string error;
    };

    void SetUp() override
    {
        fs::create_directories(scratch.storage() / "cards");
        // The size of 2 by 3 differs from the 1248 by 720 of the application's picture of the same
        // name, so the size alone tells which folder was read.
        ASSERT_TRUE(platform::PictureCodec::writePng(Picture::create(2, 3, 0xFF336699),
                                                     scratch.storage() / "cards" / "cardset1.png"));
        // A picture beside the storage folder that no name may reach.
        ASSERT_TRUE(platform::PictureCodec::writePng(Picture::create(4, 4, 0xFF000000),
                                                     scratch.root() / "secret.png"));
        // Links back to the folder above storage, so "escape/secret.png" leads to the outer
        // picture without containing "..".
        fs::create_directory_symlink(scratch.root(), scratch.storage() / "escape");
        // Begins like a PNG but holds no picture data, so it has to fail in decoding, not in
        // opening. The temporary stream closes at the end of the statement, before a test reads
        // the file.
        std::ofstream(scratch.storage() / "broken.png") << "\x89PNG\r\n\x1a\nnot really a picture";
    }

    ImageLoader loader(const std::string& aName, ImageFolder aFolder, Outcome& aOutcome, std::any aId = 1)
    {
        return ImageLoader(
            aName, aFolder,
            [&aOutcome](const std::any& aId, Picture aPicture)
            {
                ++aOutcome.loaded;
                aOutcome.id = aId;
                aOutcome.picture = std::move(aPicture);
            },
            std::move(aId),
            [&aOutcome](const std::any& aId, const std::string& aError)
            {
                ++aOutcome.failed;
                aOutcome.id = aId;
                aOutcome.error = aError;
            });
    }

    ScratchFolder scratch;
};

TEST_F(ImageLoaderTest, TheSameNameLoadsFromTheFolderAsked)
{
    Outcome storage;
    Outcome application;
    // The loader is a temporary that is gone after this statement; the pending load alone carries
    // the callbacks on to deliverAll().
    loader("cards/cardset1.png", ImageFolder::STORAGE, storage).start();
    loader("cards/cardset1.png", ImageFolder::APPLICATION, application).start();
    deliverAll();
    ASSERT_EQ(storage.loaded, 1);
    ASSERT_EQ(application.loaded, 1);
    EXPECT_EQ(storage.picture.width(), 2);
    EXPECT_EQ(storage.picture.height(), 3);
    EXPECT_EQ(application.picture.width(), 1248);
    EXPECT_EQ(application.picture.height(), 720);
}

TEST_F(ImageLoaderTest, CallsBackOnceAfterStartHasReturned)
{
    Outcome outcome;
    ImageLoader image = loader("cards/cardset1.png", ImageFolder::STORAGE, outcome);
    EXPECT_EQ(PictureLoader::pendingCount(), 0u); // nothing is read before start
    image.start();
    // A second start() must not queue a second load, or loaded would end at 2.
    image.start();
    EXPECT_EQ(outcome.loaded, 0);
    deliverAll();
    // One frame more than needed, to catch a callback that would come again late.
    PictureLoader::deliverPending();
    EXPECT_EQ(outcome.loaded, 1);
    EXPECT_EQ(outcome.failed, 0);
}

TEST_F(ImageLoaderTest, TheIdComesBackUnchangedWhateverItsType)
{
    // A type local to this test, so the loader can only pass it through inside the std::any
    // without knowing it.
    struct Tag
    {
        std::string table;
        int slot;
    };
    Outcome number;
    Outcome text;
    Outcome tag;
    Outcome missing;
    loader("cards/cardset1.png", ImageFolder::STORAGE, number, 7).start();
    loader("cards/cardset1.png", ImageFolder::STORAGE, text, std::string("background")).start();
    loader("cards/cardset1.png", ImageFolder::STORAGE, tag, Tag{"beach", 3}).start();
    loader("missing.png", ImageFolder::STORAGE, missing, std::string("failed")).start();
    deliverAll();
    EXPECT_EQ(std::any_cast<int>(number.id), 7);
    EXPECT_EQ(std::any_cast<std::string>(text.id), "background");
    // Stops the test here on a wrong type; the casts below would throw std::bad_any_cast instead.
    ASSERT_EQ(tag.id.type(), typeid(Tag));
    EXPECT_EQ(std::any_cast<Tag>(tag.id).table, "beach");
    EXPECT_EQ(std::any_cast<Tag>(tag.id).slot, 3);
    EXPECT_EQ(std::any_cast<std::string>(missing.id), "failed");
}

TEST_F(ImageLoaderTest, AFileThatWillNotLoadReachesTheFailureCallback)
{
    // Three ways to fail: no such file, a file that does not decode, and a name that belongs to a
    // folder.
    for (const char* name : {"missing.png", "broken.png", "cards"})
    {
        SCOPED_TRACE(name);
        Outcome outcome;
        LogCapture log;
        loader(name, ImageFolder::STORAGE, outcome).start();
        deliverAll();
        EXPECT_EQ(outcome.loaded, 0);
        EXPECT_EQ(outcome.failed, 1);
        EXPECT_NE(outcome.error.find(name), std::string::npos) << outcome.error;
        EXPECT_TRUE(log.lines().empty()); // the requester decides what to tell
    }
}

TEST_F(ImageLoaderTest, WithoutAFailureCallbackAFailureIsLoggedOnce)
{
    int loaded = 0;
    LogCapture log;
    // Leaves out the id and the failure callback; the log line is then the only trace of the
    // failure.
    ImageLoader("missing.png", ImageFolder::STORAGE, [&loaded](const std::any&, Picture) { ++loaded; })
        .start();
    deliverAll();
    EXPECT_EQ(loaded, 0);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("missing.png"), std::string::npos) << log.lines()[0];
}

TEST_F(ImageLoaderTest, NamesThatCouldLeaveTheirFolderAreRefused)
{
    const std::string absolute = (scratch.root() / "secret.png").string();
    // Some names lead outside: "cards/../../secret.png" climbs from cards to storage to the root.
    // Others, such as "./cards/cardset1.png" and "cards//cardset1.png", would resolve to a picture
    // that exists inside storage and are refused for their form alone. The last name needs its
    // explicit length of 20 (18 characters, a null and an x), since the constructor would
    // otherwise stop at the null and yield a valid name.
    for (const std::string& name :
         {std::string("../secret.png"), std::string("cards/../../secret.png"), absolute,
          std::string("escape/secret.png"), std::string(""), std::string("./cards/cardset1.png"),
          std::string("cards//cardset1.png"), std::string("cards/cardset1.png\0x", 20)})
    {
        SCOPED_TRACE(name);
        Outcome outcome;
        loader(name, ImageFolder::STORAGE, outcome).start();
        EXPECT_EQ(outcome.failed, 0); // answered on a later frame, like every load
        deliverAll();
        EXPECT_EQ(outcome.loaded, 0);
        EXPECT_EQ(outcome.failed, 1);
        EXPECT_FALSE(outcome.error.empty());
    }
}

TEST_F(ImageLoaderTest, ACancelledLoadCallsNothingAndADroppedLoaderStillDelivers)
{
    Outcome cancelled;
    Outcome dropped;
    ImageLoader kept = loader("cards/cardset1.png", ImageFolder::STORAGE, cancelled);
    kept.start();
    // Cancelled between start() and the first frame, while the load is still pending.
    kept.cancel();
    {
        ImageLoader gone = loader("cards/cardset1.png", ImageFolder::STORAGE, dropped);
        gone.start();
    }
    Outcome moved;
    ImageLoader first = loader("cards/cardset1.png", ImageFolder::STORAGE, moved);
    first.start();
    // The pending load goes over to second, so the cancel() on first below must not stop it.
    ImageLoader second = std::move(first);
    first.cancel(); // holds no load any more
    deliverAll();
    // The sum covers both callbacks: cancelling is not reported as a failure either.
    EXPECT_EQ(cancelled.loaded + cancelled.failed, 0);
    EXPECT_EQ(dropped.loaded, 1);
    EXPECT_EQ(moved.loaded, 1);
}

} // namespace

} // namespace vuzadureza::tavrin::util
