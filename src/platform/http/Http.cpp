/*
 * Runs web requests through libcurl's multi interface, without blocking and without threads. A
 * request becomes a Transfer kept in mTransfers under its id; start attaches it to the multi
 * handle, and poll drives it on, has finish record the outcome and queues the id in mFinished.
 * Requests that fail before libcurl takes them join the same queue through fail, so deliver
 * reports both kinds alike. Nothing here locks, so the calls have to come from one thread.
 */
#include "platform/http/Http.h"

#include "vuzadureza/tavrin/util/Log.h"

#include <curl/curl.h>

#include <exception>
#include <optional>

namespace platform {

namespace {

constexpr long MAX_REDIRECTS = 5;
// Set for the first address and for redirects alike, so a server cannot redirect a request to
// another scheme, such as file.
constexpr char WEB_PROTOCOLS[] = "http,https";

// libcurl's global state lives while any Http does (one thread only).
int sUsers = 0;

// Counts users so that the first Http sets libcurl up and the last one tears it down. With two
// alive sUsers is 2; only the step from 1 to 0 in releaseCurl cleans up.
void acquireCurl()
{
    if (sUsers++ == 0)
    {
        curl_global_init(CURL_GLOBAL_DEFAULT);
    }
}

void releaseCurl()
{
    if (--sUsers == 0)
    {
        curl_global_cleanup();
    }
}

// Codes without a case of their own become NETWORK. CURLE_WRITE_ERROR is one of them, so finish
// has to correct the kind when onData stopped the transfer at the cap.
HttpError::Kind kindOf(CURLcode aCode)
{
    switch (aCode)
    {
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        return HttpError::Kind::BAD_ADDRESS;
    case CURLE_OPERATION_TIMEDOUT:
        return HttpError::Kind::TIMEOUT;
    case CURLE_FILESIZE_EXCEEDED:
        return HttpError::Kind::TOO_LARGE;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_USE_SSL_FAILED:
        return HttpError::Kind::TLS;
    default:
        return HttpError::Kind::NETWORK;
    }
}

} // namespace

// One request with what libcurl needs while it runs. libcurl keeps raw pointers to this object,
// its errorText and its body, so it must not move in memory; mTransfers therefore holds it by
// unique_ptr.
struct Http::Transfer
{
    RequestId id = 0;
    CURLM* multi = nullptr; // set while the transfer is attached to it
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body; // a post's body, which libcurl reads while the transfer runs
    std::size_t maxReplyBytes = 0;
    bool tooLarge = false;
    HttpReply reply;
    std::optional<HttpError> error; // set when it failed
    char errorText[CURL_ERROR_SIZE] = {};
    Done done;
    Failed failed;

    // The order matters: the easy handle leaves the multi before it is cleaned up, and the header
    // list goes last because the easy handle refers to it until then.
    ~Transfer()
    {
        detach();
        if (easy != nullptr)
        {
            curl_easy_cleanup(easy);
        }
        curl_slist_free_all(headers);
    }

    // Clearing multi turns a second call into a no-op, which is needed because finish detaches and
    // the destructor then calls this again.
    void detach()
    {
        if (multi != nullptr)
        {
            curl_multi_remove_handle(multi, easy);
            multi = nullptr;
        }
    }

    // Called by libcurl with each piece of the reply. A body of exactly maxReplyBytes is accepted:
    // with a cap of 100 and 90 bytes stored, a piece of 10 is added, while one of 11 ends the
    // transfer with nothing of it stored.
    static std::size_t onData(char* aData, std::size_t aSize, std::size_t aCount, void* aTransfer)
    {
        auto* transfer = static_cast<Transfer*>(aTransfer);
        const std::size_t bytes = aSize * aCount;
        if (transfer->reply.body.size() + bytes > transfer->maxReplyBytes)
        {
            transfer->tooLarge = true;
            return 0; // ends the transfer with a write error
        }
        transfer->reply.body.append(aData, bytes);
        return bytes;
    }

