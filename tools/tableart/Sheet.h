#pragma once

#include "Grey.h"
#include "Textures.h"

#include <cairo.h>

#include <string>
#include <vector>

// Pictures of the generated textures: the files the game loads, and a contact sheet
// that shows each table texture as the game tints it and the panel as the game
// draws it, for people to judge.
namespace tableart
{

// An opaque grey picture; the caller owns the surface.
cairo_surface_t* greySurface(const Grey& aGrey);

cairo_surface_t* contactSheet(const std::vector<Texture>& aTextures, const Grey& aPanel);

void writePng(cairo_surface_t* aSurface, const std::string& aPath);

} // namespace tableart
