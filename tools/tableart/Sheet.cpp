/*
 * Turns grey pictures into cairo surfaces, either plain or as tinted previews on a labelled grid.
 * Tile pixels are written straight into surface memory, while background and labels go through
 * cairo, so the two ways of drawing have to be kept apart by flush and mark-dirty calls. On the
 * sheet the order is background, tiles, then text. PNG output is passed on to pngfile, whose
 * exceptions reach the caller.
 */
#include "Sheet.h"

#include "PngFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <stdexcept>

namespace tableart
{

namespace
{

constexpr int TILE_WIDTH = 320;
constexpr int TILE_HEIGHT = 200;
constexpr int GAP = 12;
// Height of the strip above each tile that holds its text.
constexpr int LABEL = 22;
constexpr int COLUMNS = 4;

// Rounds before clamping, so 254.6 becomes 255 and -3 becomes 0 instead of wrapping round.
std::uint8_t clampByte(double aValue)
{
    return static_cast<std::uint8_t>(std::clamp(std::lround(aValue), 0L, 255L));
}

// Writes one whole native-endian pixel; aX counts pixels, not bytes. With alpha fixed at 0xFF,
// cairo's premultiplied colour equals the plain colour.
void putPixel(unsigned char* aRow, int aX, std::uint8_t aRed, std::uint8_t aGreen, std::uint8_t aBlue)
{
    reinterpret_cast<std::uint32_t*>(aRow)[aX] =
        0xFF000000u | (std::uint32_t(aRed) << 16) | (std::uint32_t(aGreen) << 8) | aBlue;
}

// The table texture under the game's tint: each channel is 30 % of the texture,
// weighted by the channel's share of the tint, plus 70 % of the tint's channel.
void drawTinted(cairo_surface_t* aSheet, int aLeft, int aTop, const Grey& aGrey, unsigned aTint)
{
    const double r = ((aTint >> 16) & 0xFF) / 255.0;
    const double g = ((aTint >> 8) & 0xFF) / 255.0;
    const double b = (aTint & 0xFF) / 255.0;
    // Divisor for the channel shares, so the tint needs at least one channel above zero.
    const double s = r + g + b;
    unsigned char* data = cairo_image_surface_get_data(aSheet);
    const int stride = cairo_image_surface_get_stride(aSheet);
    for (int y = 0; y < TILE_HEIGHT; ++y)
    {
        unsigned char* row = data + std::ptrdiff_t(aTop + y) * stride;
        for (int x = 0; x < TILE_WIDTH; ++x)
        {
            // Tiled from the middle of the texture, so that the wrap runs through the tile.
            const double t = aGrey.wrapped(x + aGrey.width / 2, y + aGrey.height / 2);
            // With tint 0x007700 green has the whole share: t = 200 gives 0.3 * 200 + 0.7 * 119 =
            // 143.3, stored as 143, while red and blue stay 0.
            putPixel(row, aLeft + x, clampByte(0.3 * r / s * t + 0.7 * 255 * r),
                     clampByte(0.3 * g / s * t + 0.7 * 255 * g), clampByte(0.3 * b / s * t + 0.7 * 255 * b));
        }
    }
}

// The panel as the game draws it: an orange-brown gradient from top to bottom with the
// panel texture over it, recoloured to warm browns, at 30 % opacity.
void drawPanel(cairo_surface_t* aSheet, int aLeft, int aTop, const Grey& aPanel)
{
    unsigned char* data = cairo_image_surface_get_data(aSheet);
    const int stride = cairo_image_surface_get_stride(aSheet);
    for (int y = 0; y < TILE_HEIGHT; ++y)
    {
        // Dividing by the height less one makes f exactly 0 on the top row and 1 on the bottom
        // row.
        const double f = static_cast<double>(y) / (TILE_HEIGHT - 1);
        const double baseRed = 0xCC + (0x7F - 0xCC) * f;
        const double baseGreen = 0x7F + (0x4C - 0x7F) * f;
        unsigned char* row = data + std::ptrdiff_t(aTop + y) * stride;
        for (int x = 0; x < TILE_WIDTH; ++x)
        {
            const double t = aPanel.wrapped(x, y);
            // On the top row t = 100 gives red 110 and green 90, which blend to 204 * 0.7 + 110 *
            // 0.3 = 175.8 and 127 * 0.7 + 90 * 0.3 = 115.9.
            const double red = 0.6 * t + 50;
            const double green = 0.6 * t + 30;
            putPixel(row, aLeft + x, clampByte(baseRed * 0.7 + std::min(255.0, red) * 0.3),
                     clampByte(baseGreen * 0.7 + std::min(255.0, green) * 0.3), clampByte(0));
        }
    }
}

// aX and aY give the left end of the text's baseline, not its top corner.
void label(cairo_t* aCr, int aX, int aY, const std::string& aText)
{
    cairo_set_source_rgb(aCr, 0.9, 0.9, 0.9);
    cairo_select_font_face(aCr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(aCr, 14);
    cairo_move_to(aCr, aX, aY);
    cairo_show_text(aCr, aText.c_str());
}

} // namespace

// Rounds each value to a byte and repeats it in all three colour channels; values outside 0 to 255
// are clamped.
cairo_surface_t* greySurface(const Grey& aGrey)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, aGrey.width, aGrey.height);
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < aGrey.height; ++y)
    {
        for (int x = 0; x < aGrey.width; ++x)
        {
            const std::uint8_t v = clampByte(aGrey.at(x, y));
            putPixel(data + std::ptrdiff_t(y) * stride, x, v, v, v);
        }
    }
    // Tells cairo that the pixels changed behind its back, so that it drops anything it cached of
    // them.
    cairo_surface_mark_dirty(surface);
    return surface;
}

