/*
 * Paints a node tree by walking it from the bottom up, carrying a matrix to the cairo device and
 * an alpha that is multiplied on the way down. Each node passes through drawNode, which drops what
 * cannot be seen and sends the rest through drawMasked or drawUnmasked. From there a node is
 * either painted from its cached bitmap or drawn directly by drawContent, which recurses into the
 * children. Caches live on the nodes and are rebuilt on demand when the content stamp or the
 * linear part of the matrix differs. Node alpha stays out of the bitmap and is applied when it is
 * painted.
 */
#include "platform/display/Renderer.h"

#include "platform/display/Container.h"
#include "platform/display/FilterPass.h"
#include "platform/display/Graphics.h"
#include "platform/display/Node.h"
#include "platform/display/RenderCache.h"
#include "platform/display/Shape.h"
#include "platform/picture/Pixels.h"

#include <cairo.h>

#include <cmath>

namespace platform
{

namespace
{

// A colour transform that only scales alpha needs no bitmap, because drawNode folds it into the
// alpha it passes on. Other transforms and filters work on finished pixels, so they do.
bool needsOwnBitmap(const Node& aNode)
{
    const ColorTransform& color = aNode.colorTransform();
    return aNode.cacheAsBitmap() || !aNode.filters().empty() || !color.isAlphaOnly() ||
           aNode.drawsThroughBitmap();
}

// The single fill that makes up a mask drawn only of vector shapes, if it is that simple: such
// a mask becomes a clip path instead of an alpha mask.
const Graphics::Item* singleFill(const Node& aMask)
{
    // A mask with a mask, children or filters of its own cannot be expressed as one path.
    if (aMask.mask() || !aMask.childNodes().empty() || !aMask.filters().empty())
    {
        return nullptr;
    }
    const Graphics* graphics = nullptr;
    if (const auto* shape = dynamic_cast<const Shape*>(&aMask))
    {
        graphics = &shape->graphics();
    }
    else if (const auto* container = dynamic_cast<const Container*>(&aMask))
    {
        graphics = &container->graphics();
    }
    if (graphics == nullptr)
    {
        return nullptr;
    }
    const Graphics::Item* found = nullptr;
    for (const Graphics::Item& item : graphics->items())
    {
        // A path of a single segment encloses no area, so it neither counts as the fill nor rules
        // one out.
        if (item.path.size() <= 1)
        {
            continue;
        }
        // An item without a fill, or a second drawable item, sends the caller to the general alpha
        // mask.
        if (!item.fill || found != nullptr)
        {
            return nullptr;
        }
        found = &item;
    }
    return found;
}

// cairo transforms points by the current matrix as they are added, so the matrix of the path's own
// space must be set before this call. It may be changed again afterwards without moving the path.
void appendLocalPath(cairo_t* aCairo, const std::vector<Graphics::Segment>& aPath)
{
    using Kind = Graphics::Segment::Kind;
    for (const auto& s : aPath)
    {
        switch (s.kind)
        {
        case Kind::MOVE:
            cairo_move_to(aCairo, s.p1.x, s.p1.y);
            break;
        case Kind::LINE:
            cairo_line_to(aCairo, s.p1.x, s.p1.y);
            break;
        case Kind::CUBIC:
            cairo_curve_to(aCairo, s.p1.x, s.p1.y, s.p2.x, s.p2.y, s.p3.x, s.p3.y);
            break;
        case Kind::CLOSE:
            cairo_close_path(aCairo);
            break;
        }
    }
}

// Replaces the current matrix rather than adding to it. The fields of cairo_matrix_t come in the
// order xx, yx, xy, yy, x0, y0, which matches a, b, c, d, tx, ty.
void setMatrix(cairo_t* aCairo, const Matrix& aMatrix)
{
    const cairo_matrix_t m{aMatrix.a, aMatrix.b, aMatrix.c, aMatrix.d, aMatrix.tx, aMatrix.ty};
    cairo_set_matrix(aCairo, &m);
}

// Leaving out the translation lets a node that merely moves keep its bitmap.
Matrix linearPart(const Matrix& aMatrix)
{
    return {aMatrix.a, aMatrix.b, aMatrix.c, aMatrix.d, 0, 0};
}

} // namespace

void Renderer::renderTree(const Node& aRoot, Picture& aTarget, std::uint32_t aBackground,
                          std::span<const Rectangle> aAreas)
{
    cairo_t* cr = cairo_create(aTarget.mutableSurface());
    // Only the areas, through a clip. Rows are rasterised independently, so areas of whole rows
    // come out exactly as a whole rendering draws them; a row cut at its side would not.
    if (!aAreas.empty())
    {
        // The rectangles are gathered into one path and clipped once. A clip per rectangle would
        // intersect them, and two separate bands would leave nothing to draw.
        for (const Rectangle& area : aAreas)
        {
            cairo_rectangle(cr, area.x, area.y, area.width, area.height);
        }
        cairo_clip(cr);
    }
    // The background shows only where nothing opaque covers the whole target (a cached
    // backdrop usually does): then clearing would be wasted work.
    const auto& children = aRoot.childNodes();
    // What lies under the topmost child that covers the whole target opaquely is never seen.
    std::size_t first = 0;
    bool covered = false;
    // Searched from the top down, so the first hit hides the most. The test may build a child's
    // cache, which drawNode then reuses below.
    for (std::size_t i = children.size(); i-- > 0;)
    {
        if (coversOpaquely(*children[i], children[i]->matrix(), aTarget.width(), aTarget.height()))
        {
            first = i;
            covered = true;
            break;
        }
    }
    if (!covered)
    {
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        // The colour is split into its bytes: 0x336699 gives 0.2, 0.4 and 0.6. Bits above the
        // lowest 24 are ignored.
        cairo_set_source_rgb(cr, ((aBackground >> 16) & 0xFF) / 255.0, ((aBackground >> 8) & 0xFF) / 255.0,
                             (aBackground & 0xFF) / 255.0);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    }
    for (std::size_t i = first; i < children.size(); ++i)
    {
        drawNode(cr, *children[i], children[i]->matrix(), 1.0, AsMask::NO);
    }
    cairo_destroy(cr);
}

void Renderer::drawInto(Picture& aTarget, const Node& aSource, const Matrix& aMatrix,
                        const ColorTransform& aColor)
{
    if (aTarget.isEmpty())
    {
        return;
    }
    // With a colour transform the source goes to a transparent layer first, so that the transform
    // touches only its pixels and not those already in the target.
    cairo_t* cr = nullptr;
    Picture layer;
    if (aColor.isIdentity())
    {
        cr = cairo_create(aTarget.mutableSurface());
    }
    else
    {
        layer = Picture::create(aTarget.width(), aTarget.height());
        if (layer.isEmpty())
        {
            return;
        }
        cr = cairo_create(layer.mutableSurface());
    }
    // The source as it looks, but placed by aMatrix instead of its own placement.
    if (needsOwnBitmap(aSource) || aSource.mask())
    {
        // AsMask::YES gets past the visibility test, so a source that is hidden or serves as a
        // mask is drawn here too.
        drawNode(cr, aSource, aMatrix, 1.0, AsMask::YES);
    }
    else
    {
        drawContent(cr, aSource, aMatrix, 1.0);
    }
    cairo_destroy(cr);
    // The layer is non-empty only on the colour transform path. The context is destroyed before
    // the pixels are changed directly.
    if (!layer.isEmpty())
    {
        pixels::applyColorTransform(layer.mutableSurface(), aColor);
        aTarget.draw(layer);
    }
}

void Renderer::drawNode(cairo_t* aCairo, const Node& aNode, const Matrix& aMatrix, double aAlpha)
{
    drawNode(aCairo, aNode, aMatrix, aAlpha, AsMask::NO);
}

void Renderer::drawNode(cairo_t* aCairo, const Node& aNode, const Matrix& aMatrix, double aAlpha,
                        AsMask aAsMask)
{
    // A mask is drawn only as the mask of its node; as such it is drawn even when hidden.
    if (aAsMask == AsMask::NO && (!aNode.visible() || aNode.servesAsMask()))
    {
        return;
    }
    // A node squeezed flat covers no pixel; cairo would refuse its matrix and stop drawing the
    // rest of the frame.
    const double determinant = aMatrix.determinant();
    if (determinant == 0 || !std::isfinite(determinant))
    {
        return;
    }
    const ColorTransform& color = aNode.colorTransform();
    double alpha = aAlpha * aNode.alpha();
    // Any other transform is applied to the pixels in rebuildCache, its alpha part included, so
    // multiplying here as well would count it twice. For example, an incoming 0.5, a node alpha of
    // 0.8 and a multiplier of 0.5 give 0.2.
    if (color.isAlphaOnly())
    {
        alpha *= color.alphaMultiplier;
    }
    if (alpha <= 0)
    {
        return;
    }
    if (aNode.mask())
    {
        drawMasked(aCairo, aNode, aMatrix, alpha);
    }
    else
    {
        drawUnmasked(aCairo, aNode, aMatrix, alpha);
    }
}

void Renderer::drawUnmasked(cairo_t* aCairo, const Node& aNode, const Matrix& aMatrix, double aAlpha)
{
    // A false result from drawCached means that nothing was painted, so the content still has to
    // be drawn here.
    if (needsOwnBitmap(aNode) && drawCached(aCairo, aNode, aMatrix, aAlpha))
    {
        return;
    }
    drawContent(aCairo, aNode, aMatrix, aAlpha);
}

// The node's own drawing comes first and the children follow in list order, so later children lie
// on top. The node's own alpha must already be in aAlpha, while each child's is added by drawNode.
void Renderer::drawContent(cairo_t* aCairo, const Node& aNode, const Matrix& aMatrix, double aAlpha)
{
    aNode.drawOwn(aCairo, aMatrix, aAlpha);
    for (const auto& child : aNode.childNodes())
    {
        drawNode(aCairo, *child, aMatrix * child->matrix(), aAlpha, AsMask::NO);
    }
}

void Renderer::drawMasked(cairo_t* aCairo, const Node& aNode, const Matrix& aMatrix, double aAlpha)
{
    const Node& mask = *aNode.mask();
    // The right-hand matrix applies first: mask coordinates go to the node's space and from there
    // to the device.
    const Matrix maskMatrix = aMatrix * aNode.maskMatrix();
    // Hidden nodes are included because a mask works even when it is not visible. A mask that
    // covers nothing leaves nothing of the node to show.
    const Rectangle area = mask.boundsUnder(maskMatrix, HiddenNodes::INCLUDE);
    if (area.isEmpty())
    {
        return;
    }
    cairo_save(aCairo);
    cairo_identity_matrix(aCairo);
    // The box is widened to whole device pixels so that this clip does not soften the mask's
    // edges: 10.3 to 20.6 becomes x = 10 with a width of 11. It also keeps the groups pushed below
    // small.
    cairo_rectangle(aCairo, std::floor(area.x), std::floor(area.y),
                    std::ceil(area.right()) - std::floor(area.x),
                    std::ceil(area.bottom()) - std::floor(area.y));
    cairo_clip(aCairo);
    if (const Graphics::Item* fill = singleFill(mask))
    {
        setMatrix(aCairo, maskMatrix);
        cairo_new_path(aCairo);
        appendLocalPath(aCairo, fill->path);
        cairo_set_fill_rule(aCairo, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_clip(aCairo);
        // cairo keeps the clip in device space, so resetting the matrix does not move it.
        cairo_identity_matrix(aCairo);
        drawUnmasked(aCairo, aNode, aMatrix, aAlpha);
    }
    else
    {
        // Content and mask are rendered into separate groups, and cairo_mask then lets the content
        // through according to the alpha of the mask.
        cairo_push_group(aCairo);
        drawUnmasked(aCairo, aNode, aMatrix, aAlpha);
        cairo_pattern_t* content = cairo_pop_group(aCairo);
        cairo_push_group(aCairo);
        // The mask starts from alpha 1 because the inherited alpha is already in the content.
        // Passing it again would fade the result twice.
        drawNode(aCairo, mask, maskMatrix, 1.0, AsMask::YES);
        cairo_pattern_t* coverage = cairo_pop_group(aCairo);
        cairo_set_source(aCairo, content);
        cairo_mask(aCairo, coverage);
        // cairo_pop_group hands over a reference that must be released here; the context holds its
        // own reference to its source.
        cairo_pattern_destroy(coverage);
        cairo_pattern_destroy(content);
    }
    cairo_restore(aCairo);
}

RenderCache* Renderer::upToDateCache(const Node& aNode, const Matrix& aMatrix)
{
    const Matrix linear = linearPart(aMatrix);
    RenderCache* cache = aNode.renderCache();
    // The bitmap is reused only while both the content stamp and the linear part agree. Scaling or
    // rotating the node therefore redraws it, and moving it does not.
    if (cache == nullptr || !cache->valid || cache->stamp != aNode.contentStamp() ||
        !cache->linear.sameLinearPart(linear))
    {
        rebuildCache(aNode, linear);
        // Read again because the node may have had no cache before the rebuild created one.
        cache = aNode.renderCache();
    }
    return cache;
}

bool Renderer::coversOpaquely(const Node& aNode, const Matrix& aMatrix, int aWidth, int aHeight)
{
    // Only nodes with a bitmap can qualify, since opacity is known from the bitmap alone. These
    // tests come first so that no cache is built for a node that fails them.
    if (!aNode.visible() || aNode.servesAsMask() || aNode.mask() || aNode.alpha() < 1 ||
        aNode.colorTransform().alphaMultiplier < 1 || !needsOwnBitmap(aNode))
    {
        return false;
    }
    const RenderCache* cache = upToDateCache(aNode, aMatrix);
    if (cache == nullptr || !cache->valid || !cache->bitmap.isOpaque())
    {
        return false;
    }
    // The placement must match drawCached exactly. With tx = -3.4 and an offset of 1 the left edge
    // is at -2, so a bitmap 1030 wide reaches 1028 and covers a target of 1024.
    const double left = std::round(aMatrix.tx) + cache->offsetX;
    const double top = std::round(aMatrix.ty) + cache->offsetY;
    return left <= 0 && top <= 0 && left + cache->bitmap.width() >= aWidth &&
           top + cache->bitmap.height() >= aHeight;
}

// Returns true when the node is dealt with, even if there was nothing to paint, and false when the
// caller must draw it another way.
bool Renderer::drawCached(cairo_t* aCairo, const Node& aNode, const Matrix& aMatrix, double aAlpha)
{
    const RenderCache* cache = upToDateCache(aNode, aMatrix);
    if (cache == nullptr || !cache->valid)
    {
        // Too large for a bitmap of its own: drawn straight.
        return false;
    }
    if (cache->bitmap.isEmpty())
    {
        return true;
    }
    cairo_save(aCairo);
    cairo_identity_matrix(aCairo);
    // The offsets are whole pixels, so rounding the translation puts bitmap pixels exactly on
    // device pixels, and the nearest filter copies them without blur.
    cairo_set_source_surface(aCairo, cache->bitmap.surface(), std::round(aMatrix.tx) + cache->offsetX,
                             std::round(aMatrix.ty) + cache->offsetY);
    cairo_pattern_set_filter(cairo_get_source(aCairo), CAIRO_FILTER_NEAREST);
    if (aAlpha >= 1)
    {
        cairo_paint(aCairo);
    }
    else
    {
        cairo_paint_with_alpha(aCairo, aAlpha);
    }
    cairo_restore(aCairo);
    return true;
}

void Renderer::rebuildCache(const Node& aNode, const Matrix& aLinear)
{
    RenderCache& cache = aNode.ensureRenderCache();
    // Filled in before the early returns, so that a node with nothing to show is remembered as
    // valid with an empty bitmap and is not measured again until it changes.
    cache.linear = aLinear;
    cache.stamp = aNode.contentStamp();
    cache.valid = true;
    cache.bitmap = {};
    // The node's own mask is applied when the bitmap is composited, not inside it.
    Rectangle area = aNode.ownBounds(aLinear);
    for (const auto& child : aNode.childNodes())
    {
        // Children that drawContent would skip must not enlarge the bitmap.
        if (child->visible() && !child->servesAsMask())
        {
            area = area.united(child->boundsUnder(aLinear * child->matrix()));
        }
    }
    if (area.isEmpty())
    {
        return;
    }
    const FilterMargins margins = filterMargins(aNode.filters());
    // Rounded outwards first, then widened for the filters. An area from 2.3 to 10.2 with margins
    // of 4 runs from -2 to 15, which makes a bitmap 17 wide.
    const double left = std::floor(area.x) - margins.left;
    const double top = std::floor(area.y) - margins.top;
    const double right = std::ceil(area.right()) + margins.right;
    const double bottom = std::ceil(area.bottom()) + margins.bottom;
    // The size is checked in 64 bits before it is narrowed to int for the picture.
    if (!Picture::sizeAllowed(static_cast<std::int64_t>(right - left),
                              static_cast<std::int64_t>(bottom - top)))
    {
        cache.valid = false;
        return;
    }
    Picture bitmap = Picture::create(static_cast<int>(right - left), static_cast<int>(bottom - top));
    if (bitmap.isEmpty())
    {
        cache.valid = false;
        return;
    }
    cairo_t* cr = cairo_create(bitmap.mutableSurface());
    // The shift is applied after the linear part and moves the box's corner to pixel (0, 0). With
    // left = -2 the node's origin lands at x = 2. Alpha is 1 here because drawCached applies the
    // node's alpha when painting.
    drawContent(cr, aNode, Matrix::translation(-left, -top) * aLinear, 1.0);
    cairo_destroy(cr);
    if (!aNode.colorTransform().isAlphaOnly())
    {
        pixels::applyColorTransform(bitmap.mutableSurface(), aNode.colorTransform());
    }
    // Filters run after the colour transform and in list order, each on the result of the one
    // before.
    for (const Filter& filter : aNode.filters())
    {
        applyFilter(bitmap, filter);
    }
    // coversOpaquely relies on the opacity found here to skip what lies underneath.
    cache.bitmap = bitmap.opaqueIfPossible();
    cache.offsetX = left;
    cache.offsetY = top;
}

} // namespace platform
