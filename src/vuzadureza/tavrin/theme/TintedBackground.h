#pragma once

#include "platform/display/ColorTransform.h"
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

private:
    std::string mTexture;
    std::uint32_t mTint;
    const ThemeHost& mHost;
};

} // namespace vuzadureza::tavrin::theme
