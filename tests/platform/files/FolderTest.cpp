/*
 * Checks that file access through a Folder stays inside its root, replaces files whole and reports
 * failure by its return value. The fixture makes two sibling folders in a temporary place: the
 * Folder under test is bound to one, and the other holds files it must not reach. Tests prepare
 * and inspect the disk directly through the standard library, so Folder's results are checked
 * against an independent view, and captured log lines show which cases pass silently. Further
 * tests cover how the storage path is derived from the environment, and whether a file survives
 * when its writer is killed halfway.
 */
#include "platform/files/Folder.h"

#include "platform/files/TemporaryFolder.h"
#include "vuzadureza/tavrin/util/LogCapture.h"
#include "vuzadureza/tavrin/util/Random.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {

namespace {

using vuzadureza::tavrin::util::LogCapture;

namespace fs = std::filesystem;

// A folder to work in, another one beside it, and the log lines written meanwhile.
class FolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fs::create_directories(mBase / "root");
        fs::create_directories(mBase / "outside");
        mFolder = Folder(mBase / "root");
    }

    fs::path root() const { return mBase / "root"; }
    fs::path outside() const { return mBase / "outside"; }

    // Writes past Folder, so a test can also place files where Folder refuses to. The stream is a
    // temporary that closes at the end of the statement, so the text can be read back on the next
    // line.
    static void put(const fs::path& aPath, const std::string& aText)
    {
        std::ofstream(aPath, std::ios::binary) << aText;
    }

    // Reads past Folder and follows links. A missing file gives an empty string, so this cannot
    // tell it from an empty one.
    static std::string contents(const fs::path& aPath)
    {
        std::ifstream in(aPath, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // The order of these members matters: mBase is initialized from mTemporary, and mLog refers to
    // lines held by mCaptured. Members are destroyed in reverse, so the temporary folder outlives
    // the others.
    TemporaryFolder mTemporary;
    const fs::path mBase = mTemporary.path();
    Folder mFolder;
    LogCapture mCaptured;
    const std::vector<std::string>& mLog = mCaptured.lines();
};

TEST_F(FolderTest, WritesAndReadsWholeFilesOfAnyBytes)
{
    // The length is given because the text holds a zero byte, at which a plain C string would end.
    const std::string binary("=\0\x01\xff text\n", 9);
    ASSERT_TRUE(mFolder.write("store", binary));
    EXPECT_EQ(mFolder.read("store"), binary);

    // The new content is shorter than the old, so any tail left from the first write would show.
    ASSERT_TRUE(mFolder.write("store", "shorter"));
    EXPECT_EQ(mFolder.read("store"), "shorter");

    ASSERT_TRUE(mFolder.write("empty", ""));
    // An empty file reads as an empty string, which differs from the nullopt of a missing one.
    EXPECT_EQ(mFolder.read("empty"), "");

    fs::create_directory(root() / "thumbs");
    ASSERT_TRUE(mFolder.write("thumbs/t_lake.jpg", "picture"));
    EXPECT_EQ(contents(root() / "thumbs" / "t_lake.jpg"), "picture");
    EXPECT_TRUE(mFolder.exists("thumbs/t_lake.jpg"));
    EXPECT_TRUE(mLog.empty());
}

TEST_F(FolderTest, WriteLeavesNoTemporaryFileBehind)
{
    ASSERT_TRUE(mFolder.write("store", "one"));
    ASSERT_TRUE(mFolder.write("store", "two"));
    std::vector<std::string> entries;
    // The iterator also reports names that begin with a dot, so a hidden leftover would be found.
    for (const auto& entry : fs::directory_iterator(root()))
    {
        entries.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(entries, std::vector<std::string>{"store"});
}

TEST_F(FolderTest, MissingFileReadsAsNoneWithoutALogLine)
{
    EXPECT_EQ(mFolder.read("absent"), std::nullopt);
    EXPECT_EQ(mFolder.read("no/such/folder"), std::nullopt);
    EXPECT_FALSE(mFolder.exists("absent"));
    EXPECT_TRUE(mLog.empty());
}

TEST_F(FolderTest, WriteIntoAMissingFolderFails)
{
    // Unlike a read of a missing file, a failed write leaves a line in the log, and it does not
    // create the folder.
    EXPECT_FALSE(mFolder.write("missing/store", "x"));
    EXPECT_FALSE(fs::exists(root() / "missing"));
    EXPECT_EQ(mLog.size(), 1u);
}

TEST_F(FolderTest, NamesThatCouldLeaveTheFolderAreRefused)
{
    put(outside() / "secret", "secret");
    // Covers absolute paths, steps upwards, and spellings such as "./store", "a//b" and "a/" that
    // would stay inside but are refused all the same. The last name hides its upward step behind a
    // zero byte: a C call would see just "store", so the whole string has to be judged.
    const std::string names[] = {
        "",
        "/etc/passwd",
        (outside() / "secret").string(),
        "..",
        "../outside/secret",
        "a/../../outside/secret",
        "a/..",
        ".",
        "./store",
        "a//b",
        "a/",
        std::string("store\0../x", 10),
    };
    for (const std::string& name : names)
    {
        SCOPED_TRACE("name \"" + name + "\"");
        EXPECT_FALSE(Folder::isSafeName(name));
        EXPECT_EQ(mFolder.path(name), std::nullopt);
        EXPECT_EQ(mFolder.read(name), std::nullopt);
        EXPECT_FALSE(mFolder.exists(name));
        EXPECT_FALSE(mFolder.write(name, "overwritten"));
        EXPECT_FALSE(mFolder.remove(name));
        EXPECT_TRUE(mFolder.list(name).empty());
    }
    EXPECT_EQ(contents(outside() / "secret"), "secret");
    // Counts the entries to show that no refused write left anything behind, inside or outside.
    EXPECT_EQ(std::distance(fs::directory_iterator(outside()), {}), 1);
    EXPECT_EQ(std::distance(fs::directory_iterator(root()), {}), 0);
}

TEST_F(FolderTest, OrdinaryNamesAreAccepted)
{
    // Dots are refused only where a whole part of the path is "." or "..", so "a..b", "..." and
    // ".hidden" pass.
    for (const char* name : {"store", ".hidden", "a..b", "...", "cards/sheet1.png", "x y.mp3", "é.txt"})
    {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Folder::isSafeName(name));
        EXPECT_EQ(mFolder.path(name), root() / name);
    }
}

TEST_F(FolderTest, LinksOutOfTheFolderAreNotFollowed)
{
    put(outside() / "secret", "secret");
    // Two ways out with harmless names: "out" is a link in the middle of a path, "leak" a link as
    // its last part. A check of the name alone would let both through.
    fs::create_directory_symlink(outside(), root() / "out");
    fs::create_symlink(outside() / "secret", root() / "leak");

    EXPECT_EQ(mFolder.read("out/secret"), std::nullopt);
    EXPECT_EQ(mFolder.read("leak"), std::nullopt);
    EXPECT_FALSE(mFolder.exists("leak"));
    EXPECT_FALSE(mFolder.write("out/planted", "x"));
    EXPECT_FALSE(mFolder.remove("out/secret"));
    EXPECT_TRUE(mFolder.list("out").empty());
    EXPECT_EQ(contents(outside() / "secret"), "secret");
    EXPECT_FALSE(fs::exists(outside() / "planted"));

    // Writing or deleting the link's own name acts on the link, never on what it points to.
    ASSERT_TRUE(mFolder.write("leak", "replaced"));
    // The link itself has become a regular file, and the file it pointed to is unchanged.
    EXPECT_FALSE(fs::is_symlink(root() / "leak"));
    EXPECT_EQ(mFolder.read("leak"), "replaced");
    EXPECT_EQ(contents(outside() / "secret"), "secret");
}

TEST_F(FolderTest, LinksWithinTheFolderAreFollowed)
{
    fs::create_directory(root() / "real");
    put(root() / "real" / "file", "inside");
    // These targets are relative, so the system resolves them from the folder holding the link,
    // which is the root.
    fs::create_directory_symlink("real", root() / "alias");
    fs::create_symlink("real/file", root() / "shortcut");

    EXPECT_EQ(mFolder.read("alias/file"), "inside");
    EXPECT_EQ(mFolder.read("shortcut"), "inside");
    EXPECT_EQ(mFolder.list("alias"), std::vector<std::string>{"file"});
    EXPECT_TRUE(mLog.empty());
}

TEST_F(FolderTest, ListGivesTheSortedFilesOnly)
{
    for (const char* name : {"b.png", "a.mp3", "C.PNG", ".~lock"})
    {
        put(root() / name, name);
    }
    // A dot at the start does not by itself keep a file off the list, as ".~lock" shows, but a
    // name of this form is left out.
    put(root() / ".store.123-4.tmp", "unfinished write");
    fs::create_directory(root() / "cards");
    put(root() / "cards" / "sheet1.png", "");

    // The order is by character code: the dot comes before capitals, and capitals before small
    // letters, so "C.PNG" precedes "a.mp3".
    EXPECT_EQ(mFolder.list(), (std::vector<std::string>{".~lock", "C.PNG", "a.mp3", "b.png"}));
    EXPECT_EQ(mFolder.list("cards"), std::vector<std::string>{"sheet1.png"});
    EXPECT_TRUE(mFolder.list("none").empty());
}

TEST_F(FolderTest, RemoveDeletesFilesOnly)
{
    put(root() / "old.jpg", "x");
    EXPECT_TRUE(mFolder.remove("old.jpg"));
    EXPECT_FALSE(fs::exists(root() / "old.jpg"));
    EXPECT_TRUE(mFolder.remove("old.jpg")); // already gone: nothing to do
    EXPECT_TRUE(mLog.empty());

    fs::create_directory(root() / "cards");
    // The folder is empty, so a general remove call would delete it; Folder must refuse because it
    // is not a file.
    EXPECT_FALSE(mFolder.remove("cards"));
    EXPECT_TRUE(fs::is_directory(root() / "cards"));
}

TEST_F(FolderTest, RenameGivesAFileANewNameAndNeverReplacesOne)
{
    put(root() / "store", "kept");
    put(root() / "taken", "other");
    // A plain POSIX rename would replace the target without asking, so both files are checked for
    // their old content.
    EXPECT_FALSE(mFolder.rename("store", "taken"));
    EXPECT_EQ(contents(root() / "taken"), "other");
    EXPECT_EQ(contents(root() / "store"), "kept");

    EXPECT_TRUE(mFolder.rename("store", "store.old"));
    EXPECT_FALSE(fs::exists(root() / "store"));
    EXPECT_EQ(contents(root() / "store.old"), "kept");

    // The remaining refusals: a source that does not exist, a new name that leads out of the
    // folder, and a source that is itself a folder.
    EXPECT_FALSE(mFolder.rename("missing", "found"));
    EXPECT_FALSE(mFolder.rename("store.old", "../out"));
    fs::create_directory(root() / "cards");
    EXPECT_FALSE(mFolder.rename("cards", "decks"));
    EXPECT_TRUE(fs::is_directory(root() / "cards"));
}

TEST_F(FolderTest, OnlyRegularFilesAreRead)
{
    // Opening a pipe for reading normally blocks until a writer appears, so a read that did not
    // guard against this would hang the test.
    ASSERT_EQ(::mkfifo((root() / "pipe").c_str(), 0600), 0);
    EXPECT_EQ(mFolder.read("pipe"), std::nullopt); // refused at once rather than waiting for a writer
    fs::create_directory(root() / "cards");
    EXPECT_EQ(mFolder.read("cards"), std::nullopt);
    EXPECT_FALSE(mFolder.exists("cards"));
}

TEST_F(FolderTest, AFolderWithoutRootRefusesEverything)
{
    // A default-constructed Folder has no root, and each call must fail by its return value
    // instead of falling back to some other place.
    const Folder none;
    EXPECT_EQ(none.read("store"), std::nullopt);
    EXPECT_FALSE(none.write("store", "x"));
    EXPECT_EQ(none.path("store"), std::nullopt);
    EXPECT_TRUE(none.list().empty());
}

TEST_F(FolderTest, StorageFolderCanBePointedAtATestFolder)
{
    // Neither "storage" nor "rummi" exists yet, so the override has to create both levels.
    ScopedStorageFolder outer(mBase / "storage" / "rummi");
    EXPECT_EQ(Folder::storage().root(), mBase / "storage" / "rummi");
    EXPECT_TRUE(fs::is_directory(mBase / "storage" / "rummi"));
    EXPECT_TRUE(Folder::storage().write("store", "x"));
    {
        ScopedStorageFolder inner(mBase / "other");
        EXPECT_EQ(Folder::storage().root(), mBase / "other");
    }
    // The end of the inner scope brings back the outer override, not the real storage folder, so
    // overrides can be nested.
    EXPECT_EQ(Folder::storage().root(), mBase / "storage" / "rummi");
}

TEST(FolderStoragePathTest, FollowsTheDataHomeAndIgnoresAnEmptyOrRelativeOne)
{
    // One environment and the path expected from it: data stands for XDG_DATA_HOME, home for HOME,
    // and nullptr for a variable that is not set. An empty or relative data value falls back to
    // home; if home is missing or empty too, there is no folder.
    struct Case
    {
        const char* data;
        const char* home;
        std::optional<std::string> folder;
    };
    const Case cases[] = {
        {"/d", "/home/p", "/d/rummi/"},
        {"/d/", "/home/p", "/d/rummi/"},
        {"/a//b/./c", "/home/p", "/a//b/./c/rummi/"}, // the spelling the store was signed with
        {nullptr, "/home/p", "/home/p/.local/share/rummi/"},
        {nullptr, "/home/p/", "/home/p/.local/share/rummi/"},
        {"", "/home/p", "/home/p/.local/share/rummi/"},
        {"relative/data", "/home/p", "/home/p/.local/share/rummi/"},
        {".", "/home/p", "/home/p/.local/share/rummi/"},
        {"", nullptr, std::nullopt},
        {nullptr, "", std::nullopt},
    };
    for (const Case& c : cases)
    {
        // The lambda below captures nothing, so that it can serve as a plain function pointer. It
        // reaches the current case through this static variable, which needs no capture.
        static const Case* sCurrent;
        sCurrent = &c;
        const auto folder = Folder::storagePath(
            [](const char* aName) -> const char*
            {
                return std::string_view(aName) == "XDG_DATA_HOME" ? sCurrent->data
                       : std::string_view(aName) == "HOME"        ? sCurrent->home
                                                                  : nullptr;
            });
        // Compared as strings, because two paths count as equal even when one has doubled slashes,
        // and here the exact spelling matters.
        EXPECT_EQ(folder ? std::optional<std::string>(folder->string()) : std::nullopt, c.folder)
            << (c.data ? c.data : "(unset)") << " " << (c.home ? c.home : "(unset)");
    }
}

TEST_F(FolderTest, ApplicationFolderIsTheBuildsAssetFolderWhenRunFromTheBuild)
{
    EXPECT_EQ(Folder::application().root(), fs::path(RUMMI_ASSET_DIR));
}

// A writer killed at random moments, over and over, must leave the old or the
// new content each time: never a mix, a cut-off file or an empty one.
TEST_F(FolderTest, AKilledWriterLeavesTheOldOrTheNewContent)
{
    constexpr int ROUNDS = 40;
    constexpr int MAX_DELAY_MICROS = 12'000;
    // The contents differ in letter and in length, 1,048,576 bytes against 700,003, so a mix of
    // the two or a cut-off file equals neither. Their size makes a write last long enough for a
    // kill to land in the middle.
    const std::string oldContent(1 << 20, 'o');
    const std::string newContent = std::string(700'000, 'n') + "end";
    ASSERT_TRUE(mFolder.write("store", oldContent));

    // The seed fixes the delays, but the point each kill hits still depends on how the system
    // schedules the two processes.
    vuzadureza::tavrin::util::Random random(20240611);
    for (int round = 0; round < ROUNDS; ++round)
    {
        // The pipe lets the child say that it is about to start writing.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            ::close(ready[0]);
            const char go = 1;
            (void)!::write(ready[1], &go, 1);
            // The child stays in this loop until it is killed. SIGKILL runs no destructors, so the
            // child's copy of the fixture does not delete the temporary folder that the parent
            // still uses.
            for (bool next = true;; next = !next)
            {
                mFolder.write("store", next ? newContent : oldContent);
            }
        }
        ::close(ready[1]);
        // Waits for the child's byte, so the delay is counted from the start of its writing and
        // not from the fork. The parent has closed its own writing end; if the child died early,
        // the read would end instead of waiting for ever.
        char go = 0;
        (void)!::read(ready[0], &go, 1);
        ::close(ready[0]);
        ::usleep(static_cast<useconds_t>(random.nextInt(MAX_DELAY_MICROS)));
        ::kill(child, SIGKILL);
        int status = 0;
        // Once the child is reaped it can no longer touch the file, so the read below sees a
        // settled state. This also leaves no zombie process behind.
        ASSERT_EQ(::waitpid(child, &status, 0), child);

        const std::optional<std::string> found = mFolder.read("store");
        ASSERT_TRUE(found.has_value()) << "round " << round;
        // Either content is right: the kill may come before or after a replacement, and a file
        // left by an earlier round may still stand.
        ASSERT_TRUE(*found == oldContent || *found == newContent)
            << "round " << round << ": " << found->size() << " bytes";
    }
}

} // namespace

} // namespace platform
