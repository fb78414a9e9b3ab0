// Seeded random play on a table of melds, judged by a checker written from the rules
// themselves rather than from the kinds' code: every row the kinds call a run or a
// set is one, its points agree, no card is gained or lost, a bound joker keeps
// standing for its value until it is released, and a copy of a meld for another
// context gives the same answers as the original.

#include "MeldFixture.h"
#include "vuzadureza/tavrin/meld/SetMeldType.h"
#include "vuzadureza/tavrin/util/Random.h"

#include <algorithm>
#include <map>
#include <optional>

namespace vuzadureza::tavrin::meld::testing {

namespace {

// The rules, independently of the meld kinds.
class Checker
{
public:
    // The referee is kept by reference, not copied, so isFreeJoker() follows every change the play
    // makes to the bound jokers.
    Checker(bool aAcesBoth, TestReferee& aReferee) : mAcesBoth(aAcesBoth), mReferee(aReferee) {}

    bool isFreeJoker(const CardId* aCard) const { return aCard->isJoker() && mReferee.isJokerFree(aCard); }

    // A set: one to four cards, the natural ones of one value and different suits.
    bool isSet(const CardRow& aRow) const
    {
        if (aRow.empty() || aRow.size() > 4)
        {
            return false;
        }
        int value = 0;
        std::vector<int> suits;
        for (const CardId* card : aRow)
        {
            // Jokers are skipped without adding a suit or a value, so a row of jokers alone passes
            // as a set. A5 J0 B5 passes; A5 A5+ fails because the suit is already listed, and A5
            // B6 because the value is already 5.
            if (card->isJoker())
            {
                continue;
            }
            if ((value != 0 && card->value() != value) ||
                std::find(suits.begin(), suits.end(), card->suit()) != suits.end())
            {
                return false;
            }
            value = card->value();
            suits.push_back(card->suit());
        }
        return true;
    }

    // Returns the value of the first natural card, which in a valid set is the value of all
    // natural ones. A row of jokers alone gives 0, a value no card has, and checkMeld() then
    // leaves the points unjudged.
    static int naturalValue(const CardRow& aRow)
    {
        for (const CardId* card : aRow)
        {
            if (!card->isJoker())
            {
                return card->value();
            }
        }
        return 0;
    }

    // The values a run's cards stand for, or none when the row is no run: one suit,
    // a natural card, consecutive values from the natural cards' places, within
    // 1..13 for aces low and wrapping for aces both.
    std::optional<std::vector<int>> runValues(const CardRow& aRow) const
    {
        int anchor = -1;
        for (std::size_t i = 0; i < aRow.size(); ++i)
        {
            if (aRow[i]->isJoker())
            {
                continue;
            }
            if (anchor >= 0 && aRow[i]->suit() != aRow[static_cast<std::size_t>(anchor)]->suit())
            {
                return std::nullopt;
            }
            if (anchor < 0)
            {
                anchor = static_cast<int>(i);
            }
        }
        if (anchor < 0)
        {
            return std::nullopt;
        }
        // The value the first card would have, counted back from the first natural card. It can
        // fall below 1: J0 J1 A1 has its natural card at index 2, so start is 1 - 2 = -1.
        const int start = aRow[static_cast<std::size_t>(anchor)]->value() - anchor;
        std::vector<int> values;
        for (std::size_t i = 0; i < aRow.size(); ++i)
        {
            int value = start + static_cast<int>(i);
            if (mAcesBoth)
            {
                // Wraps into 1..13. The inner remainder can be negative in C++, so 13 is added
                // before the second one: for J0 J1 A1 the values -1, 0, 1 become 12, 13, 1. Under
                // aces low the same row is rejected at its first card.
                value = ((value - 1) % 13 + 13) % 13 + 1;
            }
            else if (value < 1 || value > 13)
            {
                return std::nullopt;
            }
            // A natural card has to sit exactly where the count puts it: in A3 A5 the second place
            // counts 4, so the row is no run.
            if (!aRow[i]->isJoker() && aRow[i]->value() != value)
            {
                return std::nullopt;
            }
            values.push_back(value);
        }
        return values;
    }

