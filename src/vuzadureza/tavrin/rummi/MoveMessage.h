#pragma once

#include "vuzadureza/tavrin/context/MoveMessageId.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vuzadureza::tavrin::rummi {

class LanguageTexts;

// The language texts of the move messages: the language id of each kind of
// refusal and its text with the kind's argument (the opening minimum of
// OPEN_FIRST_POINTS and OPENING_TOO_LOW, shown as "{0}"). The live context keeps
// the pending message; the application's live host formats it with this.
class MoveMessage
{
public:
    MoveMessage() = delete;

    // The kind's language id ("move.nofit").
    static std::string_view id(context::MoveMessageId aKind);
    // The kind's text with its arguments filled in; none when the language has no text.
    static std::optional<std::string> text(const LanguageTexts& aTexts, context::MoveMessageId aKind,
                                           std::span<const int> aArguments);
};

} // namespace vuzadureza::tavrin::rummi
