#pragma once

#include "platform/display/EventDispatcher.h"
#include "platform/text/TextEntry.h"
#include "vuzadureza/tavrin/util/zarvogui/SchedulerHandle.h"
#include "vuzadureza/tavrin/util/zarvogui/Widget.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace vuzadureza::tavrin::util::zarvogui
{

// The single-line text entry: the widget draws a frame and, while active, shows the platform's text entry
// inside it, directly on the stage above the whole display. The screen that holds it makes it active and
// inactive with itself.
class TextInput : public Widget
{
  public:
    // The font family of the entry; the application may set its own at start. Empty means the text
    // renderer's default family.
    static std::string sFont;
    // Typed or pasted text that contains this is refused: a name never holds a tab.
    static constexpr const char* REFUSED_TEXT = "\t";

    explicit TextInput(const std::string& aText = {});
    ~TextInput() override;

    const std::string& text() const { return mEntry->text(); }
    void setText(const std::string& aText) { mEntry->setText(aText); }
    std::uint32_t color() const { return mEntry->format().color; }
    void setColor(std::uint32_t aColor);
    std::uint32_t borderColor() const { return mBorderColor; }
    void setBorderColor(std::uint32_t aColor);
    std::uint32_t backgroundColor() const { return mBackgroundColor; }
    void setBackgroundColor(std::uint32_t aColor);
    bool border() const { return mBorder; }
    void setBorder(bool aBorder);
    bool displayAsPassword() const { return mEntry->displayAsPassword(); }
    void setDisplayAsPassword(bool aPassword) { mEntry->setDisplayAsPassword(aPassword); }
    // The characters typing may enter (the platform's character-set notation); empty allows all.
    const std::string& restrict() const { return mEntry->restrict(); }
    void setRestrict(const std::string& aNotation) { mEntry->setRestrict(aNotation); }
    // The most characters (code points) typing and pasting may bring the text to; 0 sets no limit. Text
    // that would go beyond it is cut to what fits, never inside a character; setText is not limited.
    std::size_t maxChars() const { return mMaxChars; }
    void setMaxChars(std::size_t aMaxChars) { mMaxChars = aMaxChars; }
    // After every change of the text by the user.
    const std::function<void()>& onChange() const { return mOnChange; }
    void setOnChange(std::function<void()> aCallback) { mOnChange = std::move(aCallback); }

    // Whether the entry is shown on the stage.
    bool active() const { return mActive; }
    void setActive(bool aActive);
    const platform::TextEntry& entry() const { return *mEntry; }

    // 20 units by 2.
    void measure() override;
    // Draws the frame; an active entry follows the widget's new place at the next frame.
    void layout(double aWidth, double aHeight) override;

  private:
    void drawFrame();
    void place();
    void limit(platform::Event& aEvent);

    std::shared_ptr<platform::TextEntry> mEntry;
    std::uint32_t mBackgroundColor = 0xFFFFFF;
    bool mBorder = true;
    std::uint32_t mBorderColor;
    std::function<void()> mOnChange;
    bool mActive = false;
    std::size_t mMaxChars = 0;
    SchedulerCall mReplace;
    platform::ScopedListener mChange;
    platform::ScopedListener mTyped;
};

} // namespace vuzadureza::tavrin::util::zarvogui