    // One natural card with free jokers: the better of the set reading and the run
    // reading, the run's floating jokers kept inside 1..13 under aces low.
    int undecidedPoints(const CardRow& aRow) const
    {
        const int size = static_cast<int>(aRow.size());
        int index = 0;
        // The row must hold a natural card, since the search for it stops at nothing else.
        while (aRow[static_cast<std::size_t>(index)]->isJoker())
        {
            ++index;
        }
        const int value = aRow[static_cast<std::size_t>(index)]->value();
        int start = value - index;
        int run = 0;
        if (mAcesBoth)
        {
            for (int i = 0; i < size; ++i)
            {
                run += ((start + i - 1) % 13 + 13) % 13 + 1;
            }
        }
        else
        {
            // Shifts the run so that it starts at 1 or later and its last value, start + size - 1,
            // is at most 13. J0 A1 would start at 0 and is raised to 1, worth 1 + 2 = 3 against 2
            // as a set. A13 J0 J1 is pulled down from 13 to 11, worth 36 against 39, so there the
            // set reading wins.
            start = std::max(1, std::min(start, 14 - size));
            for (int i = 0; i < size; ++i)
            {
                run += start + i;
            }
        }
        return std::max(run, size * value);
    }

private:
    bool mAcesBoth;
    TestReferee& mReferee;
};

// What a bound joker stands for: the value, and the suit in a run (-1 in a set).
struct Standing
{
    int suit;
    int value;
};

// One random game for one seed. The deck is split between mPool and the melds of mTable; an action
// in run() moves cards between the two and must leave none behind in a held meld alone, because
// checkAll() counts only those two places. The random choices go through pick(), so a seed replays
// the same choices, and an added or reordered draw changes the games that follow from the seeds.
class Trial
{
public:
    Trial(std::uint64_t aSeed) : mRandom(aSeed)
    {
        mAcesBoth = pick(2) == 1;
        mRepl = pick(3) > 0;
        std::vector<std::string> jokers = {"yes"};
        if (mRepl)
        {
            jokers.emplace_back("repl");
            if (pick(3) == 0)
            {
                jokers.emplace_back("fix");
            }
        }
        mRules->setJokers(rummi::GameType::Words(jokers));
        mRules->setAces(std::string(mAcesBoth ? rummi::GameType::ACES_BOTH : rummi::GameType::LOW));
        mContext.setGameType(mRules);
        auto control = std::make_unique<TestReferee>(mContext);
        // The raw pointer is taken before the move, which leaves control empty. The context owns
        // the referee from then on and mReferee only points to it.
        mReferee = control.get();
        mReferee->refusePickBound = true;
        mReferee->fixBound = mRules->hasJokerRule(rummi::GameType::JOKER_FIX);
        mContext.setTurnControl(std::move(control));
        // Built here rather than in the initialiser list, because it needs the drawn aces rule and
        // the referee. deal() uses both the checker and the pool, so it comes last.
        mChecker.emplace(mAcesBoth, *mReferee);
        mPool = CardId::makeDeck(2, 1);
        deal();
    }

    void run(int aSteps)
    {
        checkAll("the deal");
        for (int step = 0; step < aSteps && !::testing::Test::HasFailure(); ++step)
        {
            const std::map<const CardId*, Standing> before = standings();
            std::string what;
            // Out of 20 draws, 11 add cards, 3 remove one, 2 lay a new meld, 1 starts a turn and 3
            // move a card between melds.
            const int kind = pick(20);
            if (kind < 11)
            {
                what = addCards(1 + pick(pick(2) == 0 ? 1 : 3));
            }
            else if (kind < 14)
            {
                what = removeCard();
            }
            else if (kind < 16)
            {
                what = layCards();
            }
            else if (kind == 16)
            {
                what = nextTurn();
            }
            else
            {
                what = takeCard();
            }
            // The trace needs the text the action returns, so it covers the checks below but not a
            // failure reported inside the action, which carries its own text.
            SCOPED_TRACE("step " + std::to_string(step) + ": " + what);
            checkAll(what);
            checkStandings(before);
            if (pick(4) == 0)
            {
                checkCopies();
            }
        }
    }

private:
    int pick(int aBound) { return mRandom.nextInt(aBound); }

