/*
 * Reads named members of parsed JSON without letting a type mismatch throw: a lookup yields a
 * pointer into the caller's object, the type is tested, and only then is the value converted and
 * assigned. Text and booleans share one template, while integers take their own path because
 * signedness and range matter. Nothing is kept between calls except what is logged.
 */
#include "vuzadureza/backend/JsonFields.h"

#include "vuzadureza/tavrin/util/Log.h"

namespace vuzadureza::backend
{

using tavrin::util::Log;

namespace
{

// The result points into aObject, so it must not outlive or survive changes to it. A JSON null
// counts as present and later fails the type check.
const nlohmann::json* member(const nlohmann::json& aObject, std::string_view aName)
{
    if (!aObject.is_object())
    {
        return nullptr;
    }
    const auto found = aObject.find(aName);
    return found == aObject.end() ? nullptr : &*found;
}

} // namespace

void logBadMember(std::string_view aName, std::string_view aWhere)
{
    Log::warning("Backend: " + std::string(aWhere) + " member \"" + std::string(aName) +
                 "\" has the wrong type; ignored");
}

namespace
{

// The member as a T when it passes the type check; logged when present and of another type.
template <class T>
bool readTyped(const nlohmann::json& aObject, std::string_view aName, std::string_view aWhere, T& aOut,
               bool (nlohmann::json::*aIsType)() const noexcept)
{
    const auto* value = member(aObject, aName);
    if (value == nullptr)
    {
        return false;
    }
    if (!(value->*aIsType)())
    {
        logBadMember(aName, aWhere);
        return false;
    }
    aOut = value->get<T>();
    return true;
}

} // namespace

bool readText(const nlohmann::json& aObject, std::string_view aName, std::string_view aWhere,
              std::string& aOut)
{
    return readTyped(aObject, aName, aWhere, aOut, &nlohmann::json::is_string);
}

bool readBool(const nlohmann::json& aObject, std::string_view aName, std::string_view aWhere, bool& aOut)
{
    return readTyped(aObject, aName, aWhere, aOut, &nlohmann::json::is_boolean);
}

bool readInteger(const nlohmann::json& aObject, std::string_view aName, std::string_view aWhere,
                 std::int64_t& aOut, std::int64_t aMin, std::int64_t aMax)
{
    const auto* value = member(aObject, aName);
    if (value == nullptr)
    {
        return false;
    }
    std::int64_t number = 0;
    // This test comes first because is_number_integer also holds for unsigned values. Converting
    // 9223372036854775808 directly would wrap to a negative number, which could pass the default
    // range.
    if (value->is_number_unsigned())
    {
        const auto unsignedNumber = value->get<std::uint64_t>();
        if (unsignedNumber > static_cast<std::uint64_t>(INT64_MAX))
        {
            logBadMember(aName, aWhere);
            return false;
        }
        number = static_cast<std::int64_t>(unsignedNumber);
    }
    else if (value->is_number_integer())
    {
        number = value->get<std::int64_t>();
    }
    else
    {
        logBadMember(aName, aWhere);
        return false;
    }
    // Both bounds are inclusive: with aMin 1, a 0 is logged as a wrong type and aOut stays as it
    // was.
    if (number < aMin || number > aMax)
    {
        logBadMember(aName, aWhere);
        return false;
    }
    aOut = number;
    return true;
}

const nlohmann::json* objectMember(const nlohmann::json& aObject, std::string_view aName,
                                   std::string_view aWhere)
{
    const auto* value = member(aObject, aName);
    if (value != nullptr && !value->is_object())
    {
        logBadMember(aName, aWhere);
        return nullptr;
    }
    return value;
}

std::optional<nlohmann::json> parseJson(std::string_view aText, std::string_view aWhere)
{
    // The false turns off exceptions, so a syntax error yields a discarded value instead. The text
    // "null" parses, giving a filled optional that holds JSON null.
    auto parsed = nlohmann::json::parse(aText, nullptr, false);
    if (parsed.is_discarded())
    {
        Log::warning("Backend: " + std::string(aWhere) + " is no JSON; ignored");
        return std::nullopt;
    }
    return parsed;
}

} // namespace vuzadureza::backend
