#include "vuzadureza/tavrin/rummi/MoveMessage.h"

#include "vuzadureza/tavrin/rummi/LanguageTexts.h"

#include <array>
#include <vector>

namespace vuzadureza::tavrin::rummi {

namespace {

using context::MoveMessageId;

// In the order of the kinds.
constexpr std::array<std::string_view, context::MOVE_MESSAGE_COUNT> IDS{
    "move.nofit",
    "move.sparetaken",
    "move.spareonecard",
    "move.nomoredraws",
    "move.stockempty",
    "move.playbeforedraw",
    "move.noplayafterdraw",
    "move.spareneedslaying",
    "move.sparechanged",
    "move.lastcardparked",
    "move.openingcardsstay",
    "move.tablecardsstay",
    "move.openfirst",
    "move.openfirstpoints",
    "move.notableinopeningturn",
    "move.incompletemelds",
    "move.openingtoolow",
    "move.jokerreplaceonly",
    "move.jokerhandcardonly",
    "move.jokerfixed",
    "move.freedjokerwithhand",
    "move.notrading",
    "move.nottradable",
    "move.noduplicates",
    "move.tradebeforelaying",
};

static_assert(static_cast<int>(MoveMessageId::TRADE_BEFORE_LAYING) + 1 == IDS.size());

} // namespace

std::string_view MoveMessage::id(MoveMessageId aKind)
{
    const auto index = static_cast<std::size_t>(aKind);
    return index < IDS.size() ? IDS[index] : std::string_view();
}

std::optional<std::string> MoveMessage::text(const LanguageTexts& aTexts, MoveMessageId aKind,
                                             std::span<const int> aArguments)
{
    std::vector<std::string> arguments;
    for (const int argument : aArguments)
    {
        arguments.push_back(std::to_string(argument));
    }
    std::string text = aTexts.format(id(aKind), arguments);
    if (text.empty())
    {
        return std::nullopt;
    }
    return text;
}

} // namespace vuzadureza::tavrin::rummi
