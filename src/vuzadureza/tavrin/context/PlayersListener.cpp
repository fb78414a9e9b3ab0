/*
 * Holds one process-wide listener pointer in a function-local static, null until setCurrent stores
 * one and hands back the previous pointer, which allows restoring it.
 */
#include "vuzadureza/tavrin/context/PlayersListener.h"

#include <utility>

namespace vuzadureza::tavrin::context {

namespace {

PlayersListener*& installed()
{
    static PlayersListener* sListener = nullptr;
    return sListener;
}

} // namespace

PlayersListener* PlayersListener::current()
{
    return installed();
}

PlayersListener* PlayersListener::setCurrent(PlayersListener* aListener)
{
    return std::exchange(installed(), aListener);
}

} // namespace vuzadureza::tavrin::context
