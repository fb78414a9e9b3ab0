/*
 * Keeps a variant's rules consistent as they are set, and turns them into a difficulty score, a
 * one-line summary and a saved entity. The joker and penalty setters enforce nesting and a single
 * penalty kind, while deserialize() writes the fields directly and enforces neither. The summary
 * and the score read the fields as they stand, so they must cope with combinations the setters
 * would not produce. The timer functions work apart from the rules, on one shared table.
 */
#include "vuzadureza/tavrin/rummi/GameType.h"

#include "vuzadureza/tavrin/rummi/GameTypeTexts.h"
#include "vuzadureza/tavrin/rummi/LanguageTexts.h"
#include "vuzadureza/tavrin/util/Log.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace vuzadureza::tavrin::rummi {

using util::Entity;
using util::EntityValue;

namespace {

// Must stay in ascending order, because timerIndex() stops at the first entry that is large
// enough. timerText() ties its wording to the positions, so a new or moved entry needs a matching
// case there.
constexpr std::array<int, 7> kTimerSeconds{0, 20, 30, 45, 60, 90, 120};

// Two decks with their jokers: no deal can hand out more.
constexpr int kMostCards = 106;

constexpr std::string_view KEY_DEAL = "deal";
constexpr std::string_view KEY_SPARE = "spare";
constexpr std::string_view KEY_MUST = "must";
constexpr std::string_view KEY_MORE = "more";
constexpr std::string_view KEY_PAFD = "pafd";
constexpr std::string_view KEY_FMIN = "fmin";
constexpr std::string_view KEY_FMAN = "fman";
constexpr std::string_view KEY_JOKER = "joker";
constexpr std::string_view KEY_ACES = "aces";
constexpr std::string_view KEY_TRADE = "trade";
constexpr std::string_view KEY_PDRAW = "pdraw";
constexpr std::string_view KEY_PSKIP = "pskip";

bool holds(const GameType::Words& aWords, std::string_view aWord)
{
    return std::find(aWords.begin(), aWords.end(), aWord) != aWords.end();
}

} // namespace

GameType::GameType() = default;

GameType::GameType(const GameType& aOther)
{
    *this = aOther;
}

// Fields are copied by hand, so a new rule field must be added here too, or a copy will not take
// it over.
GameType& GameType::operator=(const GameType& aOther)
{
    mName = aOther.mName;
    mBuiltin = false;
    mDeal = aOther.mDeal;
    mMore = aOther.mMore;
    mPafd = aOther.mPafd;
    mSpare = aOther.mSpare;
    mMust = aOther.mMust;
    mFmin = aOther.mFmin;
    mFman = aOther.mFman;
    mJokers = aOther.mJokers;
    mAces = aOther.mAces;
    mTrade = aOther.mTrade;
    mPdraw = aOther.mPdraw;
    mPskip = aOther.mPskip;
    mTimeLimit = aOther.mTimeLimit;
    return *this;
}

// aJokers must not be this type's own set, since the clear comes before the reads. Given fix, repl
// and yes, the result is yes, repl, fix; given yes and fix, it is yes alone, because fix needs
// repl.
void GameType::setJokers(const Words& aJokers)
{
    mJokers.clear();
    if (!holds(aJokers, JOKER_YES))
    {
        return;
    }
    mJokers.add(std::string(JOKER_YES));
    if (!holds(aJokers, REPLACE))
    {
        return;
    }
    mJokers.add(std::string(REPLACE));
    for (std::string_view word : {JOKER_REPNW, JOKER_FIX, JOKER_REUSE})
    {
        if (holds(aJokers, word))
        {
            mJokers.add(std::string(word));
        }
    }
}

bool GameType::hasJokerRule(std::string_view aWord) const
{
    return holds(mJokers, aWord);
}

void GameType::setPdraw(int aPdraw)
{
    mPdraw = aPdraw;
    mPskip = 0;
}

void GameType::setPskip(int aPskip)
{
    mPskip = aPskip;
    mPdraw = 0;
}

