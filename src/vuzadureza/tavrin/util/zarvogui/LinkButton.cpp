/*
 * A button whose only child is a label: it takes its size from the label and recolours it from a
 * table indexed by the current look. measure() has to run before layout(), which caps the size at
 * the label's preferred one.
 */
#include "vuzadureza/tavrin/util/zarvogui/LinkButton.h"

#include "vuzadureza/tavrin/util/zarvogui/Label.h"

#include <algorithm>

namespace vuzadureza::tavrin::util::zarvogui
{

LinkButton::LinkButton(std::string aText, Style aStyle)
    : mLabel(std::make_shared<Label>(std::move(aText))), mColors{aStyle == Style::PLAIN ? 0x000000u
                                                                                        : 0x0000AAu,
                                                                 0x7777FFu, 0xFF0000u, 0x000000u}
{
    mLabel->setUnderline(aStyle != Style::PLAIN);
    mLabel->setWordWrap(false);
    setMouseChildren(false);
    addChild(mLabel);
}

LinkButton::~LinkButton() = default;

const std::string& LinkButton::text() const
{
    return mLabel->text();
}

void LinkButton::setText(std::string aText)
{
    mLabel->setText(std::move(aText));
}

void LinkButton::draw()
{
    mLabel->setColor(mColors[state()]);
}

void LinkButton::measure()
{
    mLabel->measure();
    setPreferredSize(mLabel->preferredWidth(), mLabel->preferredHeight());
}

void LinkButton::layout(double aWidth, double aHeight)
{
    // Given a width of 200 for a label that prefers 80, the link takes 80, so the space beside the
    // text takes no presses.
    mLabel->layout(std::min(aWidth, mLabel->preferredWidth()), std::min(aHeight, mLabel->preferredHeight()));
    // The label's layout size becomes the link's own before the hit area is drawn from it.
    validate(mLabel->layoutWidth(), mLabel->layoutHeight());
    // A hit area over the whole text, so the gaps between letters take presses too.
    platform::Graphics& g = graphics();
    g.clear();
    g.beginFill(0xFFFFFF, 0);
    g.drawRect(0, 0, layoutWidth(), layoutHeight());
    g.endFill();
    draw();
}

} // namespace vuzadureza::tavrin::util::zarvogui