    // Erasing shifts the later cards down, so an index into mPool is stale after this call. The
    // card has to be in a meld by the time the cards are next counted.
    const CardId* takeFromPool(std::size_t aIndex)
    {
        const CardId* card = mPool[aIndex];
        mPool.erase(mPool.begin() + static_cast<std::ptrdiff_t>(aIndex));
        return card;
    }

    // Lays a few random runs and sets from the deck; under repl their jokers lay on
    // the table when the turn began, so some are bound.
    void deal()
    {
        for (int melds = 5 + pick(6); melds > 0; --melds)
        {
            CardRow row;
            if (pick(2) == 0)
            {
                const int suit = pick(4);
                const int length = 3 + pick(8);
                const int start = 1 + pick(13);
                for (int i = 0; i < length; ++i)
                {
                    int value = start + i;
                    // Under aces both the run goes on with the ace: 12, 13, 14 becomes 12, 13, 1.
                    // The value reaches at most 13 + 9 = 22, so subtracting 13 once is enough.
                    // Under aces low the run ends at 13 and may be left with one or two cards.
                    if (value > 13)
                    {
                        if (!mAcesBoth)
                        {
                            break;
                        }
                        value -= 13;
                    }
                    row.push_back(CardId::of(FaceId::of(suit, value), pick(2)));
                }
            }
            else
            {
                const int value = 1 + pick(13);
                const std::vector<int> suits = {0, 1, 2, 3};
                const int count = 3 + pick(2);
                const int skip = pick(4);
                for (int s = 0, taken = 0; s < 4 && taken < count; ++s)
                {
                    if (count == 3 && s == skip)
                    {
                        continue;
                    }
                    row.push_back(CardId::of(FaceId::of(suits[static_cast<std::size_t>(s)], value), pick(2)));
                    ++taken;
                }
            }
            if (pick(2) == 0 && !row.empty())
            {
                const std::size_t index = static_cast<std::size_t>(pick(static_cast<int>(row.size())));
                const CardId* joker = CardId::joker(pick(2));
                row[index] = joker;
            }
            // Only cards still in the pool, each once.
            bool available = true;
            for (std::size_t i = 0; i < row.size() && available; ++i)
            {
                available = std::find(mPool.begin(), mPool.end(), row[i]) != mPool.end() &&
                            std::count(row.begin(), row.end(), row[i]) == 1;
            }
            if (!available || (!mChecker->runValues(row) && !mChecker->isSet(row)))
            {
                continue;
            }
            for (const CardId* card : row)
            {
                mPool.erase(std::find(mPool.begin(), mPool.end(), card));
                // Bound before lay(), which picks the kind: A5 with a free joker is undecided,
                // with a bound one it is a run. Without repl no joker is bound here.
                if (card->isJoker() && mRepl && pick(3) > 0)
                {
                    mReferee->bound.add(card);
                }
            }
            try
            {
                mTable.lay(row);
            }
            catch (const std::invalid_argument&)
            {
                // A row the rules accept only with free jokers: put it back.
                for (const CardId* card : row)
                {
                    mReferee->bound.remove(card);
                    mPool.push_back(card);
                }
            }
        }
    }

    // Returns null for an empty table and also when the drawn meld has no cards; the callers then
    // do nothing in that step.
    TestTableMeld* randomMeld()
    {
        if (mTable.size() == 0)
        {
            return nullptr;
        }
        TestTableMeld& meld = mTable.at(static_cast<std::size_t>(pick(static_cast<int>(mTable.size()))));
        return meld.isEmpty() ? nullptr : &meld;
    }

    // A held meld of a few pool cards, taken one by one as the player picks them.
    HeldMeld& pickUp(int aCount)
    {
        mHeld = std::make_unique<HeldMeld>(mContext);
        for (int tries = 0; tries < 6 && mHeld->size() < aCount && !mPool.empty(); ++tries)
        {
            const auto index = static_cast<std::size_t>(pick(static_cast<int>(mPool.size())));
            const CardId* card = mPool[index];
            if (mHeld->canAddCard(card))
            {
                mHeld->addCard(card);
                takeFromPool(index);
            }
        }
        return *mHeld;
    }

