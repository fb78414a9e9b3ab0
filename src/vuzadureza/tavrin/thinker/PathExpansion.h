#pragma once

#include "vuzadureza/tavrin/thinker/SearchParam.h"
#include "vuzadureza/tavrin/thinker/StepBuilder.h"
#include "vuzadureza/tavrin/thinker/TableInquirer.h"

#include <memory>
#include <vector>

namespace vuzadureza::tavrin::thinker {

class SearchPath;

// Makes the children of one search path: every plan step its position allows,
// each played as a child path. It works in twelve phases, one per call of search,
// so a job can spread one expansion over several frame slices; the cheap phases
// come first (new melds and extensions from the loose and hand cards), and a
// finished child ends the expansion before the costly ones (spare and table
// cards, broken melds, joker swaps), unless the job's strategy prefers laying:
// then every phase runs, so that the search can choose among all finished plans.
class PathExpansion : public TableInquirer
{
public:
    static constexpr int PHASES = 12;

    PathExpansion(SearchPath& aPath, const SearchParam& aParam);

    // Runs the next phase; true when the expansion is complete.
    bool search();
    int phase() const { return mPhase; }
    // The children made so far, in the order made.
    std::vector<std::unique_ptr<SearchPath>>& result() { return mResult; }
    // How many steps were offered as children (before rejection and the filter).
    int offered() const { return mOffered; }

private:
    void fillFromPath();
    void newMelds();
    void newRuns(int aSuit, int aValue);
    void newSets(int aSuit, int aValue);
    void extensions();
    void extend(int aSuit, int aValue, int aDirection, const AnchorMap& aAnchors);
    void insert(int aSuit, int aValue);
    void placeLoneJoker();
    void jokerSwaps();
    void makeChildren();
    bool keeps() const;
    // A finished child ends the expansion after this phase.
    bool stopsEarly() const;

    SearchPath& mPath;
    SearchParam mParam;
    int mPhase = 0;
    StepBuilder mBuilder;
    std::vector<std::unique_ptr<SearchPath>> mResult;
    bool mFinishedChild = false;
    int mOffered = 0;
};

} // namespace vuzadureza::tavrin::thinker
