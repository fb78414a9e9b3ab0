#include "vuzadureza/backend/JsonFields.h"

#include "vuzadureza/tavrin/util/Log.h"

namespace vuzadureza::backend {

using tavrin::util::Log;

namespace {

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

bool readText(const nlohmann::json& aObject, std::string_view aName, std::string_view aWhere, std::string& aOut)
{
    const auto* value = member(aObject, aName);
    if (value == nullptr)
    {
        return false;
    }
    if (!value->is_string())
    {
        logBadMember(aName, aWhere);
        return false;
    }
    aOut = value->get<std::string>();
    return true;
}

bool readBool(const nlohmann::json& aObject, std::string_view aName, std::string_view aWhere, bool& aOut)
{
    const auto* value = member(aObject, aName);
    if (value == nullptr)
    {
        return false;
    }
    if (!value->is_boolean())
    {
        logBadMember(aName, aWhere);
        return false;
    }
    aOut = value->get<bool>();
    return true;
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
    if (number < aMin || number > aMax)
    {
        logBadMember(aName, aWhere);
        return false;
    }
    aOut = number;
    return true;
}

const nlohmann::json* objectMember(const nlohmann::json& aObject, std::string_view aName, std::string_view aWhere)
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
    auto parsed = nlohmann::json::parse(aText, nullptr, false);
    if (parsed.is_discarded())
    {
        Log::warning("Backend: " + std::string(aWhere) + " is no JSON; ignored");
        return std::nullopt;
    }
    return parsed;
}

} // namespace vuzadureza::backend