// A type with the default fields scores 31.5: 1.5 for 14 cards, 5 without spare slots, 5 for one
// draw, 5 for low aces, 10 without trading and 5 for the opening of 30. That makes ceil(31.5 / 20)
// = 2 level dots.
double GameType::difficulty() const
{
    double score = 5.0 - mDeal / 4.0;
    if (!mSpare)
    {
        score += 5;
    }
    score += mMore < UNLIMITED_DRAWS ? 6 - mMore : 4;
    if (mMust)
    {
        score += 20;
    }
    // Plain jokers add nothing and a game without jokers adds 10, but each further joker rule adds
    // 10 as well, up to 40.
    if (hasJokers())
    {
        for (std::string_view word : {REPLACE, JOKER_REPNW, JOKER_FIX, JOKER_REUSE})
        {
            if (hasJokerRule(word))
            {
                score += 10;
            }
        }
    }
    else
    {
        score += 10;
    }
    if (mAces == LOW)
    {
        score += 5;
    }
    if (!mTrade)
    {
        score += 10;
    }
    // The division is done in double so that ceil sees the fraction: 30 gives 5 and 31 gives 6.
    score += std::ceil(mFmin / 6.0);
    return score;
}

std::string GameType::describe(const LanguageTexts& aTexts) const
{
    using T = GameTypeTexts;
    // One card and one turn have texts of their own, for the languages' singular.
    std::string text = mDeal == 1 ? aTexts.get(T::DEAL_ONE) : aTexts.format(T::DEAL, {std::to_string(mDeal)});
    auto clause = [&text](std::string aClause) {
        text += T::SEPARATOR;
        text += aClause;
    };
    // Continues the clause just written, with a blank and no comma, so it must directly follow the
    // clause it belongs to: "jokers" becomes "jokers that stay until replaced".
    auto joined = [&text](std::string aClause) {
        text += ' ';
        text += aClause;
    };
    if (mSpare)
    {
        clause(aTexts.get(T::SPARE));
    }
    if (unlimitedDraws())
    {
        clause(aTexts.get(T::DRAWS_UNLIMITED));
    }
    else
    {
        clause(aTexts.format(T::DRAWS, {std::to_string(mMore)}));
        if (!mPafd)
        {
            joined(aTexts.get(T::DRAW_ENDS_TURN));
        }
    }
    if (mMust)
    {
        clause(aTexts.get(T::MUST));
    }
    if (hasJokers())
    {
        clause(aTexts.get(T::JOKERS));
        if (hasJokerRule(REPLACE))
        {
            joined(aTexts.get(T::JOKERS_REPLACE));
        }
        if (hasJokerRule(JOKER_REPNW))
        {
            joined(aTexts.get(T::JOKERS_REPNW));
        }
        if (hasJokerRule(JOKER_FIX))
        {
            clause(aTexts.get(T::JOKERS_FIX));
        }
        if (hasJokerRule(JOKER_REUSE))
        {
            clause(aTexts.get(T::JOKERS_REUSE));
        }
    }
    else
    {
        clause(aTexts.get(T::NO_JOKERS));
    }
    if (acesBoth())
    {
        clause(aTexts.get(T::ACES_BOTH));
    }
    if (mTrade)
    {
        clause(aTexts.get(T::TRADE));
    }
    if (hasFmin())
    {
        clause(aTexts.format(T::OPENING, {std::to_string(mFmin)}));
        if (mFman)
        {
            joined(aTexts.get(T::OPENING_FREE));
        }
    }
    if (mPdraw > 0)
    {
        clause(aTexts.format(T::PENALTY_DRAW, {std::to_string(mPdraw)}));
    }
    if (mPskip > 0)
    {
        clause(mPskip == 1 ? aTexts.get(T::PENALTY_SKIP_ONE)
                           : aTexts.format(T::PENALTY_SKIP, {std::to_string(mPskip)}));
    }
    return text;
}

Entity GameType::serialize() const
{
    Entity entity;
    entity.setName(mName);
    entity.setType(std::string(TYPE_WORD));
    entity.setAttribute(KEY_DEAL, mDeal);
    entity.setAttribute(KEY_SPARE, mSpare);
    entity.setAttribute(KEY_MUST, mMust);
    entity.setAttribute(KEY_MORE, mMore);
    entity.setAttribute(KEY_PAFD, mPafd);
    entity.setAttribute(KEY_FMIN, mFmin);
    entity.setAttribute(KEY_FMAN, mFman);
    EntityValue::List jokers(mJokers.begin(), mJokers.end());
    entity.setAttribute(KEY_JOKER, std::move(jokers));
    entity.setAttribute(KEY_ACES, mAces);
    entity.setAttribute(KEY_TRADE, mTrade);
    entity.setAttribute(KEY_PDRAW, mPdraw);
    entity.setAttribute(KEY_PSKIP, mPskip);
    return entity;
}

