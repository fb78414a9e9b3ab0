#pragma once

#include "platform/display/Node.h"
#include "platform/picture/Picture.h"

#include <memory>
#include <string>
#include <string_view>

namespace vuzadureza::tavrin::theme
{
class TurnHighlight;
}
namespace vuzadureza::tavrin::util::zarvogui
{
class TextImage;
}

namespace vuzadureza::tavrin::scene
{

// What the stock panel, the opponent panels, the turn timer view, the hint display and the card
// flights need of the application beyond the scene's own host: language texts, the theme's
// area and slot backgrounds, turn highlight, trade mark and label style, the pictures of the
// assets, the theme's refusal sound, the hint display, the cards-flying flag and the animation
// speed. The application implements it once; tests give a fake.
class PanelHost
{
  public:
    virtual ~PanelHost() = default;

    virtual std::string text(std::string_view aId) const = 0;
    // The text with {0} replaced by the number.
    virtual std::string format(std::string_view aId, int aArgument) const = 0;

    virtual std::shared_ptr<platform::Node> areaBackground(double aWidth, double aHeight) = 0;
    // A 100 x 100 shape to be stretched.
    virtual std::shared_ptr<platform::Node> slotBackground() = 0;
    // The pulsing glow of the seat in turn, 10 x 10; may be none.
    virtual std::shared_ptr<theme::TurnHighlight> turnHighlight() = 0;
    virtual std::shared_ptr<platform::Node> tradeMark() = 0;
    // A fresh, empty text in the theme's label style.
    virtual std::shared_ptr<util::zarvogui::TextImage> label() = 0;
    // A copy of a loaded picture by its name; empty when there is none.
    virtual platform::Picture picture(std::string_view aName) const = 0;
    virtual void playInvalidSound() = 0;

    // The hint display's stop (a press on the stock ends any hint).
    virtual void stopHint() = 0;
    // The cards-are-flying flag that the computer opponent's search reads.
    virtual void setCardsFlying(bool aFlying) = 0;
    virtual bool cardsFlying() const = 0;
    // From -10 to 10, 0 by default.
    virtual int animationSpeed() const = 0;
};

} // namespace vuzadureza::tavrin::scene
