#include "platform/http/Http.h"

#include "platform/http/LocalServer.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <arpa/inet.h>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace platform {

namespace {

using namespace std::chrono_literals;

// Both callbacks raise the same counter, so a count of 1 together with a filled reply or error
// shows that exactly one of them ran, and ran once.
struct Outcome
{
    std::optional<HttpReply> reply;
    std::optional<HttpError> error;
    int calls = 0;
};

class HttpIntegrationTest : public ::testing::Test
{
protected:
    // 1 MiB, or 1048576 bytes. The routes size their bodies by it and the cap test sets it as the
    // limit, so "/exact" lands on the boundary and "/big" one byte past it.
    static constexpr std::size_t CAP = 1u << 20;

    HttpIntegrationTest() : mLocal(std::make_unique<httplib::Server>()) {}

    // Routes are added before start(), because from then on the server's thread reads the routing
    // table.
    void SetUp() override
    {
        auto& server = mLocal.server();
        server.Get("/hello", [](const httplib::Request&, httplib::Response& aResponse)
                   { aResponse.set_content("hello world", "text/plain"); });
        server.Post("/form",
                    [this](const httplib::Request& aRequest, httplib::Response& aResponse)
                    {
                        // The handler runs on a server thread while the test's thread may read the
                        // same members.
                        std::lock_guard lock(mSeenMutex);
                        mSeenContentType = aRequest.get_header_value("Content-Type");
                        mSeenBody = aRequest.body;
                        // httplib has already split and unescaped the form here. Its params are a
                        // multimap, so the fields arrive sorted by name, not in the order they
                        // were sent.
                        for (const auto& [name, value] : aRequest.params)
                        {
                            mSeenFields.emplace_back(name, value);
                        }
                        aResponse.set_content("{\"plid\":17}", "application/json");
                    });
        server.Get("/slow",
                   [this](const httplib::Request&, httplib::Response& aResponse)
                   {
                       // Blocks until a test calls release() or LIMIT passes. The destructor of
                       // LocalServer releases too, so a test that gives up early does not have to
                       // sit out the full wait.
                       mLocal.hold();
                       aResponse.set_content("late", "text/plain");
                   });
        server.Get("/big", [](const httplib::Request&, httplib::Response& aResponse)
                   { aResponse.set_content(std::string(CAP + 1, 'x'), "application/octet-stream"); });
        server.Get("/exact", [](const httplib::Request&, httplib::Response& aResponse)
                   { aResponse.set_content(std::string(CAP, 'x'), "application/octet-stream"); });
        server.Get("/endless",
                   [](const httplib::Request&, httplib::Response& aResponse)
                   {
                       // No length announced: the cap must hold while the bytes arrive.
                       aResponse.set_chunked_content_provider(
                           "application/octet-stream",
                           [](std::size_t aOffset, httplib::DataSink& aSink)
                           {
                               // Chunks of 65536 bytes: after 64 of them the offset is 4194304,
                               // which is not yet over 4 * CAP, so a 65th is sent and the next
                               // call ends the body. The end means that a client ignoring the cap
                               // gets a reply and fails the test instead of downloading forever.
                               const std::string chunk(64 * 1024, 'y');
                               if (aOffset > 4 * CAP)
                               {
                                   aSink.done();
                                   return true;
                               }
                               return aSink.write(chunk.data(), chunk.size());
                           });
                   });
        server.Get("/moved", [](const httplib::Request&, httplib::Response& aResponse)
                   { aResponse.set_redirect("/hello"); });
        // The test expects BAD_ADDRESS from this, not NETWORK, so the scheme itself must be
        // refused rather than a connection to that port tried.
        server.Get("/to-ftp", [](const httplib::Request&, httplib::Response& aResponse)
                   { aResponse.set_redirect("ftp://127.0.0.1:1/x"); });
        mLocal.start();
    }

    // Polls once per "frame" until the request has been reported or the limit passes.
    void pollUntilReported(Http& aHttp, const Outcome& aOutcome)
    {
        const auto deadline = std::chrono::steady_clock::now() + LIMIT;
        while (aOutcome.calls == 0 && std::chrono::steady_clock::now() < deadline)
        {
            aHttp.poll();
            std::this_thread::sleep_for(1ms);
        }
        // A fatal assertion in a helper returns only from the helper. The calling test goes on,
        // which is why tests assert on the reply or error themselves before they dereference it.
        ASSERT_EQ(aOutcome.calls, 1) << "no answer within the limit";
    }

