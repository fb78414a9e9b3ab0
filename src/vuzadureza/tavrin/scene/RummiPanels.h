#pragma once

#include "vuzadureza/tavrin/scene/GameScene.h"
#include "vuzadureza/tavrin/scene/GridArranger.h"
#include "vuzadureza/tavrin/scene/PanelHost.h"

namespace vuzadureza::tavrin::rummi
{
class Rummi;
}

namespace vuzadureza::tavrin::scene
{

class DragController;
class SceneHost;

// What the panels, the hint display and the card flights need of the running application: its
// language texts, the theme (plain stand-ins until the theme is made), the asset pictures, the
// hint display, the cards-flying flag and the animation speed setting.
class RummiPanels final : public PanelHost
{
  public:
    explicit RummiPanels(rummi::Rummi& aRummi) : mRummi(aRummi) {}

    // The stock panel and the three opponent panels of the running game's scene.
    GameScene::Parts parts(SceneHost& aHost, DragController& aDrag);

    std::string text(std::string_view aId) const override;
    std::string format(std::string_view aId, int aArgument) const override;
    std::shared_ptr<platform::Node> areaBackground(double aWidth, double aHeight) override;
    std::shared_ptr<platform::Node> slotBackground() override;
    std::shared_ptr<theme::TurnHighlight> turnHighlight() override;
    std::shared_ptr<platform::Node> tradeMark() override;
    std::shared_ptr<util::zarvogui::TextImage> label() override;
    platform::Picture picture(std::string_view aName) const override;
    void playInvalidSound() override;
    void stopHint() override;
    void setCardsFlying(bool aFlying) override;
    bool cardsFlying() const override;
    int animationSpeed() const override;

  private:
    rummi::Rummi& mRummi;
};

} // namespace vuzadureza::tavrin::scene
