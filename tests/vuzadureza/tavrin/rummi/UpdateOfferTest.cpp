/*
 * Checks when a newer version is offered, what the offer shows and how its buttons postpone the
 * next one. The fixture hands the offer its versions, a store in a scratch folder and a callback
 * that records opened pages. A check compares the versions first and then looks at the stored
 * postponement, and a press on a button writes a new one. Presses happen under a manual clock, so
 * the stored time is known to the millisecond.
 */
#include "vuzadureza/tavrin/rummi/UpdateOffer.h"

#include "../util/ScratchFolder.h"
#include "DialogStage.h"
#include "vuzadureza/tavrin/rummi/Storage.h"
#include "vuzadureza/tavrin/util/Clock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vuzadureza::tavrin::rummi {
namespace {

using testing::DialogStage;

// 2026-12-31 10:00 and a day later, UTC.
constexpr std::int64_t TEN_O_CLOCK = 1'798'711'200'000;
// 86'400'000 ms after the time above, the length of one postponement.
constexpr std::int64_t TEN_NEXT_DAY = 1'798'797'600'000;

TEST(UpdateOfferVersionTest, VersionsAreComparedPartByPart)
{
    struct Case
    {
        const char* running;
        const char* newest;
        bool newer;
    };
    for (const Case& each : {Case{"2.10.0", "2.9.5", false}, Case{"2.9.5", "2.10.0", true},
                             Case{"3.1", "3.1.0", false}, Case{"3.1.0", "3.1", false}, Case{"3.1", "3.1.1", true},
                             Case{"1.2.3", "1.2.3.9", false}, Case{"1.2", "1..3", false}, Case{"1..3", "1.0.4", true},
                             Case{"2.x.1", "0.0.1", true}, Case{"0.0.0", "2.x.1", false},
                             Case{"0.1.0", "0.1.0-beta", false}, Case{"0.1.0", " 0.2", false},
                             Case{"0.1.0", "-1.0.0", false}, Case{"0.1.0", "2", true}})
    {
        // newer() takes the newest version first, the reverse of the order in a case.
        EXPECT_EQ(UpdateOffer::newer(each.newest, each.running), each.newer) << each.running << " / " << each.newest;
    }
    EXPECT_EQ(UpdateOffer::parts("2.x.1"), (std::array<long long, 3>{0, 0, 0}));
    EXPECT_EQ(UpdateOffer::parts("4.5"), (std::array<long long, 3>{4, 5, 0}));
    EXPECT_EQ(UpdateOffer::parts(""), (std::array<long long, 3>{0, 0, 0}));
}

// The scratch folder is declared before the storage that is built on its path, and the stage
// before the offer whose popup it carries, so both outlive their users.
class UpdateOfferTest : public ::testing::Test
{
protected:
    UpdateOffer::Options options(const std::string& aRunning, const std::string& aNewest)
    {
        UpdateOffer::Options made;
        made.running = aRunning;
        made.newest = aNewest;
        made.downloadUrl = "https://download.invalid/rummi";
        made.storage = &storage;
        // Pages are recorded here and not opened, so a test can tell which were asked for and how
        // often.
        made.openPage = [this](const std::string& aUrl) { opened.push_back(aUrl); };
        return made;
    }

    // A press on a button of the offer at 10:00 of the system clock.
    void pressAtTen(const std::string& aCaption)
    {
        auto popup = offer.popup();
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_NE(popup, nullptr);
        const platform::Rectangle area =
            DialogStage::button(*popup->content(), aCaption)->bounds(dialogs.headless().stage());
        // The manual clock is in force for this click alone. The handler must read the time during
        // the click for the postponement to count from ten.
        util::ManualClock ten(0, TEN_O_CLOCK);
        util::ScopedClock scoped(ten);
        dialogs.headless().click({area.x + area.width / 2, area.y + area.height / 2});
    }

    DialogStage dialogs;
    util::ScratchFolder scratch;
    Storage storage{platform::Folder(scratch.storage())};
    UpdateOffer offer;
    std::vector<std::string> opened;
};

TEST_F(UpdateOfferTest, ANewerVersionIsOffered)
{
    EXPECT_TRUE(offer.check(options("2.9.5", "2.10.0")));
    auto popup = offer.popup();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->shown());
    dialogs.frames(2);
    EXPECT_EQ(DialogStage::texts(*popup->content()), std::vector<std::string>{"A new version of the game is out."});
    EXPECT_EQ(DialogStage::button(*popup->content(), "Download")->baseColor(), util::zarvogui::Button::sAccentColor);
    EXPECT_EQ(DialogStage::button(*popup->content(), "Later")->baseColor(), util::zarvogui::Button::sBaseColor);
    EXPECT_EQ(dialogs.frameColour(*popup), 0xD50000U);
    EXPECT_EQ(dialogs.backgroundColour(*popup), 0xFCF7D6U);
    EXPECT_TRUE(dialogs.snapshot("update-en"));
    popup->close();
    // The literal is split because "a" is a hex digit and would otherwise be read as part of the
    // escape before it.
    dialogs.strings.setLanguage("Fran\xC3\xA7" "ais");
    // A new offer after the first popup was closed without a button. That it shows again proves
    // that closing stores no postponement.
    UpdateOffer french;
    EXPECT_TRUE(french.check(options("2.9.5", "2.10.0")));
    EXPECT_NE(DialogStage::button(*french.popup()->content(), "T\xC3\xA9l\xC3\xA9" "charger"), nullptr);
    EXPECT_TRUE(dialogs.snapshot("update-fr"));
    EXPECT_EQ(dialogs.strings.missing(), std::vector<std::string>{});
}

