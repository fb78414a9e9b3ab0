/*
 * Builds one help picture at its final size in the constructor: the picture is scaled to its
 * height, set on a tile if asked for, and then the whole is shrunk to fit.
 */
#include "vuzadureza/tavrin/gui/HelpPicture.h"

#include "platform/display/PictureNode.h"
#include "vuzadureza/tavrin/util/zarvogui/Widget.h"

namespace vuzadureza::tavrin::gui {

using util::zarvogui::Widget;

HelpPicture::HelpPicture(platform::Picture aPicture, Tile aTile, double aLayoutWidth) : mTile(aTile)
{
    const double unit = Widget::unit();
    const double height = (aTile == Tile::TOOLBAR ? TILE_PICTURE_HEIGHT : HEIGHT) * unit;
    auto node = platform::PictureNode::create(std::move(aPicture), platform::Smoothing::SMOOTH);
    if (node->picture().height() > 0)
    {
        node->setScale(height / node->picture().height());
    }
    if (aTile == Tile::TOOLBAR)
    {
        graphics().beginFill(TILE_COLOR);
        graphics().drawRect(0, 0, TILE_WIDTH * unit, HEIGHT * unit);
        graphics().endFill();
        node->setPosition(TILE_PICTURE_X * unit, TILE_PICTURE_Y * unit);
    }
    addChild(node);
    const double shown = width();
    // Measured after the picture is added, so tile and picture both count. With a unit of 20 a
    // tile is 80 wide; a layout width of 600 allows 60, giving a scale of 0.75.
    const double widest = aLayoutWidth / 10;
    if (widest > 0 && shown > widest)
    {
        setScale(widest / shown);
    }
}

} // namespace vuzadureza::tavrin::gui
