#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace vuzadureza::backend
{

// A record that the backend service keeps under an id. A kind of record adds
// its own fields; on the wire and in the client's state file a record is a JSON
// object with one member per field, named as the field.
class BackendRecord
{
  public:
    virtual ~BackendRecord() = default;

    // Sets each field from the member of its name. Members of other names are
    // ignored; a member of the wrong type is logged and leaves its field alone.
    virtual void read(const nlohmann::json& aObject);
    // The record as a JSON object of its fields.
    virtual nlohmann::json write() const;

    std::string id;
};

} // namespace vuzadureza::backend
