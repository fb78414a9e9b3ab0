/*
 * Keeps pixels in cairo image surfaces that pictures share until one of them is changed. Writers
 * go through mutableSurface, which gives the picture a buffer of its own and restores the alpha
 * channel if it was dropped; readers use surface directly. Code that touches pixel memory itself
 * flushes the surface before and marks it dirty after writing, so that cairo's view and the memory
 * agree. Colours are premultiplied on the way in and converted back on the way out.
 */
#include "platform/picture/Picture.h"

#include "platform/picture/Pixels.h"
#include "vuzadureza/tavrin/util/Log.h"

#include <cairo.h>

#include <cmath>
#include <cstring>
#include <string>

namespace platform
{

namespace util = vuzadureza::tavrin::util;

// Owns one reference to a surface and gives it back when the last picture sharing it lets go. The
// shared_ptr's count is how detach knows whether the pixels are shared.
struct Picture::Buffer
{
    explicit Buffer(cairo_surface_t* aSurface) : surface(aSurface) {}
    ~Buffer() { cairo_surface_destroy(surface); }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;

    cairo_surface_t* surface;
};

namespace
{

cairo_surface_t* newSurface(int aWidth, int aHeight, cairo_format_t aFormat = CAIRO_FORMAT_ARGB32)
{
    cairo_surface_t* surface = cairo_image_surface_create(aFormat, aWidth, aHeight);
    // cairo reports failure through an error surface rather than a null pointer, so the status is
    // tested and the failure turned into null for the callers.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS)
    {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    return surface;
}

std::uint32_t* pixelAt(cairo_surface_t* aSurface, int aX, int aY)
{
    unsigned char* data = cairo_image_surface_get_data(aSurface);
    const int stride = cairo_image_surface_get_stride(aSurface);
    // The stride is in bytes, so the row is found with byte arithmetic before the cast; aX then
    // counts whole pixels. Callers must keep both coordinates inside the surface.
    return reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(aY) * stride) + aX;
}

// cairo takes straight colour here and premultiplies it itself: 0x80FF0000 becomes red 1.0 with
// alpha 128/255, about 0.5.
void setSourceArgb(cairo_t* aCairo, std::uint32_t aArgb)
{
    cairo_set_source_rgba(aCairo, ((aArgb >> 16) & 0xFF) / 255.0, ((aArgb >> 8) & 0xFF) / 255.0,
                          (aArgb & 0xFF) / 255.0, (aArgb >> 24) / 255.0);
}

} // namespace

// The sides are tested first, so the product stays small enough not to overflow. 8192 x 4096 is
// exactly the pixel limit and passes; 8192 x 4097 is refused although both sides are allowed. The
// 64-bit parameters take unsigned 32-bit sizes from file headers without turning them negative.
bool Picture::sizeAllowed(std::int64_t aWidth, std::int64_t aHeight)
{
    return aWidth > 0 && aHeight > 0 && aWidth <= MAX_SIDE && aHeight <= MAX_SIDE &&
           aWidth * aHeight <= MAX_PIXELS;
}

Picture Picture::create(int aWidth, int aHeight, std::uint32_t aArgb)
{
    if (!sizeAllowed(aWidth, aHeight))
    {
        util::Log::warning("picture of " + std::to_string(aWidth) + " x " + std::to_string(aHeight) +
                           " pixels refused");
        return {};
    }
    cairo_surface_t* surface = newSurface(aWidth, aHeight);
    if (surface == nullptr)
    {
        util::Log::warning("out of memory for a picture of " + std::to_string(aWidth) + " x " +
                           std::to_string(aHeight) + " pixels");
        return {};
    }
    Picture picture = adopt(surface);
    // A new cairo image surface starts out all zero, which is already transparent, so colour 0
    // needs no fill.
    if (aArgb != 0)
    {
        picture.fillRect(picture.rect(), aArgb);
    }
    return picture;
}

// The surface is destroyed with the last picture that shares it, so the caller must not destroy it
// too. Null gives the empty picture.
Picture Picture::adopt(cairo_surface_t* aSurface)
{
    Picture picture;
    if (aSurface != nullptr)
    {
        picture.mBuffer = std::make_shared<Buffer>(aSurface);
    }
    return picture;
}

int Picture::width() const
{
    return mBuffer ? cairo_image_surface_get_width(mBuffer->surface) : 0;
}

int Picture::height() const
{
    return mBuffer ? cairo_image_surface_get_height(mBuffer->surface) : 0;
}

cairo_surface_t* Picture::surface() const
{
    return mBuffer ? mBuffer->surface : nullptr;
}

// May replace mBuffer, so a surface pointer fetched earlier can be stale after this call. Null for
// an empty picture, or when a picture without alpha cannot be copied for lack of memory.
cairo_surface_t* Picture::mutableSurface()
{
    if (isOpaque())
    {
        // Back to pixels with alpha: copy, filling in opaque alpha.
        cairo_surface_t* source = mBuffer->surface;
        cairo_surface_flush(source);
        cairo_surface_t* copy = newSurface(width(), height());
        if (copy == nullptr)
        {
            util::Log::warning("out of memory copying a picture");
            return nullptr;
        }
        for (int y = 0; y < height(); ++y)
        {
            const std::uint32_t* from = pixelAt(source, 0, y);
            std::uint32_t* to = pixelAt(copy, 0, y);
            for (int x = 0; x < width(); ++x)
            {
                // The top byte of an RGB24 pixel is undefined, so it is set here rather than
                // copied.
                to[x] = from[x] | 0xFF000000u;
            }
        }
        cairo_surface_mark_dirty(copy);
        mBuffer = std::make_shared<Buffer>(copy);
        return copy;
    }
    detach();
    return surface();
}

// Tells how the pixels are stored, not what they hold: an ARGB32 picture whose alphas are all 0xFF
// still answers false.
bool Picture::isOpaque() const
{
    return mBuffer && cairo_image_surface_get_format(mBuffer->surface) == CAIRO_FORMAT_RGB24;
}

Picture Picture::opaqueIfPossible() const
{
    if (!mBuffer || isOpaque())
    {
        return *this;
    }
    cairo_surface_t* source = mBuffer->surface;
    cairo_surface_flush(source);
    const int wide = width();
    const int high = height();
    for (int y = 0; y < high; ++y)
    {
        const std::uint32_t* row = pixelAt(source, 0, y);
        // The alpha of a whole row at once: a row is opaque when every alpha is 0xFF.
        std::uint32_t alpha = 0xFF000000u;
        for (int x = 0; x < wide; ++x)
        {
            alpha &= row[x];
        }
        // ANDing keeps a bit only if every pixel has it, so a single alpha of 0xFE leaves 0xFE and
        // ends the search at this row.
        if ((alpha >> 24) != 0xFF)
        {
            return *this;
        }
    }
    cairo_surface_t* copy = newSurface(wide, high, CAIRO_FORMAT_RGB24);
    if (copy == nullptr)
    {
        return *this;
    }
    const int stride = cairo_image_surface_get_stride(source);
    // One block copy is enough because both formats use 4 bytes a pixel and the widths are equal,
    // which gives equal strides.
    std::memcpy(cairo_image_surface_get_data(copy), cairo_image_surface_get_data(source),
                static_cast<std::size_t>(stride) * static_cast<std::size_t>(height()));
    cairo_surface_mark_dirty(copy);
    return adopt(copy);
}

void Picture::markDirty()
{
    if (mBuffer)
    {
        cairo_surface_mark_dirty(mBuffer->surface);
    }
}

// Gives the picture its own copy of the pixels if others share them. A sole owner returns at once,
// so repeated changes copy only the first time.
void Picture::detach()
{
    if (!mBuffer || mBuffer.use_count() == 1)
    {
        return;
    }
    cairo_surface_t* source = mBuffer->surface;
    cairo_surface_flush(source);
    cairo_surface_t* copy = newSurface(width(), height(), cairo_image_surface_get_format(source));
    if (copy == nullptr)
    {
        // Without memory for a copy the picture keeps sharing; a change would then show in
        // the sharers, which is better than losing the change.
        util::Log::warning("out of memory copying a picture");
        return;
    }
    const int stride = cairo_image_surface_get_stride(source);
    std::memcpy(cairo_image_surface_get_data(copy), cairo_image_surface_get_data(source),
                static_cast<std::size_t>(stride) * static_cast<std::size_t>(height()));
    cairo_surface_mark_dirty(copy);
    mBuffer = std::make_shared<Buffer>(copy);
}

std::uint32_t Picture::pixel(int aX, int aY) const
{
    if (!mBuffer || aX < 0 || aY < 0 || aX >= width() || aY >= height())
    {
        return 0;
    }
    cairo_surface_flush(mBuffer->surface);
    const std::uint32_t stored = *pixelAt(mBuffer->surface, aX, aY);
    // RGB24 pixels need no division by alpha, only their undefined top byte set to 0xFF.
    return isOpaque() ? stored | 0xFF000000u : pixels::unpremultiply(stored);
}

void Picture::setPixel(int aX, int aY, std::uint32_t aArgb)
{
    // Tested before mutableSurface, so that a pixel outside the picture does not cost a copy of a
    // shared buffer.
    if (!mBuffer || aX < 0 || aY < 0 || aX >= width() || aY >= height())
    {
        return;
    }
    cairo_surface_t* surface = mutableSurface();
    cairo_surface_flush(surface);
    *pixelAt(surface, aX, aY) = pixels::premultiply(aArgb);
    cairo_surface_mark_dirty(surface);
}

void Picture::fillRect(const Rectangle& aRect, std::uint32_t aArgb)
{
    if (!mBuffer)
    {
        return;
    }
    cairo_t* cr = cairo_create(mutableSurface());
    // SOURCE writes the colour with its alpha over what was there. With cairo's default operator,
    // filling with a transparent colour would change nothing.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    setSourceArgb(cr, aArgb);
    cairo_rectangle(cr, aRect.x, aRect.y, aRect.width, aRect.height);
    cairo_fill(cr);
    cairo_destroy(cr);
}

Picture Picture::copyRect(const Rectangle& aRect) const
{
    // Sizes are rounded down: 10.7 x 5.2 gives 10 x 5. A side below 1 becomes 0, which create
    // refuses, so the result is empty.
    Picture copy =
        create(static_cast<int>(std::floor(aRect.width)), static_cast<int>(std::floor(aRect.height)));
    if (!copy.isEmpty() && mBuffer)
    {
        copy.copyPixels(*this, aRect, {0, 0});
    }
    return copy;
}

void Picture::copyPixels(const Picture& aSource, const Rectangle& aSourceRect, Point aDest)
{
    if (!mBuffer || aSource.isEmpty())
    {
        return;
    }
    // Keep the source alive even when it is this very picture.
    const Picture source = aSource;
    cairo_t* cr = cairo_create(mutableSurface());
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    // The clip limits the paint, which would otherwise replace the whole target.
    cairo_rectangle(cr, aDest.x, aDest.y, aSourceRect.width, aSourceRect.height);
    cairo_clip(cr);
    // The offset puts the rectangle's corner on aDest: with aSourceRect.x at 30 and aDest.x at 10
    // it is -20, so source column 30 lands in column 10.
    cairo_set_source_surface(cr, source.surface(), aDest.x - aSourceRect.x, aDest.y - aSourceRect.y);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_destroy(cr);
}

void Picture::draw(const Picture& aSource, const Matrix& aMatrix, const ColorTransform& aColor,
                   Smoothing aSmoothing)
{
    if (!mBuffer || aSource.isEmpty())
    {
        return;
    }
    Picture source = aSource;
    if (!aColor.isIdentity())
    {
        // The local source shares its pixels with aSource, so mutableSurface copies them first and
        // the colour change stays out of the caller's picture.
        pixels::applyColorTransform(source.mutableSurface(), aColor);
    }
    cairo_t* cr = cairo_create(mutableSurface());
    // In cairo's field order, x becomes a*x + c*y + tx and y becomes b*x + d*y + ty. With a = 2, c
    // = 0 and tx = 10, x = 3 lands on 16.
    const cairo_matrix_t matrix{aMatrix.a, aMatrix.b, aMatrix.c, aMatrix.d, aMatrix.tx, aMatrix.ty};
    cairo_transform(cr, &matrix);
    cairo_set_source_surface(cr, source.surface(), 0, 0);
    // Repeats the edge pixels outwards, so smoothing does not mix transparency into the borders.
    // The rectangle below, in source coordinates, keeps the repeated pixels from being drawn
    // beyond the picture.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(cairo_get_source(cr),
                             aSmoothing == Smoothing::SMOOTH ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    cairo_rectangle(cr, 0, 0, source.width(), source.height());
    cairo_fill(cr);
    cairo_destroy(cr);
}

} // namespace platform
