#include "vuzadureza/tavrin/position/Position.h"

namespace vuzadureza::tavrin::position {

Position::Position(context::Context& aContext) : mContext(aContext)
{
}

Position::Position(context::Context& aContext, const Position& /*aOther*/) : mContext(aContext)
{
}

} // namespace vuzadureza::tavrin::position