    void dropHeld()
    {
        for (const CardId* card : mHeld->row())
        {
            mPool.push_back(card);
        }
        mHeld->clear();
    }

    // Cards from the pool that fit the meld, gathered into one held meld the way a
    // player would gather them, then added at one of the offered positions.
    std::string addCards(int aCount)
    {
        TestTableMeld* meld = randomMeld();
        if (meld == nullptr)
        {
            return "nothing";
        }
        mHeld = std::make_unique<HeldMeld>(mContext);
        HeldMeld& held = *mHeld;
        // Each round tries one card in held before it leaves the pool. mHeldCards is the last row
        // that had a place on the meld, and its cards are exactly those already out of the pool.
        for (int tries = 0; tries < 40 && held.size() < aCount && !mPool.empty(); ++tries)
        {
            const auto index = static_cast<std::size_t>(pick(static_cast<int>(mPool.size())));
            const CardId* card = mPool[index];
            if (!held.canAddCard(card))
            {
                continue;
            }
            held.addCard(card);
            // The card fits held, but the larger held meld has no place on the table meld, so held
            // is rebuilt from the last good row. The pool needs no repair, as the card was never
            // taken out of it.
            if (meld->positionsForMeld(held).empty())
            {
                held.clear();
                for (const CardId* kept : mHeldCards)
                {
                    held.addCard(kept);
                }
                continue;
            }
            // Copied from held rather than appended to, because held decides where the card goes
            // in its row.
            mHeldCards.assign(held.row().begin(), held.row().end());
            takeFromPool(index);
        }
        mHeldCards.clear();
        const std::string text = notation(held) + " onto " + notation(*meld);
        const Positions positions = meld->positionsForMeld(held);
        if (positions.empty())
        {
            dropHeld();
            return "no place for " + text;
        }
        const double position = positions[static_cast<std::size_t>(pick(static_cast<int>(positions.size())))];
        if (!meld->addMeld(held, position))
        {
            ADD_FAILURE() << "an offered position was refused: " << text << " at " << position;
        }
        // The cards now lie in the table meld, so they are not returned to the pool; dropHeld()
        // here would count them twice.
        held.clear();
        std::ostringstream result;
        result << text << " at " << position << " gives " << notation(*meld);
        return result.str();
    }

    std::string removeCard()
    {
        TestTableMeld* meld = randomMeld();
        if (meld == nullptr)
        {
            return "nothing";
        }
        const int index = pick(meld->size());
        const CardId* card = meld->cardAt(index);
        const std::string text = notation(card) + " out of " + notation(*meld);
        if (!meld->canRemoveAt(index))
        {
            return "refused: " + text;
        }
        if (!meld->removeAt(index))
        {
            ADD_FAILURE() << "an allowed removal failed: " << text;
        }
        mPool.push_back(card);
        return text + " leaves " + notation(*meld);
    }

    std::string layCards()
    {
        HeldMeld& held = pickUp(1 + pick(3));
        const std::string text = "lay " + notation(held);
        if (!held.isEmpty())
        {
            // A row that a held meld built up has to be accepted as a meld of its own. Unlike in
            // deal(), no exception is caught here, so a refusal by lay() would fail the test.
            mTable.lay(CardRow(held.row()));
        }
        held.clear();
        return text;
    }

    // A new turn: under repl every joker on the table is bound again, and every table
    // meld re-derives its kind, as at the end of a turn.
    std::string nextTurn()
    {
        if (!mRepl)
        {
            return "next turn";
        }
        // Binds every joker before any meld refreshes, so that no kind is derived while some
        // jokers on the table still count as free.
        for (std::size_t m = 0; m < mTable.size(); ++m)
        {
            for (const CardId* card : mTable.at(m).row())
            {
                if (card->isJoker())
                {
                    mReferee->bound.add(card);
                }
            }
        }
        for (std::size_t m = 0; m < mTable.size(); ++m)
        {
            mTable.at(m).refresh();
        }
        return "next turn";
    }

