#include "LayingOptimum.h"

#include <glpk.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace tools {

namespace {

using Counts = LayingOptimum::Counts;
using BoundMeld = LayingOptimum::BoundMeld;

constexpr int MIN_MELD = 3;
constexpr int MAX_SET = 4;
constexpr int SUITS = 4;
constexpr int VALUES = 13;
constexpr int JOKER = LayingOptimum::JOKER_FACE;

int wrapValue(int aValue)
{
    return ((aValue - 1) % VALUES + VALUES) % VALUES + 1;
}

// The melds a set of cards can form, by their cards' faces, each with the most
// points any reading of its jokers gives.
using MeldMap = std::map<Counts, int>;

void add(MeldMap& aMelds, const Counts& aUsed, int aPoints)
{
    auto [where, inserted] = aMelds.emplace(aUsed, aPoints);
    if (!inserted)
    {
        where->second = std::max(where->second, aPoints);
    }
}

// Every new meld the available cards can form.
class MeldList
{
public:
    MeldMap melds;

    MeldList(const Counts& aAvailable, bool aAcesBoth) : mAvailable(aAvailable)
    {
        addSets();
        const int longest = aAcesBoth ? 2 * VALUES : VALUES;
        for (int suit = 0; suit < SUITS; ++suit)
        {
            for (int start = 1; start <= VALUES; ++start)
            {
                Counts used{};
                extendRun(suit, start, 0, longest, aAcesBoth, used, 0, 0);
            }
        }
    }

private:
    // Natural cards of distinct suits, free jokers and bound set jokers of the value.
    void addSets()
    {
        for (int value = 1; value <= VALUES; ++value)
        {
            const int setJoker = LayingOptimum::SET_JOKER + value - 1;
            for (int mask = 1; mask < (1 << SUITS); ++mask)
            {
                Counts used{};
                int naturals = 0;
                bool available = true;
                for (int suit = 0; suit < SUITS; ++suit)
                {
                    if ((mask & (1 << suit)) != 0)
                    {
                        const int face = LayingOptimum::faceIndex(suit, value);
                        available = available && mAvailable[face] > 0;
                        used[face] = 1;
                        ++naturals;
                    }
                }
                if (!available)
                {
                    continue;
                }
                for (int joker = 0; joker <= mAvailable[JOKER] && naturals + joker <= MAX_SET; ++joker)
                {
                    for (int bound = 0; bound <= mAvailable[setJoker] && naturals + joker + bound <= MAX_SET;
                         ++bound)
                    {
                        if (naturals + joker + bound >= MIN_MELD)
                        {
                            used[JOKER] = joker;
                            used[setJoker] = bound;
                            add(melds, used, value * (naturals + joker + bound));
                        }
                    }
                }
            }
        }
    }

    // Grows a run of one suit card by card, each place a natural card when one is
    // left, or a joker; every prefix of three cards or more with a natural is a meld.
    void extendRun(int aSuit, int aStart, int aLength, int aLongest, bool aWrap, Counts& aUsed, int aNaturals,
                   int aPoints)
    {
        if (aLength >= MIN_MELD && aNaturals > 0)
        {
            add(melds, aUsed, aPoints);
        }
        if (aLength == aLongest || (!aWrap && aStart + aLength > VALUES))
        {
            return;
        }
        const int value = wrapValue(aStart + aLength);
        const int face = LayingOptimum::faceIndex(aSuit, value);
        // A natural card, a free joker, or a bound joker standing for the face.
        for (const int card : {face, JOKER, LayingOptimum::RUN_JOKER + face})
        {
            if (aUsed[card] < mAvailable[card])
            {
                ++aUsed[card];
                extendRun(aSuit, aStart, aLength + 1, aLongest, aWrap, aUsed, aNaturals + (card == face ? 1 : 0),
                          aPoints + value);
                --aUsed[card];
            }
        }
    }

