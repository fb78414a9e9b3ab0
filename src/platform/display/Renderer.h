#pragma once

#include "platform/display/ColorTransform.h"
#include "platform/display/Matrix.h"
#include "platform/display/Rectangle.h"
#include "platform/picture/Picture.h"

#include <cstdint>
#include <span>

typedef struct _cairo cairo_t;

namespace platform
{

class Node;
struct RenderCache;

// Draws display trees with cairo. Nodes that are cached as bitmaps, texts, and nodes with
// filters or colour transforms are drawn through bitmaps of their own, kept with the node
// until it changes; everything else is drawn straight into the target.
class Renderer
{
  public:
    // Draws the node's children (not its own placement) into the whole target, first filled
    // with the opaque background colour (0xRRGGBB); with areas (whole rows of the target), only
    // inside them, leaving the rest of the target as it was.
    static void renderTree(const Node& aRoot, Picture& aTarget, std::uint32_t aBackground,
                           std::span<const Rectangle> aAreas = {});

    // Draws a node as it looks (alpha, colour transform, filters, mask, children), but placed
    // by aMatrix instead of its own position, scale and rotation, over a picture, with an
    // optional colour transform on top: text pictures, snapshots, scaled copies. Pictures in
    // it are smoothed as their nodes say.
    static void drawInto(Picture& aTarget, const Node& aSource, const Matrix& aMatrix = {},
                         const ColorTransform& aColor = {});

    // Draws one node; aMatrix maps the node's coordinates to the cairo device.
    static void drawNode(cairo_t* aCairo, const Node& aNode, const Matrix& aMatrix, double aAlpha);

  private:
    enum class AsMask
    {
        NO,
        YES
    };
    static void drawNode(cairo_t* aCairo, const Node& aNode, const Matrix& aMatrix, double aAlpha,
                         AsMask aAsMask);
    static void drawMasked(cairo_t* aCairo, const Node& aNode, const Matrix& aMatrix, double aAlpha);
    static void drawUnmasked(cairo_t* aCairo, const Node& aNode, const Matrix& aMatrix, double aAlpha);
    static void drawContent(cairo_t* aCairo, const Node& aNode, const Matrix& aMatrix, double aAlpha);
    static RenderCache* upToDateCache(const Node& aNode, const Matrix& aMatrix);
    static bool coversOpaquely(const Node& aNode, const Matrix& aMatrix, int aWidth, int aHeight);
    static bool drawCached(cairo_t* aCairo, const Node& aNode, const Matrix& aMatrix, double aAlpha);
    static void rebuildCache(const Node& aNode, const Matrix& aLinear);
};

} // namespace platform
