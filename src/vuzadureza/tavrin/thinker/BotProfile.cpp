/*
 * Holds the roster as a constant table indexed by id, with find as the checked way in. Rows share
 * the four skill constants, so changing one constant changes each opponent that uses it.
 */
#include "vuzadureza/tavrin/thinker/BotProfile.h"

#include <array>

namespace vuzadureza::tavrin::thinker {

namespace {

// The second argument is the idiot level, which takes effect only because EASY lies below MEDIUM.
constexpr BotLevel LEVEL_EASY_IDIOT{BotLevel::EASY, 1};
constexpr BotLevel LEVEL_EASY{BotLevel::EASY};
constexpr BotLevel LEVEL_MEDIUM{BotLevel::MEDIUM};
constexpr BotLevel LEVEL_HARD{BotLevel::HARD};

// Id = position. The entries come in pairs of equal strategy, skill and stars,
// weakest first.
constexpr std::array<BotProfile, BotProfile::COUNT> PROFILES{{
    {"Alva", 2, LEVEL_EASY_IDIOT, "bot0", 1},
    {"Bram", 2, LEVEL_EASY_IDIOT, "bot1", 1},
    {"Cora", 0, LEVEL_EASY, "bot2", 2},
    {"Dries", 0, LEVEL_EASY, "bot3", 2},
    {"Edda", 0, LEVEL_MEDIUM, "bot4", 3},
    {"Femke", 0, LEVEL_MEDIUM, "bot5", 3},
    {"Gerrit", 5, LEVEL_MEDIUM, "bot6", 3},
    {"Hanne", 5, LEVEL_MEDIUM, "bot7", 3},
    {"Ilse", 4, LEVEL_MEDIUM, "bot8", 4},
    {"Jasper", 4, LEVEL_MEDIUM, "bot9", 4},
    {"Katrien", 3, LEVEL_MEDIUM, "bot10", 4},
    {"Lotte", 3, LEVEL_MEDIUM, "bot11", 4},
    {"Mats", 4, LEVEL_HARD, "bot12", 5},
    {"Noor", 4, LEVEL_HARD, "bot13", 5},
    {"Oskar", 1, LEVEL_HARD, "bot14", 5},
    {"Petra", 1, LEVEL_HARD, "bot15", 5},
}};

} // namespace

const BotProfile* BotProfile::find(int aId)
{
    // The range check comes before the index, so -1 or 16 gives nullptr. The row is static, so
    // callers may keep the pointer.
    return isRosterId(aId) ? &PROFILES[static_cast<std::size_t>(aId)] : nullptr;
}

} // namespace vuzadureza::tavrin::thinker
