#pragma once

typedef struct _cairo cairo_t;

namespace platform
{

// A cairo context on a one-pixel surface for geometry questions (extents, point tests).
// Callers leave it with an identity matrix and an empty path.
cairo_t* scratchCairo();

} // namespace platform
