#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vuzadureza::backend
{

// Type-checked reads of the members of outside JSON (replies, state files):
// a member of the wrong type counts as absent and is logged with its name and
// where it came from; the target keeps its value. Each gives whether it set it.
bool readText(const nlohmann::json& aObject, std::string_view aName, std::string_view aWhere,
              std::string& aOut);
bool readBool(const nlohmann::json& aObject, std::string_view aName, std::string_view aWhere, bool& aOut);
// An integer within [aMin, aMax]; real numbers do not count.
bool readInteger(const nlohmann::json& aObject, std::string_view aName, std::string_view aWhere,
                 std::int64_t& aOut, std::int64_t aMin = INT64_MIN, std::int64_t aMax = INT64_MAX);
// The member when it is an object; none (logged when present) otherwise.
const nlohmann::json* objectMember(const nlohmann::json& aObject, std::string_view aName,
                                   std::string_view aWhere);

// Logs that a member of outside JSON has the wrong type.
void logBadMember(std::string_view aName, std::string_view aWhere);

// The JSON text of outside data, or none (logged) when it does not parse.
std::optional<nlohmann::json> parseJson(std::string_view aText, std::string_view aWhere);

} // namespace vuzadureza::backend