    // Reads the outcome once libcurl reports the transfer done.
    void finish(CURLcode aCode)
    {
        detach();
        if (aCode == CURLE_OK)
        {
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &reply.status);
            // A completed exchange can still be a failure: 204 counts as success, 404 becomes
            // BAD_STATUS with the message "status 404".
            if (reply.status < 200 || reply.status > 299)
            {
                error = HttpError{HttpError::Kind::BAD_STATUS, reply.status,
                                  "status " + std::to_string(reply.status)};
            }
            return;
        }
        // libcurl's detailed text is preferred; errorText stays empty when it had none, and the
        // general text for the code is used instead.
        HttpError failure{kindOf(aCode), 0, errorText[0] != '\0' ? errorText : curl_easy_strerror(aCode)};
        if (aCode == CURLE_WRITE_ERROR && tooLarge)
        {
            failure.kind = HttpError::Kind::TOO_LARGE;
        }
        if (failure.kind == HttpError::Kind::TOO_LARGE)
        {
            failure.message = "reply longer than " + std::to_string(maxReplyBytes) + " bytes";
        }
        // Stays 0 when no response arrived; otherwise it tells which status came before the
        // failure.
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &failure.status);
        error = std::move(failure);
    }
};

Http::Http() : Http(Limits{}) {}

Http::Http(Limits aLimits) : mLimits(aLimits)
{
    acquireCurl();
    mMulti = curl_multi_init();
}

Http::~Http()
{
    // Each Transfer detaches itself from the multi handle as it is destroyed, so this must come
    // before the handle is cleaned up. libcurl's global state goes last.
    mTransfers.clear();
    curl_multi_cleanup(static_cast<CURLM*>(mMulti));
    releaseCurl();
}

Http::RequestId Http::get(std::string_view aUrl, Done aDone, Failed aFailed)
{
    auto transfer = std::make_unique<Transfer>();
    transfer->done = std::move(aDone);
    transfer->failed = std::move(aFailed);
    return start(aUrl, std::move(transfer));
}

Http::RequestId Http::postForm(std::string_view aUrl, const Fields& aFields, Done aDone, Failed aFailed)
{
    return post(aUrl, formEncode(aFields), "application/x-www-form-urlencoded", std::move(aDone),
                std::move(aFailed));
}

Http::RequestId Http::post(std::string_view aUrl, std::string aBody, std::string_view aContentType,
                           Done aDone, Failed aFailed)
{
    auto transfer = std::make_unique<Transfer>();
    transfer->body = std::move(aBody);
    // The list keeps its own copy of the string, so the temporary may go. A list that is not null
    // is also how start tells a post from a get.
    transfer->headers = curl_slist_append(nullptr, ("Content-Type: " + std::string(aContentType)).c_str());
    // No "Expect: 100-continue" pause before the body.
    transfer->headers = curl_slist_append(transfer->headers, "Expect:");
    transfer->done = std::move(aDone);
    transfer->failed = std::move(aFailed);
    return start(aUrl, std::move(transfer));
}

// Returns an id even when the request cannot be started; that failure is queued and reaches the
// failed callback from poll.
Http::RequestId Http::start(std::string_view aUrl, std::unique_ptr<Transfer> aTransfer)
{
    const RequestId id = mNextId++;
    Transfer& transfer = *aTransfer;
    transfer.id = id;
    transfer.maxReplyBytes = mLimits.maxReplyBytes;
    // Stored before the first check, because fail looks the transfer up by its id.
    mTransfers.emplace(id, std::move(aTransfer));
    if (aUrl.empty())
    {
        fail(id, {HttpError::Kind::BAD_ADDRESS, 0, "no address"});
        return id;
    }
    transfer.easy = curl_easy_init();
    if (transfer.easy == nullptr)
    {
        fail(id, {HttpError::Kind::NETWORK, 0, "cannot make a request"});
        return id;
    }
    CURL* easy = transfer.easy;
    // libcurl needs a null-terminated string, which a string_view does not promise. It copies the
    // address, so this local may end with the call.
    const std::string url(aUrl);
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorText);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::onData);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    // Keeps libcurl from using signals for its timeouts, which would affect the whole process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, WEB_PROTOCOLS);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, WEB_PROTOCOLS);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(mLimits.connectTimeoutMillis));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(mLimits.timeoutMillis));
    // Stops early when the announced length is over the cap; onData catches the rest.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(mLimits.maxReplyBytes));
    if (transfer.headers != nullptr)
    {
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer.body.data());
        // The explicit size lets a body contain zero bytes; without it libcurl would measure the
        // body as a C string.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer.body.size()));
    }
    if (curl_multi_add_handle(static_cast<CURLM*>(mMulti), easy) != CURLM_OK)
    {
        fail(id, {HttpError::Kind::NETWORK, 0, "cannot start the request"});
        return id;
    }
    // Set only once the handle was added, so that detach never removes one the multi does not
    // hold.
    transfer.multi = static_cast<CURLM*>(mMulti);
    return id;
}

