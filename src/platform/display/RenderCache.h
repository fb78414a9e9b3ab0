#pragma once

#include "platform/display/Matrix.h"
#include "platform/picture/Picture.h"

#include <cstdint>

namespace platform
{

// The bitmap a node is drawn through: its drawing (colour transform and filters applied)
// rendered at its scale and rotation on the stage. Pixel (0, 0) lies at offset (offsetX,
// offsetY) from the node's origin, in whole stage pixels.
struct RenderCache
{
    Picture bitmap;
    Matrix linear;           // the stage matrix it was drawn for, translation left out
    std::uint64_t stamp = 0; // the node's content stamp it was drawn from
    double offsetX = 0;
    double offsetY = 0;
    bool valid = false;
};

} // namespace platform
