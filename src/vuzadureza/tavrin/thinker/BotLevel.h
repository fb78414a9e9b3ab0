#pragma once

namespace vuzadureza::tavrin::thinker {

// An opponent's fixed skill: the skill level bounds the thinking level a bot may
// reach, and the idiot level makes the weakest opponents overlook moves.
class BotLevel
{
public:
    static constexpr double EASY = 0;
    static constexpr double MEDIUM = 1;
    static constexpr double HARD = 2;

    // The thinking levels of play.
    static constexpr int MIN_THINKING = 1;
    static constexpr int MAX_THINKING = 10;

    constexpr explicit BotLevel(double aLevel, double aIdiotLevel = 0)
        : mLevel(aLevel), mIdiotLevel(aIdiotLevel)
    {
    }

    double level() const { return mLevel; }

    // The thinking level brought into this skill's range: 1 to 2 for EASY,
    // 1 to 10 for MEDIUM, 10 only for HARD, rising linearly in between.
    int clampLevel(int aThinkingLevel) const;

    // Only opponents below MEDIUM skill overlook moves.
    double idiotLevel() const { return mLevel >= MEDIUM ? 0 : mIdiotLevel; }

private:
    double mLevel;
    double mIdiotLevel;
};

} // namespace vuzadureza::tavrin::thinker
