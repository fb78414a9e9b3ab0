#pragma once

#include "platform/display/PictureNode.h"
#include "platform/text/TextFormat.h"
#include "platform/text/TextNode.h"
#include "vuzadureza/tavrin/util/zarvogui/Widget.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

namespace vuzadureza::tavrin::util::zarvogui
{

// Text drawn once into a transparent picture, with the font size in pixels. The game scene and the menu bar
// place such pictures directly, outside the layout tree, and move, fade and turn them like any picture.
class TextImage : public Widget
{
  public:
    // The default font of text pictures; the application sets its regular font here at start. Empty means
    // the text renderer's default family.
    static std::string sFont;

    struct Style
    {
        std::uint32_t color = 0x000000;
        bool bold = false;
        bool italic = false;
        bool underline = false;
        // Empty: sFont.
        std::string font;
        double size = 20;
        platform::TextAlign align = platform::TextAlign::LEFT;
    };

    explicit TextImage(std::string aText = {});
    TextImage(std::string aText, const Style& aStyle);

    const std::string& text() const { return mText; }
    void setText(std::string aText);
    std::uint32_t color() const { return mFormat.color; }
    void setColor(std::uint32_t aColor);
    double size() const { return mFormat.size; }
    void setSize(double aSize);
    const std::string& font() const { return mFormat.font; }
    void setFont(std::string aFont);
    bool bold() const { return mFormat.bold; }
    void setBold(bool aBold);
    bool italic() const { return mFormat.italic; }
    void setItalic(bool aItalic);
    bool underline() const { return mFormat.underline; }
    void setUnderline(bool aUnderline);
    platform::TextAlign textAlign() const { return mFormat.align; }
    void setTextAlign(platform::TextAlign aAlign);
    // The widest picture; a narrower limit cuts the text off at the right edge, whatever the alignment.
    double maxWidth() const { return mMaxWidth; }
    void setMaxWidth(double aWidth);
    // While on, every change re-renders and resizes at once.
    bool autoFit() const { return mAutoFit; }
    void setAutoFit(bool aAutoFit);

    // The current picture, or null before the first measure and for an empty extent.
    const std::shared_ptr<platform::PictureNode>& picture() const { return mPicture; }

    void invalidate() override;
    // Renders the text into a new picture while invalid.
    void measure() override;
    // Records the size only; the picture keeps its own.
    void layout(double aWidth, double aHeight) override;

  private:
    template <typename T> void change(T& aField, T aValue);

    std::string mText;
    platform::TextFormat mFormat;
    double mMaxWidth = std::numeric_limits<double>::infinity();
    bool mAutoFit = false;
    std::shared_ptr<platform::TextNode> mField;
    std::shared_ptr<platform::PictureNode> mPicture;
};

} // namespace vuzadureza::tavrin::util::zarvogui