    // The callbacks hold a reference to the local outcome, so the polling has to finish before it
    // is returned.
    Outcome fetch(Http& aHttp, const std::string& aUrl)
    {
        Outcome outcome;
        aHttp.get(aUrl, replyInto(outcome), errorInto(outcome));
        EXPECT_EQ(outcome.calls, 0); // never within the call
        pollUntilReported(aHttp, outcome);
        return outcome;
    }

    // Captures the outcome by reference: it must outlive the request, or be left alone by a
    // cancelled one.
    static Http::Done replyInto(Outcome& aOutcome)
    {
        return [&aOutcome](const HttpReply& aReply)
        {
            aOutcome.reply = aReply;
            ++aOutcome.calls;
        };
    }

    static Http::Failed errorInto(Outcome& aOutcome)
    {
        return [&aOutcome](const HttpError& aError)
        {
            aOutcome.error = aError;
            ++aOutcome.calls;
        };
    }

    LocalServer mLocal;
    std::mutex mSeenMutex;
    std::string mSeenContentType;
    std::string mSeenBody;
    Http::Fields mSeenFields;
};

TEST_F(HttpIntegrationTest, GetGivesTheReplyBody)
{
    Http http;
    const Outcome outcome = fetch(http, mLocal.url("/hello"));
    ASSERT_TRUE(outcome.reply);
    EXPECT_EQ(outcome.reply->status, 200);
    EXPECT_EQ(outcome.reply->body, "hello world");
    // A reported request no longer counts as pending.
    EXPECT_EQ(http.pending(), 0u);
}

TEST_F(HttpIntegrationTest, FormPostDeliversTheEscapedFields)
{
    Http http;
    Outcome outcome;
    // Holds the characters that would change the form's meaning if sent raw: '&' and '=' separate,
    // '+' means a space, '%' starts an escape. A line break, a non-ASCII letter and an empty value
    // are added. The names must stay in sorted order, as the handler collects them that way.
    const Http::Fields fields = {{"msg", "1.2.3 Linux a&b=c d+e%\nstack é"}, {"x", ""}};
    http.postForm(mLocal.url("/form"), fields, replyInto(outcome), errorInto(outcome));
    pollUntilReported(http, outcome);
    ASSERT_TRUE(outcome.reply);
    EXPECT_EQ(outcome.reply->body, "{\"plid\":17}");
    std::lock_guard lock(mSeenMutex);
    EXPECT_EQ(mSeenContentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(mSeenFields, fields);
}

TEST_F(HttpIntegrationTest, PostSendsTheBodyAsGiven)
{
    Http http;
    Outcome outcome;
    // Already in its final form. Quotes, braces and '&' must reach the server unchanged, so the
    // raw body is compared rather than the parsed fields.
    const std::string body = "d={\"app\":\"r\",\"data\":[{\"op\":1}]}&s=0123abcd";
    http.post(mLocal.url("/form"), body, "application/x-www-form-urlencoded", replyInto(outcome),
              errorInto(outcome));
    pollUntilReported(http, outcome);
    ASSERT_TRUE(outcome.reply);
    std::lock_guard lock(mSeenMutex);
    EXPECT_EQ(mSeenBody, body);
}

TEST_F(HttpIntegrationTest, AMissingPageIsAnError)
{
    Http http;
    const Outcome outcome = fetch(http, mLocal.url("/no-such-page"));
    EXPECT_FALSE(outcome.reply);
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->kind, HttpError::Kind::BAD_STATUS);
    EXPECT_EQ(outcome.error->status, 404);
}

TEST_F(HttpIntegrationTest, ARefusedConnectionIsANetworkError)
{
    // A port that was free a moment ago and has no listener now.
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zeroed, so the port is 0 and bind() lets the system choose a free one, which getsockname()
    // then reads back.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(probe);

    Http http;
    // The port is stored in network byte order. Without ntohs() a little-endian machine would turn
    // port 8080 (0x1F90) into 36895 (0x901F).
    const Outcome outcome = fetch(http, "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/");
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->kind, HttpError::Kind::NETWORK);
}

TEST_F(HttpIntegrationTest, ASlowServerTimesOut)
{
    Http::Limits limits;
    // Far below the time the handler holds its answer, so the client's limit is what ends the
    // request.
    limits.timeoutMillis = 300;
    Http http(limits);
    const auto started = std::chrono::steady_clock::now();
    const Outcome outcome = fetch(http, mLocal.url("/slow"));
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->kind, HttpError::Kind::TIMEOUT);
    // Lies between the 300 ms limit and the 10 s after which the handler answers by itself, so
    // passing means that the client gave up on its own.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
}