cairo_surface_t* contactSheet(const std::vector<Texture>& aTextures, const Grey& aPanel)
{
    const int tiles = static_cast<int>(aTextures.size()) + 1;
    // Rounds up: ten textures and the panel make 11 tiles, and (11 + 3) / 4 gives 3 rows.
    const int rows = (tiles + COLUMNS - 1) / COLUMNS;
    const int width = GAP + COLUMNS * (TILE_WIDTH + GAP);
    const int height = GAP + rows * (TILE_HEIGHT + LABEL + GAP);
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.16, 0.16, 0.16);
    cairo_paint(cr);
    // The painted background must be in memory before tiles are written over it.
    cairo_surface_flush(sheet);
    // Gives the tile's own corner, below its label strip: index 5 is column 1, row 1, so left is
    // 12 + 332 = 344 and top is 12 + 234 + 22 = 268.
    const auto place = [](int aIndex, int& aLeft, int& aTop)
    {
        aLeft = GAP + (aIndex % COLUMNS) * (TILE_WIDTH + GAP);
        aTop = GAP + (aIndex / COLUMNS) * (TILE_HEIGHT + LABEL + GAP) + LABEL;
    };
    int left = 0;
    int top = 0;
    for (std::size_t i = 0; i < aTextures.size(); ++i)
    {
        place(static_cast<int>(i), left, top);
        drawTinted(sheet, left, top, aTextures[i].picture, aTextures[i].tint);
    }
    place(static_cast<int>(aTextures.size()), left, top);
    drawPanel(sheet, left, top, aPanel);
    // Has to come before the labels, since cairo draws on this surface again from here on.
    cairo_surface_mark_dirty(sheet);
    char tint[16];
    for (std::size_t i = 0; i < aTextures.size(); ++i)
    {
        place(static_cast<int>(i), left, top);
        std::snprintf(tint, sizeof tint, "0x%06X", aTextures[i].tint);
        label(cr, left, top - 6, aTextures[i].name + "  " + tint);
    }
    place(static_cast<int>(aTextures.size()), left, top);
    label(cr, left, top - 6, "panel");
    // The surface holds its own reference, so it outlives the context and passes to the caller.
    cairo_destroy(cr);
    return sheet;
}

void writePng(cairo_surface_t* aSurface, const std::string& aPath)
{
    pngfile::write(aSurface, aPath);
}

} // namespace tableart
