#pragma once

namespace vuzadureza::tavrin::context {
class Context;
}

namespace vuzadureza::tavrin::position {

// The whole state of one game, bound to the context whose referee judges it.
// Every context owns its own position; a copy is bound to the context it is made for.
// So far only the binding exists: the stock, spare slots, hands and tabletop join it.
class Position
{
public:
    explicit Position(context::Context& aContext);
    // A copy of aOther bound to aContext.
    Position(context::Context& aContext, const Position& aOther);

    Position(const Position&) = delete;
    Position& operator=(const Position&) = delete;

    context::Context& context() const { return mContext; }

private:
    context::Context& mContext;
};

} // namespace vuzadureza::tavrin::position