TEST_F(HttpIntegrationTest, RepliesOverTheCapFail)
{
    Http::Limits limits;
    limits.maxReplyBytes = CAP;
    Http http(limits);
    // The first path announces a length over the cap, the second announces none and can only be
    // caught while its bytes arrive.
    for (const char* path : {"/big", "/endless"})
    {
        SCOPED_TRACE(path);
        const Outcome outcome = fetch(http, mLocal.url(path));
        EXPECT_FALSE(outcome.reply);
        ASSERT_TRUE(outcome.error);
        EXPECT_EQ(outcome.error->kind, HttpError::Kind::TOO_LARGE);
    }
    // The limit is inclusive: a body of exactly CAP bytes is still delivered, here by the same
    // Http that has just failed two requests.
    const Outcome exact = fetch(http, mLocal.url("/exact"));
    ASSERT_TRUE(exact.reply);
    EXPECT_EQ(exact.reply->body.size(), CAP);
}

TEST_F(HttpIntegrationTest, RedirectsAreFollowedBetweenWebAddressesOnly)
{
    Http http;
    const Outcome moved = fetch(http, mLocal.url("/moved"));
    ASSERT_TRUE(moved.reply);
    EXPECT_EQ(moved.reply->body, "hello world");

    const Outcome toFtp = fetch(http, mLocal.url("/to-ftp"));
    EXPECT_FALSE(toFtp.reply);
    ASSERT_TRUE(toFtp.error);
    EXPECT_EQ(toFtp.error->kind, HttpError::Kind::BAD_ADDRESS);
}

TEST_F(HttpIntegrationTest, SeveralRequestsAreUnderWayAtOnce)
{
    Http http;
    Outcome slow;
    Outcome quick;
    // Started first on purpose: if requests ran one after another, the quick one could not be
    // reported before this one.
    http.get(mLocal.url("/slow"), replyInto(slow), errorInto(slow));
    http.get(mLocal.url("/hello"), replyInto(quick), errorInto(quick));
    pollUntilReported(http, quick);
    EXPECT_EQ(slow.calls, 0);
    // Must come before the second round of polling, or the handler would stay held for as long as
    // that round is willing to wait.
    mLocal.release();
    pollUntilReported(http, slow);
    ASSERT_TRUE(slow.reply);
    EXPECT_EQ(slow.reply->body, "late");
}

// A certificate for 127.0.0.1 that no authority signed.
struct SelfSigned
{
    // The struct owns both OpenSSL objects and frees them in its destructor. They are created
    // before the constructor's body fills them in.
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();

    SelfSigned()
    {
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
        // Valid from now for 3600 seconds, so the dates give no reason to refuse it.
        X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
        X509_set_pubkey(certificate, key);
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        // Naming the subject as issuer and signing with the certificate's own key makes it
        // self-signed. Signing comes last because the signature covers the fields set above.
        X509_set_issuer_name(certificate, name);
        X509_sign(certificate, key, EVP_sha256());
    }

    ~SelfSigned()
    {
        X509_free(certificate);
        EVP_PKEY_free(key);
    }
};

TEST(HttpTlsIntegrationTest, AnUntrustedCertificateIsRefused)
{
    // Declared before the server so that the key and certificate are destroyed after it.
    SelfSigned signedItself;
    auto tls = std::make_unique<httplib::SSLServer>(signedItself.certificate, signedItself.key);
    // Checked while tls still owns the server; after the move below the pointer is null.
    ASSERT_TRUE(tls->is_valid());
    tls->Get("/", [](const httplib::Request&, httplib::Response& aResponse)
             { aResponse.set_content("secret", "text/plain"); });
    LocalServer local(std::move(tls));
    // The scheme only shapes what url() returns. The encryption comes from the type of server
    // passed in.
    local.start("https");

    Http http;
    Outcome outcome;
    http.get(
        local.url("/"),
        [&](const HttpReply& aReply)
        {
            outcome.reply = aReply;
            ++outcome.calls;
        },
        [&](const HttpError& aError)
        {
            outcome.error = aError;
            ++outcome.calls;
        });
    // The same bounded polling as in the fixture, written out because a plain TEST has no access
    // to its helpers.
    const auto deadline = std::chrono::steady_clock::now() + LIMIT;
    while (outcome.calls == 0 && std::chrono::steady_clock::now() < deadline)
    {
        http.poll();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_FALSE(outcome.reply);
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->kind, HttpError::Kind::TLS) << outcome.error->message;
}

} // namespace

} // namespace platform