// The id must be in mTransfers, as at() throws otherwise.
void Http::fail(RequestId aId, HttpError aError)
{
    mTransfers.at(aId)->error = std::move(aError);
    mFinished.push_back(aId);
}

// Erasing the transfer detaches it from libcurl. An id already queued in mFinished stays there,
// and deliver skips it when it finds no transfer.
bool Http::cancel(RequestId aId)
{
    return mTransfers.erase(aId) > 0;
}

void Http::poll()
{
    // A callback that calls poll again returns here, so deliveries do not nest.
    if (mPolling)
    {
        return;
    }
    mPolling = true;
    auto* multi = static_cast<CURLM*>(mMulti);
    int running = 0;
    curl_multi_perform(multi, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued))
    {
        if (message->msg != CURLMSG_DONE)
        {
            continue;
        }
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        const CURLcode code = message->data.result; // read before the handle leaves the multi
        transfer->finish(code);
        mFinished.push_back(transfer->id);
    }
    // Requests started or failed by the callbacks wait for the next poll.
    const std::vector<RequestId> finished = std::exchange(mFinished, {});
    for (const RequestId id : finished)
    {
        deliver(id);
    }
    mPolling = false;
}

void Http::deliver(RequestId aId)
{
    const auto found = mTransfers.find(aId);
    if (found == mTransfers.end())
    {
        return; // cancelled after it finished
    }
    // Taken out of the map before the callback runs, so the callback may start or cancel requests
    // freely. Cancelling its own id then answers false, and pending no longer counts it.
    const std::unique_ptr<Transfer> transfer = std::move(found->second);
    mTransfers.erase(found);
    try
    {
        if (transfer->error)
        {
            if (transfer->failed)
            {
                transfer->failed(*transfer->error);
            }
        }
        else if (transfer->done)
        {
            transfer->done(transfer->reply);
        }
    }
    catch (const std::exception& e)
    {
        // A callback's own failure must not stop the other requests from being reported.
        vuzadureza::tavrin::util::Log::error(std::string("http: a request's callback failed: ") + e.what());
    }
}

// For example, the fields {"q", "a b"} and {"r", "x&y"} give "q=a+b&r=x%26y".
std::string Http::formEncode(const Fields& aFields)
{
    static constexpr char HEX[] = "0123456789ABCDEF";
    const auto append = [](std::string& aOut, std::string_view aText)
    {
        for (const char c : aText)
        {
            // A plain char may be negative for bytes from 0x80 up, which would break the shift and
            // the index into HEX.
            const auto byte = static_cast<unsigned char>(c);
            if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' || byte == '~')
            {
                aOut += c;
            }
            else if (byte == ' ')
            {
                aOut += '+';
            }
            else
            {
                aOut += '%';
                aOut += HEX[byte >> 4];
                aOut += HEX[byte & 0xF];
            }
        }
    };
    std::string body;
    for (const auto& [name, value] : aFields)
    {
        // A field adds at least "=", even with an empty name and value, so an empty body means
        // that this is the first one.
        if (!body.empty())
        {
            body += '&';
        }
        append(body, name);
        body += '=';
        append(body, value);
    }
    return body;
}

} // namespace platform