    const Counts& mAvailable;
};

// The cards a table meld that may not be broken can end with: its natural cards
// (its bound jokers are accounted apart) and what joins it, a run at either end and
// a set up to four cards.
class KeptMeld
{
public:
    MeldMap melds;

    KeptMeld(const BoundMeld& aMeld, const Counts& aAvailable, bool aAcesBoth) : mAvailable(aAvailable)
    {
        Counts used{};
        for (std::size_t i = 0; i < aMeld.row.size(); ++i)
        {
            if (std::find(aMeld.jokers.begin(), aMeld.jokers.end(), static_cast<int>(i)) == aMeld.jokers.end())
            {
                ++used[aMeld.row[i]];
            }
        }
        if (aMeld.isSet)
        {
            growSet(aMeld, used, static_cast<int>(aMeld.row.size()), 0);
            return;
        }
        const int length = static_cast<int>(aMeld.row.size());
        mLongest = aAcesBoth ? 2 * VALUES : VALUES;
        mWrap = aAcesBoth;
        mSuit = aMeld.suit;
        growRun(used, aMeld.start, aMeld.start + length - 1, length, true);
    }

private:
    void growSet(const BoundMeld& aMeld, Counts& aUsed, int aSize, int aFromSuit)
    {
        add(melds, aUsed, 0);
        if (aSize == MAX_SET)
        {
            return;
        }
        for (int suit = aFromSuit; suit < SUITS; ++suit)
        {
            const int face = LayingOptimum::faceIndex(suit, aMeld.value);
            const bool taken = std::find(aMeld.row.begin(), aMeld.row.end(), face) != aMeld.row.end();
            if (!taken && aUsed[face] < mAvailable[face])
            {
                ++aUsed[face];
                growSet(aMeld, aUsed, aSize + 1, suit + 1);
                --aUsed[face];
            }
        }
        if (aUsed[JOKER] < mAvailable[JOKER])
        {
            ++aUsed[JOKER];
            growSet(aMeld, aUsed, aSize + 1, SUITS);
            --aUsed[JOKER];
        }
    }

    // Adds cards below the run while aBelow holds, then above it.
    void growRun(Counts& aUsed, int aFirst, int aLast, int aLength, bool aBelow)
    {
        add(melds, aUsed, 0);
        if (aLength == mLongest)
        {
            return;
        }
        if (aBelow)
        {
            growRun(aUsed, aFirst, aLast, aLength, false);
            if (!mWrap && aFirst <= 1)
            {
                return;
            }
            place(aUsed, wrapValue(aFirst - 1), [&] { growRun(aUsed, aFirst - 1, aLast, aLength + 1, true); });
            return;
        }
        if (!mWrap && aLast >= VALUES)
        {
            return;
        }
        place(aUsed, wrapValue(aLast + 1), [&] { growRun(aUsed, aFirst, aLast + 1, aLength + 1, false); });
    }

    template <typename Next> void place(Counts& aUsed, int aValue, Next aNext)
    {
        const int face = LayingOptimum::faceIndex(mSuit, aValue);
        for (const int card : {face, JOKER, LayingOptimum::RUN_JOKER + face})
        {
            if (aUsed[card] < mAvailable[card])
            {
                ++aUsed[card];
                aNext();
                --aUsed[card];
            }
        }
    }

    const Counts& mAvailable;
    int mLongest = VALUES;
    bool mWrap = false;
    int mSuit = 0;
};

// Sparse rows of a GLPK problem, loaded at once.
struct Matrix
{
    std::vector<int> rows{0};
    std::vector<int> columns{0};
    std::vector<double> values{0};

