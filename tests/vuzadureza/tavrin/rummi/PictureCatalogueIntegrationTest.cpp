/*
 * Runs a PictureCatalogue against a fake content service and a folder on disk, and checks the list
 * of names, the held pictures, the thumbnails and the state file it leaves there. The fixture
 * fills the service; a test then seeds the state file before init() or changes the service's
 * replies, and runs mFrames until the result is in. Results are read from the catalogue's getters,
 * from files under mRoot and from the service's request counts. In the state file "a" is the fetch
 * time in seconds, "b" the names and "c" the held pictures, with the one to be deleted next in
 * front.
 */
#include "vuzadureza/tavrin/rummi/PictureCatalogue.h"

#include "platform/picture/PictureCodec.h"
#include "../util/LogCapture.h"
#include "vuzadureza/FakeService.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace vuzadureza::tavrin::rummi
{

namespace
{

using json = nlohmann::json;
using vuzadureza::testing::FakeService;

// In milliseconds like the test clock; the state file holds seconds, so ages are divided by 1000
// before they are written.
constexpr std::int64_t DAY = 86'400'000;

// The bytes of a small PNG of one colour, made in the test's own folder (tests run side by side).
std::string pngBytes(const std::filesystem::path& aFolder, std::uint32_t aArgb)
{
    // Each call overwrites this one file, so the bytes are read back before the function returns.
    const auto path = aFolder / "made.png";
    EXPECT_TRUE(platform::PictureCodec::writePng(platform::Picture::create(8, 6, aArgb), path));
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class PictureCatalogueIntegrationTest : public vuzadureza::testing::ServiceTest
{
  protected:
    PictureCatalogueIntegrationTest() : ServiceTest("picture-catalogue")
    {
        // The order counts, since tests compare getNames() with it. Five names are one more than
        // the four pictures kept at a time, so loading them all forces a deletion.
        mService.setContent("list.json", R"(["felt","oak","slate","sand","moss"])");
        // "rummi.store" is served but not listed. It shares its name with a file that some tests
        // put directly into mRoot, to show that a picture of that name leaves that file alone.
        for (const char* name : {"felt", "oak", "slate", "sand", "moss", "rummi.store"})
        {
            mService.setContent(std::string("pictures/") + name, pngBytes(mRoot, 0xFF336699));
            mService.setContent(std::string("thumbnails/") + name, pngBytes(mRoot, 0xFF996633));
        }
    }

    std::unique_ptr<PictureCatalogue> makeCatalogue()
    {
        // Catalogues made within one test share mRoot, so a second one starts from the state and
        // the files that the first one left.
        return std::make_unique<PictureCatalogue>(
            PictureCatalogue::Connection{&mHttp, platform::Folder(mRoot), mService.contentUrl()});
    }

    // Loads a picture and waits for its callback; whether a picture came.
    bool load(PictureCatalogue& aCatalogue, const std::string& aName, bool aThumbnail = false)
    {
        // Three outcomes: empty while no callback has run, false for a callback without a picture,
        // true for one with a picture. A callback that never comes thus fails the wait below and
        // is not mistaken for "no picture".
        std::optional<bool> arrived;
        const auto done = [&](std::optional<platform::Picture> aPicture) { arrived = aPicture.has_value(); };
        if (aThumbnail)
        {
            aCatalogue.loadThumbnail(aName, done);
        }
        else
        {
            aCatalogue.loadPicture(aName, done);
        }
        // Never within the call.
        EXPECT_FALSE(arrived.has_value());
        EXPECT_TRUE(mFrames.until([&] { return arrived.has_value(); })) << aName;
        return arrived.value_or(false);
    }

    bool held(const std::string& aName) const
    {
        // Looks at the disk only. The catalogue's own held() is compared separately, because the
        // list and the files must agree.
        return std::filesystem::exists(mRoot / PictureCatalogue::PICTURE_FILES / aName);
    }

    void writeState(const json& aState)
    {
        // An ofstream creates no folders, so without this the write would fail silently. The
        // unnamed stream closes at the end of its statement, so the text is on disk before a
        // catalogue reads it.
        std::filesystem::create_directories(mRoot / "catalogue");
        std::ofstream(mRoot / PictureCatalogue::STATE_FILE) << aState.dump();
    }

    json state() const
    {
        std::ifstream in(mRoot / PictureCatalogue::STATE_FILE);
        // With exceptions off, a missing or malformed file gives a discarded value here; the at()
        // calls in the tests then throw and fail the test.
        return json::parse(in, nullptr, false);
    }
};

TEST_F(PictureCatalogueIntegrationTest, AFirstStartFetchesTheListWithTheStartTime)
{
    // A base address without its closing "/" serves as well.
    std::string base = mService.contentUrl();
    base.pop_back();
    auto catalogue = std::make_unique<PictureCatalogue>(
        PictureCatalogue::Connection{&mHttp, platform::Folder(mRoot), base});
    catalogue->init();
    // Read before any frame runs, so the stored time is compared with that of the start, not with
    // that of the reply's arrival.
    const double started = static_cast<double>(mClock.wallMillis()) / 1000.0;
    EXPECT_TRUE(catalogue->getNames().empty());
    ASSERT_TRUE(mFrames.until([&] { return !catalogue->getNames().empty(); }));
    EXPECT_EQ(catalogue->getNames(), (std::vector<std::string>{"felt", "oak", "slate", "sand", "moss"}));
    EXPECT_DOUBLE_EQ(catalogue->fetchedAt(), started);
    EXPECT_DOUBLE_EQ(state().at("a").get<double>(), started);
    EXPECT_EQ(state().at("b").size(), 5u);
}

TEST_F(PictureCatalogueIntegrationTest, TheListIsFetchedOnceAWeek)
{
    struct Case
    {
        std::int64_t ageMillis;
        bool fetched;
    };
    // Exactly seven days (604,800,000 ms) still counts as fresh; one second more makes the list
    // stale and fetches it again.
    for (const Case each : {Case{6 * DAY, false}, Case{7 * DAY, false}, Case{7 * DAY + 1000, true}})
    {
        const double fetchedAt = static_cast<double>(mClock.wallMillis() - each.ageMillis) / 1000.0;
        writeState({{"a", fetchedAt}, {"b", {"old"}}, {"c", json::array()}});
        // The service counts over the whole test, so each case looks at the difference.
        const int before = mService.count("/content/list.json");
        auto catalogue = makeCatalogue();
        catalogue->init();
        // Waiting for a condition would not do here: a fresh list causes no event to wait for, and
        // the test must see that nothing was asked.
        mFrames.settle();
        EXPECT_EQ(mService.count("/content/list.json") - before, each.fetched ? 1 : 0) << each.ageMillis;
        EXPECT_EQ(catalogue->getNames().front(), each.fetched ? "felt" : "old");
    }
}

TEST_F(PictureCatalogueIntegrationTest, AFetchTimeInTheFutureIsStale)
{
    // A minute, a year, and a number near the top of a double's range: 1e308 seconds times 1000 is
    // already infinite, so a careless conversion to milliseconds would show up here.
    for (const double ahead : {60.0, 86'400 * 365.0, 1e308})
    {
        const double now = static_cast<double>(mClock.wallMillis()) / 1000.0;
        const double fetchedAt = ahead == 1e308 ? ahead : now + ahead;
        writeState({{"a", fetchedAt}, {"b", {"old"}}, {"c", json::array()}});
        const int before = mService.count("/content/list.json");
        auto catalogue = makeCatalogue();
        catalogue->init();
        mFrames.settle();
        EXPECT_EQ(mService.count("/content/list.json") - before, 1) << fetchedAt;
        EXPECT_EQ(catalogue->getNames().front(), "felt") << fetchedAt;
        // The fetch replaces the future time with the present one, so the next start finds a
        // normal age again.
        EXPECT_DOUBLE_EQ(catalogue->fetchedAt(), now) << fetchedAt;
    }
}

TEST_F(PictureCatalogueIntegrationTest, AHugeListKeepsItsFirstNamesAndSaysSoInOneLine)
{
    std::string list = "[";
    // The extra entries follow i = 0, 50'000, 100'000 and 150'000, eight in all. Since the first
    // two come right after "n0", the last kept name can be MAX_NAMES - 1 only if refused entries
    // use up no place under the bound.
    for (int i = 0; i < 200'000; ++i)
    {
        list += (i == 0 ? "\"n" : ",\"n") + std::to_string(i) + "\"";
        // A few entries that are no names among them.
        list += i % 50'000 == 0 ? ",\"../up\",7" : "";
    }
    list += "]";
    mService.setContent("list.json", list);
    // Capturing starts before the catalogue exists, so no line of the fetch is missed.
    util::LogCapture log;
    auto catalogue = makeCatalogue();
    catalogue->init();
    ASSERT_TRUE(mFrames.until([&] { return !catalogue->getNames().empty(); }));
    const std::vector<std::string> names = catalogue->getNames();
    ASSERT_EQ(names.size(), PictureCatalogue::MAX_NAMES);
    EXPECT_EQ(names.front(), "n0");
    EXPECT_EQ(names.back(), "n" + std::to_string(PictureCatalogue::MAX_NAMES - 1));
    EXPECT_EQ(state().at("b").size(), PictureCatalogue::MAX_NAMES);
    int lines = 0;
    for (const std::string& line : log.lines())
    {
        lines += line.find("Pictures:") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(lines, 2) << "one line for the entries that are no names, one for those beyond the bound";

    // A state file with a list beyond the bound reads back bounded as well.
    writeState({{"a", static_cast<double>(mClock.wallMillis()) / 1000.0}, {"b", json::parse(list)}, {"c", json::array()}});
    // The state written above carries the present time, so no fetch is due and the names are there
    // as soon as init() returns.
    auto again = makeCatalogue();
    again->init();
    EXPECT_EQ(again->getNames().size(), PictureCatalogue::MAX_NAMES);
}

TEST_F(PictureCatalogueIntegrationTest, ANewListDeletesTheThumbnailsOfNamesThatLeftIt)
{
    auto catalogue = makeCatalogue();
    for (const char* name : {"felt", "oak", "slate"})
    {
        EXPECT_TRUE(load(*catalogue, name, true));
    }
    EXPECT_TRUE(load(*catalogue, "felt"));
    mService.setContent("list.json", R"(["oak","moss"])");
    // A fetch time of 1.0 second is long past, so the next catalogue must fetch. "c" names felt,
    // which makes it a held picture although the new list lacks it.
    writeState({{"a", 1.0}, {"b", {"felt", "oak", "slate"}}, {"c", {"felt"}}});
    auto next = makeCatalogue();
    next->init();
    // The old list has three names and the new one two, so a size of 2 marks the arrival of the
    // new list. The thumbnails are checked at once, so they must be gone by then.
    ASSERT_TRUE(mFrames.until([&] { return next->getNames().size() == 2; }));
    const auto thumbnail = [this](const char* aName)
    { return std::filesystem::exists(mRoot / PictureCatalogue::THUMBNAIL_FILES / aName); };
    EXPECT_FALSE(thumbnail("felt"));
    EXPECT_FALSE(thumbnail("slate"));
    EXPECT_TRUE(thumbnail("oak"));
    EXPECT_TRUE(held("felt")) << "the held pictures follow their own rule";
}

TEST_F(PictureCatalogueIntegrationTest, ABrokenListKeepsTheOldListAndItsTime)
{
    // Text that does not parse, then two valid JSON values of the wrong type: an object and a bare
    // string.
    for (const char* reply : {"<html>not json", R"({"b":["x"]})", R"("felt")"})
    {
        mService.setContent("list.json", reply);
        // 5.5 seconds is stale, so each round does ask the service. The time must stay at 5.5
        // after the bad reply, so that a later start tries again.
        writeState({{"a", 5.5}, {"b", {"old"}}, {"c", json::array()}});
        auto catalogue = makeCatalogue();
        catalogue->init();
        mFrames.settle();
        EXPECT_EQ(catalogue->getNames(), std::vector<std::string>{"old"}) << reply;
        EXPECT_DOUBLE_EQ(catalogue->fetchedAt(), 5.5);
        EXPECT_DOUBLE_EQ(state().at("a").get<double>(), 5.5);
    }
}

TEST_F(PictureCatalogueIntegrationTest, AFifthPictureDeletesTheFirstAndAHeldOneMovesToTheEnd)
{
    auto catalogue = makeCatalogue();
    for (const char* name : {"felt", "oak", "slate", "sand"})
    {
        EXPECT_TRUE(load(*catalogue, name));
    }
    // Loading felt again turns felt, oak, slate, sand into oak, slate, sand, felt. That is why
    // moss then pushes out oak and not felt, the first one downloaded.
    EXPECT_TRUE(load(*catalogue, "felt"));
    EXPECT_EQ(catalogue->held(), (std::vector<std::string>{"oak", "slate", "sand", "felt"}));
    EXPECT_TRUE(held("oak"));
    const int downloads = mService.count("/content/pictures/felt");
    // Two loads but one download: the second came from the file.
    EXPECT_EQ(downloads, 1);
    EXPECT_TRUE(load(*catalogue, "moss"));
    EXPECT_EQ(catalogue->held(), (std::vector<std::string>{"slate", "sand", "felt", "moss"}));
    EXPECT_FALSE(held("oak"));
    for (const char* name : {"slate", "sand", "felt", "moss"})
    {
        EXPECT_TRUE(held(name)) << name;
    }
    EXPECT_EQ(state().at("c"), (json{"slate", "sand", "felt", "moss"}));
}

TEST_F(PictureCatalogueIntegrationTest, FailedDownloadsTakeNoPlaceAndDeleteNothing)
{
    auto catalogue = makeCatalogue();
    EXPECT_TRUE(load(*catalogue, "felt"));
    // If failures took places, felt and these four would make five and felt would be deleted.
    mService.setContentReply(FakeService::Reply::NOT_FOUND);
    for (const char* name : {"oak", "slate", "sand", "moss"})
    {
        EXPECT_FALSE(load(*catalogue, name)) << name;
        EXPECT_FALSE(held(name));
    }
    EXPECT_EQ(catalogue->held(), std::vector<std::string>{"felt"});
    EXPECT_TRUE(held("felt"));
    // A held picture still loads from its file.
    EXPECT_TRUE(load(*catalogue, "felt"));
    // Bytes that are no picture are not kept either.
    mService.setContentReply(FakeService::Reply::NORMAL);
    mService.setContent("pictures/oak", "GIF89a not really");
    EXPECT_FALSE(load(*catalogue, "oak"));
    EXPECT_FALSE(held("oak"));
}

TEST_F(PictureCatalogueIntegrationTest, ThumbnailsAreKeptForGood)
{
    auto catalogue = makeCatalogue();
    // Five thumbnails, one more than the limit for pictures, and all must stay.
    for (const char* name : {"felt", "oak", "slate", "sand", "moss"})
    {
        EXPECT_TRUE(load(*catalogue, name, true));
    }
    EXPECT_TRUE(load(*catalogue, "felt", true));
    EXPECT_EQ(mService.count("/content/thumbnails/felt"), 1);
    for (const char* name : {"felt", "oak", "slate", "sand", "moss"})
    {
        EXPECT_TRUE(std::filesystem::exists(mRoot / PictureCatalogue::THUMBNAIL_FILES / name)) << name;
    }
    EXPECT_TRUE(catalogue->held().empty());
}

TEST_F(PictureCatalogueIntegrationTest, AHeldFileThatIsNoPictureGivesNone)
{
    std::filesystem::create_directories(mRoot / PictureCatalogue::PICTURE_FILES);
    std::ofstream(mRoot / PictureCatalogue::PICTURE_FILES / "felt") << "broken";
    auto catalogue = makeCatalogue();
    EXPECT_FALSE(load(*catalogue, "felt"));
    // A file already in the folder is used as it stands, even with no state file naming it, and is
    // not downloaded again.
    EXPECT_EQ(mService.count("/content/pictures/felt"), 0);
}

TEST_F(PictureCatalogueIntegrationTest, NamesThatCouldLeaveTheFolderNeverReachAFile)
{
    std::ofstream(mRoot / "rummi.store") << "the player's store";
    // Three of the eleven entries survive: "felt", the name of exactly 100 characters and
    // "rummi.store". One character more, a slash, a backslash, a leading dot, a space, an empty
    // name or a number rules an entry out.
    mService.setContent("list.json",
                        json{"felt", "../rummi.store", "a/b", ".hidden", "", std::string(101, 'x'),
                             std::string(100, 'y'), 7, "rummi.store", "C:\\x", "sp ace"}
                            .dump());
    auto catalogue = makeCatalogue();
    catalogue->init();
    ASSERT_TRUE(mFrames.until([&] { return !catalogue->getNames().empty(); }));
    EXPECT_EQ(catalogue->getNames(),
              (std::vector<std::string>{"felt", std::string(100, 'y'), "rummi.store"}));
    // These names skip the list and go straight to the load methods, which must refuse them too
    // and still call back with no picture.
    for (const char* bad : {"../rummi.store", "a/b", "..", "/etc/passwd"})
    {
        EXPECT_FALSE(load(*catalogue, bad)) << bad;
        EXPECT_FALSE(load(*catalogue, bad, true)) << bad;
    }
    EXPECT_EQ(mService.count("/content/pictures/../rummi.store"), 0);
    // A picture named as the store lives in the pictures' folder, and only that file is pushed out.
    for (const char* name : {"rummi.store", "felt", "oak", "slate", "sand"})
    {
        // The fifth load deletes the first picture, "rummi.store", from the pictures' folder; the
        // file of that name in mRoot must keep its text.
        EXPECT_TRUE(load(*catalogue, name)) << name;
    }
    EXPECT_FALSE(held("rummi.store"));
    std::ifstream store(mRoot / "rummi.store");
    std::string text;
    std::getline(store, text);
    EXPECT_EQ(text, "the player's store");
}

TEST_F(PictureCatalogueIntegrationTest, AStateFileIsCheckedMemberByMember)
{
    std::ofstream(mRoot / "rummi.store") << "the player's store";
    struct Case
    {
        json state;
        double fetchedAt;
        std::vector<std::string> names;
        std::vector<std::string> held;
    };
    // A bad member falls back to 0 or an empty list without spoiling the others: in the second
    // case "a" and "b" have the wrong type, yet "oak" is still taken from "c". The last file is no
    // object at all and gives nothing.
    const std::vector<Case> cases = {
        {{{"a", 3.5}, {"b", {"felt"}}, {"c", {"oak"}}}, 3.5, {"felt"}, {"oak"}},
        {{{"a", "3"}, {"b", "felt"}, {"c", {1, "../../rummi.store", "oak"}}}, 0, {}, {"oak"}},
        {{{"a", -4}, {"b", {{{"n", 1}}}}, {"c", nullptr}}, 0, {}, {}},
        {json::array({1}), 0, {}, {}},
    };
    for (const Case& each : cases)
    {
        writeState(each.state);
        // The times in the cases are all stale, so init() asks for a list. The failing reply keeps
        // the names read from the file in place for the checks.
        mService.setContentReply(FakeService::Reply::NOT_FOUND);
        auto catalogue = makeCatalogue();
        catalogue->init();
        mFrames.settle();
        EXPECT_DOUBLE_EQ(catalogue->fetchedAt(), each.fetchedAt) << each.state;
        EXPECT_EQ(catalogue->getNames(), each.names) << each.state;
        EXPECT_EQ(catalogue->held(), each.held) << each.state;
    }
    // Held names beyond four are pushed out at the next load; bad ones were never kept.
    writeState({{"a", 1.0}, {"b", json::array()}, {"c", {"../rummi.store", "a", "b", "c", "d"}}});
    mService.setContentReply(FakeService::Reply::NORMAL);
    auto catalogue = makeCatalogue();
    catalogue->init();
    EXPECT_TRUE(load(*catalogue, "felt"));
    // The bad name is dropped on reading, which leaves a, b, c, d; felt makes five, so a goes.
    EXPECT_EQ(catalogue->held(), (std::vector<std::string>{"b", "c", "d", "felt"}));
    EXPECT_TRUE(std::filesystem::exists(mRoot / "rummi.store"));
}

TEST_F(PictureCatalogueIntegrationTest, WithoutAContentServerNothingIsAskedAndLoadsGiveNone)
{
    PictureCatalogue catalogue({&mHttp, platform::Folder(mRoot), {}});
    catalogue.init();
    // The callback rule holds here as well: load() checks that it comes after the call, though no
    // request is made.
    EXPECT_FALSE(load(catalogue, "felt"));
    mFrames.settle();
    EXPECT_TRUE(mService.paths().empty());
    EXPECT_FALSE(std::filesystem::exists(mRoot / PictureCatalogue::STATE_FILE));
}

} // namespace

} // namespace vuzadureza::tavrin::rummi
