#pragma once

#include "platform/display/Container.h"
#include "platform/picture/Picture.h"

namespace vuzadureza::tavrin::gui {

// The picture of one help item, built once: the picture 2.5 units high, or,
// as the toolbar shows it, 1.5 units high on a black tile 4 by 2.5 units.
// Wider than a tenth of the layout width, the whole is scaled down to exactly
// that width.
class HelpPicture final : public platform::Container
{
public:
    enum class Tile
    {
        NONE,
        TOOLBAR
    };

    static constexpr double HEIGHT = 2.5;
    static constexpr double TILE_WIDTH = 4;
    static constexpr double TILE_PICTURE_HEIGHT = 1.5;
    static constexpr double TILE_PICTURE_X = 1.25;
    static constexpr double TILE_PICTURE_Y = 0.5;
    static constexpr std::uint32_t TILE_COLOR = 0x000000;

    HelpPicture(platform::Picture aPicture, Tile aTile, double aLayoutWidth);

    Tile tile() const { return mTile; }

private:
    Tile mTile;
};

} // namespace vuzadureza::tavrin::gui
