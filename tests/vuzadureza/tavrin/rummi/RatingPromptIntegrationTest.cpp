/*
 * Drives a due rating prompt against a local ping service and a dialog stage, from the check to
 * the popup and its closing. Each test seeds the store with a count of 0, calls check(), then
 * pumps dialogs and HTTP together until the reply has had its effect. Where an address is tested,
 * the popup appears only after a good reply, and showing it writes -1 to the store. A later check
 * on that prompt then neither asks nor shows again.
 */
#include "vuzadureza/tavrin/rummi/RatingPrompt.h"

#include "../util/ScratchFolder.h"
#include "DialogService.h"
#include "vuzadureza/tavrin/rummi/Storage.h"

#include <gtest/gtest.h>

#include <string>

namespace vuzadureza::tavrin::rummi {
namespace {

using testing::DialogStage;
using util::zarvogui::Button;

class RatingPromptIntegrationTest : public ::testing::Test
{
protected:
    // A prompt that is due for the running version.
    std::unique_ptr<RatingPrompt> duePrompt(const std::string& aTestUrl)
    {
        // The record has to be stored before the prompt is built, because the constructor reads
        // it. Its version equals the running one, so the count of 0 is kept; another version would
        // restart the countdown at 50.
        util::Entity record;
        record.setAttribute(RatingPrompt::VERSION_KEY, "2.4.0");
        record.setAttribute(RatingPrompt::COUNT_KEY, "0");
        storage.setRatingRecord(record);
        RatingPrompt::Options options;
        options.version = "2.4.0";
        options.rateUrl = "https://rate.invalid/rummi";
        options.testUrl = aTestUrl;
        options.http = &http;
        options.openRatePage = [this] { ++ratePages; };
        return std::make_unique<RatingPrompt>(storage, options);
    }

    // Needs a stored record, as the result is dereferenced unchecked; duePrompt() provides one.
    std::string storedCount() const { return storage.ratingRecord()->getText(RatingPrompt::COUNT_KEY); }

