/*
 * Checks the countdown rules without showing a popup: where it starts, how games lower it and when
 * a check sends a request. A prompt reads the stored record when it is built, so each case writes
 * its record first and constructs the prompt afterwards. HTTP is not pumped here, so a request
 * that was sent stays visible in http.pending().
 */
#include "vuzadureza/tavrin/rummi/RatingPrompt.h"

#include "../util/ScratchFolder.h"
#include "platform/http/Http.h"
#include "vuzadureza/tavrin/rummi/Storage.h"

#include <gtest/gtest.h>

#include <string>

namespace vuzadureza::tavrin::rummi {
namespace {

util::Entity record(const std::string& aVersion, const std::string& aCount)
{
    util::Entity made;
    made.setAttribute(RatingPrompt::VERSION_KEY, aVersion);
    // An empty count leaves the attribute out, which gives the case of a record that has a version
    // but no countdown.
    if (!aCount.empty())
    {
        made.setAttribute(RatingPrompt::COUNT_KEY, aCount);
    }
    return made;
}

class RatingPromptTest : public ::testing::Test
{
protected:
    RatingPrompt::Options options(bool aRatePage = true)
    {
        RatingPrompt::Options made;
        made.version = "2.4.0";
        if (aRatePage)
        {
            made.rateUrl = "https://rate.invalid/rummi";
        }
        made.testUrl = "http://127.0.0.1:9/unused";
        made.http = &http;
        return made;
    }

    // The countdown stored in the rating record.
    std::string stored() const
    {
        // Joins version and count with a space, as in "2.4.0 50". A record without a count
        // therefore ends in the space, and a missing record gives an empty text.
        const auto kept = storage.ratingRecord();
        return kept ? kept->getText(RatingPrompt::VERSION_KEY) + " " + kept->getText(RatingPrompt::COUNT_KEY) : "";
    }

    util::ScratchFolder scratch;
    Storage storage{platform::Folder(scratch.storage())};
    platform::Http http;
};

TEST_F(RatingPromptTest, ANewVersionStartsAtFiftyAndIsStored)
{
    struct Case
    {
        const char* name;
        std::optional<util::Entity> before;
        int countdown;
        std::string after;
    };
    // A record of another version restarts at 50 whatever its count was, while the same version
    // keeps its count, even -1. In the last row the prompt counts from 50 but leaves the record as
    // it was. "No record" has to come first, since later rows leave one behind.
    for (const Case& each : {Case{"no record", std::nullopt, 50, "2.4.0 50"},
                             Case{"shown for the old version", record("2.3.9", "-1"), 50, "2.4.0 50"},
                             Case{"due for the old version", record("2.3.9", "0"), 50, "2.4.0 50"},
                             Case{"same version", record("2.4.0", "7"), 7, "2.4.0 7"},
                             Case{"same version, shown", record("2.4.0", "-1"), -1, "2.4.0 -1"},
                             Case{"same version without a countdown", record("2.4.0", ""), 50, "2.4.0 "}})
    {
        SCOPED_TRACE(each.name);
        // The first case runs on the fresh store.
        if (each.before)
        {
            storage.setRatingRecord(*each.before);
        }
        const RatingPrompt prompt(storage, options());
        EXPECT_EQ(prompt.countdown(), each.countdown);
        EXPECT_EQ(prompt.version(), "2.4.0");
        EXPECT_EQ(stored(), each.after);
    }
}

TEST_F(RatingPromptTest, SeventeenWinsOrFiftyLossesBringANewCountdownToZero)
{
    struct Case
    {
        bool won;
        int games;
        int beforeLast;
    };
    // A win takes 3 and a loss 1. Sixteen wins bring 50 down to 2, and the seventeenth stops at 0
    // instead of reaching -1, which would mean already shown. Forty-nine losses leave 1.
    for (const Case& each : {Case{true, 17, 2}, Case{false, 50, 1}})
    {
        SCOPED_TRACE(each.won ? "won" : "lost");
        storage.setRatingRecord(record("2.3.0", "-1"));
        RatingPrompt prompt(storage, options());
        for (int game = 1; game < each.games; ++game)
        {
            prompt.count(each.won);
            ASSERT_GT(prompt.countdown(), 0) << game;
        }
        EXPECT_EQ(prompt.countdown(), each.beforeLast);
        prompt.count(each.won);
        EXPECT_EQ(prompt.countdown(), 0);
        EXPECT_EQ(stored(), "2.4.0 0");
    }
}

TEST_F(RatingPromptTest, AGameAtZeroOrShownChangesNothing)
{
    // A loss at 0 must not subtract: the result would be -1, marking the prompt as shown although
    // no popup had opened.
    for (const char* count : {"0", "-1"})
    {
        for (const bool won : {true, false})
        {
            SCOPED_TRACE(std::string(count) + (won ? " won" : " lost"));
            storage.setRatingRecord(record("2.4.0", count));
            RatingPrompt prompt(storage, options());
            prompt.count(won);
            EXPECT_EQ(prompt.countdown(), std::stoi(count));
            EXPECT_EQ(stored(), std::string("2.4.0 ") + count);
        }
    }
}

TEST_F(RatingPromptTest, WithoutARatePageNothingIsLoweredOrRequestedButTheRecordIsWritten)
{
    storage.setRatingRecord(record("2.3.0", "5"));
    RatingPrompt prompt(storage, options(false));
    EXPECT_EQ(stored(), "2.4.0 50");
    prompt.count(true);
    EXPECT_EQ(prompt.countdown(), 50);
    // The first prompt stays at 50, so a due state needs a new record and a second prompt that
    // reads it.
    storage.setRatingRecord(record("2.4.0", "0"));
    RatingPrompt due(storage, options(false));
    due.check();
    EXPECT_EQ(http.pending(), 0U);
    EXPECT_EQ(due.countdown(), 0);
    EXPECT_EQ(due.popup(), nullptr);
}

TEST_F(RatingPromptTest, ACountdownAboveZeroSendsNoCheck)
{
    storage.setRatingRecord(record("2.4.0", "1"));
    RatingPrompt prompt(storage, options());
    prompt.check();
    EXPECT_EQ(http.pending(), 0U);
    // The loss takes the countdown from 1 to 0, and only then does the same call to check() send
    // its request.
    prompt.count(false);
    prompt.check();
    EXPECT_EQ(http.pending(), 1U);
}

} // namespace
} // namespace vuzadureza::tavrin::rummi
