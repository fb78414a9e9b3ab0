#pragma once

#include "Grey.h"

#include <string>
#include <vector>

// The table textures and the panel texture: greyscale, seamless, drawn from noise
// and waves with whole periods over the picture. The game tints each table texture
// toward a colour of its own and tiles it over the table.
namespace tableart
{

constexpr int TEXTURE_SIZE = 256;

struct Texture
{
    // The asset name, which is also the file name without its extension.
    std::string name;
    Grey picture;
    // The tint the game gives it, for the contact sheet.
    unsigned tint;
};

// The ten table textures, in the order of the game's built-in backgrounds.
std::vector<Texture> tableTextures();

// The texture of the panels (hand, opponents, stock), drawn unscaled.
Grey panelTexture();

} // namespace tableart
