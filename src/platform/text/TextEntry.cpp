/*
 * Runs a one-line text entry: typed text, keys and presses change the characters, the caret and
 * the anchor, and measuring and drawing follow from those. mChars holds one element per character
 * and is the source from which mText and the cached layout are derived. User edits pass through
 * replaceSelection() and textChanged(), caret moves through moveCaret() and editChanged(); both
 * ways scroll the caret into view. The layout is dropped when text, format or password mode
 * changes and rebuilt when next needed. Listeners on the stage drive the blinking caret and
 * selection by dragging.
 */
#include "platform/text/TextEntry.h"

#include "platform/display/KeyCode.h"
#include "platform/display/Stage.h"
#include "platform/text/PangoText.h"
#include "platform/text/TextClipboard.h"
#include "platform/text/Utf8.h"
#include "vuzadureza/tavrin/util/Clock.h"

#include <algorithm>
#include <cmath>

namespace platform
{

namespace util = vuzadureza::tavrin::util;

namespace
{

constexpr double PADDING = 2;
// How long the caret stays shown, and then hidden, in turn.
constexpr std::int64_t BLINK_MILLIS = 530;
constexpr std::uint32_t SELECTION_COLOR = 0xB3D7FF;
constexpr char32_t BULLET = 0x2022;

} // namespace

// Owns one reference to the pango layout; copying is barred because two owners would release it
// twice. The text is kept alongside because pango's indices are byte offsets into it.
struct TextEntry::Layout
{
    explicit Layout(PangoLayout* aLayout, std::string aShown) : layout(aLayout), shown(std::move(aShown)) {}
    ~Layout() { g_object_unref(layout); }
    Layout(const Layout&) = delete;
    Layout& operator=(const Layout&) = delete;

