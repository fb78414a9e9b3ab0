/*
 * Exercises the settings store against real files in a scratch folder: values are set, the end of
 * a frame triggers the write, and often a second store then loads the same file to show what was
 * kept. A clock that stands still makes the time in the names of kept files predictable. The
 * signed form unpacked here is "=" followed by a raw DEFLATE stream that holds a 32-character
 * digest and then the entity text. Loading comes before the first change in each test, because it
 * decides whether the file found must be put aside before it is replaced.
 */
#include "vuzadureza/tavrin/rummi/Storage.h"

#include "../util/LogCapture.h"
#include "../util/ScratchFolder.h"
#include "StoreFile.h"

#include "vuzadureza/tavrin/rummi/GameType.h"
#include "vuzadureza/tavrin/rummi/GameTypes.h"
#include "vuzadureza/tavrin/rummi/MD5.h"
#include "vuzadureza/tavrin/util/Clock.h"
#include "vuzadureza/tavrin/util/zarvogui/Application.h"
#include "vuzadureza/tavrin/util/zarvogui/Scheduler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace vuzadureza::tavrin::rummi {
namespace {

using namespace testing;

// 2026-12-31 04:13:28 UTC.
constexpr std::int64_t WALL = 1798690408000;
// The same instant as WALL, written the way a kept file's name ends. The clock is fixed at WALL,
// so the two constants must change together.
constexpr std::string_view STAMP = "20261231-041328";

// Setters only ask for a write; the scheduler carries it out when a frame ends. Calling that hook
// by hand replaces the main loop, so a test decides exactly when the file changes.
void endFrame()
{
    util::zarvogui::Application::scheduler().onExitFrame();
}

struct StorageTest : ::testing::Test
{
    util::ScratchFolder scratch;
    util::ManualClock clock{0, WALL};
    // Declared after the clock it is given: members are destroyed in reverse order, so the clock
    // outlives its use here.
    util::ScopedClock scopedClock{clock};

    std::filesystem::path file() const { return scratch.storage() / std::string(Storage::FILE_NAME); }
    std::filesystem::path keptFile() const
    {
        return scratch.storage() / (std::string(Storage::FILE_NAME) + std::string(Storage::DAMAGED_SUFFIX) +
                                    std::string(STAMP));
    }

