/*
 * Turns load and decode calls into entries of one shared queue and works them off later, when
 * deliverPending() runs. load() checks the name through resolve() at once, but a refused name is
 * still queued with its error, so its failure arrives the same way as any other. deliver() then
 * reads the file if there is one, has PictureCodec decode the bytes, and ends in one callback or a
 * log line. The queue has no lock, so its users must share one thread.
 */
#include "platform/picture/PictureLoader.h"

#include "platform/picture/PictureCodec.h"
#include "vuzadureza/tavrin/util/Log.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace platform
{

namespace util = vuzadureza::tavrin::util;
namespace fs = std::filesystem;

namespace
{

struct Request
{
    LoadId id;
    std::optional<fs::path> file;    // a file to read, or
    std::vector<std::uint8_t> bytes; // bytes to decode
    std::string name;
    std::string error; // set when the request failed before it was queued
    PictureLoader::Loaded loaded;
    PictureLoader::Failed failed;
};

std::vector<Request>& queue()
{
    static std::vector<Request> sQueue;
    return sQueue;
}

// Ids start at 1 and rise with each request, so the queue stays sorted by id; deliverPending()
// depends on that order.
LoadId nextId()
{
    static LoadId sNext = 0;
    return ++sNext;
}

bool readFile(const fs::path& aFile, std::vector<std::uint8_t>& aBytes, std::string& aError)
{
    std::error_code code;
    const auto size = fs::file_size(aFile, code);
    if (code)
    {
        aError = "cannot read " + aFile.string() + ": " + code.message();
        return false;
    }
    // Larger files cannot hold a picture within the size caps.
    if (size > (std::uintmax_t{1} << 30))
    {
        aError = aFile.string() + " is too large";
        return false;
    }
    std::ifstream in(aFile, std::ios::binary);
    if (!in)
    {
        aError = "cannot open " + aFile.string();
        return false;
    }
    // One read of the size found; a file that shrank meanwhile keeps what was read.
    aBytes.resize(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(aBytes.data()), static_cast<std::streamsize>(aBytes.size()));
    aBytes.resize(static_cast<std::size_t>(in.gcount()));
    if (in.bad())
    {
        aError = "cannot read " + aFile.string();
        return false;
    }
    return true;
}

// Reading and decoding run only while no error is set. A failed decode shows as an empty picture,
// and the codec's own text is used when it gave one. The loaded callback is called without a test,
// so it must hold a function.
void deliver(Request& aRequest)
{
    std::string error = aRequest.error;
    Picture picture;
    if (error.empty() && aRequest.file)
    {
        readFile(*aRequest.file, aRequest.bytes, error);
    }
    if (error.empty())
    {
        PictureCodec::Result result = PictureCodec::decode(aRequest.bytes);
        picture = std::move(result.picture);
        if (picture.isEmpty())
        {
            error = aRequest.name + ": " + (result.error.empty() ? "cannot decode" : result.error);
        }
    }
    aRequest.bytes.clear();
    if (error.empty())
    {
        aRequest.loaded(std::move(picture));
    }
    else if (aRequest.failed)
    {
        aRequest.failed(error);
    }
    else
    {
        util::Log::warning("picture " + error);
    }
}

} // namespace

std::optional<fs::path> PictureLoader::resolve(const fs::path& aFolder, const std::string& aName)
{
    if (aName.empty() || aName.find('\0') != std::string::npos || aName.find('\\') != std::string::npos)
    {
        return std::nullopt;
    }
    const fs::path name(aName);
    if (name.is_absolute() || name.has_root_name() || name.has_root_directory())
    {
        return std::nullopt;
    }
    // Only a whole part counts: "a/../b.png" is refused, "a..b.png" is not.
    for (const auto& part : name)
    {
        if (part == "..")
        {
            return std::nullopt;
        }
    }
    std::error_code code;
    fs::path folder = fs::weakly_canonical(aFolder, code);
    if (code)
    {
        return std::nullopt;
    }
    // A folder ending in a separator has an empty last part, which would match no part of the
    // file's path below and refuse every name.
    if (folder.filename().empty())
    {
        folder = folder.parent_path();
    }
    // The weak form accepts a path whose end does not exist, so a missing file still resolves here
    // and fails later, in readFile().
    const fs::path file = fs::weakly_canonical(folder / name, code);
    if (code)
    {
        return std::nullopt;
    }
    // Links inside the folder must not lead out of it.
    const auto mismatch = std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
    // The comparison goes part by part, so for the folder /data/pics the path /data/pics2/a.png is
    // refused, though it begins with the same characters.
    if (mismatch.first != folder.end())
    {
        return std::nullopt;
    }
    return file;
}

LoadId PictureLoader::load(const fs::path& aFolder, const std::string& aName, Loaded aLoaded, Failed aFailed)
{
    Request request{nextId(), std::nullopt, {}, aName, {}, std::move(aLoaded), std::move(aFailed)};
    request.file = resolve(aFolder, aName);
    if (!request.file)
    {
        request.error = aName + ": name outside its folder refused";
    }
    queue().push_back(std::move(request));
    return queue().back().id;
}

LoadId PictureLoader::decode(std::vector<std::uint8_t> aBytes, Loaded aLoaded, Failed aFailed)
{
    queue().push_back({nextId(),
                       std::nullopt,
                       std::move(aBytes),
                       "downloaded picture",
                       {},
                       std::move(aLoaded),
                       std::move(aFailed)});
    return queue().back().id;
}

void PictureLoader::cancel(LoadId aId)
{
    // A request leaves the queue before its callback runs, so cancelling it from there finds
    // nothing.
    std::erase_if(queue(), [aId](const Request& r) { return r.id == aId; });
}

void PictureLoader::deliverPending()
{
    if (queue().empty())
    {
        return;
    }
    // Loads asked for by the callbacks below wait for the next frame.
    const LoadId last = queue().back().id;
    while (!queue().empty() && queue().front().id <= last)
    {
        // Moved out and erased first, because a callback may call load(), decode() or cancel(),
        // which change the vector and would invalidate a reference into it. With ids 4 and 5
        // waiting, a load made by the callback of 4 gets id 6 and stays queued.
        Request request = std::move(queue().front());
        queue().erase(queue().begin());
        deliver(request);
    }
}

std::size_t PictureLoader::pendingCount()
{
    return queue().size();
}

} // namespace platform
