/*
 * Drives the error report through a real popup on the headless stage and a real HTTP client that
 * posts to a local service. Each test opens the report with options naming the target address,
 * presses a button or Escape, then pumps the stage and the client together until the request has
 * run its course. The service's recorded posts and the client's pending count show what left the
 * program. The address decides the form of the report: with one it can be sent, with an empty one
 * the message goes to the log.
 */
#include "vuzadureza/tavrin/rummi/ErrorReport.h"

#include "../util/LogCapture.h"
#include "DialogService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vuzadureza::tavrin::rummi {
namespace {

using testing::DialogStage;

const std::string ERROR_TEXT = "the table could not be counted";
const std::string EXTRA = "session: seats 0, 1, 3\ntable: {\"game\":\"Kessa\"}";

class ErrorReportIntegrationTest : public ::testing::Test
{
protected:
    // The options carry a pointer to the fixture's http, so requests started by the popup are the
    // ones that the tests pump and count. An empty aUrl stands for having no address to send to.
    ErrorReport::Options options(std::string aUrl)
    {
        return {"2.4.0", "Linux", std::move(aUrl), &http};
    }

    // Members are destroyed in reverse order, so http goes first, while the service and the stage
    // still exist.
    DialogStage dialogs;
    testing::DialogService service;
    platform::Http http;
};

TEST_F(ErrorReportIntegrationTest, TheMessageEndsWithTheErrorsTextOrTheExtraText)
{
    const std::string alone = ErrorReport::message(ERROR_TEXT, std::nullopt, options(""));
    EXPECT_TRUE(alone.starts_with("Error report of Rummi 2.4.0 Linux")) << alone;
    EXPECT_TRUE(alone.ends_with("Error: " + ERROR_TEXT)) << alone;
    // The extra text follows after one blank line, and nothing is appended behind it.
    const std::string both = ErrorReport::message(ERROR_TEXT, EXTRA, options(""));
    EXPECT_TRUE(both.ends_with("Error: " + ERROR_TEXT + "\n\n" + EXTRA)) << both;
}

TEST_F(ErrorReportIntegrationTest, SendPostsOneFormFieldAndClosesTheReport)
{
    auto popup = ErrorReport::show(ERROR_TEXT, EXTRA, options(service.reportUrl()));
    dialogs.frames(2);
    EXPECT_EQ(dialogs.frameColour(*popup), 0x000088U);
    EXPECT_EQ(dialogs.backgroundColour(*popup), 0xAADDFFU);
    EXPECT_TRUE(dialogs.snapshot("error-report-en"));
    // The button is found by its English caption, so the language must not change before this
    // lookup.
    dialogs.click(*DialogStage::button(*popup->content(), "Send report"));
    EXPECT_FALSE(popup->shown());
    // Both conditions are needed: the service may hold the post before the client has finished
    // with the reply.
    ASSERT_TRUE(testing::pumpUntil(dialogs, http, [this] { return service.posts().size() == 1 && http.pending() == 0; }));
    const auto post = service.posts().front();
    EXPECT_EQ(post.contentType, "application/x-www-form-urlencoded");
    ASSERT_EQ(post.fields.size(), 1U);
    EXPECT_EQ(post.fields[0].first, "msg");
    EXPECT_EQ(post.fields[0].second, ErrorReport::message(ERROR_TEXT, EXTRA, options(service.reportUrl())));
    // The answer is ignored: nothing else shows and nothing is sent again.
    testing::settle(dialogs, http);
    EXPECT_EQ(service.posts().size(), 1U);
    EXPECT_EQ(dialogs.popups(), 0U);
}

// The key that means "no" must not send the game's diagnostic text.
TEST_F(ErrorReportIntegrationTest, EscapeAndCloseSendNothing)
{
    for (const DialogStage::Answer answer : {DialogStage::Answer::ESCAPE, DialogStage::Answer::BUTTON})
    {
        SCOPED_TRACE(DialogStage::name(answer));
        auto popup = ErrorReport::show(ERROR_TEXT, EXTRA, options(service.reportUrl()));
        dialogs.frames(2);
        dialogs.answer(answer, *DialogStage::button(*popup->content(), "Close"));
        EXPECT_FALSE(popup->shown());
        // Pumps before looking, since a post sent by mistake would reach the service only once the
        // client runs.
        testing::settle(dialogs, http);
        EXPECT_EQ(http.pending(), 0U);
        EXPECT_TRUE(service.posts().empty());
    }
}

TEST_F(ErrorReportIntegrationTest, ARefusedConnectionIsIgnored)
{
    auto popup = ErrorReport::show(ERROR_TEXT, std::nullopt, options(testing::refusedUrl()));
    dialogs.frames(2);
    dialogs.click(*DialogStage::button(*popup->content(), "Send report"));
    testing::settle(dialogs, http);
    EXPECT_EQ(http.pending(), 0U);
    EXPECT_EQ(dialogs.popups(), 0U);
}

TEST_F(ErrorReportIntegrationTest, WithoutAnAddressTheMessageIsLoggedAndOnlyCloseIsOffered)
{
    // The capture has to exist before show(), or a message logged while the popup is built would
    // be missed.
    util::LogCapture log;
    auto popup = ErrorReport::show(ERROR_TEXT, EXTRA, options(""));
    dialogs.frames(2);
    EXPECT_EQ(DialogStage::button(*popup->content(), "Send report"), nullptr);
    EXPECT_NE(DialogStage::button(*popup->content(), "Close"), nullptr);
    const std::string message = ErrorReport::message(ERROR_TEXT, EXTRA, options(""));
    // EXTRA contains line breaks, so one captured entry must hold the whole text of several lines.
    EXPECT_NE(std::find_if(log.lines().begin(), log.lines().end(),
                           [&message](const std::string& aLine) { return aLine.find(message) != std::string::npos; }),
              log.lines().end());
    // The literal is split because a hex escape takes in every hex digit that follows: the "a" of
    // "ais" would become part of \xA7.
    dialogs.strings.setLanguage("Fran\xC3\xA7" "ais");
    EXPECT_TRUE(dialogs.snapshot("error-report-unsendable-fr"));
    dialogs.escape();
    EXPECT_EQ(dialogs.popups(), 0U);
}

} // namespace
} // namespace vuzadureza::tavrin::rummi
