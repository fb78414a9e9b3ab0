#pragma once

#include <stdexcept>

namespace vuzadureza::tavrin::position {

// A saved position that cannot be read back: a missing hand, a card code that
// names no card, a card that lies in two places, a final-round seat that is no
// seat. Saved positions come from the store file, so the loader of a saved game
// catches this, logs it once and gives the save up.
class ReadError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace vuzadureza::tavrin::position
