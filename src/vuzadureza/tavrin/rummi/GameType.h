#pragma once

#include "vuzadureza/tavrin/util/Entity.h"
#include "vuzadureza/tavrin/util/OrderedSet.h"

#include <string>
#include <string_view>

namespace vuzadureza::tavrin::rummi {

class LanguageTexts;

// The rules of one game variant: the deal, the draws per turn, the opening, the
// joker rules, how aces run, spare slots, trading, the penalty for giving up and,
// on a table's copy only, the turn time limit. Every rule check of a running game
// reads the type kept in its context.
//
// Copying gives a type that is not built in: only the registry marks built-in types.
class GameType
{
public:
    // A draw allowance of this or more means the draws are not limited.
    static constexpr int UNLIMITED_DRAWS = 106;
    // The opening minimum stored for an opening without a points minimum; messages
    // name the minimum only above this.
    static constexpr int FMIN_ANY = 3;

    // Joker rules, in their nesting order: repl counts only with yes, the rest only with repl.
    static constexpr std::string_view JOKER_YES = "yes";
    static constexpr std::string_view REPLACE = "repl";
    static constexpr std::string_view JOKER_REPNW = "repnw";
    static constexpr std::string_view JOKER_FIX = "fix";
    static constexpr std::string_view JOKER_REUSE = "reuse";

    // Aces rules: runs from ace to king, or runs that may wrap from king to ace.
    static constexpr std::string_view LOW = "low";
    static constexpr std::string_view ACES_BOTH = "both";

    // The type word of a saved game type; no reader looks at it.
    static constexpr std::string_view TYPE_WORD = "game";

    GameType();
    // Copies every rule field and the time limit; the copy is not built in.
    GameType(const GameType& aOther);
    GameType& operator=(const GameType& aOther);

    const std::string& name() const { return mName; }
    void setName(std::string aName) { mName = std::move(aName); }

    // The type comes from the rules data file.
    bool builtin() const { return mBuiltin; }
    void setBuiltin(bool aBuiltin) { mBuiltin = aBuiltin; }

    // Cards dealt to each seat.
    int deal() const { return mDeal; }
    void setDeal(int aDeal) { mDeal = aDeal; }

    // The most cards drawn in one turn; UNLIMITED_DRAWS or more means no limit.
    int more() const { return mMore; }
    void setMore(int aMore) { mMore = aMore; }
    bool unlimitedDraws() const { return mMore >= UNLIMITED_DRAWS; }

    // The player may still play after the last allowed draw.
    bool pafd() const { return mPafd; }
    void setPafd(bool aPafd) { mPafd = aPafd; }

    // The two spare slots are in play.
    bool spare() const { return mSpare; }
    void setSpare(bool aSpare) { mSpare = aSpare; }

    // A player who can play may not draw.
    bool must() const { return mMust; }
    void setMust(bool aMust) { mMust = aMust; }

    // Points the first laying must reach; 0 means every hand starts opened.
    int fmin() const { return mFmin; }
    void setFmin(int aFmin) { mFmin = aFmin; }
    bool hasFmin() const { return mFmin > 0; }

    // Once opened, the rest of the opening turn is free.
    bool fman() const { return mFman; }
    void setFman(bool aFman) { mFman = aFman; }

    using Words = util::OrderedSet<std::string>;

    // The joker rule words, in the order set.
    const Words& jokers() const { return mJokers; }
    // Keeps only the words whose rule they nest in: yes if given, repl if given with
    // yes, then repnw, fix and reuse each if given with repl. The stored order is the
    // nesting order, whatever the order given.
    void setJokers(const Words& aJokers);
    bool hasJokers() const { return hasJokerRule(JOKER_YES); }
    bool hasJokerRule(std::string_view aWord) const;

    // LOW or ACES_BOTH.
    const std::string& aces() const { return mAces; }
    void setAces(std::string aAces) { mAces = std::move(aAces); }
    bool acesBoth() const { return mAces == ACES_BOTH; }

    // Duplicate cards may be traded with an opponent before laying.
    bool trade() const { return mTrade; }
    void setTrade(bool aTrade) { mTrade = aTrade; }

    // Penalty for giving up or running out of time: draw this many cards. Setting it
    // clears the skip penalty, so a type has one penalty kind.
    int pdraw() const { return mPdraw; }
    void setPdraw(int aPdraw);

    // Penalty: miss this many turns. Setting it clears the draw penalty.
    int pskip() const { return mPskip; }
    void setPskip(int aPskip);

    // Seconds per turn; 0 means no turn timer. Never saved with the type.
    int timeLimit() const { return mTimeLimit; }
    void setTimeLimit(int aTimeLimit) { mTimeLimit = aTimeLimit; }
    bool timed() const { return mTimeLimit > 0; }

    // The one-line rule summary, in the language of the given texts.
    std::string describe(const LanguageTexts& aTexts) const;
    // The difficulty score; the games page shows ceil(score / 20) level dots.
    double difficulty() const;

    // The saved form: the name, TYPE_WORD and the rule keys deal, spare, must, more,
    // pafd, fmin, fman, joker, aces, trade, pdraw and pskip, in that order.
    util::Entity serialize() const;
    // Reads the rules from a saved form; the built-in flag and the time limit stay.
    // Absent keys read as their defaults (the current deal, draws, aces and
    // penalties; no opening minimum, no jokers, false flags). A value out of range
    // (no deal, no draw, negative minimum or penalty, an unknown aces rule, a joker
    // list holding other than words) keeps its default and the type logs one line.
    void deserialize(const util::Entity& aEntity);

    // The turn time limits on offer, by index; index 0 is no timer.
    static int timerCount();
    // The limit at the index, the index first clamped to the table.
    static int timerSeconds(int aIndex);
    // The first index whose limit is at least the given seconds, else the last index.
    static int timerIndex(int aSeconds);
    // The text of a timer choice; any index out of range reads as no timer.
    static std::string timerText(int aIndex, const LanguageTexts& aTexts);

private:
    std::string mName;
    bool mBuiltin = false;
    int mDeal = 14;
    int mMore = 1;
    bool mPafd = false;
    bool mSpare = false;
    bool mMust = false;
    int mFmin = 30;
    bool mFman = true;
    Words mJokers{std::string(JOKER_YES)};
    std::string mAces{LOW};
    bool mTrade = false;
    int mPdraw = 3;
    int mPskip = 3;
    int mTimeLimit = 0;
};

} // namespace vuzadureza::tavrin::rummi
