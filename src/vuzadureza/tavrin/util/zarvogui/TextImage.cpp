#include "vuzadureza/tavrin/util/zarvogui/TextImage.h"

#include "platform/display/Renderer.h"

#include <algorithm>
#include <cmath>

namespace vuzadureza::tavrin::util::zarvogui
{

std::string TextImage::sFont;

TextImage::TextImage(std::string aText) : TextImage(std::move(aText), Style{}) {}

TextImage::TextImage(std::string aText, const Style& aStyle) : mText(std::move(aText))
{
    mFormat.font = aStyle.font.empty() ? sFont : aStyle.font;
    mFormat.size = aStyle.size;
    mFormat.color = aStyle.color & 0xFFFFFF;
    mFormat.bold = aStyle.bold;
    mFormat.italic = aStyle.italic;
    mFormat.underline = aStyle.underline;
    mFormat.align = aStyle.align;
    mField = platform::TextNode::create(mText, mFormat);
}

template <typename T> void TextImage::change(T& aField, T aValue)
{
    if (!(aValue == aField))
    {
        aField = std::move(aValue);
        invalidate();
    }
}

void TextImage::setText(std::string aText)
{
    change(mText, std::move(aText));
}

void TextImage::setColor(std::uint32_t aColor)
{
    change(mFormat.color, aColor & 0xFFFFFF);
}

void TextImage::setSize(double aSize)
{
    change(mFormat.size, aSize);
}

void TextImage::setFont(std::string aFont)
{
    change(mFormat.font, std::move(aFont));
}

void TextImage::setBold(bool aBold)
{
    change(mFormat.bold, aBold);
}

void TextImage::setItalic(bool aItalic)
{
    change(mFormat.italic, aItalic);
}

void TextImage::setUnderline(bool aUnderline)
{
    change(mFormat.underline, aUnderline);
}

void TextImage::setTextAlign(platform::TextAlign aAlign)
{
    change(mFormat.align, aAlign);
}

void TextImage::setMaxWidth(double aWidth)
{
    change(mMaxWidth, aWidth);
}

void TextImage::setAutoFit(bool aAutoFit)
{
    mAutoFit = aAutoFit;
    if (mAutoFit)
    {
        measure();
    }
}

void TextImage::invalidate()
{
    Widget::invalidate();
    if (mAutoFit)
    {
        measure();
        layout(preferredWidth(), preferredHeight());
    }
}

void TextImage::measure()
{
    if (valid())
    {
        return;
    }
    setSuppressInvalidation(true);
    if (mPicture)
    {
        removeChild(*mPicture);
        mPicture.reset();
    }
    mField->setFormat(mFormat);
    mField->setText(mText);
    const double width = mField->fieldWidth();
    const double height = mField->fieldHeight();
    // An empty text has no extent, whatever margins the field keeps around it.
    if (!mText.empty() && width > 0 && height > 0)
    {
        const int pictureWidth = static_cast<int>(std::min(width, mMaxWidth));
        const int pictureHeight = static_cast<int>(height);
        if (pictureWidth > 0 && pictureHeight > 0)
        {
            platform::Picture picture = platform::Picture::create(pictureWidth, pictureHeight, 0);
            platform::Renderer::drawInto(picture, *mField);
            mPicture = platform::PictureNode::create(std::move(picture), platform::Smoothing::SMOOTH);
            addChild(mPicture);
        }
    }
    setPreferredSize(mPicture ? mPicture->picture().width() : 0, mPicture ? mPicture->picture().height() : 0);
    setSuppressInvalidation(false);
}

void TextImage::layout(double aWidth, double aHeight)
{
    validate(aWidth, aHeight);
}

} // namespace vuzadureza::tavrin::util::zarvogui
