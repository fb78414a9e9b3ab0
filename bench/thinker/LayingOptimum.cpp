#include "LayingOptimum.h"

#include <glpk.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace tools {

namespace {

using Counts = LayingOptimum::Counts;

constexpr int MIN_MELD = 3;
constexpr int MAX_SET = 4;
constexpr int SUITS = 4;
constexpr int VALUES = 13;

// Every meld the available cards can form, by its cards' faces, with the most
// points any reading of its jokers gives.
class MeldList
{
public:
    std::map<Counts, int> melds;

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
    void add(const Counts& aUsed, int aPoints)
    {
        auto [where, inserted] = melds.emplace(aUsed, aPoints);
        if (!inserted)
        {
            where->second = std::max(where->second, aPoints);
        }
    }

    void addSets()
    {
        const int jokers = mAvailable[LayingOptimum::JOKER_FACE];
        for (int value = 1; value <= VALUES; ++value)
        {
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
                for (int joker = 0; joker <= jokers && naturals + joker <= MAX_SET; ++joker)
                {
                    if (naturals + joker >= MIN_MELD)
                    {
                        used[LayingOptimum::JOKER_FACE] = joker;
                        add(used, value * (naturals + joker));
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
            add(aUsed, aPoints);
        }
        if (aLength == aLongest)
        {
            return;
        }
        int value = aStart + aLength;
        if (value > VALUES)
        {
            if (!aWrap)
            {
                return;
            }
            value = (value - 1) % VALUES + 1;
        }
        const int face = LayingOptimum::faceIndex(aSuit, value);
        if (aUsed[face] < mAvailable[face])
        {
            ++aUsed[face];
            extendRun(aSuit, aStart, aLength + 1, aLongest, aWrap, aUsed, aNaturals + 1, aPoints + value);
            --aUsed[face];
        }
        if (aUsed[LayingOptimum::JOKER_FACE] < mAvailable[LayingOptimum::JOKER_FACE])
        {
            ++aUsed[LayingOptimum::JOKER_FACE];
            extendRun(aSuit, aStart, aLength + 1, aLongest, aWrap, aUsed, aNaturals, aPoints + value);
            --aUsed[LayingOptimum::JOKER_FACE];
        }
    }

    const Counts& mAvailable;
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
    for (const BoundJoker& joker : aCards.bound)
    {
        for (const int face : joker)
        {
            ++available[face];
        }
        ++available[JOKER_FACE];
    }
    if (handSize == 0)
    {
        return 0;
    }
    const MeldList list(available, aRules.acesBoth);

    glp_term_out(GLP_OFF);
    glp_prob* problem = glp_create_prob();
    glp_set_obj_dir(problem, GLP_MAX);
    Matrix matrix;

    // Each face: the cards of it in the chosen melds are its table cards and the
    // ones laid from the hand.
    std::array<int, FACES> faceRow{};
    for (int face = 0; face < FACES; ++face)
    {
        faceRow[face] = addRow(problem, GLP_FX, aCards.table[face], aCards.table[face]);
        const int counted = addColumn(problem, GLP_IV, aCards.hand[face], 1);
        const int uncounted = addColumn(problem, GLP_IV, aCards.extra[face], 0);
        matrix.set(faceRow[face], counted, -1);
        matrix.set(faceRow[face], uncounted, -1);
    }
    // Each bound joker stands for one of its faces, or is freed and counts as a joker
    // when a natural card of one of them is laid (from the hand, or also from the
    // table when the rules allow).
    for (const BoundJoker& joker : aCards.bound)
    {
        const int oneRole = addRow(problem, GLP_FX, 1, 1);
        double tableCards = 0;
        for (const int face : joker)
        {
            tableCards += aCards.table[face];
        }
        const int freeing = addRow(problem, GLP_UP, 0, aRules.handCardFrees ? 0 : tableCards);
        for (const int face : joker)
        {
            const int role = addColumn(problem, GLP_BV, 1, 0);
            matrix.set(oneRole, role, 1);
            matrix.set(faceRow[face], role, -1);
            matrix.set(freeing, 2 * face + 1, -1);
            matrix.set(freeing, 2 * face + 2, -1);
        }
        const int freed = addColumn(problem, GLP_BV, 1, 0);
        matrix.set(oneRole, freed, 1);
        matrix.set(faceRow[JOKER_FACE], freed, -1);
        matrix.set(freeing, freed, 1);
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
            // The laid cards of the face: both laid columns, which follow its row's.
            matrix.set(openingRow[face], 2 * face + 1, -1);
            matrix.set(openingRow[face], 2 * face + 2, -1);
        }
        const int opens = addColumn(problem, GLP_BV, 1, 0);
        const int pointsRow = addRow(problem, GLP_LO, 0, 0);
        matrix.set(pointsRow, opens, -aRules.openingPoints);
        const int laidRow = addRow(problem, GLP_UP, 0, 0);
        matrix.set(laidRow, opens, -handSize);
        for (int face = 0; face < FACES; ++face)
        {
            matrix.set(laidRow, 2 * face + 1, 1);
            matrix.set(laidRow, 2 * face + 2, 1);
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
    if (glp_intopt(problem, &parameters) == 0)
    {
        const int status = glp_mip_status(problem);
        if (status == GLP_OPT)
        {
            optimum = static_cast<int>(std::lround(glp_mip_obj_val(problem)));
        }
        else if (status == GLP_NOFEAS)
        {
            // Only when the table itself cannot stand as valid melds.
            optimum = 0;
        }
    }
    glp_delete_prob(problem);
    return optimum;
}

} // namespace tools