    void set(int aRow, int aColumn, double aValue)
    {
        rows.push_back(aRow);
        columns.push_back(aColumn);
        values.push_back(aValue);
    }
};

int addColumn(glp_prob* aProblem, int aKind, double aUpper, double aObjective)
{
    const int column = glp_add_cols(aProblem, 1);
    glp_set_col_kind(aProblem, column, aKind);
    if (aKind != GLP_BV)
    {
        glp_set_col_bnds(aProblem, column, aUpper > 0 ? GLP_DB : GLP_FX, 0, aUpper);
    }
    glp_set_obj_coef(aProblem, column, aObjective);
    return column;
}

int addRow(glp_prob* aProblem, int aBounds, double aLower, double aUpper)
{
    const int row = glp_add_rows(aProblem, 1);
    glp_set_row_bnds(aProblem, row, aBounds, aLower, aUpper);
    return row;
}

// The laid columns of a face: the counted one, and the uncounted one right after it.
int laidColumn(int aFace)
{
    return 2 * aFace + 1;
}

} // namespace

int LayingOptimum::solve(const Rules& aRules, const Cards& aCards)
{
    Counts available{};
    Counts held{};
    int handSize = 0;
    for (int face = 0; face < FACES; ++face)
    {
        held[face] = aCards.hand[face] + aCards.extra[face];
        available[face] = aCards.table[face] + held[face];
        handSize += held[face];
    }
    if (handSize == 0)
    {
        return 0;
    }
    for (const BoundMeld& meld : aCards.bound)
    {
        for (const int place : meld.jokers)
        {
            // Freed, or standing in for its face.
            ++available[JOKER];
            ++available[meld.row[static_cast<std::size_t>(place)]];
        }
    }
    const MeldList list(available, aRules.acesBoth);

    glp_term_out(GLP_OFF);
    glp_prob* problem = glp_create_prob();
    glp_set_obj_dir(problem, GLP_MAX);
    Matrix matrix;

    // Each face: the cards of it in the chosen melds are its table cards, the ones
    // laid from the hand and the bound jokers standing for it.
    std::array<int, FACES> faceRow{};
    for (int face = 0; face < FACES; ++face)
    {
        faceRow[face] = addRow(problem, GLP_FX, aCards.table[face], aCards.table[face]);
        const int counted = addColumn(problem, GLP_IV, aCards.hand[face], 1);
        const int uncounted = addColumn(problem, GLP_IV, aCards.extra[face], 0);
        matrix.set(faceRow[face], counted, -1);
        matrix.set(faceRow[face], uncounted, -1);
    }
    for (const BoundMeld& meld : aCards.bound)
    {
        // Under the fixed-meld rule the meld is either kept whole, perhaps grown, or
        // all its jokers are freed.
        int kept = 0;
        if (aRules.fixed)
        {
            kept = addColumn(problem, GLP_BV, 1, 0);
            const int oneForm = addRow(problem, GLP_FX, 0, 0);
            matrix.set(oneForm, kept, -1);
            MeldMap forms = KeptMeld(meld, available, aRules.acesBoth).melds;
            for (const BoundMeld& reading : meld.readings)
            {
                forms.merge(KeptMeld(reading, available, aRules.acesBoth).melds);
            }
            for (const auto& [used, points] : forms)
            {
                (void)points;
                const int form = addColumn(problem, GLP_BV, 1, 0);
                matrix.set(oneForm, form, 1);
                for (int face = 0; face < FACES; ++face)
                {
                    if (used[face] > 0)
                    {
                        matrix.set(faceRow[face], form, used[face]);
                    }
                }
            }
        }
        for (std::size_t j = 0; j < meld.jokers.size(); ++j)
        {
            double tableCards = 0;
            for (const int face : meld.freeing[j])
            {
                tableCards += aCards.table[face];
            }
            const int freeing = addRow(problem, GLP_UP, 0, aRules.handCardFrees ? 0 : tableCards);
            for (const int face : meld.freeing[j])
            {
                matrix.set(freeing, laidColumn(face), -1);
                matrix.set(freeing, laidColumn(face) + 1, -1);
            }
            // One of: standing for its face, or freed, and then a free joker.
            const int oneRole = addRow(problem, GLP_FX, 1, 1);
            const auto freedColumn = [&] {
                const int freed = addColumn(problem, GLP_BV, 1, 0);
                matrix.set(oneRole, freed, 1);
                matrix.set(faceRow[JOKER], freed, -1);
                matrix.set(freeing, freed, 1);
                return freed;
            };
            const int stands = addColumn(problem, GLP_BV, 1, 0);
            matrix.set(oneRole, stands, 1);
            if (kept == 0)
            {
                matrix.set(faceRow[meld.row[static_cast<std::size_t>(meld.jokers[j])]], stands, -1);
                freedColumn();
                continue;
            }
            // In a meld that may not be broken it stands only while the meld is kept.
            // Freed while the meld is kept, the natural card that took its place stays
            // there; freed with the rest of the meld's jokers, the meld is free.
            const int standsKept = addRow(problem, GLP_UP, 0, 0);
            matrix.set(standsKept, stands, 1);
            matrix.set(standsKept, kept, -1);
            for (const int face : meld.freeing[j])
            {
                const int freed = freedColumn();
                matrix.set(faceRow[face], freed, 1);
                const int whileKept = addRow(problem, GLP_UP, 0, 0);
                matrix.set(whileKept, freed, 1);
                matrix.set(whileKept, kept, -1);
            }
            const int freedBroken = freedColumn();
            const int whileBroken = addRow(problem, GLP_UP, 0, 1);
            matrix.set(whileBroken, freedBroken, 1);
            matrix.set(whileBroken, kept, 1);
        }
    }
    for (const auto& [used, points] : list.melds)
    {
        (void)points;
        const int column = addColumn(problem, GLP_IV, 2, 0);
        for (int face = 0; face < FACES; ++face)
        {
            if (used[face] > 0)
            {
                matrix.set(faceRow[face], column, used[face]);
            }
        }
    }

    if (aRules.openingPoints > 0)
    {
        // Before the opening the seat lays nothing unless its own new melds, made of
        // held cards only and taken from what it lays, reach the points; the rest of
        // the turn is then free.
        std::array<int, FACES> openingRow{};
        for (int face = 0; face < FACES; ++face)
        {
            openingRow[face] = addRow(problem, GLP_UP, 0, 0);
            matrix.set(openingRow[face], laidColumn(face), -1);
            matrix.set(openingRow[face], laidColumn(face) + 1, -1);
        }
        const int opens = addColumn(problem, GLP_BV, 1, 0);
        const int pointsRow = addRow(problem, GLP_LO, 0, 0);
        matrix.set(pointsRow, opens, -aRules.openingPoints);
        const int laidRow = addRow(problem, GLP_UP, 0, 0);
        matrix.set(laidRow, opens, -handSize);
        for (int face = 0; face < FACES; ++face)
        {
            matrix.set(laidRow, laidColumn(face), 1);
            matrix.set(laidRow, laidColumn(face) + 1, 1);
        }
        for (const auto& [used, points] : list.melds)
        {
            bool ownCards = true;
            for (int face = 0; face < FACES; ++face)
            {
                ownCards = ownCards && used[face] <= held[face];
            }
            if (!ownCards)
            {
                continue;
            }
            const int column = addColumn(problem, GLP_IV, 2, 0);
            matrix.set(pointsRow, column, points);
            for (int face = 0; face < FACES; ++face)
            {
                if (used[face] > 0)
                {
                    matrix.set(openingRow[face], column, used[face]);
                }
            }
        }
    }

    glp_load_matrix(problem, static_cast<int>(matrix.rows.size()) - 1, matrix.rows.data(), matrix.columns.data(),
                    matrix.values.data());
    glp_iocp parameters;
    glp_init_iocp(&parameters);
    parameters.presolve = GLP_ON;
    parameters.msg_lev = GLP_MSG_OFF;
    int optimum = -1;
    if (glp_intopt(problem, &parameters) == 0 && glp_mip_status(problem) == GLP_OPT)
    {
        optimum = static_cast<int>(std::lround(glp_mip_obj_val(problem)));
    }
    glp_delete_prob(problem);
    return optimum;
}

} // namespace tools
