#pragma once

#include "platform/display/ColorTransform.h"
#include "platform/picture/Picture.h"
#include "vuzadureza/tavrin/theme/TableBackground.h"

#include <cstdint>
#include <string>

namespace vuzadureza::tavrin::theme {

class ThemeHost;

// A built-in background: a texture of the shipped assets, tiled over the table and
// tinted toward a colour by a colour transform on the display object, so that no
// pixel is changed and making one costs nothing. Without its texture it is a white
// fill under the tint.
class TintedBackground : public TableBackground
{
public:
    // The texture's size on the table is its pixels at this unit size.
    static constexpr double NOMINAL_UNIT = 15;

    TintedBackground(std::string aName, std::string aTexture, std::uint32_t aTint, const ThemeHost& aHost);

    const std::string& texture() const { return mTexture; }
    std::uint32_t tint() const { return mTint; }

    std::shared_ptr<platform::Node> create(int aWidth, int aHeight, bool aPreview = false) override;

    // Each output channel is 30 % of the texture's, weighted by that channel's
    // share of the tint, plus 70 % of the tint's channel.
    static platform::ColorTransform tintTransform(std::uint32_t aTint);

    // The texture at a scale, as one seamless tile of whole pixels, drawn smoothed
    // with the texture repeated around its edges. Repeating the tile unscaled costs a
    // fraction of scaling the whole table's area, which happens on every resize.
    static platform::Picture scaledTile(const platform::Picture& aTexture, double aScale);

private:
    // The tile of the last scale, and the texture it was drawn from.
    const platform::Picture& tile(const platform::Picture& aTexture, double aScale);

    platform::Picture mTile;
    platform::Picture mTileSource;
    double mTileScale = 0;

    std::string mTexture;
    std::uint32_t mTint;
    const ThemeHost& mHost;
};

} // namespace vuzadureza::tavrin::theme
