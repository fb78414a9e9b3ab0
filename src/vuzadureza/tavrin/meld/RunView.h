#pragma once

#include "vuzadureza/tavrin/meld/LowRunMeldType.h"
#include "vuzadureza/tavrin/meld/RoundRunMeldType.h"

#include <variant>

namespace vuzadureza::tavrin::meld {

// A run kind of the game type's aces rule held inside another kind, without a heap
// object: the run view of an undecided meld, or a jokers-only meld seen as a run.
class RunView
{
public:
    // Makes a new, analysed run kind on the meld; throws std::invalid_argument for an
    // aces rule other than low or both.
    RunMeldType& make(Meld& aMeld);
    // The view last made; nullptr before the first.
    RunMeldType* get() { return std::visit(Pointer<RunMeldType>{}, mRun); }
    const RunMeldType* get() const { return std::visit(Pointer<const RunMeldType>{}, mRun); }

private:
    template <typename Run>
    struct Pointer
    {
        template <typename Empty>
            requires std::is_same_v<std::remove_const_t<Empty>, std::monostate>
        Run* operator()(Empty&) const
        {
            return nullptr;
        }
        Run* operator()(Run& aRun) const { return &aRun; }
    };

    std::variant<std::monostate, LowRunMeldType, RoundRunMeldType> mRun;
};

} // namespace vuzadureza::tavrin::meld
