#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// A reply with a success status (2xx).
struct HttpReply
{
    long status = 0;
    std::string body;
};

// Why a request failed. The message is a short text for the log line.
struct HttpError
{
    enum class Kind
    {
        BAD_ADDRESS, // empty, malformed, or not http or https
        NETWORK,     // no connection, name not found, connection dropped
        TLS,         // the server's certificate was refused, or the secure channel failed
        TIMEOUT,     // no complete reply within the time allowed
        BAD_STATUS,  // the server answered with a status other than 2xx
        TOO_LARGE,   // the reply is longer than the cap
    };

    Kind kind = Kind::NETWORK;
    long status = 0; // the server's status, when it answered
    std::string message;
};

// Asynchronous GET and POST requests over http and https. No threads of its own:
// the frame loop calls poll() once per frame, and the completion or error
// callback of a request runs from there on the main thread, never inside the
// call that started the request. Server certificates are always verified;
// redirects are followed between http and https addresses only.
//
// An empty address fails at once: no service address is built into the game,
// so it plays offline until one is known. The error callback still comes from
// the next poll, like every other.
class Http
{
public:
    using RequestId = std::uint64_t;
    using Done = std::function<void(const HttpReply&)>;
    using Failed = std::function<void(const HttpError&)>;
    using Fields = std::vector<std::pair<std::string, std::string>>;

    struct Limits
    {
        std::int64_t connectTimeoutMillis = 15'000;
        std::int64_t timeoutMillis = 60'000;   // the whole request, from start to the last byte
        std::size_t maxReplyBytes = 16u << 20; // longer replies fail with TOO_LARGE
    };

    Http();
    explicit Http(Limits aLimits);
    // Drops every request under way without calling its callbacks.
    ~Http();
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    RequestId get(std::string_view aUrl, Done aDone, Failed aFailed);

    // A form post: the fields, escaped, as application/x-www-form-urlencoded.
    RequestId postForm(std::string_view aUrl, const Fields& aFields, Done aDone, Failed aFailed);

    // A post of a body given whole, with its content type.
    RequestId post(std::string_view aUrl, std::string aBody, std::string_view aContentType, Done aDone,
                   Failed aFailed);

    // Drops a request: neither of its callbacks will be called. False when it is no longer known.
    bool cancel(RequestId aId);

    // Moves every transfer on without waiting, then calls the callbacks of the
    // requests that have finished, in the order they finished. Callbacks may
    // start and cancel requests; a request started there is first moved on by
    // the next poll.
    void poll();

    // Requests started and not yet reported or cancelled.
    std::size_t pending() const { return mTransfers.size(); }

    // The fields as a form body: name=value pairs joined by "&", letters, digits
    // and "-._~" as they are, a blank as "+", every other byte as %XX.
    static std::string formEncode(const Fields& aFields);

private:
    struct Transfer;

    RequestId start(std::string_view aUrl, std::unique_ptr<Transfer> aTransfer);
    void fail(RequestId aId, HttpError aError);
    void deliver(RequestId aId);

    Limits mLimits;
    void* mMulti = nullptr; // the CURLM handle
    RequestId mNextId = 1;
    std::map<RequestId, std::unique_ptr<Transfer>> mTransfers;
    std::vector<RequestId> mFinished; // waiting for the next poll to report them
    bool mPolling = false;
};

} // namespace platform