void GameType::deserialize(const Entity& aEntity)
{
    std::string damaged;
    // Names a key once, however many bad items its list has. The search is for a substring, which
    // works while no key's name is contained in another's.
    auto reject = [&damaged](std::string_view aKey) {
        if (damaged.find(aKey) == std::string::npos)
        {
            damaged += damaged.empty() ? "" : ", ";
            damaged += aKey;
        }
    };
    // An integer of at least aLeast (and at most aMost), else the default stays.
    auto readInt = [&](std::string_view aKey, int& aField, int aDefault, int aLeast, int aMost) {
        const int value = aEntity.getInt(aKey, aDefault);
        if (value < aLeast || value > aMost)
        {
            reject(aKey);
            aField = aDefault;
            return;
        }
        aField = value;
    };

    mName = aEntity.name();
    readInt(KEY_DEAL, mDeal, mDeal, 1, kMostCards);
    readInt(KEY_MORE, mMore, mMore, 1, std::numeric_limits<int>::max());
    // The penalties are assigned directly and not through their setters: setPskip(0) after
    // setPdraw(3) would wipe out the draw penalty just read.
    readInt(KEY_PDRAW, mPdraw, mPdraw, 0, std::numeric_limits<int>::max());
    readInt(KEY_PSKIP, mPskip, mPskip, 0, std::numeric_limits<int>::max());
    const std::string aces = aEntity.getText(KEY_ACES, mAces);
    if (aces == LOW || aces == ACES_BOTH)
    {
        mAces = aces;
    }
    else
    {
        reject(KEY_ACES);
    }
    mSpare = aEntity.getBoolean(KEY_SPARE);
    mMust = aEntity.getBoolean(KEY_MUST);
    mPafd = aEntity.getBoolean(KEY_PAFD);
    mFman = aEntity.getBoolean(KEY_FMAN);
    mTrade = aEntity.getBoolean(KEY_TRADE);
    // An absent minimum reads as 0, so hands start opened; it does not fall back to the 30 of a
    // new type.
    readInt(KEY_FMIN, mFmin, 0, 0, std::numeric_limits<int>::max());

    // The joker words as they stand, in order, without repeats.
    mJokers.clear();
    const EntityValue* jokers = aEntity.attribute(KEY_JOKER);
    // An absent or empty value means no jokers and is not reported; a filled value that is not a
    // list is.
    if (jokers && !jokers->isEmpty() && !jokers->list())
    {
        reject(KEY_JOKER);
    }
    for (const EntityValue& item : aEntity.getArray(KEY_JOKER))
    {
        const std::string* word = item.text();
        if (!word)
        {
            reject(KEY_JOKER);
        }
        else
        {
            // Words are neither checked nor nested here: an unknown word is kept and saved again,
            // and repl may stand without yes. describe() and difficulty() therefore depend on
            // asking hasJokers() before the other joker rules.
            mJokers.add(*word);
        }
    }

    if (!damaged.empty())
    {
        util::Log::warning("game type \"" + mName + "\": bad " + damaged + "; defaults kept");
    }
}

int GameType::timerCount()
{
    return static_cast<int>(kTimerSeconds.size());
}

int GameType::timerSeconds(int aIndex)
{
    return kTimerSeconds[static_cast<std::size_t>(std::clamp(aIndex, 0, timerCount() - 1))];
}

// 25 gives index 2 (30 seconds), 0 or less gives index 0, and 200 gives the last index, 6.
int GameType::timerIndex(int aSeconds)
{
    for (int i = 0; i < timerCount(); ++i)
    {
        if (kTimerSeconds[static_cast<std::size_t>(i)] >= aSeconds)
        {
            return i;
        }
    }
    return timerCount() - 1;
}

std::string GameType::timerText(int aIndex, const LanguageTexts& aTexts)
{
    using T = GameTypeTexts;
    // The cases follow the positions in kTimerSeconds. An index such as 7 reads as no timer here,
    // while timerSeconds(7) clamps to 120.
    switch (aIndex)
    {
    case 1:
    case 2:
    case 3:
        return aTexts.format(T::TIMER_SECONDS, {std::to_string(timerSeconds(aIndex))});
    case 4:
        return aTexts.get(T::TIMER_ONE_MINUTE);
    case 5:
        return aTexts.get(T::TIMER_NINETY);
    case 6:
        return aTexts.get(T::TIMER_TWO_MINUTES);
    default:
        return aTexts.get(T::TIMER_NONE);
    }
}

} // namespace vuzadureza::tavrin::rummi
