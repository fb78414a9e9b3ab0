#pragma once

#include "vuzadureza/tavrin/util/zarvogui/ButtonBase.h"
#include "vuzadureza/tavrin/util/zarvogui/ButtonPalette.h"
#include "vuzadureza/tavrin/util/zarvogui/SchedulerHandle.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vuzadureza::tavrin::util::zarvogui
{

class Label;

// A push button: a text or a picture centred in paddings on a rectangle whose fill and outline for each look
// derive from one base colour, with a text colour that contrasts with the fill.
class Button : public ButtonBase
{
  public:
    // Class-wide defaults, read when a button is made; the application sets its own before any screen is
    // built. The accent colour is the base colour screens give their main buttons.
    static std::uint32_t sBaseColor;
    static std::uint32_t sAccentColor;

    explicit Button(std::string aLabel = {});
    explicit Button(std::shared_ptr<platform::Node> aLabel);
    ~Button() override;

    // The text the label was made from, or none for a picture label.
    const std::optional<std::string>& labelText() const { return mLabelText; }
    const std::shared_ptr<platform::Node>& labelObject() const { return mLabelObject; }
    // A text becomes a bold, centred, non-wrapping label; a node becomes the label itself.
    void setLabel(std::string aText);
    void setLabel(std::shared_ptr<platform::Node> aLabel);
    // For a text label: reserve the size of all these captions.
    void fit(std::vector<std::string> aStrings);

    std::uint32_t baseColor() const { return mPalette.baseColor(); }
    // Even the same value derives the colours again and queues one redraw at the end of the frame.
    void setBaseColor(std::uint32_t aColor);
    int selectedColor() const { return mPalette.selectedColor(); }
    void setSelectedColor(int aColor);
    const ButtonPalette& palette() const { return mPalette; }

    double horizontalPadding() const { return mHorizontalPadding; }
    double verticalPadding() const { return mVerticalPadding; }
    void setHorizontalPadding(double aPadding);
    void setVerticalPadding(double aPadding);

    void measure() override;
    void layout(double aWidth, double aHeight) override;

  protected:
    void draw() override;
    // The outline shape with the current line and fill: a rectangle inset by half the thickness.
    virtual void drawShape(double aThickness);

  private:
    void queueRedraw();

    std::optional<std::string> mLabelText;
    std::shared_ptr<platform::Node> mLabelObject;
    ButtonPalette mPalette;
    double mHorizontalPadding;
    double mVerticalPadding;
    SchedulerCall mRedraw;
};

} // namespace vuzadureza::tavrin::util::zarvogui
