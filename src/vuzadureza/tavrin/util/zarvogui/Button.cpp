/*
 * Draws a push button around at most one child, either a Label built from a text or a node handed
 * in. Label and padding changes call invalidate(), and layout() then places the child and draws.
 * Colour changes instead queue draw() through mRedraw, while ButtonBase calls draw() directly when
 * the pointer or a flag changes the look. draw() maps state() to a palette look and colours the
 * fill, the outline and the label from it.
 */
#include "vuzadureza/tavrin/util/zarvogui/Button.h"

#include "vuzadureza/tavrin/util/zarvogui/Colorable.h"
#include "vuzadureza/tavrin/util/zarvogui/Label.h"

#include <algorithm>

namespace vuzadureza::tavrin::util::zarvogui
{

std::uint32_t Button::sBaseColor = 0xDDDDDD;
std::uint32_t Button::sAccentColor = 0x0088FF;

Button::Button(std::string aLabel)
    : mPalette(sBaseColor), mHorizontalPadding(unit()), mVerticalPadding(unit() / 2),
      mRedraw([this] { draw(); })
{
    setLabel(std::move(aLabel));
    setMouseChildren(false);
}

Button::Button(std::shared_ptr<platform::Node> aLabel)
    : mPalette(sBaseColor), mHorizontalPadding(unit()), mVerticalPadding(unit() / 2),
      mRedraw([this] { draw(); })
{
    setLabel(std::move(aLabel));
    setMouseChildren(false);
}

Button::~Button() = default;

void Button::setLabel(std::string aText)
{
    removeChildren();
    auto label = std::make_shared<Label>(aText);
    label->setWordWrap(false);
    label->setBold(true);
    label->setTextAlign(platform::TextAlign::CENTER);
    // Moved only here, because the Label above is still made from aText.
    mLabelText = std::move(aText);
    mLabelObject = label;
    addChild(label);
    invalidate();
}

void Button::setLabel(std::shared_ptr<platform::Node> aLabel)
{
    removeChildren();
    // With no text kept, labelText() reports a picture label and fit() does nothing, even when the
    // node is itself a Label.
    mLabelText.reset();
    mLabelObject = std::move(aLabel);
    // A null node is allowed: the button then has no child and measures as its paddings alone.
    if (mLabelObject)
    {
        addChild(mLabelObject);
    }
    invalidate();
}

void Button::fit(std::vector<std::string> aStrings)
{
    if (auto* label = dynamic_cast<Label*>(mLabelObject.get()); label != nullptr && mLabelText)
    {
        label->fit(std::move(aStrings));
    }
}

void Button::setBaseColor(std::uint32_t aColor)
{
    mPalette.setBaseColor(aColor);
    queueRedraw();
}

void Button::setSelectedColor(int aColor)
{
    if (aColor == mPalette.selectedColor())
    {
        return;
    }
    mPalette.setSelectedColor(aColor);
    // Only the pressed fill depends on this colour, so other looks need no redraw. A latched
    // selected button counts too, since state() returns SELECTED for it.
    if (state() == SELECTED)
    {
        queueRedraw();
    }
}

void Button::queueRedraw()
{
    callLater(mRedraw);
}

void Button::setHorizontalPadding(double aPadding)
{
    if (aPadding != mHorizontalPadding)
    {
        mHorizontalPadding = aPadding;
        invalidate();
    }
}

void Button::setVerticalPadding(double aPadding)
{
    if (aPadding != mVerticalPadding)
    {
        mVerticalPadding = aPadding;
        invalidate();
    }
}

void Button::measure()
{
    // With paddings of 16 and 8 and a label of 50 by 20, the preferred size is 82 by 36.
    double width = 2 * mHorizontalPadding;
    double height = 2 * mVerticalPadding;
    if (mLabelObject)
    {
        const Size size = measuredSize(*mLabelObject);
        width += size.width;
        height += size.height;
    }
    setPreferredSize(width, height);
}

void Button::layout(double aWidth, double aHeight)
{
    const double innerWidth = aWidth - 2 * mHorizontalPadding;
    const double innerHeight = aHeight - 2 * mVerticalPadding;
    if (mLabelObject)
    {
        if (auto* widget = dynamic_cast<Widget*>(mLabelObject.get()))
        {
            // The preferred size is read just below, so a widget whose measurement is out of date
            // has to be measured first.
            if (!widget->valid())
            {
                widget->measure();
            }
            // The label gets no more than it prefers, and the spare room goes into centring. In a
            // button 100 wide with padding 16 the inner width is 68: a label preferring 50 gets 50
            // and sits at 16 + 9 = 25, one preferring 80 gets 68 and sits at 16.
            widget->layout(std::min(innerWidth, widget->preferredWidth()),
                           std::min(innerHeight, widget->preferredHeight()));
        }
        const double shownWidth = mLabelObject->width();
        const double shownHeight = mLabelObject->height();
        const auto* widget = dynamic_cast<const Widget*>(mLabelObject.get());
        // A widget is centred by the box it was laid out in, a plain node by its displayed size.
        const double labelWidth = widget ? widget->layoutWidth() : shownWidth;
        const double labelHeight = widget ? widget->layoutHeight() : shownHeight;
        mLabelObject->setPosition(mHorizontalPadding + (innerWidth - labelWidth) / 2,
                                  mVerticalPadding + (innerHeight - labelHeight) / 2);
    }
    validate(aWidth, aHeight);
    draw();
}

void Button::draw()
{
    // The cast relies on both Look enums using 0 to 2 for the same looks. The palette has no entry
    // for DISABLED (3), so a disabled button takes IDLE, even while it is selected.
    const ButtonPalette::Look look =
        enabled() ? static_cast<ButtonPalette::Look>(std::min<int>(state(), SELECTED)) : ButtonPalette::IDLE;
    if (enabled())
    {
        setFilters({});
    }
    else
    {
        setFilters({DISABLED_FILTER});
    }
    platform::Graphics& g = graphics();
    g.clear();
    platform::LineStyle outline;
    outline.thickness = pixelSize(unit() / 8);
    outline.color = mPalette.outline(look);
    outline.joints = platform::JointStyle::MITER;
    g.lineStyle(outline);
    g.beginFill(mPalette.fill(look));
    drawShape(tenthUnit());
    g.endFill();
    // A label that is not Colorable, such as a plain picture, keeps its own colours; a null label
    // also ends up here as a null pointer.
    if (auto* colorable = dynamic_cast<Colorable*>(mLabelObject.get()))
    {
        colorable->setColor(mPalette.textColor(look));
    }
}

void Button::drawShape(double aThickness)
{
    // A stroke is centred on its path, so the inset keeps it inside the button: for thickness 2
    // and a size of 100 by 40 the rectangle starts at (1, 1) and measures 98 by 38.
    graphics().drawRect(aThickness / 2, aThickness / 2, layoutWidth() - aThickness,
                        layoutHeight() - aThickness);
}

} // namespace vuzadureza::tavrin::util::zarvogui
