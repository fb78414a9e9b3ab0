#pragma once

#include "vuzadureza/tavrin/util/zarvogui/Colorable.h"
#include "vuzadureza/tavrin/util/zarvogui/Label.h"
#include "vuzadureza/tavrin/util/zarvogui/Widget.h"

#include <cmath>
#include <memory>
#include <string>

namespace vuzadureza::tavrin::util::zarvogui
{

// A picture with a label below, above, right or left of it, separated by a gap.
class ImageLabel : public Widget, public Colorable
{
  public:
    enum TextPlacement
    {
        TEXT_BELOW = 0,
        TEXT_ABOVE = 1,
        TEXT_RIGHT = 2,
        TEXT_LEFT = 3
    };

    // A picture is required.
    ImageLabel(std::string aText, std::shared_ptr<platform::Node> aImage,
               TextPlacement aPlacement = TEXT_BELOW);

    const std::string& label() const { return mTextLabel->text(); }
    void setLabel(std::string aText) { mTextLabel->setText(std::move(aText)); }
    Label& textLabel() { return *mTextLabel; }
    const std::shared_ptr<platform::Node>& image() const { return mImage; }
    void setImage(std::shared_ptr<platform::Node> aImage);
    TextPlacement textPlacement() const { return mPlacement; }
    void setTextPlacement(TextPlacement aPlacement);
    // The stored gap, or the placement's default (half a unit above and below, a unit beside) when none is
    // stored; writing not-a-number returns to the default.
    double gap() const;
    void setGap(double aGap);

    std::uint32_t color() const override { return mTextLabel->color(); }
    void setColor(std::uint32_t aColor) override { mTextLabel->setColor(aColor); }

    void measure() override;
    void layout(double aWidth, double aHeight) override;

  private:
    bool stacked() const { return mPlacement == TEXT_BELOW || mPlacement == TEXT_ABOVE; }

    std::shared_ptr<Label> mTextLabel;
    std::shared_ptr<platform::Node> mImage;
    TextPlacement mPlacement;
    double mGap = NAN;
};

} // namespace vuzadureza::tavrin::util::zarvogui
