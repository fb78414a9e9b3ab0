#pragma once

#include "vuzadureza/tavrin/thinker/ThinkingLimits.h"

#include <algorithm>

namespace vuzadureza::tavrin::thinker {

// What kind of search runs and under which limits: the search of a computer turn
// or a hint (NORMAL), or the referee's can-play check (CAN_PLAY), which uses no
// joker that is not loose and stops after the first extensions. The limits give
// the depth limit, the idiot level of the child filter and the search time; under
// the must rule the filter drops nothing by chance.
class SearchParam
{
public:
    static constexpr int NORMAL = 1;
    static constexpr int CAN_PLAY = 3;
    static constexpr int MAX_DEPTH = 20;

    static SearchParam normal(const ThinkingLimits& aLimits) { return SearchParam(NORMAL, aLimits); }
    static SearchParam canPlay(const ThinkingLimits& aLimits) { return SearchParam(CAN_PLAY, aLimits); }

    int kind() const { return mKind; }
    bool isCanPlay() const { return mKind == CAN_PLAY; }
    const ThinkingLimits& limits() const { return mLimits; }
    bool mustPlay() const { return mMustPlay; }
    void setMustPlay(bool aMustPlay) { mMustPlay = aMustPlay; }
    int depthLimit() const { return std::min(MAX_DEPTH, mLimits.maxDepth()); }

private:
    SearchParam(int aKind, const ThinkingLimits& aLimits) : mKind(aKind), mLimits(aLimits) {}

    int mKind;
    ThinkingLimits mLimits;
    bool mMustPlay = false;
};

} // namespace vuzadureza::tavrin::thinker
