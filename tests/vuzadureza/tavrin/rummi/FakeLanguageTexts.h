/*
 * Stands in for the language files in tests of game-type summaries and timer texts. A lookup goes
 * from an id constant of GameTypeTexts to a fixed English pattern, and the caller fills the {0}
 * places.
 */
#pragma once

#include "vuzadureza/tavrin/rummi/GameTypeTexts.h"
#include "vuzadureza/tavrin/rummi/LanguageTexts.h"

#include <map>
#include <string>

namespace vuzadureza::tavrin::rummi {

// The English texts of the game-type ids, as the language files hold them.
class FakeLanguageTexts : public LanguageTexts
{
public:
    std::string get(std::string_view aId) const override
    {
        // An unknown id gives an empty string, not an error, so a missing entry shows up as a gap
        // in the expected summary.
        const auto found = mTexts.find(aId);
        return found == mTexts.end() ? std::string() : found->second;
    }

private:
    using T = GameTypeTexts;
    // The keys are views that own no characters, so the id constants must outlive the map. Entries
    // with ONE in their id serve the count 1: deal=1 reads "1 card per hand", deal=14 fills {0}
    // and reads "14 cards per hand".
    const std::map<std::string_view, std::string, std::less<>> mTexts{
        {T::DEAL, "{0} cards per hand"},
        {T::DEAL_ONE, "1 card per hand"},
        {T::SPARE, "two spare slots"},
        {T::DRAWS, "draw up to {0} per turn"},
        {T::DRAWS_UNLIMITED, "draw as many as you like"},
        {T::DRAW_ENDS_TURN, "(the last draw ends the turn)"},
        {T::MUST, "play if you can"},
        {T::JOKERS, "jokers"},
        {T::JOKERS_REPLACE, "that stay until replaced"},
        {T::JOKERS_REPNW, "by a card from the hand"},
        {T::JOKERS_FIX, "melds with table jokers stay whole"},
        {T::JOKERS_REUSE, "freed jokers only with hand cards"},
        {T::NO_JOKERS, "no jokers"},
        {T::ACES_BOTH, "runs may go on from king to ace"},
        {T::TRADE, "duplicates may be traded"},
        {T::OPENING, "opening of {0} points"},
        {T::OPENING_FREE, "then the table is free"},
        {T::PENALTY_DRAW, "penalty: draw {0}"},
        {T::PENALTY_SKIP, "penalty: miss {0} turns"},
        {T::PENALTY_SKIP_ONE, "penalty: miss 1 turn"},
        {T::TIMER_NONE, "No timer"},
        {T::TIMER_SECONDS, "{0} seconds"},
        {T::TIMER_ONE_MINUTE, "1 minute"},
        {T::TIMER_NINETY, "1½ minutes"},
        {T::TIMER_TWO_MINUTES, "2 minutes"},
    };
};

} // namespace vuzadureza::tavrin::rummi
