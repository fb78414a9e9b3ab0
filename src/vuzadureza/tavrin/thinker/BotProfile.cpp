#include "vuzadureza/tavrin/thinker/BotProfile.h"

#include <array>

namespace vuzadureza::tavrin::thinker {

namespace {

constexpr BotLevel LEVEL_EASY_IDIOT{BotLevel::EASY, 1};
constexpr BotLevel LEVEL_EASY{BotLevel::EASY};
constexpr BotLevel LEVEL_MEDIUM{BotLevel::MEDIUM};
constexpr BotLevel LEVEL_HARD{BotLevel::HARD};

// Id = position. The entries come in pairs of equal strategy, skill and stars,
// weakest first.
constexpr std::array<BotProfile, BotProfile::COUNT> PROFILES{{
    {"Alva", 2, LEVEL_EASY_IDIOT, "bot0.png", 1},
    {"Bram", 2, LEVEL_EASY_IDIOT, "bot1.png", 1},
    {"Cora", 0, LEVEL_EASY, "bot2.png", 2},
    {"Dries", 0, LEVEL_EASY, "bot3.png", 2},
    {"Edda", 0, LEVEL_MEDIUM, "bot4.png", 3},
    {"Femke", 0, LEVEL_MEDIUM, "bot5.png", 3},
    {"Gerrit", 5, LEVEL_MEDIUM, "bot6.png", 3},
    {"Hanne", 5, LEVEL_MEDIUM, "bot7.png", 3},
    {"Ilse", 4, LEVEL_MEDIUM, "bot8.png", 4},
    {"Jasper", 4, LEVEL_MEDIUM, "bot9.png", 4},
    {"Katrien", 3, LEVEL_MEDIUM, "bot10.png", 4},
    {"Lotte", 3, LEVEL_MEDIUM, "bot11.png", 4},
    {"Mats", 4, LEVEL_HARD, "bot12.png", 5},
    {"Noor", 4, LEVEL_HARD, "bot13.png", 5},
    {"Oskar", 1, LEVEL_HARD, "bot14.png", 5},
    {"Petra", 1, LEVEL_HARD, "bot15.png", 5},
}};

} // namespace

const BotProfile* BotProfile::find(int aId)
{
    return isRosterId(aId) ? &PROFILES[static_cast<std::size_t>(aId)] : nullptr;
}

} // namespace vuzadureza::tavrin::thinker
