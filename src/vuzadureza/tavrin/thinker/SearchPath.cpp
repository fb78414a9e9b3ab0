/*
 * Builds and ranks the nodes of the plan search. A new child gets its own copy of the parent's
 * context, plays one step on it, checks that no card was lost, notes the cards in invalid melds
 * and, when the table is valid and the hand opened, asks the job's strategy for a verdict. That
 * order matters, because each stage reads what the one before stored. The compare functions then
 * order the finished nodes against each other, and stateKey gives a text by which equal situations
 * can be recognised. The strategy is shared by all paths of a job, so its verdict is copied into
 * the path at once.
 */
#include "vuzadureza/tavrin/thinker/SearchPath.h"

#include "vuzadureza/tavrin/context/Context.h"
#include "vuzadureza/tavrin/context/TurnControl.h"
#include "vuzadureza/tavrin/meld/MeldType.h"
#include "vuzadureza/tavrin/position/Hand.h"
#include "vuzadureza/tavrin/position/Position.h"
#include "vuzadureza/tavrin/position/TableMeld.h"
#include "vuzadureza/tavrin/rummi/GameType.h"
#include "vuzadureza/tavrin/server/MeldMove.h"
#include "vuzadureza/tavrin/thinker/PathExpansion.h"
#include "vuzadureza/tavrin/thinker/SearchJob.h"
#include "vuzadureza/tavrin/thinker/SpareChooser.h"
#include "vuzadureza/tavrin/thinker/Strategy.h"
#include "vuzadureza/tavrin/util/Log.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>
#include <vector>

