/*
 * Checks the behaviour of Http that needs no server: how form fields are escaped, and when
 * callbacks run. An empty address serves as a request that is sure to fail, which lets the tests
 * step through poll() and see that nothing is reported within the starting call, after a cancel,
 * or twice.
 */
#include "platform/http/Http.h"

#include <gtest/gtest.h>

#include <optional>

namespace platform {

namespace {

TEST(HttpTest, FormFieldsAreEscaped)
{
    struct Case
    {
        Http::Fields fields;
        const char* body;
    };
    // A space becomes '+', so a real plus has to become %2B. Escaping works on bytes, not letters:
    // "é" is two bytes in UTF-8 and gives %C3%A9. An empty value keeps its '='.
    const Case cases[] = {
        {{}, ""},
        {{{"msg", "plain"}}, "msg=plain"},
        {{{"msg", "a b"}}, "msg=a+b"},
        {{{"msg", "a+b&c=d%"}}, "msg=a%2Bb%26c%3Dd%25"},
        {{{"msg", "line\nnext\r"}}, "msg=line%0Anext%0D"},
        {{{"msg", "é"}}, "msg=%C3%A9"},
        {{{"msg", "-._~AZaz09"}}, "msg=-._~AZaz09"},
        {{{"a b", ""}, {"c", "d"}}, "a+b=&c=d"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Http::formEncode(c.fields), c.body);
    }
}

// The outcome of one request, as its callbacks report it.
struct Outcome
{
    std::optional<HttpReply> reply;
    std::optional<HttpError> error;
    int calls = 0;
};

// The callback keeps a reference, so the outcome must live until the request is reported or
// cancelled.
Http::Done recordReply(Outcome& aOutcome)
{
    return [&aOutcome](const HttpReply& aReply)
    {
        aOutcome.reply = aReply;
        ++aOutcome.calls;
    };
}

Http::Failed recordError(Outcome& aOutcome)
{
    return [&aOutcome](const HttpError& aError)
    {
        aOutcome.error = aError;
        ++aOutcome.calls;
    };
}

TEST(HttpTest, AnEmptyAddressFailsAtTheNextPollNotWithinTheCall)
{
    Http http;
    Outcome outcome;
    http.get("", recordReply(outcome), recordError(outcome));
    EXPECT_EQ(outcome.calls, 0);
    EXPECT_EQ(http.pending(), 1u);

    http.poll();
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->kind, HttpError::Kind::BAD_ADDRESS);
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_EQ(http.pending(), 0u);

    // A further poll must not report the same failure again.
    http.poll();
    EXPECT_EQ(outcome.calls, 1);
}

TEST(HttpTest, OnlyWebAddressesAreFetched)
{
    Http http;
    for (const char* url :
         {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1/", "dict://127.0.0.1/"})
    {
        SCOPED_TRACE(url);
        Outcome outcome;
        http.get(url, recordReply(outcome), recordError(outcome));
        // Polls without sleeping and gives up after 100 rounds: refusing a scheme needs no
        // network, so there is nothing to wait for.
        for (int i = 0; i < 100 && outcome.calls == 0; ++i)
        {
            http.poll();
        }
        ASSERT_TRUE(outcome.error);
        EXPECT_EQ(outcome.error->kind, HttpError::Kind::BAD_ADDRESS);
        EXPECT_FALSE(outcome.reply);
    }
}

TEST(HttpTest, ACancelledRequestCallsNothing)
{
    Http http;
    Outcome outcome;
    const Http::RequestId id =
        http.post("", "body", "text/plain", recordReply(outcome), recordError(outcome));
    EXPECT_TRUE(http.cancel(id));
    // The id is spent after the first cancel, so a second one reports false.
    EXPECT_FALSE(http.cancel(id));
    http.poll();
    EXPECT_EQ(outcome.calls, 0);
    EXPECT_EQ(http.pending(), 0u);
}

TEST(HttpTest, ARequestStartedByACallbackIsReportedAtALaterPoll)
{
    Http http;
    Outcome first;
    Outcome second;
    http.get("", recordReply(first),
             [&](const HttpError& aError)
             {
                 first.error = aError;
                 // Runs inside poll(). The new request has to wait for the next poll, otherwise a
                 // callback that always starts another failing request could keep a single poll()
                 // from returning.
                 http.get("", recordReply(second), recordError(second));
             });
    http.poll();
    EXPECT_TRUE(first.error);
    EXPECT_EQ(second.calls, 0);
    http.poll();
    EXPECT_TRUE(second.error);
}

} // namespace

} // namespace platform
