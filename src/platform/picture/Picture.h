#pragma once

#include "platform/display/ColorTransform.h"
#include "platform/display/Matrix.h"
#include "platform/display/Rectangle.h"

#include <cstdint>
#include <memory>

typedef struct _cairo_surface cairo_surface_t;

namespace platform
{

enum class Smoothing
{
    NONE,
    SMOOTH
};

// A picture: width × height pixels of premultiplied ARGB, the layout cairo draws with.
//
// A value type: copies are cheap because they share one pixel buffer, and a picture that is
// changed while it shares its buffer first takes a copy of its own, so no change to one
// picture ever shows in another. Colours passed in and read out are 0xAARRGGBB, not
// premultiplied.
class Picture
{
  public:
    // The largest side and the most pixels a picture may have; larger requests fail.
    static constexpr int MAX_SIDE = 8192;
    static constexpr std::int64_t MAX_PIXELS = std::int64_t{8192} * 4096;

    // The empty picture (0 × 0).
    Picture() = default;

    // A new picture filled with one colour (transparent by default). Fails, with a log line and
    // an empty picture, for sizes of 0 or less or beyond the caps.
    static Picture create(int aWidth, int aHeight, std::uint32_t aArgb = 0);
    // Whether a picture of that size may be made.
    static bool sizeAllowed(std::int64_t aWidth, std::int64_t aHeight);

    int width() const;
    int height() const;
    bool isEmpty() const { return !mBuffer; }
    Rectangle rect() const { return {0, 0, static_cast<double>(width()), static_cast<double>(height())}; }

    // The colour of one pixel, not premultiplied; 0 outside the picture.
    std::uint32_t pixel(int aX, int aY) const;
    void setPixel(int aX, int aY, std::uint32_t aArgb);
    // Replaces the pixels of the rectangle (clipped to the picture) with one colour.
    void fillRect(const Rectangle& aRect, std::uint32_t aArgb);
    // A new picture of the rectangle's size holding that part of this one; parts outside this
    // picture are transparent.
    Picture copyRect(const Rectangle& aRect) const;
    // Replaces the pixels at aDest with those of aSource's rectangle (no blending).
    void copyPixels(const Picture& aSource, const Rectangle& aSourceRect, Point aDest);
    // Draws aSource over this picture through the transform, with an optional colour transform.
    void draw(const Picture& aSource, const Matrix& aMatrix = {}, const ColorTransform& aColor = {},
              Smoothing aSmoothing = Smoothing::NONE);
    // Lets go of the pixels: the picture becomes empty (copies that share them keep theirs).
    void release() { mBuffer.reset(); }

    bool sharesPixelsWith(const Picture& aOther) const { return mBuffer && mBuffer == aOther.mBuffer; }

    // Whether the pixels are stored without alpha (every pixel opaque).
    bool isOpaque() const;
    // This picture stored without alpha when every pixel is opaque (cairo copies such pictures
    // instead of blending them), else this picture itself. Changing it later brings the alpha back.
    Picture opaqueIfPossible() const;

    // For the renderer: the cairo surface of the pixels, to read from. Null when empty.
    cairo_surface_t* surface() const;
    // For drawing into the picture: the surface, with alpha, after making the pixels this
    // picture's own.
    // Call markDirty after writing to the surface's data directly.
    cairo_surface_t* mutableSurface();
    // Tells cairo that the surface's data was written directly.
    void markDirty();
    // Wraps a surface (taking over the caller's reference).
    static Picture adopt(cairo_surface_t* aSurface);

  private:
    struct Buffer;
    void detach();

    std::shared_ptr<Buffer> mBuffer;
};

} // namespace platform