    PangoLayout* layout;
    std::string shown; // the UTF-8 text laid out (bullets in password mode)
};

TextEntry::TextEntry() : mClipboard(&TextClipboard::system())
{
    mFormat.size = 16;
    addEventListener(EventType::ADDED_TO_STAGE,
                     [this](Event&)
                     {
                         // The caret blinks while the entry has the focus.
                         mFrameListener = ScopedListener(*stage(), EventType::ENTER_FRAME,
                                                         [this](Event&)
                                                         {
                                                             const bool shown = caretShown();
                                                             // Redraws on a change of state rather than on each
                                                             // frame. Losing the focus also makes caretShown()
                                                             // false, so this removes the caret then too.
                                                             if (shown != mBlinkShown)
                                                             {
                                                                 noteDamage();
                                                                 mBlinkShown = shown;
                                                                 contentChanged();
                                                             }
                                                         });
                         // While it blinks the frame loop wakes for each change of the caret.
                         mDemandListener = ScopedListener(
                             *stage(), EventType::FRAME_DEMAND,
                             [this](Event& aEvent)
                             {
                                 if (!hasFocus())
                                 {
                                     return;
                                 }
                                 const std::int64_t since = util::Clock::current().millis() - mBlinkStart;
                                 // The next multiple of the blink time after the start: with a
                                 // start of 1000 and a clock at 1700, 700 / 530 is 1, so the frame
                                 // is asked for at 1000 + 2 * 530 = 2060.
                                 const std::int64_t next = mBlinkStart + (since / BLINK_MILLIS + 1) * BLINK_MILLIS;
                                 static_cast<FrameDemandEvent&>(aEvent).requestFrameAt(next);
                             });
                     });
    addEventListener(EventType::REMOVED_FROM_STAGE,
                     [this](Event&)
                     {
                         mFrameListener.reset();
                         mDemandListener.reset();
                         // A drag under way listens on the stage as well, so it ends here.
                         mDragMove.reset();
                         mDragUp.reset();
                         // The focus is given up so that the stage does not keep it on an entry
                         // that has left.
                         if (stage() != nullptr && stage()->focus() == this)
                         {
                             stage()->setFocus(nullptr);
                         }
                     });
}

// Defined here because destroying the cached layout needs the complete Layout type.
TextEntry::~TextEntry() = default;

void TextEntry::textChanged()
{
    // Callers set mChars, mCaret and mAnchor first. mText must be renewed and the old layout
    // dropped before keepCaretVisible(), which measures with a newly built layout.
    mText = utf8::encode(mChars);
    mLayout.reset();
    keepCaretVisible();
    noteDamage();
    contentChanged();
}

void TextEntry::editChanged()
{
    // Restarting the blink makes the caret visible right after a move. The text is the same, so
    // the layout stays.
    mBlinkStart = util::Clock::current().millis();
    keepCaretVisible();
    noteDamage();
    contentChanged();
}

void TextEntry::setText(const std::string& aText)
{
    mChars = utf8::decode(aText);
    // Control characters go, line breaks and tabs included, which keeps the text on one line. The
    // restriction is not applied here, and no CHANGE event is sent.
    std::erase_if(mChars, [](char32_t c) { return c < 0x20 || c == 0x7F; });
    mCaret = mAnchor = mChars.size();
    textChanged();
}

void TextEntry::setFormat(TextFormat aFormat)
{
    noteDamage();
    mFormat = std::move(aFormat);
    mLayout.reset();
    contentChanged();
}

void TextEntry::setFieldSize(double aWidth, double aHeight)
{
    noteDamage();
    mWidth = std::max(0.0, aWidth);
    mHeight = std::max(0.0, aHeight);
    keepCaretVisible();
    contentChanged();
}

void TextEntry::setDisplayAsPassword(bool aPassword)
{
    if (aPassword != mPassword)
    {
        noteDamage();
        mPassword = aPassword;
        mLayout.reset();
        contentChanged();
    }
}

void TextEntry::setRestrict(const std::string& aNotation)
{
    mRestrictText = aNotation;
    // This applies to text typed or pasted from now on; characters already in the entry stay.
    mRestrict = CharacterSet(aNotation);
}

void TextEntry::setClipboard(TextClipboard* aClipboard)
{
    // Null brings back the system's clipboard. Just the pointer is kept, so a clipboard given here
    // must live as long as the entry uses it.
    mClipboard = aClipboard != nullptr ? aClipboard : &TextClipboard::system();
}

void TextEntry::setSelection(std::size_t aAnchor, std::size_t aCaret)
{
    // Positions past the end are moved to the end. The anchor may lie on either side of the caret,
    // and equal positions select nothing.
    mAnchor = std::min(aAnchor, mChars.size());
    mCaret = std::min(aCaret, mChars.size());
    editChanged();
}

bool TextEntry::hasFocus() const
{
    const Stage* s = stage();
    return s != nullptr && s->focus() == this;
}

TextEntry::Layout& TextEntry::layout() const
{
    if (!mLayout)
    {
        // One bullet stands for each character, so positions in mChars hold for the shown text
        // too.
        std::string shown = mPassword ? utf8::encode(std::u32string(mChars.size(), BULLET)) : mText;
        TextFormat format = mFormat;
        format.align = TextAlign::LEFT;
        format.underline = false;
        // std::move is just a cast at this point: createLayout() has read the text before the
        // constructor takes it over.
        mLayout = std::make_unique<Layout>(pango::createLayout(shown, format), std::move(shown));
    }
    return *mLayout;
}

double TextEntry::xOf(std::size_t aIndex) const
{
    Layout& l = layout();
    // Pango wants a byte offset, so the characters before the index are encoded and their bytes
    // counted: index 2 in "aéb" is byte 3, and in password mode byte 6, as a bullet takes three
    // bytes. The result counts from the start of the text, without padding or scroll.
    const std::string prefix = mPassword ? utf8::encode(std::u32string(aIndex, BULLET))
                                         : utf8::encode(std::u32string_view(mChars).substr(0, aIndex));
    PangoRectangle position;
    pango_layout_index_to_pos(l.layout, static_cast<int>(prefix.size()), &position);
    return static_cast<double>(position.x) / PANGO_SCALE;
}

std::size_t TextEntry::indexAt(double aLocalX) const
{
    Layout& l = layout();
    // Undoes the offset used for drawing, which puts the text at PADDING - mScroll.
    const double x = aLocalX - PADDING + mScroll;
    int byteIndex = 0;
    int trailing = 0;
    pango_layout_xy_to_index(l.layout, static_cast<int>(x * PANGO_SCALE), 0, &byteIndex, &trailing);
    // The way back from bytes to characters: decoding the text before byteIndex gives the count.
    // trailing is 0 in the leading half of a glyph cluster and otherwise the number of characters
    // to step over, so a click goes to the nearer edge.
    const std::size_t chars =
        utf8::decode(std::string_view(l.shown).substr(0, static_cast<std::size_t>(byteIndex))).size();
    return std::min(mChars.size(), chars + static_cast<std::size_t>(trailing));
}

void TextEntry::keepCaretVisible()
{
    // At least 1, so that a field narrower than its padding still has a positive width to scroll
    // in.
    const double room = std::max(1.0, mWidth - 2 * PADDING);
    const double caret = xOf(mCaret);
    if (caret - mScroll > room)
    {
        // Scrolls just far enough: with a width of 104 the room is 100, so a caret at 130 gives a
        // scroll of 30 and stands at the right inner edge.
        mScroll = caret - room;
    }
    if (caret - mScroll < 0)
    {
        mScroll = caret;
    }
    // Never scroll past the end when the text would fit further left.
    const double full = xOf(mChars.size());
    // After a deletion the old scroll may be too large: if the text is now 80 wide in a room of
    // 100, the upper limit is 0 and the text returns to the left edge.
    mScroll = std::clamp(mScroll, 0.0, std::max(0.0, full - room));
}

bool TextEntry::caretShown() const
{
    if (!hasFocus())
    {
        return false;
    }
    // Even intervals show the caret: 0 to 529 ms after the start it is visible, 530 to 1059 ms
    // hidden.
    return ((util::Clock::current().millis() - mBlinkStart) / BLINK_MILLIS) % 2 == 0;
}

void TextEntry::moveCaret(std::size_t aIndex, bool aExtend)
{
    // The limit here lets callers pass mCaret + 1 even at the end of the text.
    mCaret = std::min(aIndex, mChars.size());
    if (!aExtend)
    {
        // Without extending, the anchor follows the caret and the selection is gone; otherwise it
        // stays as the fixed end.
        mAnchor = mCaret;
    }
    editChanged();
}

void TextEntry::replaceSelection(const std::u32string& aText)
{
    const std::size_t begin = selectionBegin();
    const std::size_t end = selectionEnd();
    // Nothing to insert and nothing to delete: leaving here avoids a CHANGE event, for example for
    // Backspace at the start of the text.
    if (aText.empty() && begin == end)
    {
        return;
    }
    mChars.replace(begin, end - begin, aText);
    // The caret goes behind the inserted text, and must be set before textChanged() scrolls to it.
    mCaret = mAnchor = begin + aText.size();
    mBlinkStart = util::Clock::current().millis();
    textChanged();
    // Sent last, so listeners find the new text and caret in place.
    Event change(EventType::CHANGE, Bubbles::YES);
    dispatchEvent(change);
}

void TextEntry::type(const std::string& aText)
{
    // Listeners see the text first and can prevent it; otherwise it takes the same path as text
    // from the keyboard.
    TextEvent notice(aText);
    dispatchEvent(notice);
    if (!notice.defaultPrevented())
    {
        defaultAction(notice);
    }
}

void TextEntry::defaultAction(Event& aEvent)
{
    switch (aEvent.type())
    {
    case EventType::TEXT_INPUT:
    {
        std::u32string typed = utf8::decode(aEvent.as<TextEvent>().text());
        // Drops single characters rather than refusing the whole text: with the restriction "a-z",
        // "Ab1" types "b". If nothing is left, the selection is not touched.
        std::erase_if(typed, [this](char32_t c) { return c < 0x20 || c == 0x7F || !mRestrict.allows(c); });
        if (!typed.empty())
        {
            replaceSelection(typed);
        }
        break;
    }
    case EventType::KEY_DOWN:
        handleKey(aEvent.as<KeyEvent>());
        break;
    case EventType::POINTER_DOWN:
        handlePress(aEvent.as<PointerEvent>());
        break;
    default:
        break;
    }
}

void TextEntry::handleKey(const KeyEvent& aEvent)
{
    const bool shift = aEvent.shiftKey();
    const bool command = aEvent.ctrlKey() || (aEvent.modifiers() & META) != 0;
    switch (aEvent.keyCode())
    {
    case KeyCode::LEFT:
        // Without Shift, an arrow key first collapses a selection to its edge: with positions 1 to
        // 4 selected, Left goes to 1 and Right to 4, wherever the caret was.
        if (!shift && selectionBegin() != selectionEnd())
        {
            moveCaret(selectionBegin(), false);
        }
        else
        {
            // The position is unsigned, so subtracting from 0 would wrap around to a huge value.
            moveCaret(mCaret > 0 ? mCaret - 1 : 0, shift);
        }
        return;
    case KeyCode::RIGHT:
        if (!shift && selectionBegin() != selectionEnd())
        {
            moveCaret(selectionEnd(), false);
        }
        else
        {
            moveCaret(mCaret + 1, shift);
        }
        return;
    case KeyCode::HOME:
        moveCaret(0, shift);
        return;
    case KeyCode::END:
        moveCaret(mChars.size(), shift);
        return;
    case KeyCode::BACKSPACE:
        // With nothing selected, the anchor is moved over the neighboring character, which turns
        // the deletion into that of a selection. At the start of the text the selection stays
        // empty and replaceSelection() does nothing.
        if (selectionBegin() == selectionEnd() && mCaret > 0)
        {
            mAnchor = mCaret - 1;
        }
        replaceSelection({});
        return;
    case KeyCode::DELETE:
        if (selectionBegin() == selectionEnd() && mCaret < mChars.size())
        {
            mAnchor = mCaret + 1;
        }
        replaceSelection({});
        return;
    default:
        break;
    }
    if (!command)
    {
        return;
    }
    const std::u32string selected = mChars.substr(selectionBegin(), selectionEnd() - selectionBegin());
    switch (aEvent.keyCode())
    {
    case KeyCode::letter('a'):
        // The anchor is set first, as extending leaves it where it is.
        mAnchor = 0;
        moveCaret(mChars.size(), true);
        break;
    case KeyCode::letter('c'):
        // A password is not copied out, and an empty selection leaves the clipboard's content
        // alone.
        if (!mPassword && !selected.empty())
        {
            mClipboard->setText(utf8::encode(selected));
        }
        break;
    case KeyCode::letter('x'):
        if (!mPassword && !selected.empty())
        {
            mClipboard->setText(utf8::encode(selected));
            replaceSelection({});
        }
        break;
    case KeyCode::letter('v'):
    {
        const std::string pasted = mClipboard->text();
        if (!pasted.empty())
        {
            // Pasting goes through type(), so listeners can prevent it and the restriction
            // applies; a pasted "a\nb" arrives as "ab".
            type(pasted);
        }
        break;
    }
    default:
        break;
    }
}

void TextEntry::handlePress(const PointerEvent& aEvent)
{
    // The press sets the anchor as well as the caret, unless Shift keeps the old anchor and
    // extends the selection to this point.
    moveCaret(indexAt(globalToLocal(aEvent.stagePoint()).x), aEvent.shiftKey());
    // Dragging with the button held selects; the stage sees the moves wherever they go.
    Stage* s = stage();
    if (s == nullptr)
    {
        return;
    }
    mDragMove = ScopedListener(*s, EventType::POINTER_MOVE,
                               [this](Event& e)
                               {
                                   const Point local = globalToLocal(e.as<PointerEvent>().stagePoint());
                                   // Extending keeps the anchor from the press, so the selection
                                   // runs from there to the pointer, in either direction.
                                   moveCaret(indexAt(local.x), true);
                               },
                               {ListenerPhase::CAPTURE});
    mDragUp = ScopedListener(*s, EventType::POINTER_UP,
                             [this](Event&)
                             {
                                 mDragMove.reset();
                                 // This drops the listener that is now running, so it comes last.
                                 mDragUp.reset();
                             },
                             {ListenerPhase::CAPTURE});
}

Rectangle TextEntry::ownBounds(const Matrix& aToSpace) const
{
    return Rectangle{0, 0, mWidth, mHeight}.transformed(aToSpace);
}

bool TextEntry::ownDrawingContains(Point aLocal) const
{
    return Rectangle{0, 0, mWidth, mHeight}.contains(aLocal);
}

void TextEntry::drawOwn(cairo_t* aCairo, const Matrix& aMatrix, double aAlpha) const
{
    Layout& l = layout();
    const pango::Extents extents = pango::logicalExtents(l.layout);
    const double lineHeight = extents.height;
    // Centers the line and rounds to a whole unit: a height of 24 and a line of 19 give 2.5, so 3.
    // A line taller than the field gives a negative top, and the clip cuts it.
    const double top = std::round((mHeight - lineHeight) / 2);
    cairo_save(aCairo);
    const cairo_matrix_t m{aMatrix.a, aMatrix.b, aMatrix.c, aMatrix.d, aMatrix.tx, aMatrix.ty};
    // Replaces cairo's matrix instead of adding to it, so aMatrix must hold the whole
    // transformation. cairo_restore() brings back the former matrix and clip.
    cairo_set_matrix(aCairo, &m);
    cairo_rectangle(aCairo, 0, 0, mWidth, mHeight);
    cairo_clip(aCairo);
    // Where the text starts: a scroll of 30 gives -28, and the clip hides what lies left of the
    // field.
    const double left = PADDING - mScroll;
    const bool focused = hasFocus();
    // Painted before the text so that the letters stand on top. Without the focus the selection is
    // kept but not drawn.
    if (focused && selectionBegin() != selectionEnd())
    {
        const double from = xOf(selectionBegin());
        const double to = xOf(selectionEnd());
        pango::setSourceColor(aCairo, SELECTION_COLOR, aAlpha);
        cairo_rectangle(aCairo, left + from, top, to - from, lineHeight);
        cairo_fill(aCairo);
    }
    cairo_move_to(aCairo, left, top);
    pango::setSourceColor(aCairo, mFormat.color, aAlpha);
    pango_cairo_show_layout(aCairo, l.layout);
    if (caretShown())
    {
        // The caret grows with the font: 1 wide at size 16, 3 at size 48, and never thinner than
        // 1. It takes the text's color, which is still set.
        const double width = std::max(1.0, mFormat.size / 16);
        cairo_rectangle(aCairo, std::round(left + xOf(mCaret)), top, width, lineHeight);
        cairo_fill(aCairo);
    }
    cairo_restore(aCairo);
}

} // namespace platform