namespace vuzadureza::tavrin::thinker {

namespace {

// Every card of the game, wherever it lies: a played step must keep the count.
std::size_t cardCount(const position::Position& aPosition)
{
    // The sum covers stock, spare slots, hands and table, so moving a card between them leaves it
    // unchanged; a filled spare slot counts as one card.
    std::size_t count = aPosition.stock().size();
    for (int slot = 0; slot < position::Position::SPARES; ++slot)
    {
        count += aPosition.spare(slot).isEmpty() ? 0 : 1;
    }
    for (int seat = 0; seat < position::Position::SEATS; ++seat)
    {
        count += aPosition.hand(seat).size();
    }
    const position::Tabletop& table = aPosition.tabletop();
    for (std::size_t i = 0; i < table.size(); ++i)
    {
        count += static_cast<std::size_t>(table.meldAt(i).size());
    }
    return count;
}

// A card as one byte of its code.
char code(const cards::CardId* aCard)
{
    // The value sits in the low four bits, the suit or joker index from bit 4 and the deck from
    // bit 6. Value 5, suit 2, deck 1 gives 5 + 32 + 64 = 101. Codes stay distinct only while value
    // is below 16 and kind below 4.
    const int kind = aCard->isJoker() ? aCard->jokerIndex() : aCard->suit();
    return static_cast<char>(aCard->value() | (kind << 4) | (aCard->deck() << 6));
}

} // namespace

// The context is borrowed and mOwnedContext stays empty, so the caller's context must outlive the
// root. The hand size and free jokers taken here are the baseline that every descendant is
// measured against.
SearchPath::SearchPath(SearchJob& aJob, context::Context& aContext)
    : mJob(&aJob), mContext(&aContext), mParam(SearchParam::normal(ThinkingLimits::FULL))
{
    mRootHandSize = static_cast<int>(hand().size());
    mFreeJokers = aContext.position().tabletop().freeJokerCount();
    mRootFreeJokers = mFreeJokers;
}

// mOwnedContext is declared before mContext and so is initialised first, which lets mContext take
// its pointer; swapping the two declarations would break this. Loose cards and free jokers are not
// inherited, since makeChild works them out on the new table.
SearchPath::SearchPath(const SearchPath& aParent, std::unique_ptr<context::Context> aContext)
    : mJob(aParent.mJob), mOwnedContext(std::move(aContext)), mContext(mOwnedContext.get()),
      mParam(aParent.mParam), mDepth(aParent.mDepth + 1), mRootHandSize(aParent.mRootHandSize),
      mRootFreeJokers(aParent.mRootFreeJokers), mRating(0), mSteps(aParent.mSteps), mMoved(aParent.mMoved)
{
}

// Defined here because the header only forward-declares Context, and destroying the owned pointer
// needs the complete type.
SearchPath::~SearchPath() = default;

const position::Hand& SearchPath::hand() const
{
    // A negative turn seat, meaning nobody is in turn, falls back to seat 0 so that the index
    // stays valid.
    return mContext->position().hand(std::max(0, mContext->turnSeat()));
}

std::unique_ptr<SearchPath> SearchPath::child(const SearchPath& aParent, const PlanStep& aStep)
{
    auto made = makeChild(aParent, aStep);
    // A child that lost cards carries mRejected too, so this one flag covers both cases.
    if (made == nullptr || made->mRejected)
    {
        return nullptr;
    }
    return made;
}

std::unique_ptr<SearchPath> SearchPath::childWithRating(const SearchPath& aParent, const PlanStep& aStep,
                                                        double aRating)
{
    auto made = makeChild(aParent, aStep);
    // Only lost cards rule the child out here; one that the strategy or the loose-card check
    // rejected is still returned.
    if (made == nullptr || made->mBroken)
    {
        return nullptr;
    }
    // Replaces the rating the strategy gave: a parent at 2.5 with aRating 1 makes 3.5, whatever
    // judge stored.
    made->mRating = aParent.mRating + aRating;
    return made;
}

std::unique_ptr<SearchPath> SearchPath::makeChild(const SearchPath& aParent, const PlanStep& aStep)
{
    auto path = std::unique_ptr<SearchPath>(
        new SearchPath(aParent, std::make_unique<context::Context>(*aParent.mContext)));
    context::Context& copy = *path->mContext;
    std::vector<const cards::CardId*> stepCards;
    aStep.cards(stepCards);
    // Taken from the step as it was asked for, before normalise may rewrite the sources of the
    // played copy.
    path->mMoved.addAll(stepCards);

    // Both values must be read before the step is applied, as they describe the state it starts
    // from.
    const bool laidBefore = copy.turnControl().hasLaid();
    const std::size_t cardsBefore = cardCount(copy.position());
    PlanStep played = aStep;
    try
    {
        played.normalise(copy);
        played.toMeldMove()->apply(copy);
    }
    catch (const std::exception& error)
    {
        util::Log::error(std::string("search: a plan step failed: ") + error.what());
#ifdef NDEBUG
        throw;
#endif
    }
    // The normalised form is kept, so moves() repeats exactly what was played here. It must be
    // stored before collectLoose, which reads the faces of all steps including this one.
    path->mSteps.push_back(played);
    // A step whose target refused its cards would let them vanish from the game.
    if (cardCount(copy.position()) != cardsBefore)
    {
        // Two flags, because child() tests the first and childWithRating() the second.
        path->mRejected = true;
        path->mBroken = true;
        return path;
    }

    // Set before judge, which passes it to the strategy through planValues.
    path->mFreeJokers = copy.position().tabletop().freeJokerCount();
    const bool invalid = path->collectLoose(aParent.mLoose);
    if (path->mRejected)
    {
        return path;
    }
    // An incomplete table or an unopened hand leaves the plan unfinished and unjudged, with the
    // rating at 0 from the constructor.
    if (invalid || !path->hand().isOpened())
    {
        path->mFinished = false;
        return path;
    }
    // With 7 cards at the root, 6 left counts as finished and 7 does not. This comes before judge,
    // which may take the finished mark away again.
    path->mFinished = static_cast<int>(path->hand().size()) < path->mRootHandSize;
    path->judge(laidBefore);
    return path;
}

void SearchPath::judge(bool aLaidBefore)
{
    Strategy& strategy = mJob->strategy();
    // The strategy holds its verdict between these calls, so judging, the must-play adjustment and
    // reading rating and action have to stay together and in this order.
    strategy.judgePlan(planValues());
    if (mContext->gameType().must() && !aLaidBefore)
    {
        strategy.applyMustPlay();
    }
    mRating = strategy.rating();
    switch (strategy.action())
    {
    case Strategy::REJECT:
        mRejected = true;
        break;
    case Strategy::FALLBACK:
        mFallback = true;
        break;
    // The plan is not dropped but counts as unfinished, so compare puts it behind every finished
    // one.
    case Strategy::HOLD:
        mFinished = false;
        break;
    case Strategy::HOLD_FALLBACK:
        mFallback = true;
        mFinished = false;
        break;
    default:
        break;
    }
}

bool SearchPath::collectLoose(const Loose& aParentLoose)
{
    // Faces of all steps count, so a later step also fails when it leaves a face moved earlier
    // lying in an invalid meld.
    PlanStep::Faces faces;
    for (const PlanStep& step : mSteps)
    {
        step.collectFaces(faces);
    }
    bool invalid = false;
    const position::Tabletop& table = mContext->position().tabletop();
    for (std::size_t i = 0; i < table.size(); ++i)
    {
        const position::TableMeld& meld = table.meldAt(i);
        if (meld.isValid())
        {
            continue;
        }
        invalid = true;
        const bool breakable = meld.canBreak();
        for (const cards::CardId* card : meld.row())
        {
            if (breakable)
            {
                // A card loose since depth 2 keeps 2 in a child at depth 4. Only the parent's list
                // is consulted, so a card that was settled in between and comes loose again gets
                // the current depth.
                const int* earlier = aParentLoose.get(card);
                mLoose.put(card, earlier != nullptr ? *earlier : mDepth);
            }
            if (faces.contains(card->face()))
            {
                mRejected = true;
            }
        }
    }
    return invalid;
}

int SearchPath::compare(const SearchPath& aA, const SearchPath& aB)
{
    if (aA.mFinished != aB.mFinished)
    {
        return aA.mFinished ? -1 : 1;
    }
    if (aA.mLoose.size() != aB.mLoose.size())
    {
        return aA.mLoose.size() < aB.mLoose.size() ? -1 : 1;
    }
    const int rating = byRating(aA, aB);
    // The tie-break asks the strategy of aA alone, so both paths should belong to the same job for
    // the order to be consistent.
    if (rating != 0 || !aA.mJob->strategy().prefersLaying())
    {
        return rating;
    }
    // Both paths have the same finished state at this point, so testing aA is enough.
    if (!aA.mFinished && aA.mDepth != aB.mDepth)
    {
        return aA.mDepth < aB.mDepth ? -1 : 1;
    }
    return byHand(aA, aB);
}

int SearchPath::byHand(const SearchPath& aA, const SearchPath& aB)
{
    const position::Hand& handA = aA.hand();
    const position::Hand& handB = aB.hand();
    if (handA.size() != handB.size())
    {
        return handA.size() < handB.size() ? -1 : 1;
    }
    const int pointsA = handA.points();
    const int pointsB = handB.points();
    if (pointsA != pointsB)
    {
        return pointsA < pointsB ? -1 : 1;
    }
    return 0;
}

int SearchPath::byRating(const SearchPath& aA, const SearchPath& aB)
{
    if (aA.mRating == aB.mRating)
    {
        return 0;
    }
    return aA.mRating > aB.mRating ? -1 : 1;
}

std::unique_ptr<PathExpansion> SearchPath::expand(const SearchParam& aParam)
{
    // Stored in the path as well, because isDeadEnd and atDepthLimit answer by the depth limit of
    // this parameter.
    mParam = aParam;
    mExpanded = true;
    return std::make_unique<PathExpansion>(*this, mParam);
}

std::unique_ptr<SearchPath> SearchPath::parkSpare(int aSlot)
{
    // Overwrites any parameter set by expand, but leaves mExpanded alone, so parking does not
    // count as an expansion.
    mParam = SearchParam::normal(ThinkingLimits::FULL);
    SpareChooser chooser(*this);
    return chooser.parkSpare(aSlot);
}

SearchPath::Moves SearchPath::moves() const
{
    Moves moves;
    for (const PlanStep& step : mSteps)
    {
        moves.push_back(step.toMeldMove());
    }
    return moves;
}

std::string SearchPath::stateKey() const
{
    std::string key;
    const position::Hand& held = hand();
    // Hand order is left unsorted, so two hands with the same cards in different order give
    // different keys.
    for (const cards::CardId* card : held.cards())
    {
        key += code(card);
    }
    key += held.isOpened() ? "|o|" : "|c|";
    const position::Tabletop& table = mContext->position().tabletop();
    std::vector<std::string> melds;
    melds.reserve(table.size());
    for (std::size_t i = 0; i < table.size(); ++i)
    {
        const position::TableMeld& meld = table.meldAt(i);
        std::string text(1, static_cast<char>('0' + static_cast<int>(meld.type().kind())));
        text += meld.movedWhole() ? 'w' : '-';
        for (const cards::CardId* card : meld.row())
        {
            text += code(card);
        }
        melds.push_back(std::move(text));
    }
    // Sorting makes the key independent of the order in which melds were laid, while the card
    // order inside each meld is kept.
    std::sort(melds.begin(), melds.end());
    for (const std::string& text : melds)
    {
        key += text;
        key += '|';
    }
    std::vector<std::pair<char, int>> loose;
    for (std::size_t i = 0; i < mLoose.size(); ++i)
    {
        loose.emplace_back(code(mLoose.keyAt(i)), mLoose.valueAt(i));
    }
    std::sort(loose.begin(), loose.end());
    for (const auto& [card, depth] : loose)
    {
        key += card;
        key += static_cast<char>(depth);
    }
    key += '|';
    std::string moved;
    for (const cards::CardId* card : mMoved)
    {
        moved += code(card);
    }
    // Sorted so that plans moving the same cards in a different order can share a key.
    std::sort(moved.begin(), moved.end());
    return key + moved;
}

PlanValues SearchPath::planValues() const
{
    PlanValues values;
    values.handBefore = mRootHandSize;
    values.handAfter = static_cast<int>(hand().size());
    // Counts only what left the hand, while naturals below counts every moved card that is no
    // joker, from the table too. Laying two hand cards with one table card, all natural, gives
    // moved 2 and naturals 3.
    values.moved = values.handBefore - values.handAfter;
    const int seat = mContext->turnSeat();
    int count = 0;
    int sum = 0;
    for (int other = 0; other < position::Position::SEATS; ++other)
    {
        const int size = static_cast<int>(mContext->position().hand(other).size());
        if (other == seat || size == 0)
        {
            continue;
        }
        ++count;
        sum += size;
        values.minOpponent = std::min(values.minOpponent, size);
        values.maxOpponent = std::max(values.maxOpponent, size);
    }
    // Other hands of 4 and 7 cards give 11 / 2 = 5.5. With no other non-empty hand the divisor 1
    // avoids a division by zero, the average is 0 and minOpponent keeps NO_OPPONENT.
    values.avgOpponent = static_cast<double>(sum) / std::max(count, 1);
    const position::Hand& held = hand();
    for (const cards::CardId* card : mMoved)
    {
        if (card->isJoker())
        {
            values.jokerMoved = true;
        }
        else
        {
            ++values.naturals;
        }
        // Looks at the hand after the step, so it is true when a card with the same face as a
        // moved one is still held.
        if (held.hasFace(card->face()))
        {
            values.faceKept = true;
        }
    }
    values.freeJokersBefore = mRootFreeJokers;
    values.freeJokersAfter = mFreeJokers;
    values.notLaid = !mContext->turnControl().hasLaid();
    return values;
}

} // namespace vuzadureza::tavrin::thinker
