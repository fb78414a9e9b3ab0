/*
 * Converts the remote configuration between its fields and two outside forms: a JSON object
 * through read() and write(), and a storage entity through toStorage() and fromStorage(). The
 * members of BackendRecord travel in the JSON form only. In both forms an empty text stands for an
 * optional text that is not set, so a text that is set but empty comes back as none. Reading JSON
 * updates the fields in place, while reading an entity replaces each field that toStorage()
 * writes.
 */
#include "vuzadureza/tavrin/rummi/RemoteConfig.h"

#include "vuzadureza/backend/JsonFields.h"
#include "vuzadureza/tavrin/util/Log.h"

#include <cmath>

namespace vuzadureza::tavrin::rummi
{

namespace
{

constexpr std::string_view WHERE = "remote configuration";

// Sets aOut only when readText succeeds; otherwise the earlier value stays. An empty text clears
// it.
void readOptionalText(const nlohmann::json& aObject, std::string_view aName, std::optional<std::string>& aOut)
{
    std::string text;
    if (backend::readText(aObject, aName, WHERE, text))
    {
        aOut = text.empty() ? std::nullopt : std::optional<std::string>(std::move(text));
    }
}

// None is written as the empty text, which reads back as none.
void writeOptionalText(nlohmann::json& aObject, std::string_view aName,
                       const std::optional<std::string>& aText)
{
    aObject[std::string(aName)] = aText.value_or("");
}

std::optional<std::string> textAttribute(const util::Entity& aEntity, std::string_view aName)
{
    std::string text = aEntity.getText(aName);
    return text.empty() ? std::nullopt : std::optional<std::string>(std::move(text));
}

} // namespace

void RemoteConfig::read(const nlohmann::json& aObject)
{
    BackendRecord::read(aObject);
    backend::readInteger(aObject, TTL, WHERE, ttl, 0, INT32_MAX);
    backend::readInteger(aObject, RESERVED_NUMBER, WHERE, reservedNumber, INT32_MIN, INT32_MAX);
    readOptionalText(aObject, RESERVED_TEXT1, reservedText1);
    readOptionalText(aObject, RESERVED_TEXT2, reservedText2);
    readOptionalText(aObject, LATEST_VERSION, latestVersion);
    // Four cases: a missing member keeps the current extra, an object replaces it, null clears it,
    // and any other type is logged and keeps it.
    if (const auto found = aObject.find(EXTRA); found != aObject.end())
    {
        if (found->is_object())
        {
            extra = *found;
        }
        else if (found->is_null())
        {
            extra.reset();
        }
        else
        {
            backend::logBadMember(EXTRA, WHERE);
        }
    }
    backend::readInteger(aObject, LAST_FETCH, WHERE, lastFetch, 0);
    readOptionalText(aObject, RESERVED_TEXT3, reservedText3);
}

nlohmann::json RemoteConfig::write() const
{
    nlohmann::json object = BackendRecord::write();
    object[std::string(TTL)] = ttl;
    object[std::string(RESERVED_NUMBER)] = reservedNumber;
    writeOptionalText(object, RESERVED_TEXT1, reservedText1);
    writeOptionalText(object, RESERVED_TEXT2, reservedText2);
    writeOptionalText(object, LATEST_VERSION, latestVersion);
    // A default-constructed json is null, which read() takes as clearing extra.
    object[std::string(EXTRA)] = extra ? *extra : nlohmann::json();
    object[std::string(LAST_FETCH)] = lastFetch;
    writeOptionalText(object, RESERVED_TEXT3, reservedText3);
    return object;
}

util::Entity RemoteConfig::toStorage() const
{
    util::Entity entity;
    entity.setAttribute(TTL, std::to_string(ttl));
    entity.setAttribute(RESERVED_NUMBER, std::to_string(reservedNumber));
    entity.setAttribute(RESERVED_TEXT1, reservedText1.value_or(""));
    entity.setAttribute(RESERVED_TEXT2, reservedText2.value_or(""));
    // Left out when none, unlike the other texts, which are written empty; fromStorage() reads
    // both forms as none.
    if (latestVersion)
    {
        entity.setAttribute(LATEST_VERSION, *latestVersion);
    }
    // With the replace handler, invalid UTF-8 inside extra becomes replacement characters; the
    // default handler would throw. None is written as "null", which fromStorage() parses without a
    // warning and leaves as none.
    entity.setAttribute(EXTRA, extra ? extra->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
                                     : std::string("null"));
    entity.setAttribute(LAST_FETCH, std::to_string(lastFetch));
    entity.setAttribute(RESERVED_TEXT3, reservedText3.value_or(""));
    return entity;
}

void RemoteConfig::fromStorage(const util::Entity* aEntity)
{
    // Without a stored entity the fields keep the values they have.
    if (aEntity == nullptr)
    {
        return;
    }
    ttl = aEntity->getInt(TTL, 0);
    reservedNumber = aEntity->getInt(RESERVED_NUMBER, 0);
    reservedText1 = textAttribute(*aEntity, RESERVED_TEXT1);
    reservedText2 = textAttribute(*aEntity, RESERVED_TEXT2);
    latestVersion = aEntity->attribute(LATEST_VERSION) == nullptr ? std::nullopt
                                                                  : textAttribute(*aEntity, LATEST_VERSION);
    extra.reset();
    // An empty text is no valid JSON, so it is skipped here and not logged as broken.
    if (const std::string text = aEntity->getText(EXTRA); !text.empty())
    {
        // The last argument turns exceptions off: broken text yields a discarded value, tested
        // before the type. Valid JSON that is no object, such as "null" or "[1]", leaves extra
        // unset silently.
        auto parsed = nlohmann::json::parse(text, nullptr, false);
        if (parsed.is_discarded())
        {
            util::Log::warning("Remote configuration: the cached extra is no JSON; ignored");
        }
        else if (parsed.is_object())
        {
            extra = std::move(parsed);
        }
    }
    // Read as a double and checked before the cast, since casting NaN, infinity or a number too
    // large for int64 is undefined. The limit lies below 2^53, so whole numbers under it are exact
    // in a double: 1700000000 comes back unchanged, while -5 and 1e300 both become 0.
    const double fetched = aEntity->getNumber(LAST_FETCH, 0);
    lastFetch =
        std::isfinite(fetched) && fetched > 0 && fetched < 9.0e15 ? static_cast<std::int64_t>(fetched) : 0;
    reservedText3 = textAttribute(*aEntity, RESERVED_TEXT3);
}

} // namespace vuzadureza::tavrin::rummi
