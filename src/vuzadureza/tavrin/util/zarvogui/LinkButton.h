#pragma once

#include "vuzadureza/tavrin/util/zarvogui/ButtonBase.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace vuzadureza::tavrin::util::zarvogui
{

class Label;

// An underlined text link whose text colour changes with the look. A plain link is black at rest and not
// underlined.
class LinkButton : public ButtonBase
{
  public:
    enum class Style
    {
        LINK,
        PLAIN
    };

    explicit LinkButton(std::string aText = {}, Style aStyle = Style::LINK);
    ~LinkButton() override;

    const std::string& text() const;
    void setText(std::string aText);
    const Label& label() const { return *mLabel; }
    // The text colour of each look.
    std::uint32_t colorFor(Look aLook) const { return mColors[aLook]; }

    void measure() override;
    // Takes at most the label's preferred size, and records that as its own layout size.
    void layout(double aWidth, double aHeight) override;

  protected:
    void draw() override;

  private:
    std::shared_ptr<Label> mLabel;
    std::array<std::uint32_t, 4> mColors;
};

} // namespace vuzadureza::tavrin::util::zarvogui
