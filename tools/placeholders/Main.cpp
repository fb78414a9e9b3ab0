// Draws the placeholder pictures of the program until its own artwork exists:
// the splash picture (embedded in the program) and the application icon.
//
//   rummi_placeholders SPLASH.png ICON.png
#include "Paint.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr double PI = 3.14159265358979323846;

// A fan of three blank cards turned about a point below them, each with a
// coloured pip in its corner: the sign of the game in both pictures.
void cardFan(cairo_t* aCairo, double aCenterX, double aCenterY, double aCardHeight)
{
    const double width = aCardHeight * 2 / 3;
    const unsigned pips[] = {0x1E3A8A, 0xB91C1C, 0x166534};
    for (int i = 0; i < 3; ++i)
    {
        cairo_save(aCairo);
        cairo_translate(aCairo, aCenterX, aCenterY + aCardHeight * 0.45);
        cairo_rotate(aCairo, (i - 1) * 0.32);
        cardart::roundedRect(aCairo, -width / 2, -aCardHeight, width, aCardHeight, width * 0.12);
        cardart::setColor(aCairo, 0xFFFDF5);
        cairo_fill_preserve(aCairo);
        cairo_set_line_width(aCairo, std::max(1.0, aCardHeight / 90));
        cardart::setColor(aCairo, 0x26221F);
        cairo_stroke(aCairo);
        cairo_arc(aCairo, -width / 2 + width * 0.24, -aCardHeight + width * 0.26, width * 0.12, 0, 2 * PI);
        cardart::setColor(aCairo, pips[i]);
        cairo_fill(aCairo);
        cairo_restore(aCairo);
    }
}

bool write(cairo_surface_t* aSurface, const char* aPath)
{
    const bool written = cairo_surface_write_to_png(aSurface, aPath) == CAIRO_STATUS_SUCCESS;
    if (!written)
    {
        std::fprintf(stderr, "cannot write %s\n", aPath);
    }
    cairo_surface_destroy(aSurface);
    return written;
}

bool splash(const char* aPath)
{
    constexpr int WIDTH = 800;
    constexpr int HEIGHT = 500;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, WIDTH, HEIGHT);
    cairo_t* cairo = cairo_create(surface);
    // The border is one flat colour: the toolkit fills the rest of the screen with the corner pixel.
    cardart::setColor(cairo, 0x0B3D20);
    cairo_paint(cairo);
    cairo_pattern_t* felt = cairo_pattern_create_radial(WIDTH / 2.0, HEIGHT / 2.0, 20, WIDTH / 2.0, HEIGHT / 2.0, 300);
    cairo_pattern_add_color_stop_rgb(felt, 0, 0x2E / 255.0, 0x8B / 255.0, 0x57 / 255.0);
    cairo_pattern_add_color_stop_rgb(felt, 1, 0x0B / 255.0, 0x3D / 255.0, 0x20 / 255.0);
    cairo_set_source(cairo, felt);
    cairo_arc(cairo, WIDTH / 2.0, HEIGHT / 2.0, 300, 0, 2 * PI);
    cairo_fill(cairo);
    cairo_pattern_destroy(felt);
    cardFan(cairo, WIDTH / 2.0, HEIGHT / 2.0, 200);
    cairo_destroy(cairo);
    return write(surface, aPath);
}

bool icon(const char* aPath)
{
    constexpr int SIDE = 256;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, SIDE, SIDE);
    cairo_t* cairo = cairo_create(surface);
    cardart::roundedRect(cairo, 8, 8, SIDE - 16, SIDE - 16, 40);
    cardart::setColor(cairo, 0x1F6B3A);
    cairo_fill(cairo);
    cardFan(cairo, SIDE / 2.0, SIDE / 2.0 - 4, 150);
    cairo_destroy(cairo);
    return write(surface, aPath);
}

} // namespace

int main(int aCount, char** aArguments)
{
    if (aCount != 3)
    {
        std::fprintf(stderr, "usage: %s SPLASH.png ICON.png\n", aArguments[0]);
        return 2;
    }
    return splash(aArguments[1]) && icon(aArguments[2]) ? 0 : 1;
}
