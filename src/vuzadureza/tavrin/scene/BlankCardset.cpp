/*
 * Draws placeholder cards from filled rectangles, a face and a back. The bitmaps keep their
 * natural size; only getSize() follows the host's zoom.
 */
#include "vuzadureza/tavrin/scene/BlankCardset.h"

#include "vuzadureza/tavrin/cards/CardsetHost.h"

namespace vuzadureza::tavrin::scene
{

util::Vec2 BlankCardset::getSize() const
{
    const cards::CardsetHost* host = cards::CardsetHost::current();
    // Without a current host the zoom counts as 1; at zoom 1.5 the size is 90 by 126.
    const double zoom = host != nullptr ? host->zoom() : 1;
    return {WIDTH * zoom, HEIGHT * zoom};
}

platform::Picture BlankCardset::getCardBitmap(const cards::CardId* /*aCard*/) const
{
    platform::Picture picture =
        platform::Picture::create(static_cast<int>(WIDTH), static_cast<int>(HEIGHT), 0xFF9E9E9E);
    // Leaves a grey border one pixel wide around a white area of 58 by 82.
    picture.fillRect({1, 1, WIDTH - 2, HEIGHT - 2}, 0xFFFFFFFF);
    return picture;
}

platform::Picture BlankCardset::getBackBitmap() const
{
    platform::Picture picture =
        platform::Picture::create(static_cast<int>(WIDTH), static_cast<int>(HEIGHT), 0xFF37474F);
    picture.fillRect({4, 4, WIDTH - 8, HEIGHT - 8}, 0xFF546E7A);
    return picture;
}

} // namespace vuzadureza::tavrin::scene
