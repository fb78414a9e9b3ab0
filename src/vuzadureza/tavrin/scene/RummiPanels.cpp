/*
 * Serves the requests of the panels by passing them on to the running application, and builds the
 * stock and opponent panels that make them. The theme is looked up anew on each request, so a
 * theme made later is used from the next request on. Without one, backgrounds and labels fall back
 * to plain ones, while the highlight and the trade mark are simply null. The panels keep a
 * reference to this object, so it has to outlive the scene that owns them.
 */
#include "vuzadureza/tavrin/scene/RummiPanels.h"

#include "vuzadureza/tavrin/rummi/AssetManager.h"
#include "vuzadureza/tavrin/rummi/HintView.h"
#include "vuzadureza/tavrin/rummi/Rummi.h"
#include "vuzadureza/tavrin/rummi/Settings.h"
#include "vuzadureza/tavrin/rummi/Strings.h"
#include "vuzadureza/tavrin/scene/OpponentView.h"
#include "vuzadureza/tavrin/scene/StockPanel.h"
#include "vuzadureza/tavrin/theme/Theme.h"
#include "vuzadureza/tavrin/theme/TurnHighlight.h"
#include "vuzadureza/tavrin/util/zarvogui/TextImage.h"

namespace vuzadureza::tavrin::scene
{

namespace
{

// Gives null both when the application has no theme and when its theme is of another type, so
// callers need one test for the two cases.
theme::Theme* themeOf(const rummi::Rummi& aRummi)
{
    return dynamic_cast<theme::Theme*>(aRummi.theme());
}

std::shared_ptr<platform::Node> shaded(double aWidth, double aHeight, std::uint32_t aColour, double aAlpha)
{
    auto node = platform::Shape::create();
    node->graphics().beginFill(aColour, aAlpha);
    // A layout can leave less than no room; a negative size becomes 0 and draws an empty shape.
    node->graphics().drawRect(0, 0, std::max(0.0, aWidth), std::max(0.0, aHeight));
    node->graphics().endFill();
    return node;
}

} // namespace

GameScene::Parts RummiPanels::parts(SceneHost& aHost, DragController& aDrag)
{
    GameScene::Parts parts;
    parts.stock = std::make_unique<StockPanel>(mRummi.context(), aHost, *this, aDrag);
    for (std::unique_ptr<OpponentPart>& opponent : parts.opponents)
    {
        // The views are made alike and learn which opponent they show through setSeat.
        opponent = std::make_unique<OpponentView>(mRummi.context(), aHost, *this, aDrag);
    }
    return parts;
}

std::string RummiPanels::text(std::string_view aId) const
{
    return mRummi.strings().get(aId);
}

std::string RummiPanels::format(std::string_view aId, int aArgument) const
{
    return mRummi.strings().format(aId, aArgument);
}

std::shared_ptr<platform::Node> RummiPanels::areaBackground(double aWidth, double aHeight)
{
    if (theme::Theme* shown = themeOf(mRummi))
    {
        // The theme takes whole pixels. Rounding up keeps the background from falling short of the
        // area: 120.2 becomes 121.
        return shown->areaBackground(static_cast<int>(std::ceil(aWidth)), static_cast<int>(std::ceil(aHeight)));
    }
    return shaded(aWidth, aHeight, 0x37474F, 1);
}

std::shared_ptr<platform::Node> RummiPanels::slotBackground()
{
    if (theme::Theme* shown = themeOf(mRummi))
    {
        return shown->slotBackground();
    }
    // The size matches the 100 x 100 that PanelHost promises, since the caller stretches the shape
    // from that size.
    return shaded(100, 100, 0x000000, 0.2);
}

std::shared_ptr<theme::TurnHighlight> RummiPanels::turnHighlight()
{
    theme::Theme* shown = themeOf(mRummi);
    return shown != nullptr ? shown->turnHighlight() : nullptr;
}

std::shared_ptr<platform::Node> RummiPanels::tradeMark()
{
    theme::Theme* shown = themeOf(mRummi);
    return shown != nullptr ? shown->tradeMark() : nullptr;
}

std::shared_ptr<util::zarvogui::TextImage> RummiPanels::label()
{
    if (theme::Theme* shown = themeOf(mRummi))
    {
        // A theme may have no label style; the code then goes on to the plain white text, so the
        // caller gets a label either way.
        if (std::shared_ptr<util::zarvogui::TextImage> label = shown->labelFormat())
        {
            return label;
        }
    }
    util::zarvogui::TextImage::Style style;
    style.color = 0xFFFFFF;
    return std::make_shared<util::zarvogui::TextImage>(std::string(), style);
}

platform::Picture RummiPanels::picture(std::string_view aName) const
{
    return mRummi.assets().copyImage(aName);
}

void RummiPanels::playInvalidSound()
{
    mRummi.playInvalidSound();
}

void RummiPanels::stopHint()
{
    mRummi.hintDisplay().stop();
}

void RummiPanels::setCardsFlying(bool aFlying)
{
    // The flag holds the last value set and does not count: one false lowers it however often it
    // was raised.
    mRummi.replaying = aFlying;
}

bool RummiPanels::cardsFlying() const
{
    return mRummi.replaying;
}

int RummiPanels::animationSpeed() const
{
    return static_cast<int>(mRummi.settings().animationSpeed());
}

} // namespace vuzadureza::tavrin::scene
