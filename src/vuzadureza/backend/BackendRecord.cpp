/*
 * Carries the base field `id` to and from JSON; a missing or non-string id leaves it unchanged.
 */
#include "vuzadureza/backend/BackendRecord.h"

#include "vuzadureza/backend/JsonFields.h"

namespace vuzadureza::backend
{

void BackendRecord::read(const nlohmann::json& aObject)
{
    readText(aObject, "id", "record", id);
}

nlohmann::json BackendRecord::write() const
{
    return nlohmann::json{{"id", id}};
}

} // namespace vuzadureza::backend