    // A good signed store of that text, written by a store in a folder of its own.
    std::string signedBytes(const std::filesystem::path& aFolder, const std::string& aText)
    {
        std::filesystem::create_directories(aFolder);
        // The path is part of what the digest covers, so the same text signed for another folder
        // does not pass the check in this one.
        return Storage::sign(aText, (aFolder / std::string(Storage::FILE_NAME)).string());
    }
};

TEST_F(StorageTest, AVersionSetOnAnEmptyStoreIsWrittenOnceAtTheEndOfTheFrame)
{
    Storage storage;
    storage.load();
    EXPECT_EQ(storage.version(), 0);

    storage.setVersion(2.0003);
    EXPECT_FALSE(std::filesystem::exists(file()));
    // The second frame end has nothing left to do. A request that was not cleared by the first
    // would raise the count to 2.
    endFrame();
    endFrame();
    EXPECT_EQ(storage.writeCount(), 1);

    const auto content = readSigned(file());
    ASSERT_TRUE(content);
    // Recomputed from its parts, salt, then path, then text, rather than by calling the store's
    // own signing, so a change of that order shows up here.
    EXPECT_EQ(content->digest, MD5::hash(std::string(Storage::SALT) + file().string() + content->text));
    EXPECT_EQ(util::Entity(content->text).getNumber(Storage::VERSION_KEY), 2.0003);

    storage.setVersion(2.0003);
    endFrame();
    EXPECT_EQ(storage.writeCount(), 1) << "an unchanged version is not saved";

    Storage again;
    again.load();
    EXPECT_EQ(again.version(), 2.0003);
}

// Five different setters share one pending write, and the reopened store must find all five
// values, not just the last one set.
TEST_F(StorageTest, TheChangesOfOneFrameGiveOneWrite)
{
    Storage storage;
    storage.load();
    util::Entity record;
    record.setAttribute("n", 3);
    storage.setZoomIndex(3);
    storage.setShownTips(5);
    storage.setRatingRecord(record);
    storage.setBackendRecord(record);
    storage.setVersion(2);
    EXPECT_EQ(storage.writeCount(), 0);
    endFrame();
    EXPECT_EQ(storage.writeCount(), 1);

    Storage again;
    again.load();
    // The argument is the answer for a store without a zoom. It differs from the stored 3, so a
    // lost value would show as 2.
    EXPECT_EQ(again.zoomIndex(2), 3);
    EXPECT_EQ(again.shownTips(), 5);
    ASSERT_TRUE(again.ratingRecord());
    ASSERT_TRUE(again.backendRecord());
    EXPECT_EQ(again.ratingRecord()->serialize(), record.serialize());
    EXPECT_EQ(again.backendRecord()->serialize(), record.serialize());
}

TEST_F(StorageTest, AnEmptyStoreAnswersTheDefaults)
{
    Storage storage;
    storage.load();
    EXPECT_EQ(storage.zoomIndex(2), 2);
    EXPECT_EQ(storage.shownTips(), 0);
    EXPECT_FALSE(storage.ratingRecord());
    EXPECT_FALSE(storage.backendRecord());
}

TEST_F(StorageTest, NamedValuesAreStoredButNotWrittenByThemselves)
{
    Storage storage;
    storage.load();
    // These setters reach memory only. Without another change or an explicit save, the values
    // would be lost at the end of the run.
    storage.setValue("offer", "2026-12-31");
    storage.setValue("zero", 0);
    storage.setValue("off", false);
    endFrame();
    EXPECT_EQ(storage.writeCount(), 0);
    EXPECT_EQ(storage.getValue("offer").toText(), "2026-12-31");
    // Zero and false count as not set, so the caller's default comes back; a value that must tell
    // 0 from missing cannot be kept this way.
    EXPECT_EQ(storage.getValue("zero", "none").toText(), "none");
    EXPECT_EQ(storage.getValue("off", "none").toText(), "none");
    EXPECT_EQ(storage.getValue("missing", 7).toText(), "7");

    storage.setValue("count", 3);
    // An explicit save writes at once, without a frame end, and takes along the values set
    // earlier, not just the count.
    ASSERT_TRUE(storage.save());
    Storage again;
    again.load();
    EXPECT_EQ(again.getValue("offer").toText(), "2026-12-31");
    EXPECT_EQ(again.getValue("count").toText(), "3");
    EXPECT_EQ(again.getValue("zero", "none").toText(), "none") << "a zero read back from the file";
}

TEST_F(StorageTest, SavingTheGameTypesWritesBeforeItReturns)
{
    Storage storage;
    GameTypes types(&storage);
    // The store and the types know each other: the types save through the store, and the store
    // restores into the types. They must be registered before restoring.
    storage.setGameTypes(&types);
    storage.load();
    storage.restore();
    ASSERT_FALSE(types.getNames().empty()) << "the built-in types are restored";

    GameType mine;
    mine.setName("Mine");
    ASSERT_TRUE(types.add(mine));
    // No frame has ended since the type was added, so the write happened inside the call itself,
    // unlike that of a zoom or version change.
    EXPECT_EQ(storage.writeCount(), 1);

    Storage again;
    GameTypes restored(&again);
    again.setGameTypes(&restored);
    again.load();
    again.restore();
    EXPECT_TRUE(restored.get("Mine"));
    EXPECT_EQ(again.writeCount(), 0) << "restoring saves nothing";
}

TEST_F(StorageTest, APlainStoreIsReadAndSavedSigned)
{
    util::Entity plain;
    plain.setAttribute(Storage::VERSION_KEY, 2);
    plain.setAttribute(Storage::ZOOM_KEY, 4);
    writeBytes(file(), plain.serialize());
    util::Entity old;
    old.setAttribute(Storage::ZOOM_KEY, 1);

    Storage storage;
    storage.load();
    EXPECT_EQ(storage.version(), 2);
    EXPECT_EQ(storage.zoomIndex(2), 4);
    ASSERT_TRUE(storage.save());
    // Being unsigned is not damage: a plain text that parses and carries a version is simply
    // replaced by the signed form, with no copy kept.
    EXPECT_FALSE(storage.keptName()) << "a plain store is no damaged store";
    const auto content = readSigned(file());
    ASSERT_TRUE(content);
    EXPECT_EQ(util::Entity(content->text).getInt(Storage::ZOOM_KEY), 4);

    // The same store object loads again, and the version drops from 2 to 1, so nothing of the
    // earlier load lingers.
    writeBytes(file(), old.serialize());
    storage.load();
    EXPECT_EQ(storage.version(), 1) << "a plain store without a version";
}

struct DamageCase
{
    std::string name;
    // Called inside the loop, once the folder has been emptied and made anew, so a case can sign
    // for the real location without its work being wiped.
    std::function<std::string(StorageTest&)> bytes;
    // The version reported after loading: 1 when the text can be read but its digest does not
    // match, 0 when no usable text is obtained at all.
    double version;
};

// Each case goes through the same steps: load reads as empty and leaves the file alone, the first
// save puts the damaged bytes aside and writes a good store, and the second save leaves the kept
// copy as it was.
TEST_F(StorageTest, AStoreThatCannotBeUsedReadsEmptyAndIsKeptBesideBeforeTheFirstSave)
{
    const std::string text = "{v=2.0003;zoom=3;tables={{g=Kessa;}}}";
    const std::vector<DamageCase> cases{
        {"copied from another folder",
         [&](StorageTest& t) { return t.signedBytes(t.scratch.root() / "elsewhere", text); }, 1},
        {"one byte of its text changed",
         [&](StorageTest& t)
         {
             // Dropping the "=" leaves the stream. Index 40 of the inflated content is index 8 of
             // the text, after the 32 digest characters: the last digit of 2.0003, which becomes
             // 2. The text still parses, so only the digest can tell.
             std::string content = *inflateRaw(t.signedBytes(t.scratch.storage(), text).substr(1));
             content[40] ^= 1;
             return "=" + deflateRaw(content);
         },
         1},
        {"a compressed stream cut short",
         [&](StorageTest& t)
         {
             const std::string bytes = t.signedBytes(t.scratch.storage(), text);
             // Half of the bytes keep the leading "=", but the stream never reaches its end.
             return bytes.substr(0, bytes.size() / 2);
         },
         0},
        {"a stream that is no DEFLATE", [](StorageTest&) { return std::string("=\xFF\xFF\xFF garbage"); }, 0},
        {"content shorter than a digest", [](StorageTest&) { return "=" + deflateRaw("0123456789"); }, 0},
        {"content inflating beyond the limit",
         [](StorageTest&) { return "=" + deflateRaw(std::string(Storage::MAX_INFLATED + 1, ' ')); }, 0},
        {"plain text that does not parse", [](StorageTest&) { return std::string("{v=2;tables={"); }, 0},
        {"plain text that goes on after its root", [](StorageTest&) { return std::string("{v=2;}{zoom=1;}"); }, 0},
        {"a signed store whose first byte lost a bit",
         [&](StorageTest& t)
         {
             std::string bytes = t.signedBytes(t.scratch.storage(), text);
             bytes[0] ^= 0x40; // "=" becomes "}"
             return bytes;
         },
         0},
        {"plain bytes that are not UTF-8", [](StorageTest&) { return std::string("{v=2;zoom=\xC3\x28;}"); }, 0},
        {"a signed text nested deeper than the reader keeps",
         [&](StorageTest& t)
         {
             // One level more than the limit. The text is signed for the right path, so the digest
             // matches and it is the nesting that gets the store refused.
             const int depth = util::Entity::MAX_DEPTH + 1;
             std::string deep;
             for (int i = 0; i < depth; ++i)
             {
                 deep += "a={";
             }
             return t.signedBytes(t.scratch.storage(), "{v=2;" + deep + std::string(depth, '}') + "}");
         },
         0},
        {"a signed text of more values than the reader takes", // each pair of commas is one empty text
         [&](StorageTest& t)
         {
             return t.signedBytes(t.scratch.storage(),
                                  "{v=2;l=(" + std::string(2 * util::Entity::MAX_VALUES, ',') + ");}");
         },
         0},
    };
    for (const DamageCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The clock stands still, so every case keeps its damaged file under the same name.
        // Without an emptied folder, a case would meet the copy left by the one before.
        std::filesystem::remove_all(scratch.storage());
        std::filesystem::create_directories(scratch.storage());
        const std::string damaged = c.bytes(*this);
        writeBytes(file(), damaged);

        util::LogCapture log;
        Storage storage;
        storage.load();
        EXPECT_EQ(storage.version(), c.version);
        EXPECT_TRUE(storage.root().attributes().empty());
        // The signed texts carry zoom=3. The default 2 shows that no value is taken from a store
        // that failed its check, even where the text itself is readable.
        EXPECT_EQ(storage.zoomIndex(2), 2);
        EXPECT_EQ(readBytes(file()), damaged) << "loading changes nothing";

        storage.setZoomIndex(1);
        endFrame();
        ASSERT_EQ(storage.writeCount(), 1);
        // The change of zoom made the store write, and only that write moved the damaged file to
        // its dated name.
        EXPECT_EQ(storage.keptName(), keptFile().filename().string());
        EXPECT_EQ(readBytes(keptFile()), damaged);
        const auto content = readSigned(file());
        ASSERT_TRUE(content);
        EXPECT_EQ(util::Entity(content->text).getInt(Storage::ZOOM_KEY), 1);
        EXPECT_FALSE(log.lines().empty());

        // The file now in place is the store's own good one, so this save has nothing to put
        // aside.
        storage.setZoomIndex(0);
        endFrame();
        EXPECT_EQ(storage.writeCount(), 2);
        EXPECT_EQ(readBytes(keptFile()), damaged) << "kept once, not overwritten by the next save";
    }
}

TEST_F(StorageTest, ADamagedStoreThatCannotBeMovedAsideStopsSavingForTheRun)
{
    const std::string damaged = signedBytes(scratch.root() / "elsewhere", "{v=2;}");
    writeBytes(file(), damaged);
    // Every name the store could be kept under is taken.
    writeBytes(keptFile(), "taken");
    // The first choice has no number and the next ones end in "-2", "-3" and so on up to
    // KEEP_TRIES, which makes KEEP_TRIES names in all.
    for (int copy = 2; copy <= Storage::KEEP_TRIES; ++copy)
    {
        writeBytes(keptFile().string() + "-" + std::to_string(copy), "taken");
    }

    util::LogCapture log;
    Storage storage;
    storage.load();
    EXPECT_EQ(storage.version(), 1);
    storage.setZoomIndex(1);
    endFrame();
    // Writing now would destroy the only copy of the damaged bytes, so the store gives up saving,
    // and an explicit save fails as well.
    EXPECT_FALSE(storage.savingEnabled());
    EXPECT_FALSE(storage.save());
    EXPECT_EQ(storage.writeCount(), 0);
    EXPECT_EQ(readBytes(file()), damaged);
    EXPECT_EQ(readBytes(keptFile()), "taken");
}

TEST_F(StorageTest, EveryChangedBitOfTheFirstByteKeepsTheStoreAside)
{
    const std::string good = signedBytes(scratch.storage(), "{v=2.0003;zoom=3;tables={{game=Kessa;}};}");
    for (int bit = 0; bit < 8; ++bit)
    {
        SCOPED_TRACE("bit " + std::to_string(bit));
        std::filesystem::remove_all(scratch.storage());
        std::filesystem::create_directories(scratch.storage());
        std::string damaged = good;
        // "=" is 0x3D, so the eight flips give "<", "?", "9", "5", "-", 0x1D, "}" and 0xBD. None
        // of them is "=" or "{", so the file is taken for neither a signed nor a plain store. The
        // cast is there because the XOR yields an int.
        damaged[0] = static_cast<char>(damaged[0] ^ (1 << bit));
        writeBytes(file(), damaged);

        Storage storage;
        storage.load();
        EXPECT_TRUE(storage.root().attributes().empty());
        ASSERT_TRUE(storage.save());
        ASSERT_TRUE(storage.keptName());
        EXPECT_EQ(readBytes(scratch.storage() / *storage.keptName()), damaged);
    }
}

// Unlike a plain store that carries a version, one without it is copied aside under a suffix of
// its own before the signed form takes its place.
TEST_F(StorageTest, APlainStoreWithoutVersionIsKeptBeforeItIsReplaced)
{
    const std::string old = "{zoom=1;tables={{game=Kessa;opponents=(3);}};}";
    writeBytes(file(), old);
    util::LogCapture log;
    Storage storage;
    storage.load();
    EXPECT_EQ(storage.version(), 1);
    EXPECT_EQ(readBytes(file()), old) << "loading changes nothing";
    storage.setVersion(2.0003);
    endFrame();
    ASSERT_EQ(storage.writeCount(), 1);
    const std::filesystem::path kept =
        scratch.storage() / (std::string(Storage::FILE_NAME) + std::string(Storage::V1_SUFFIX) + std::string(STAMP));
    ASSERT_EQ(storage.keptName(), kept.filename().string());
    EXPECT_EQ(readBytes(kept), old);
    ASSERT_TRUE(readSigned(file()));

    storage.setVersion(3);
    endFrame();
    EXPECT_EQ(readBytes(kept), old) << "kept once, not overwritten by the next save";
}

TEST_F(StorageTest, TheSameFileReachedThroughAnotherSpellingOfItsFolderReads)
{
    // A store signed over the canonical path, and one of an older game, signed over
    // the folder as the environment spelled it.
    const std::filesystem::path linked = scratch.root() / "linked";
    std::filesystem::create_directory_symlink(scratch.storage(), linked);
    // All three lead to the folder that file() lies in, but differ as text, and a digest over the
    // path depends on the text.
    const std::vector<std::pair<std::string, std::filesystem::path>> spellings{
        {"a linked folder", linked},
        {"a doubled slash", std::filesystem::path(scratch.root().string() + "//storage")},
        {"a dot part", scratch.root() / "." / "storage"},
    };
    for (const auto& [name, folder] : spellings)
    {
        SCOPED_TRACE(name);
        // Joined as strings so that the odd spelling reaches the digest unchanged.
        const std::string given = folder.string() + "/" + std::string(Storage::FILE_NAME);
        for (const std::string& signedPath : {file().string(), given})
        {
            // The bytes always go to the same file; what varies is the path they were signed over.
            // With three spellings and two paths each, six combinations must load.
            writeBytes(file(), Storage::sign("{v=2.0003;zoom=4;}", signedPath));
            Storage storage{platform::Folder(folder)};
            storage.load();
            EXPECT_EQ(storage.version(), 2.0003) << signedPath;
            EXPECT_EQ(storage.zoomIndex(2), 4) << signedPath;
            ASSERT_TRUE(storage.save());
            EXPECT_FALSE(storage.keptName());
            const auto content = readSigned(file());
            ASSERT_TRUE(content);
            // Whichever path the loaded store was signed over, saving signs over the canonical
            // one.
            EXPECT_EQ(content->digest, MD5::hash(std::string(Storage::SALT) + file().string() + content->text))
                << "signed over the canonical path";
        }
    }
}

TEST_F(StorageTest, AStoreThatIsALinkIsReadAndWrittenThroughIt)
{
    const std::filesystem::path elsewhere = scratch.root() / "synced";
    std::filesystem::create_directories(elsewhere);
    const std::filesystem::path target = elsewhere / "my.store";
    // Signed over the target's path, not the link's, since that is where the link resolves to.
    writeBytes(target, Storage::sign("{v=2.0003;zoom=4;}", target.string()));
    std::filesystem::create_symlink(target, file());

    Storage storage;
    storage.load();
    EXPECT_EQ(storage.version(), 2.0003);
    EXPECT_EQ(storage.zoomIndex(2), 4);
    storage.setZoomIndex(1);
    endFrame();
    ASSERT_EQ(storage.writeCount(), 1);
    // Replacing the link by a regular file would cut the tie to the other folder, whose file would
    // stay at zoom=4.
    EXPECT_TRUE(std::filesystem::is_symlink(file())) << "the link stays";
    const auto content = readSigned(target);
    ASSERT_TRUE(content);
    EXPECT_EQ(util::Entity(content->text).getInt(Storage::ZOOM_KEY), 1);
    // The folder searched is the target's, not the link's.
    for (const auto& entry : std::filesystem::directory_iterator(elsewhere))
    {
        EXPECT_EQ(entry.path().filename(), "my.store") << "no temporary file left";
    }

    Storage again;
    again.load();
    EXPECT_EQ(again.zoomIndex(2), 1);
}

TEST_F(StorageTest, LeftoversOfCutOffWritesAreRemovedWhenTheStoreIsLoaded)
{
    writeBytes(file(), Storage::sign("{v=2.0003;zoom=4;}", file().string()));
    const std::vector<std::string> leftovers{".rummi.store.4242-0.tmp", ".rummi.store.17-3.tmp"};
    // Each name misses the pattern in one way or another: no number before the dash, another
    // file's name, or no ".tmp" at the end. Cleaning up must not touch them.
    const std::vector<std::string> others{".rummi.store.x-0.tmp", ".other.4242-0.tmp", "rummi.store.tmp.keep"};
    for (const std::string& name : leftovers)
    {
        writeBytes(scratch.storage() / name, "cut");
    }
    for (const std::string& name : others)
    {
        writeBytes(scratch.storage() / name, "mine");
    }
    Storage storage;
    storage.load();
    EXPECT_EQ(storage.zoomIndex(2), 4);
    for (const std::string& name : leftovers)
    {
        EXPECT_FALSE(std::filesystem::exists(scratch.storage() / name)) << name;
    }
    for (const std::string& name : others)
    {
        EXPECT_TRUE(std::filesystem::exists(scratch.storage() / name)) << name;
    }
}

} // namespace
} // namespace vuzadureza::tavrin::rummi
