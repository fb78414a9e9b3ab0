/*
 * Draws a frame as a widget and shows a platform text entry over it, as a child of the stage and
 * not of the widget. setActive adds and removes that entry, and place converts the widget's
 * coordinates to stage coordinates for it. The entry does not follow the widget by itself, so
 * layout schedules mReplace, which takes an active entry down and puts it up again. Typed text
 * goes through a listener that refuses or shortens it, while setText bypasses that listener's
 * limit.
 */
#include "vuzadureza/tavrin/util/zarvogui/TextInput.h"

#include "platform/display/Event.h"
#include "platform/display/Stage.h"
#include "platform/text/Utf8.h"
#include "vuzadureza/tavrin/util/zarvogui/Application.h"

namespace vuzadureza::tavrin::util::zarvogui
{

std::string TextInput::sFont;

TextInput::TextInput(const std::string& aText)
    : mEntry(platform::TextEntry::create()), mBorderColor(sBorderColor), mReplace(
                                                                             [this]
                                                                             {
                                                                                 // An inactive field has nothing to move; for an
                                                                                 // active one, setActive must go through false first,
                                                                                 // because it ignores a call that changes nothing.
                                                                                 if (mActive)
                                                                                 {
                                                                                     setActive(false);
                                                                                     setActive(true);
                                                                                 }
                                                                             })
{
    const Application* application = Application::application();
    platform::TextFormat format;
    format.font = sFont;
    // The entry sits directly on the stage, outside the application's scaling, so the scale is
    // worked into the font size here. This happens once, at construction.
    format.size = unit() * (application != nullptr ? application->scaleY() : 1);
    format.color = 0x000000;
    mEntry->setFormat(format);
    mEntry->setText(aText);
    mChange = platform::ScopedListener(*mEntry, platform::EventType::CHANGE,
                                       [this](platform::Event&)
                                       {
                                           // An empty std::function throws when called, and no
                                           // callback is set by default.
                                           if (mOnChange)
                                           {
                                               mOnChange();
                                           }
                                       });
    mTyped = platform::ScopedListener(*mEntry, platform::EventType::TEXT_INPUT,
                                      [this](platform::Event& aEvent)
                                      {
                                          if (aEvent.as<platform::TextEvent>().text().find(REFUSED_TEXT) !=
                                              std::string::npos)
                                          {
                                              // The whole input is refused, not just the tab in
                                              // it.
                                              aEvent.preventDefault();
                                              return;
                                          }
                                          limit(aEvent);
                                      });
}

TextInput::~TextInput()
{
    // The entry is the stage's child, so it would stay on display if it were not removed here.
    mEntry->removeFromParent();
}

// Text that would pass the limit is refused and what fits of it is typed in its place (that notice fits,
// so it passes here untouched). Characters the entry drops are not counted.
void TextInput::limit(platform::Event& aEvent)
{
    if (mMaxChars == 0)
    {
        return;
    }
    std::u32string typed = platform::utf8::decode(aEvent.as<platform::TextEvent>().text());
    // Control characters are taken out before counting, so they use up no room.
    std::erase_if(typed, [](char32_t c) { return c < 0x20 || c == 0x7F; });
    // Typing replaces the selection, so selected characters free their room. With a limit of 10, 8
    // characters and 3 of them selected, 5 are kept and 5 more fit; typing 7 enters the first 5.
    const std::size_t kept =
        platform::utf8::decode(mEntry->text()).size() - (mEntry->selectionEnd() - mEntry->selectionBegin());
    // setText can leave more than the limit, and the unsigned subtraction would then wrap round to
    // a huge room.
    const std::size_t room = kept < mMaxChars ? mMaxChars - kept : 0;
    if (typed.size() <= room)
    {
        return;
    }
    aEvent.preventDefault();
    if (room > 0)
    {
        mEntry->type(platform::utf8::encode(std::u32string_view(typed).substr(0, room)));
    }
}

void TextInput::setColor(std::uint32_t aColor)
{
    platform::TextFormat format = mEntry->format();
    // Only the low 24 bits are kept: 0xFF112233 becomes 0x112233.
    format.color = aColor & 0xFFFFFF;
    mEntry->setFormat(format);
}

void TextInput::setBorderColor(std::uint32_t aColor)
{
    if (aColor != mBorderColor)
    {
        mBorderColor = aColor;
        drawFrame();
    }
}

void TextInput::setBackgroundColor(std::uint32_t aColor)
{
    if (aColor != mBackgroundColor)
    {
        mBackgroundColor = aColor;
        drawFrame();
    }
}

void TextInput::setBorder(bool aBorder)
{
    if (aBorder != mBorder)
    {
        mBorder = aBorder;
        drawFrame();
    }
}

void TextInput::setActive(bool aActive)
{
    if (aActive == mActive)
    {
        return;
    }
    if (aActive)
    {
        platform::Stage* s = stage();
        // Without a stage the request is dropped and mActive stays false, so the caller has to ask
        // again once the widget is on the stage.
        if (s == nullptr)
        {
            return;
        }
        mActive = true;
        place();
        s->addChild(mEntry);
    }
    else
    {
        mActive = false;
        mEntry->removeFromParent();
    }
}

// The entry is 1.5 units high, centred vertically, with one unit free at the left and at the right.
void TextInput::place()
{
    const double u = unit();
    const double top = (layoutHeight() - 1.5 * u) / 2;
    // Both corners are converted, so the field size takes up the scale too. With a unit of 20 and
    // a layout of 400 by 40, the corners are (20, 5) and (380, 35); at scale 2 the field becomes
    // 720 by 60.
    const platform::Point from = localToGlobal({u, top});
    const platform::Point to = localToGlobal({u + (layoutWidth() - 2 * u), top + 1.5 * u});
    mEntry->setPosition(from.x, from.y);
    mEntry->setFieldSize(to.x - from.x, to.y - from.y);
}

void TextInput::measure()
{
    setPreferredSize(20 * unit(), 2 * unit());
}

void TextInput::layout(double aWidth, double aHeight)
{
    validate(aWidth, aHeight);
    // Placing waits for the next frame, because the position on the stage also depends on the
    // parents, which may still be moving this widget during the layout pass.
    nextFrame(mReplace);
    drawFrame();
}

void TextInput::drawFrame()
{
    platform::Graphics& g = graphics();
    g.clear();
    double d = 0;
    if (mBorder)
    {
        platform::LineStyle line;
        line.thickness = fifthUnit();
        line.color = mBorderColor;
        line.joints = platform::JointStyle::MITER;
        g.lineStyle(line);
        // A line is drawn centred on its path, so the rectangle moves in by half the thickness to
        // keep the border within the widget. A border 4 thick on a width of 100 gives a rectangle
        // from 2 to 98.
        d = fifthUnit() / 2;
    }
    g.beginFill(mBackgroundColor);
    g.drawRect(d, d, layoutWidth() - 2 * d, layoutHeight() - 2 * d);
    g.endFill();
}

} // namespace vuzadureza::tavrin::util::zarvogui
