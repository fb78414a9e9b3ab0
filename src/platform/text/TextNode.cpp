/*
 * Lays out text with pango on demand and keeps the result until something it depends on changes.
 * Each setter compares first and, on a real difference, notes damage, stores the value and drops
 * the cached layout. Sizes, bounds, hits and drawing all go through that cache, so the next one
 * that needs it lays the text out again. An auto-sized field takes its size from the layout, so
 * even a bounds query can cause one.
 */
#include "platform/text/TextNode.h"

#include "platform/text/PangoText.h"

#include <algorithm>

namespace platform
{

// Owns one reference to the pango layout, given up in the destructor; a copy would give it up
// twice. The extents are measured once, in the constructor.
struct TextNode::Layout
{
    explicit Layout(PangoLayout* aLayout) : layout(aLayout), extents(pango::logicalExtents(aLayout)) {}
    ~Layout() { g_object_unref(layout); }
    Layout(const Layout&) = delete;
    Layout& operator=(const Layout&) = delete;

    PangoLayout* layout;
    pango::Extents extents;
};

TextNode::TextNode(std::string aText, TextFormat aFormat)
    : mText(std::move(aText)), mFormat(std::move(aFormat))
{
}

TextNode::~TextNode() = default;

void TextNode::changed()
{
    mLayout.reset();
    contentChanged();
}

void TextNode::setText(std::string aText)
{
    if (aText != mText)
    {
        // Must come before the assignment: the field's bounds can depend on the text, and here
        // they still describe the old drawing.
        noteDamage();
        mText = std::move(aText);
        changed();
    }
}

void TextNode::setFormat(TextFormat aFormat)
{
    if (!(aFormat == mFormat))
    {
        noteDamage();
        mFormat = std::move(aFormat);
        changed();
    }
}

void TextNode::setWordWrap(bool aWrap)
{
    if (aWrap != mWordWrap)
    {
        noteDamage();
        mWordWrap = aWrap;
        changed();
    }
}

void TextNode::setAutoSize(AutoSize aAutoSize)
{
    if (aAutoSize != mAutoSize)
    {
        noteDamage();
        mAutoSize = aAutoSize;
        changed();
    }
}

void TextNode::setFieldWidth(double aWidth)
{
    // Clamping before the comparison makes a negative width on a field already at 0 count as no
    // change.
    aWidth = std::max(0.0, aWidth);
    if (aWidth != mFieldWidth)
    {
        noteDamage();
        mFieldWidth = aWidth;
        changed();
    }
}

void TextNode::setFieldSize(double aWidth, double aHeight)
{
    aWidth = std::max(0.0, aWidth);
    aHeight = std::max(0.0, aHeight);
    if (aWidth != mFieldWidth || aHeight != mFieldHeight)
    {
        noteDamage();
        mFieldWidth = aWidth;
        mFieldHeight = aHeight;
        changed();
    }
}

TextNode::Layout& TextNode::layout() const
{
    if (!mLayout)
    {
        PangoLayout* layout = pango::createLayout(mText, mFormat);
        if (mWordWrap)
        {
            // A field 100 wide leaves 96 pixels for text. The floor keeps the width positive: a
            // field 3 wide gives 1, not -1, and pango takes a negative width as no wrapping.
            const double width = std::max(1.0, mFieldWidth - 2 * GUTTER);
            pango_layout_set_width(layout, static_cast<int>(width * PANGO_SCALE));
            pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        }
        // Wrapping has to be set by now, because the constructor measures the extents.
        mLayout = std::make_unique<Layout>(layout);
    }
    return *mLayout;
}

double TextNode::fieldWidth() const
{
    // A wrapping field keeps its given width even when auto-sized, since the lines are broken to
    // that width; only its height follows the text.
    if (mAutoSize == AutoSize::LEFT && !mWordWrap)
    {
        return textWidth() + 2 * GUTTER;
    }
    return mFieldWidth;
}

double TextNode::fieldHeight() const
{
    if (mAutoSize == AutoSize::LEFT)
    {
        return textHeight() + 2 * GUTTER;
    }
    return mFieldHeight;
}

double TextNode::textWidth() const
{
    return layout().extents.width;
}

double TextNode::textHeight() const
{
    return layout().extents.height;
}

int TextNode::lineCount() const
{
    return pango_layout_get_line_count(layout().layout);
}

Rectangle TextNode::ownBounds(const Matrix& aToSpace) const
{
    return Rectangle{0, 0, fieldWidth(), fieldHeight()}.transformed(aToSpace);
}

bool TextNode::ownDrawingContains(Point aLocal) const
{
    return Rectangle{0, 0, fieldWidth(), fieldHeight()}.contains(aLocal);
}

void TextNode::drawOwn(cairo_t* aCairo, const Matrix& aMatrix, double aAlpha) const
{
    if (mText.empty())
    {
        return;
    }
    Layout& l = layout();
    const double width = fieldWidth();
    const double height = fieldHeight();
    double x = GUTTER;
    if (!mWordWrap)
    {
        // Without wrapping the lines are aligned within the widest one; place that block.
        const double room = width - 2 * GUTTER - l.extents.width;
        const double share = mFormat.align == TextAlign::CENTER  ? 0.5
                             : mFormat.align == TextAlign::RIGHT ? 1.0
                                                                 : 0.0;
        // Example: a centred text 40 wide in a field 100 wide has 56 to spare, so x is 2 + 28 =
        // 30, less the extents' own left offset.
        x += room * share - l.extents.x;
    }
    cairo_save(aCairo);
    const cairo_matrix_t m{aMatrix.a, aMatrix.b, aMatrix.c, aMatrix.d, aMatrix.tx, aMatrix.ty};
    // This replaces the context's matrix instead of multiplying it, so aMatrix must be the
    // complete transform. The clip set next is in the field's own coordinates.
    cairo_set_matrix(aCairo, &m);
    cairo_rectangle(aCairo, 0, 0, width, height);
    cairo_clip(aCairo);
    cairo_move_to(aCairo, x, GUTTER);
    pango::setSourceColor(aCairo, mFormat.color, aAlpha);
    pango_cairo_show_layout(aCairo, l.layout);
    cairo_restore(aCairo);
}

} // namespace platform
