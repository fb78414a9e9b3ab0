/*
 * Stores a 32-bit cairo image surface as a PNG through libpng. The surface is flushed and its
 * format checked before the file is opened, so a refused picture leaves an existing file alone.
 * Rows then pass one at a time through a single buffer that holds the bytes in file order. A wrong
 * format, a failed open or a libpng error is thrown as std::runtime_error with the path in its
 * text.
 */
#include "PngFile.h"

#include <png.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace pngfile {

namespace {

// Lets unique_ptr close the file on each way out of write, the throws included.
struct Closer {
  void operator()(std::FILE* aFile) const { std::fclose(aFile); }
};

// One row of the surface as the file stores it, undoing cairo's premultiplication
// the way its own writer does.
void convertRow(const unsigned char* aRow, int aWidth, bool aAlpha, std::uint8_t* aOut) {
  // Cairo keeps a pixel as one native-endian word, so shifts find the channels on either byte
  // order.
  const auto* pixels = reinterpret_cast<const std::uint32_t*>(aRow);
  for (int x = 0; x < aWidth; ++x) {
    const std::uint32_t pixel = pixels[x];
    const std::uint32_t alpha = aAlpha ? pixel >> 24 : 0xFF;
    std::uint32_t red = (pixel >> 16) & 0xFF;
    std::uint32_t green = (pixel >> 8) & 0xFF;
    std::uint32_t blue = pixel & 0xFF;
    if (aAlpha) {
      // Zero alpha would divide by zero below, and such a pixel has no colour left to recover.
      if (alpha == 0) {
        red = green = blue = 0;
      } else if (alpha != 0xFF) {
        // Adding half the divisor rounds to nearest: red 64 at alpha 128 gives (16320 + 64) / 128
        // = 128.
        red = (red * 255 + alpha / 2) / alpha;
        green = (green * 255 + alpha / 2) / alpha;
        blue = (blue * 255 + alpha / 2) / alpha;
      }
    }
    *aOut++ = static_cast<std::uint8_t>(red);
    *aOut++ = static_cast<std::uint8_t>(green);
    *aOut++ = static_cast<std::uint8_t>(blue);
    if (aAlpha) {
      *aOut++ = static_cast<std::uint8_t>(alpha);
    }
  }
}

}  // namespace

void write(cairo_surface_t* aSurface, const std::string& aPath) {
  cairo_surface_flush(aSurface);
  const cairo_format_t format = cairo_image_surface_get_format(aSurface);
  if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) {
    throw std::runtime_error("cannot write " + aPath + ": not a 32-bit picture");
  }
  const bool alpha = format == CAIRO_FORMAT_ARGB32;
  const int width = cairo_image_surface_get_width(aSurface);
  const int height = cairo_image_surface_get_height(aSurface);
  const int stride = cairo_image_surface_get_stride(aSurface);
  const unsigned char* data = cairo_image_surface_get_data(aSurface);

  std::unique_ptr<std::FILE, Closer> file(std::fopen(aPath.c_str(), "wb"));
  if (!file) {
    throw std::runtime_error("cannot write " + aPath);
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    throw std::runtime_error("cannot write " + aPath + ": out of memory");
  }
  std::vector<std::uint8_t> row(static_cast<std::size_t>(width) * (alpha ? 4 : 3));
  // A libpng error jumps back here. The row buffer is built before this point, so the jump skips
  // no destructor and the throw frees both buffer and file.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("cannot write " + aPath);
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, 9);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    // Rows are stride bytes apart, which may be more than width * 4.
    convertRow(data + static_cast<std::ptrdiff_t>(y) * stride, width, alpha, row.data());
    png_write_row(png, row.data());
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
}

}  // namespace pngfile
