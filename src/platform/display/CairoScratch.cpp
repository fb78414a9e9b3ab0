/*
 * Hands out one shared cairo context, built on the first call and given an identity matrix and an
 * empty path on every call.
 */
#include "platform/display/CairoScratch.h"

#include <cairo.h>

#include <memory>

namespace platform
{

cairo_t* scratchCairo()
{
    struct Scratch
    {
        Scratch()
        {
            surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
            cairo = cairo_create(surface);
        }
        ~Scratch()
        {
            cairo_destroy(cairo);
            cairo_surface_destroy(surface);
        }
        cairo_surface_t* surface;
        cairo_t* cairo;
    };
    static Scratch sScratch;
    // Other state, such as line width, carries over from the last caller.
    cairo_identity_matrix(sScratch.cairo);
    cairo_new_path(sScratch.cairo);
    return sScratch.cairo;
}

} // namespace platform
