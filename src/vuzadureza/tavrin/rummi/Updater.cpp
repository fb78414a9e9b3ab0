/*
 * Runs one pass per frame over the registered objects. Working on a copy of the set lets an object
 * register others during its own update without disturbing the loop.
 */
#include "vuzadureza/tavrin/rummi/Updater.h"

#include "vuzadureza/tavrin/rummi/Updatable.h"

namespace vuzadureza::tavrin::rummi {

void Updater::update()
{
    const util::OrderedSet<Updatable*> snapshot = mUpdated;
    for (Updatable* updated : snapshot)
    {
        updated->update(*this);
    }
}

bool Updater::busy() const
{
    for (const Updatable* updated : mUpdated)
    {
        if (updated->busy())
        {
            return true;
        }
    }
    return false;
}

bool Updater::contains(const Updatable& aUpdated) const
{
    // The set holds non-const pointers; the cast serves the lookup only.
    return mUpdated.contains(const_cast<Updatable*>(&aUpdated));
}

} // namespace vuzadureza::tavrin::rummi