    // A table card into the cards being moved, then onto another meld or back.
    std::string takeCard()
    {
        TestTableMeld* from = randomMeld();
        TestTableMeld* to = randomMeld();
        if (from == nullptr || to == nullptr || from == to)
        {
            return "nothing";
        }
        const int index = pick(from->size());
        const CardId* card = from->cardAt(index);
        HeldMeld held(mContext);
        if (!from->canRemoveAt(index) || !held.canAddCard(card))
        {
            return "cannot take " + notation(card);
        }
        from->removeAt(index);
        held.addCard(card);
        const std::string text = notation(card) + " from " + notation(*from) + " to " + notation(*to);
        const Positions positions = to->positionsForMeld(held);
        if (positions.empty())
        {
            mPool.push_back(card);
            return text + ": no place";
        }
        // The result is not tested here: a refused card would be in neither the table nor the
        // pool, and checkAll() would then count 105 cards.
        to->addMeld(held, positions.front());
        return text + " gives " + notation(*to);
    }

    void checkAll(const std::string& aWhat)
    {
        std::map<const CardId*, int> seen;
        for (const CardId* card : mPool)
        {
            ++seen[card];
        }
        for (std::size_t i = 0; i < mTable.size(); ++i)
        {
            Meld& meld = mTable.at(i);
            for (const CardId* card : meld.row())
            {
                ++seen[card];
            }
            checkMeld(meld);
        }
        // Two decks of 52 and two jokers. The number of different cards shows a lost one; the
        // counts below show a card that lies in two places, which this number alone would miss.
        ASSERT_EQ(seen.size(), 106u) << "cards gained or lost after " << aWhat;
        for (const auto& [card, count] : seen)
        {
            ASSERT_EQ(count, 1) << notation(card) << " after " << aWhat;
        }
    }

    void checkMeld(Meld& aMeld)
    {
        const CardRow& row = aMeld.row();
        const std::string text = notation(aMeld);
        // Each kind is held to what it claims; a row that could also be read as another kind is
        // not reported.
        switch (aMeld.type().kind())
        {
        case MeldKind::EMPTY:
            EXPECT_TRUE(row.empty()) << text;
            break;
        case MeldKind::JOKERS:
            EXPECT_FALSE(row.empty());
            for (const CardId* card : row)
            {
                EXPECT_TRUE(mChecker->isFreeJoker(card)) << text;
            }
            EXPECT_EQ(aMeld.points(), 0);
            break;
        case MeldKind::UNDECIDED:
        {
            const auto naturals = std::count_if(row.begin(), row.end(), [](const CardId* c) { return !c->isJoker(); });
            EXPECT_EQ(naturals, 1) << text;
            for (const CardId* card : row)
            {
                EXPECT_TRUE(!card->isJoker() || mChecker->isFreeJoker(card)) << text;
            }
            EXPECT_EQ(aMeld.points(), mChecker->undecidedPoints(row)) << text;
            break;
        }
        case MeldKind::RUN:
        {
            const auto values = mChecker->runValues(row);
            ASSERT_TRUE(values.has_value()) << "not a run: " << text;
            int sum = 0;
            for (int value : *values)
            {
                sum += value;
            }
            EXPECT_EQ(aMeld.points(), sum) << text;
            break;
        }
        case MeldKind::SET:
        {
            ASSERT_TRUE(mChecker->isSet(row)) << "not a set: " << text;
            const int value = Checker::naturalValue(row);
            if (value != 0)
            {
                // A joker counts as much as a natural card: A5 B5 J0 is worth 3 * 5 = 15.
                EXPECT_EQ(aMeld.points(), aMeld.size() * value) << text;
            }
            break;
        }
        }
    }

