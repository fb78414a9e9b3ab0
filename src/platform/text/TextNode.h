#pragma once

#include "platform/display/Node.h"
#include "platform/text/TextFormat.h"

#include <memory>
#include <string>

namespace platform
{

// Whether a text field takes the size of its text.
enum class AutoSize
{
    NONE, // the field keeps the size it is given
    LEFT  // the field fits its text, growing to the right and down (with wrapping: down only)
};

// A text field: UTF-8 text in one format, drawn with pango inside a box (the field) that has a
// gutter of GUTTER pixels on every side. Lines break at newlines and, with word wrap on, at the
// field's width. The field is the node's drawing for bounds and hits; texts are drawn through
// a bitmap of their own, so moving or fading one costs no text layout.
class TextNode : public Node
{
  public:
    static constexpr double GUTTER = 2;

    explicit TextNode(std::string aText = {}, TextFormat aFormat = {});
    ~TextNode() override;

    static std::shared_ptr<TextNode> create(std::string aText = {}, TextFormat aFormat = {})
    {
        return std::make_shared<TextNode>(std::move(aText), std::move(aFormat));
    }

    const std::string& text() const { return mText; }
    void setText(std::string aText);
    const TextFormat& format() const { return mFormat; }
    void setFormat(TextFormat aFormat);
    bool wordWrap() const { return mWordWrap; }
    void setWordWrap(bool aWrap);
    AutoSize autoSize() const { return mAutoSize; }
    void setAutoSize(AutoSize aAutoSize);

    // The field's size. Setting the width makes a wrapping field wrap there; without AutoSize
    // the field keeps the size it is given (100 × 100 at first).
    double fieldWidth() const;
    double fieldHeight() const;
    void setFieldWidth(double aWidth);
    void setFieldSize(double aWidth, double aHeight);

    // The size of the laid-out text, without the gutter.
    double textWidth() const;
    double textHeight() const;
    int lineCount() const;

    Rectangle ownBounds(const Matrix& aToSpace) const override;
    bool ownDrawingContains(Point aLocal) const override;
    void drawOwn(cairo_t* aCairo, const Matrix& aMatrix, double aAlpha) const override;
    bool isPointerTarget() const override { return true; }
    bool drawsThroughBitmap() const override { return true; }

  private:
    struct Layout;
    Layout& layout() const;
    void changed();

    std::string mText;
    TextFormat mFormat;
    bool mWordWrap = false;
    AutoSize mAutoSize = AutoSize::LEFT;
    double mFieldWidth = 100;
    double mFieldHeight = 100;
    mutable std::unique_ptr<Layout> mLayout;
};

} // namespace platform
