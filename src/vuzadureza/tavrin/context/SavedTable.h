#pragma once

#include "vuzadureza/tavrin/util/Entity.h"

#include <optional>
#include <string>
#include <vector>

namespace vuzadureza::tavrin::context {

// A table as the live context sees it: its game type's name, its opponents'
// roster ids, its turn time and the saved game it holds. Setting the saved game
// has the table stored (the application's tables implement it).
class SavedTable
{
public:
    virtual ~SavedTable() = default;

    virtual const std::string& gameName() const = 0;
    // Roster ids of the opponents, seat 1 first.
    virtual std::vector<int> opponents() const = 0;
    // Seconds per turn; 0 for none.
    virtual int timeLimit() const = 0;

    virtual const std::optional<util::Entity>& current() const = 0;
    virtual void setCurrent(std::optional<util::Entity> aSaved) = 0;
};

} // namespace vuzadureza::tavrin::context