// An equal version is no reason for an offer, nor is an empty newest one, which reads as 0, 0, 0.
// Without a download page even a newer version is passed over.
TEST_F(UpdateOfferTest, NothingIsOfferedWithoutANewerVersionOrADownloadPage)
{
    struct Case
    {
        const char* name;
        const char* running;
        const char* newest;
        bool downloadPage;
    };
    for (const Case& each : {Case{"older", "2.10.0", "2.9.5", true}, Case{"equal", "3.1", "3.1.0", true},
                             Case{"none known", "2.9.5", "", true}, Case{"no download page", "2.9.5", "2.10.0", false}})
    {
        SCOPED_TRACE(each.name);
        UpdateOffer::Options made = options(each.running, each.newest);
        if (!each.downloadPage)
        {
            made.downloadUrl.reset();
        }
        EXPECT_FALSE(offer.check(made));
        EXPECT_EQ(offer.popup(), nullptr);
        EXPECT_EQ(dialogs.popups(), 0U);
    }
}

// The answer tells whether a newer version exists, not whether a popup is up, so it is true in all
// three cases. A time that has passed or cannot be read does not hold the popup back.
TEST_F(UpdateOfferTest, APostponementAheadAnswersTrueAndShowsNothing)
{
    // The current clock is used here, and the margins of an hour and a minute are wide enough that
    // the run time of the test does not matter.
    const std::int64_t now = util::Clock::current().wallMillis();
    struct Case
    {
        const char* name;
        std::int64_t postponed;
        bool shown;
    };
    for (const Case& each : {Case{"an hour ahead", now + 3'600'000, false}, Case{"a minute ago", now - 60'000, true},
                             Case{"unreadable", 0, true}})
    {
        SCOPED_TRACE(each.name);
        // 0 marks the case that stores a word in place of a time.
        if (each.postponed != 0)
        {
            storage.setValue(UpdateOffer::POSTPONED_NAME, each.postponed);
        }
        else
        {
            storage.setValue(UpdateOffer::POSTPONED_NAME, "soon");
        }
        UpdateOffer fresh;
        EXPECT_TRUE(fresh.check(options("2.9.5", "2.10.0")));
        EXPECT_EQ(fresh.popup() != nullptr, each.shown);
        if (fresh.popup())
        {
            fresh.popup()->close();
        }
    }
}

TEST_F(UpdateOfferTest, LaterAtTenPostponesToTenTheNextDayAndWritesTheStoreAtOnce)
{
    ASSERT_TRUE(offer.check(options("2.9.5", "2.10.0")));
    dialogs.frames(2);
    // Taken once the offer is up, so the difference below is what the press alone wrote.
    const int writes = storage.writeCount();
    pressAtTen("Later");
    EXPECT_EQ(storage.writeCount(), writes + 1);
    EXPECT_FALSE(offer.popup() && offer.popup()->shown());
    EXPECT_TRUE(opened.empty());
    // A second storage on the same folder sees just what reached the disk, not what the first one
    // holds in memory.
    Storage reread{platform::Folder(scratch.storage())};
    reread.load();
    EXPECT_EQ(reread.getValue(UpdateOffer::POSTPONED_NAME).toText(), std::to_string(TEN_NEXT_DAY));
}

TEST_F(UpdateOfferTest, DownloadOpensThePageAndPostponesLikeLater)
{
    ASSERT_TRUE(offer.check(options("2.9.5", "2.10.0")));
    dialogs.frames(2);
    pressAtTen("Download");
    EXPECT_EQ(opened, std::vector<std::string>{"https://download.invalid/rummi"});
    EXPECT_EQ(storage.getValue(UpdateOffer::POSTPONED_NAME).toText(), std::to_string(TEN_NEXT_DAY));
    EXPECT_EQ(dialogs.popups(), 0U);
}

} // namespace
} // namespace vuzadureza::tavrin::rummi
