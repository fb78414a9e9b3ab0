#pragma once

#include "vuzadureza/tavrin/util/Rect.h"
#include "vuzadureza/tavrin/util/Vec2.h"

#include <array>

namespace vuzadureza::tavrin::scene
{

// Where the parts of the game scene go for one of the four table layouts: 0 and 3 put the
// opponents, the pinned-row button and the stock in a strip at the top or the bottom, 1 and 2
// in a column at the left or the right; the table takes the rest above the full-width hand.
// Sizes that parts report are raised to whole pixels first; no area comes out with a negative
// size, however small the scene.
class SceneLayout
{
  public:
    // What the parts report, in pixels.
    struct Sizes
    {
        double unit = 16;
        // 0 to 3; other values count as 0.
        int layout = 0;
        // Opponent panels shown, 1 to 3.
        int opponents = 1;
        double opponentPanelHeight = 0;
        double opponentRowWidth = 0;
        double opponentColumnWidth = 0;
        double buttonRowWidth = 0;
        double buttonColumnHeight = 0;
        double stockRowWidth = 0;
        double stockRowHeight = 0;
        double stockColumnWidth = 0;
    };

    struct Areas
    {
        // The shown panels come first; the others are empty.
        std::array<util::Rect, 3> opponents{};
        util::Rect button;
        util::Rect stock;
        util::Rect table;
        util::Rect hand;
    };

    // The gap between parts: a tenth of the unit, whole pixels upward.
    static double gap(double aUnit);
    static Areas layout(const Sizes& aSizes, util::Vec2 aGameSize, double aHandHeight);

  private:
    static Areas rowLayout(const Sizes& aSizes, double aWidth, double aHeight, double aHandHeight);
    static Areas columnLayout(const Sizes& aSizes, double aWidth, double aHeight, double aHandHeight);
};

} // namespace vuzadureza::tavrin::scene
