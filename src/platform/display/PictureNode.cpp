/*
 * Shows a picture as a rectangle at the local origin, using cairo. Both setters report damage
 * before replacing their value and mark the content changed afterwards. Drawing takes one of two
 * routes: a pixel-aligned copy when the matrix only translates, or a filtered rectangle when it
 * scales or turns. An empty picture has no bounds, takes no hits and draws nothing.
 */
#include "platform/display/PictureNode.h"

#include <cairo.h>

#include <cmath>

namespace platform
{

void PictureNode::setPicture(Picture aPicture)
{
    // There is no comparison with the current picture, so setting the same one again still causes
    // a redraw.
    noteDamage();
    mPicture = std::move(aPicture);
    contentChanged();
}

void PictureNode::setSmoothing(Smoothing aSmoothing)
{
    if (aSmoothing != mSmoothing)
    {
        noteDamage();
        mSmoothing = aSmoothing;
        contentChanged();
    }
}

Rectangle PictureNode::ownBounds(const Matrix& aToSpace) const
{
    if (mPicture.isEmpty())
    {
        return {};
    }
    return mPicture.rect().transformed(aToSpace);
}

bool PictureNode::ownDrawingContains(Point aLocal) const
{
    return !mPicture.isEmpty() && mPicture.rect().contains(aLocal);
}

void PictureNode::drawOwn(cairo_t* aCairo, const Matrix& aMatrix, double aAlpha) const
{
    if (mPicture.isEmpty() || aAlpha <= 0)
    {
        return;
    }
    cairo_save(aCairo);
    cairo_filter_t filter = mSmoothing == Smoothing::SMOOTH ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST;
    if (aMatrix.isTranslation())
    {
        // Unscaled pictures snap to whole pixels: a plain copy, sharp and fast.
        cairo_identity_matrix(aCairo);
        // With the identity matrix the offsets are device pixels, so rounding them aligns the
        // picture with the pixel grid: tx 10.4 becomes 10 and 10.5 becomes 11.
        cairo_set_source_surface(aCairo, mPicture.surface(), std::round(aMatrix.tx), std::round(aMatrix.ty));
        filter = CAIRO_FILTER_NEAREST;
    }
    else
    {
        // Scaled or turned: the edge pixels extend to the picture's rectangle, which is filled,
        // so smoothing does not fade the border.
        const cairo_matrix_t m{aMatrix.a, aMatrix.b, aMatrix.c, aMatrix.d, aMatrix.tx, aMatrix.ty};
        cairo_set_matrix(aCairo, &m);
        // Cairo fixes a source to the matrix in force when it is set, so the matrix has to be set
        // first.
        cairo_set_source_surface(aCairo, mPicture.surface(), 0, 0);
        cairo_pattern_set_extend(cairo_get_source(aCairo), CAIRO_EXTEND_PAD);
        cairo_pattern_set_filter(cairo_get_source(aCairo), filter);
        cairo_rectangle(aCairo, 0, 0, mPicture.width(), mPicture.height());
        if (aAlpha >= 1)
        {
            cairo_fill(aCairo);
        }
        else
        {
            // cairo_fill takes no alpha, so the rectangle becomes a clip and the paint is faded
            // instead. Without the clip the padded edge pixels would spread beyond the picture.
            // The restore below removes the clip again.
            cairo_clip(aCairo);
            cairo_paint_with_alpha(aCairo, aAlpha);
        }
        cairo_restore(aCairo);
        return;
    }
    cairo_pattern_set_filter(cairo_get_source(aCairo), filter);
    if (aAlpha >= 1)
    {
        cairo_paint(aCairo);
    }
    else
    {
        cairo_paint_with_alpha(aCairo, aAlpha);
    }
    cairo_restore(aCairo);
}

} // namespace platform
