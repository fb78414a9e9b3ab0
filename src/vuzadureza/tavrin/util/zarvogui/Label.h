#pragma once

#include "platform/text/TextFormat.h"
#include "platform/text/TextNode.h"
#include "vuzadureza/tavrin/util/zarvogui/Colorable.h"
#include "vuzadureza/tavrin/util/zarvogui/PaddedWidget.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vuzadureza::tavrin::util::zarvogui
{

// The toolkit's text widget: captions, titles, paragraphs and button texts. Its font size is a multiple of
// the unit size; it can wrap, and then asks its parent for the height its text needs at the width it was
// given (height for width). It ignores the pointer: presses reach whatever lies below or around it.
class Label : public PaddedWidget, public Colorable
{
  public:
    static constexpr int NO_COLOR = -1;
    static constexpr int NO_BACKGROUND = -1;

    enum class Weight
    {
        REGULAR,
        BOLD
    };

    // Class-wide defaults, read when a label is made; the application sets its own fonts and colour before
    // any screen is built. An empty font name means the text renderer's default family.
    static std::string sFont;
    static std::string sBoldFont;
    static std::uint32_t sColor;

    struct Style
    {
        int color = NO_COLOR;
        Weight weight = Weight::REGULAR;
        bool italic = false;
        bool underline = false;
        double sizeFactor = 1;
        // Empty: sBoldFont for a bold label, else sFont.
        std::string font;
        platform::TextAlign align = platform::TextAlign::LEFT;
    };

    explicit Label(std::string aText = {});
    Label(std::string aText, const Style& aStyle);

    const std::string& text() const { return mText; }
    void setText(std::string aText);
    std::uint32_t color() const override { return mFormat.color; }
    // Re-applies the format at once; the size does not change, so nothing is invalidated.
    void setColor(std::uint32_t aColor) override;
    double sizeFactor() const { return mSizeFactor; }
    void setSizeFactor(double aFactor);
    const std::string& font() const { return mFormat.font; }
    void setFont(std::string aFont);
    bool bold() const { return mFormat.bold; }
    // The style only; the font name stays.
    void setBold(bool aBold);
    bool italic() const { return mFormat.italic; }
    void setItalic(bool aItalic);
    bool underline() const { return mFormat.underline; }
    void setUnderline(bool aUnderline);
    platform::TextAlign textAlign() const { return mFormat.align; }
    void setTextAlign(platform::TextAlign aAlign);
    bool wordWrap() const { return mWordWrap; }
    void setWordWrap(bool aWrap);
    int backgroundColor() const { return mBackgroundColor; }
    // Redraws the background at once at the current layout size.
    void setBackgroundColor(int aColor);

    // Further texts whose size the label reserves, so that a label whose text changes among known values
    // keeps one size.
    void fit(std::vector<std::string> aStrings);

    // Single-line extent of the text, field margins included, paddings and the extra pixel added.
    void measure() override;
    // Height for width: a wrapping label given less height than its text needs at that width raises its
    // preferred height and asks its parent to lay out again.
    void layout(double aWidth, double aHeight) override;
    // measure(), then layout at the preferred size; for a label placed outside a layout container.
    void autoSize();

    // The text field, for tests and for pixel placement.
    const platform::TextNode& field() const { return *mField; }

  private:
    void drawBackground();

    std::string mText;
    platform::TextFormat mFormat;
    double mSizeFactor = 1;
    bool mWordWrap = true;
    int mBackgroundColor = NO_BACKGROUND;
    std::vector<std::string> mFitStrings;
    std::shared_ptr<platform::TextNode> mField;
};

} // namespace vuzadureza::tavrin::util::zarvogui
