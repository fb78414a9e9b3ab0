/*
 * Builds a table background from a repeated texture that is coloured only when displayed. create
 * fetches the texture from the host on each call, lets tile reuse or redraw the scaled copy, fills
 * the rectangle and sets the tint on the container. The cached tile depends on the scale and the
 * texture's pixels, not on the table's size, so a resize at the same scale reuses it.
 */
#include "vuzadureza/tavrin/theme/TintedBackground.h"

#include "platform/display/Container.h"
#include "platform/display/Renderer.h"
#include "vuzadureza/tavrin/theme/ThemeHost.h"
#include "vuzadureza/tavrin/util/zarvogui/Widget.h"

#include <algorithm>
#include <cmath>

namespace vuzadureza::tavrin::theme {

TintedBackground::TintedBackground(std::string aName, std::string aTexture, std::uint32_t aTint,
                                   const ThemeHost& aHost)
    : TableBackground(std::move(aName)), mTexture(std::move(aTexture)), mTint(aTint), mHost(aHost)
{
}

platform::ColorTransform TintedBackground::tintTransform(std::uint32_t aTint)
{
    const double r = ((aTint >> 16) & 0xFF) / 255.0;
    const double g = ((aTint >> 8) & 0xFF) / 255.0;
    const double b = (aTint & 0xFF) / 255.0;
    // A tint of black has no share to weigh by: the texture then shows unchanged.
    const double s = r + g + b;
    if (s <= 0)
    {
        return {};
    }
    // For tint 0x336699 the shares are 0.2, 0.4 and 0.6 with sum 1.2, so red gets multiplier 0.05
    // and offset 35.7: a white texel's red becomes 12.75 + 35.7, about 48.
    platform::ColorTransform transform;
    transform.redMultiplier = 0.3 * r / s;
    transform.greenMultiplier = 0.3 * g / s;
    transform.blueMultiplier = 0.3 * b / s;
    transform.redOffset = 0.7 * 255 * r;
    transform.greenOffset = 0.7 * 255 * g;
    transform.blueOffset = 0.7 * 255 * b;
    return transform;
}

std::shared_ptr<platform::Node> TintedBackground::create(int aWidth, int aHeight, bool /*aPreview*/)
{
    auto container = platform::Container::create();
    const platform::Picture* texture = mHost.picture(mTexture);
    platform::Graphics& graphics = container->graphics();
    if (texture != nullptr && !texture->isEmpty())
    {
        const double scale = util::zarvogui::Widget::unit() / NOMINAL_UNIT;
        graphics.beginBitmapFill(tile(*texture, scale), {}, platform::BitmapRepeat::REPEAT, platform::Smoothing::SMOOTH);
    }
    else
    {
        graphics.beginFill(0xFFFFFF);
    }
    graphics.drawRect(0, 0, aWidth, aHeight);
    graphics.endFill();
    const platform::ColorTransform transform = tintTransform(mTint);
    container->setColorTransform(transform);
    // Worked out once, from the unscaled texture. While the texture is absent the colour stays -1,
    // so a later create can still find it.
    if (averageColour() < 0 && texture != nullptr && !texture->isEmpty())
    {
        setAverageColour(meanColour(*texture, transform));
    }
    return container;
}

platform::Picture TintedBackground::scaledTile(const platform::Picture& aTexture, double aScale)
{
    if (aTexture.isEmpty() || aScale == 1)
    {
        return aTexture;
    }
    // Rounding to whole pixels, at least 1, keeps a tiny scale from giving an empty picture.
    const int width = std::max(1, static_cast<int>(std::lround(aTexture.width() * aScale)));
    const int height = std::max(1, static_cast<int>(std::lround(aTexture.height() * aScale)));
    platform::Picture tile = platform::Picture::create(width, height);
    if (tile.isEmpty())
    {
        return aTexture;
    }
    auto fill = platform::Container::create();
    platform::Graphics& graphics = fill->graphics();
    // The matrix uses the rounded size, not aScale: 50 pixels at 1.25 give a 63-pixel tile, so the
    // factor is 1.26. Exactly one period then fits the tile and its edges meet.
    graphics.beginBitmapFill(aTexture,
                             platform::Matrix::scaling(static_cast<double>(width) / aTexture.width(),
                                                       static_cast<double>(height) / aTexture.height()),
                             platform::BitmapRepeat::REPEAT, platform::Smoothing::SMOOTH);
    graphics.drawRect(0, 0, width, height);
    graphics.endFill();
    platform::Renderer::drawInto(tile, *fill);
    return tile.opaqueIfPossible();
}

const platform::Picture& TintedBackground::tile(const platform::Picture& aTexture, double aScale)
{
    // mTileScale starts at 0, so the first call at a positive scale draws the tile.
    if (aScale != mTileScale || !aTexture.sharesPixelsWith(mTileSource))
    {
        mTile = scaledTile(aTexture, aScale);
        mTileSource = aTexture;
        mTileScale = aScale;
    }
    return mTile;
}

} // namespace vuzadureza::tavrin::theme