    std::map<const CardId*, Standing> standings()
    {
        std::map<const CardId*, Standing> result;
        for (std::size_t m = 0; m < mTable.size(); ++m)
        {
            Meld& meld = mTable.at(m);
            const CardRow& row = meld.row();
            for (std::size_t i = 0; i < row.size(); ++i)
            {
                // Free jokers are left out, as they may change their value from step to step.
                if (!row[i]->isJoker() || mReferee->isJokerFree(row[i]))
                {
                    continue;
                }
                if (meld.type().kind() == MeldKind::RUN)
                {
                    // The value comes from the checker's own count along the row, not from the
                    // kind. For A5 A6 J0b the joker is recorded with the suit of the A cards and
                    // the value 7.
                    const auto values = mChecker->runValues(row);
                    int suit = -1;
                    for (const CardId* card : row)
                    {
                        suit = card->isJoker() ? suit : card->suit();
                    }
                    result[row[i]] = {suit, values ? (*values)[i] : 0};
                }
                else if (meld.type().kind() == MeldKind::SET)
                {
                    // The cast rests on the kind tested just above. The value is asked of the kind
                    // because a set left with jokers alone no longer shows it in its cards.
                    result[row[i]] = {-1, static_cast<const SetMeldType&>(meld.type()).value()};
                }
            }
        }
        return result;
    }

    void checkStandings(const std::map<const CardId*, Standing>& aBefore)
    {
        const std::map<const CardId*, Standing> after = standings();
        for (const auto& [joker, standing] : aBefore)
        {
            const auto now = after.find(joker);
            if (now == after.end())
            {
                continue; // released, or in a meld that names no value
            }
            EXPECT_EQ(now->second.value, standing.value) << notation(joker) << " changed its value";
            // A suit is compared only if the joker was in a run both before and after; -1 marks a
            // set, which fixes no suit.
            if (standing.suit >= 0 && now->second.suit >= 0)
            {
                EXPECT_EQ(now->second.suit, standing.suit) << notation(joker) << " changed its suit";
            }
        }
    }

    // A copy of each meld in a copy of the context answers as the original does.
    void checkCopies()
    {
        context::Context copyContext(mContext);
        TestTable copyTable(copyContext);
        for (std::size_t m = 0; m < mTable.size(); ++m)
        {
            Meld& original = mTable.at(m);
            Meld& copy = copyTable.copyOf(original);
            ASSERT_EQ(copy.type().kind(), original.type().kind()) << notation(original);
            EXPECT_EQ(copy.points(), original.points()) << notation(original);
            for (int probe = 0; probe < 12; ++probe)
            {
                // Drawn from the full deck, so cards already on the table are asked about too.
                // Twelve are sampled per meld.
                const CardId* card = mDeck[static_cast<std::size_t>(pick(106))];
                const Positions copied = copy.positionsFor(card);
                const Positions offered = original.positionsFor(card);
                EXPECT_TRUE(copied == offered) << notation(card) << " onto " << notation(original) << ": the copy offers "
                                               << notation(copied) << ", the original " << notation(offered);
            }
        }
    }

    util::Random mRandom;
    bool mAcesBoth = false;
    bool mRepl = false;
    std::shared_ptr<rummi::GameType> mRules = std::make_shared<rummi::GameType>();
    RecordingContext mContext;
    TestReferee* mReferee = nullptr;
    std::optional<Checker> mChecker;
    // Built on mContext, so it has to be declared after it. Members are destroyed in reverse
    // order, which lets the context outlive the table and mHeld.
    TestTable mTable{mContext};
    std::vector<const CardId*> mPool;
    const std::vector<const CardId*> mDeck = CardId::makeDeck(2, 1);
    std::unique_ptr<HeldMeld> mHeld;
    std::vector<const CardId*> mHeldCards;
};

} // namespace

TEST(MeldPropertyTest, RandomPlayKeepsEveryMeldTrueToTheRules)
{
    // One hundred games of up to sixty steps. Each seed gets a new Trial, so no table or pool
    // carries over, and the first seed with a failure is the last one played.
    for (std::uint64_t seed = 1; seed <= 100 && !::testing::Test::HasFailure(); ++seed)
    {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Trial trial(seed);
        trial.run(60);
    }
}

} // namespace vuzadureza::tavrin::meld::testing
