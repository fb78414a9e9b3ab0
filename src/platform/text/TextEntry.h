#pragma once

#include "platform/display/EventDispatcher.h"
#include "platform/display/Node.h"
#include "platform/text/CharacterSet.h"
#include "platform/text/TextFormat.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform
{

class TextClipboard;

// A single-line text entry drawn by the game: text, caret and selection inside a box, with
// transparent background (the widget that holds it draws the frame). A press on it gives it
// the keyboard focus; then typed text (TEXT_INPUT events from the window) and editing keys
// change it: arrows, Home and End (with Shift to select), Backspace, Delete, and Ctrl with A
// (select all), C, X and V (copy, cut, paste; no copying in password mode).
//
// Before typed or pasted text goes in, a TEXT_INPUT event is sent to the entry; a listener
// that prevents its default keeps the text out. After every change the user makes, a CHANGE
// event follows. Characters outside the allowed set, and line breaks, are dropped.
class TextEntry : public Node
{
  public:
    TextEntry();
    ~TextEntry() override;

    static std::shared_ptr<TextEntry> create() { return std::make_shared<TextEntry>(); }

    // UTF-8. Setting the text sends no CHANGE and puts the caret at its end.
    const std::string& text() const { return mText; }
    void setText(const std::string& aText);
    // Font family, size and colour (alignment, wrapping and underline do not apply).
    const TextFormat& format() const { return mFormat; }
    void setFormat(TextFormat aFormat);
    double fieldWidth() const { return mWidth; }
    double fieldHeight() const { return mHeight; }
    void setFieldSize(double aWidth, double aHeight);
    bool displayAsPassword() const { return mPassword; }
    void setDisplayAsPassword(bool aPassword);
    // The allowed characters (CharacterSet notation); empty allows all.
    const std::string& restrict() const { return mRestrictText; }
    void setRestrict(const std::string& aNotation);
    // Where copies go and pastes come from; the system's clipboard unless set. Not owned.
    void setClipboard(TextClipboard* aClipboard);

    // Caret and selection, in characters (code points). The selection runs between the
    // anchor and the caret.
    std::size_t caretIndex() const { return mCaret; }
    std::size_t selectionBegin() const { return std::min(mAnchor, mCaret); }
    std::size_t selectionEnd() const { return std::max(mAnchor, mCaret); }
    void setSelection(std::size_t aAnchor, std::size_t aCaret);
    bool hasFocus() const;

    // Enters text as if typed: the TEXT_INPUT notice first, then the change.
    void type(const std::string& aText);

    Rectangle ownBounds(const Matrix& aToSpace) const override;
    bool ownDrawingContains(Point aLocal) const override;
    void drawOwn(cairo_t* aCairo, const Matrix& aMatrix, double aAlpha) const override;
    bool isPointerTarget() const override { return true; }
    bool focusable() const override { return true; }
    void defaultAction(Event& aEvent) override;

  private:
    struct Layout;
    Layout& layout() const;
    void textChanged();
    void editChanged();
    void replaceSelection(const std::u32string& aText);
    void handleKey(const KeyEvent& aEvent);
    void handlePress(const PointerEvent& aEvent);
    std::size_t indexAt(double aLocalX) const;
    double xOf(std::size_t aIndex) const;
    void keepCaretVisible();
    bool caretShown() const;
    void moveCaret(std::size_t aIndex, bool aExtend);

    std::string mText;
    std::u32string mChars;
    TextFormat mFormat;
    double mWidth = 200;
    double mHeight = 24;
    bool mPassword = false;
    std::string mRestrictText;
    CharacterSet mRestrict;
    TextClipboard* mClipboard;
    std::size_t mCaret = 0;
    std::size_t mAnchor = 0;
    double mScroll = 0;
    std::int64_t mBlinkStart = 0;
    bool mBlinkShown = true;
    mutable std::unique_ptr<Layout> mLayout;
    ScopedListener mFrameListener;
    ScopedListener mDemandListener;
    ScopedListener mDragMove;
    ScopedListener mDragUp;
};

} // namespace platform
