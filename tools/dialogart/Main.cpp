// Draws the pictures of the dialogs into the asset folder: the button of the
// results dialog that shows the whole table (a table top seen from above, with
// rows of cards laid on it).
//
//   rummi_dialogart MEDIA_FOLDER
#include "Paint.h"

#include <cairo.h>

#include <cstdio>
#include <string>

namespace {

bool showTable(const std::string& aPath)
{
    constexpr int SIDE = 128;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, SIDE, SIDE);
    cairo_t* cairo = cairo_create(surface);
    // The table top with its dark rim.
    cardart::roundedRect(cairo, 6, 14, SIDE - 12, SIDE - 28, 18);
    cardart::setColor(cairo, 0x1F6B3A);
    cairo_fill_preserve(cairo);
    cairo_set_line_width(cairo, 6);
    cardart::setColor(cairo, 0x0B3D20);
    cairo_stroke(cairo);
    // Two rows of cards, each card with a coloured pip.
    const cardart::Rgb pips[] = {0x1E3A8A, 0xB91C1C, 0x166534, 0x26221F};
    for (int row = 0; row < 2; ++row)
    {
        for (int column = 0; column < 4; ++column)
        {
            const double x = 20 + column * 23 + row * 8;
            const double y = 30 + row * 36;
            cardart::roundedRect(cairo, x, y, 19, 28, 3);
            cardart::setColor(cairo, 0xFFFDF5);
            cairo_fill_preserve(cairo);
            cairo_set_line_width(cairo, 1.5);
            cardart::setColor(cairo, 0x26221F);
            cairo_stroke(cairo);
            cardart::circle(cairo, x + 6, y + 7, 3.5);
            cardart::setColor(cairo, pips[(row + column) % 4]);
            cairo_fill(cairo);
        }
    }
    cairo_destroy(cairo);
    const bool written = cairo_surface_write_to_png(surface, aPath.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    if (!written)
    {
        std::fprintf(stderr, "cannot write %s\n", aPath.c_str());
    }
    return written;
}

} // namespace

int main(int aCount, char** aArguments)
{
    if (aCount != 2)
    {
        std::fprintf(stderr, "usage: %s MEDIA_FOLDER\n", aArguments[0]);
        return 2;
    }
    return showTable(std::string(aArguments[1]) + "/showtable.png") ? 0 : 1;
}