    DialogStage dialogs;
    testing::DialogService service;
    util::ScratchFolder scratch;
    // Has to stay below scratch: members are initialised in declaration order, and this one is
    // built from the scratch folder.
    Storage storage{platform::Folder(scratch.storage())};
    platform::Http http;
    int ratePages = 0;
};

TEST_F(RatingPromptIntegrationTest, TwoChecksBeforeTheReplySendTwoRequestsAndShowOnePrompt)
{
    auto prompt = duePrompt(service.pingUrl());
    prompt->check();
    prompt->check();
    // Waiting for both replies matters: stopping at the first popup would miss a second one opened
    // by the later reply.
    ASSERT_TRUE(testing::pumpUntil(dialogs, http, [this] { return service.pings() == 2 && http.pending() == 0; }));
    EXPECT_EQ(dialogs.popups(), 1U);
    EXPECT_EQ(prompt->countdown(), RatingPrompt::SHOWN);
    EXPECT_EQ(storedCount(), "-1");
    ASSERT_NE(prompt->popup(), nullptr);
}

TEST_F(RatingPromptIntegrationTest, NoReplyLeavesTheCountdownDueForTheNextCheck)
{
    struct Case
    {
        const char* name;
        std::string url;
        int status;
    };
    // The refused address does not reach the service, so the status in that row has no effect.
    for (const Case& each : {Case{"refused connection", testing::refusedUrl(), 200},
                             Case{"error status", service.pingUrl(), 503}})
    {
        SCOPED_TRACE(each.name);
        service.setPingStatus(each.status);
        auto prompt = duePrompt(each.url);
        prompt->check();
        // Nothing is expected to appear, so there is no condition to pump for.
        testing::settle(dialogs, http);
        EXPECT_EQ(prompt->countdown(), 0);
        EXPECT_EQ(storedCount(), "0");
        EXPECT_EQ(dialogs.popups(), 0U);
    }
    service.setPingStatus(200);
    auto prompt = duePrompt(service.pingUrl());
    prompt->check();
    ASSERT_TRUE(testing::pumpUntil(dialogs, http, [this] { return dialogs.popups() == 1; }));
    EXPECT_EQ(prompt->countdown(), RatingPrompt::SHOWN);
}

TEST_F(RatingPromptIntegrationTest, WithoutATestAddressADuePromptShowsAtTheCheckOnce)
{
    auto prompt = duePrompt("");
    prompt->check();
    testing::settle(dialogs, http);
    EXPECT_EQ(dialogs.popups(), 1U);
    EXPECT_EQ(prompt->countdown(), RatingPrompt::SHOWN);
    EXPECT_EQ(storedCount(), "-1");
    EXPECT_EQ(service.pings(), 0);
    ASSERT_NE(prompt->popup(), nullptr);
    prompt->popup()->close();
    // The countdown is already at SHOWN, so zero popups proves both that close() removed the first
    // and that this check added none.
    prompt->check();
    testing::settle(dialogs, http);
    EXPECT_EQ(dialogs.popups(), 0U);
}

TEST_F(RatingPromptIntegrationTest, ThePromptsButtonsShareOneWidth)
{
    auto prompt = duePrompt(service.pingUrl());
    prompt->check();
    ASSERT_TRUE(testing::pumpUntil(dialogs, http, [this] { return dialogs.popups() == 1; }));
    auto popup = prompt->popup();
    ASSERT_NE(popup, nullptr);
    dialogs.frames(2);
    Button* decline = DialogStage::button(*popup->content(), "No, thanks");
    Button* rate = DialogStage::button(*popup->content(), "Rate it");
    ASSERT_NE(decline, nullptr);
    ASSERT_NE(rate, nullptr);
    EXPECT_EQ(decline->baseColor(), 0x3E3E3EU);
    EXPECT_EQ(rate->baseColor(), 0xE84B00U);
    // The labels differ in length, so equal widths cannot come from the texts alone.
    EXPECT_EQ(decline->layoutWidth(), rate->layoutWidth());
    EXPECT_LT(decline->x(), rate->x());
    EXPECT_EQ(dialogs.frameColour(*popup), 0xA63600U);
    EXPECT_EQ(dialogs.backgroundColour(*popup), 0xFFC2A6U);
    EXPECT_EQ(DialogStage::texts(*popup->content()),
              std::vector<std::string>{"Do you enjoy the game?\n\nPlease take a moment to rate it. Thank you!"});
    EXPECT_TRUE(dialogs.snapshot("rating-en"));
    // Without this, the wait for one popup below would be met at once by the old one, before the
    // new prompt had its reply.
    popup->close();

    dialogs.strings.setLanguage("Catal\xC3\xA0");
    auto again = duePrompt(service.pingUrl());
    again->check();
    ASSERT_TRUE(testing::pumpUntil(dialogs, http, [this] { return dialogs.popups() == 1; }));
    // The literal is split because a hex escape takes every hex digit that follows: the "c" of
    // "cies" would otherwise become part of \xA0.
    Button* declineCa = DialogStage::button(*again->popup()->content(), "No, gr\xC3\xA0" "cies");
    Button* rateCa = DialogStage::button(*again->popup()->content(), "Valorar");
    ASSERT_NE(declineCa, nullptr);
    ASSERT_NE(rateCa, nullptr);
    EXPECT_EQ(declineCa->layoutWidth(), rateCa->layoutWidth());
    EXPECT_TRUE(dialogs.snapshot("rating-ca"));
    EXPECT_EQ(dialogs.strings.missing(), std::vector<std::string>{});
}

TEST_F(RatingPromptIntegrationTest, RateOpensThePageAndDeclineDoesNot)
{
    for (const bool rateIt : {false, true})
    {
        SCOPED_TRACE(rateIt ? "rate" : "decline");
        // Both passes share one fixture, so the counter is reset by hand. duePrompt() likewise
        // puts the stored count back to 0; the -1 left by the first pass would keep the second
        // popup away.
        ratePages = 0;
        auto prompt = duePrompt(service.pingUrl());
        prompt->check();
        ASSERT_TRUE(testing::pumpUntil(dialogs, http, [this] { return dialogs.popups() == 1; }));
        auto popup = prompt->popup();
        dialogs.click(*DialogStage::button(*popup->content(), rateIt ? "Rate it" : "No, thanks"));
        EXPECT_FALSE(popup->shown());
        EXPECT_EQ(ratePages, rateIt ? 1 : 0);
        EXPECT_EQ(prompt->countdown(), RatingPrompt::SHOWN);
        // Declining stores the same -1 as rating, so either answer ends the prompt for this
        // version.
        EXPECT_EQ(storedCount(), "-1");
    }
}

TEST_F(RatingPromptIntegrationTest, EscapeClosesThePromptForThisVersion)
{
    auto prompt = duePrompt(service.pingUrl());
    prompt->check();
    ASSERT_TRUE(testing::pumpUntil(dialogs, http, [this] { return dialogs.popups() == 1; }));
    dialogs.escape();
    EXPECT_EQ(dialogs.popups(), 0U);
    EXPECT_EQ(ratePages, 0);
    prompt->check();
    testing::settle(dialogs, http);
    EXPECT_EQ(dialogs.popups(), 0U);
    // Still the one request from the first check: a shown prompt does not even ask the service.
    EXPECT_EQ(service.pings(), 1);
}

} // namespace
} // namespace vuzadureza::tavrin::rummi
