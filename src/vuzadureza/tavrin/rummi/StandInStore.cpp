/*
 * Fills the game types with the built-in rules alone; no user types are added.
 */
#include "vuzadureza/tavrin/rummi/StandInStore.h"

#include "vuzadureza/tavrin/rummi/GameTypes.h"

namespace vuzadureza::tavrin::rummi {

void StandInStore::restore(GameTypes& aGameTypes)
{
    aGameTypes.restore(GameTypes::builtinRules(), GameTypes::Origin::BUILTIN);
}

} // namespace vuzadureza::tavrin::rummi
