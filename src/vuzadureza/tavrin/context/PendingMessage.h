#pragma once

#include "vuzadureza/tavrin/context/MoveMessageId.h"

#include <optional>
#include <span>
#include <vector>

namespace vuzadureza::tavrin::context {

// The one pending refusal of the live context: why the last move was refused,
// with its arguments (the opening minimum). Shown in the game view's toast by the
// pointer input after a refused drop, or asked for by the stock's popup.
class PendingMessage
{
public:
    struct Message
    {
        MoveMessageId id;
        std::vector<int> arguments;
        bool operator==(const Message&) const = default;
    };

    // Replaces any pending message.
    void set(MoveMessageId aId, std::span<const int> aArguments)
    {
        mMessage = Message{aId, std::vector<int>(aArguments.begin(), aArguments.end())};
    }
    // Stores the id only while none is pending.
    void setIfNone(MoveMessageId aId)
    {
        if (!mMessage)
        {
            mMessage = Message{aId, {}};
        }
    }
    void clear() { mMessage.reset(); }
    const std::optional<Message>& pending() const { return mMessage; }

private:
    std::optional<Message> mMessage;
};

} // namespace vuzadureza::tavrin::context
