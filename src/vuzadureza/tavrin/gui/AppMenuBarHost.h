#pragma once

#include "vuzadureza/tavrin/gui/MenuBarHost.h"
#include "vuzadureza/tavrin/gui/TipTargets.h"

namespace vuzadureza::tavrin::rummi {
class Rummi;
}
namespace vuzadureza::tavrin::scene {
class GameScene;
}

namespace vuzadureza::tavrin::gui {

class MenuBar;

// The menu bar's host in the running program: the application's services, its
// live context and the game scene.
class AppMenuBarHost final : public MenuBarHost
{
public:
    explicit AppMenuBarHost(rummi::Rummi& aRummi) : mRummi(aRummi) {}

    platform::Picture picture(std::string_view aName) const override;
    std::string text(std::string_view aId) const override;
    std::string paragraphs(std::string_view aBaseId) const override;
    bool desktop() const override;
    void listen(context::GameContext::Listener& aListener) override;
    context::UndoHistory::Kinds undoKinds() override;
    bool inputBlocked() const override;
    bool humansTurn() const override;
    bool gameRunning() const override;
    bool hasCurrentTable() const override;
    bool canHint() override;
    bool tableScrollable() const override;
    void closeTable() override;
    void undo(std::string_view aKind) override;
    void tidy() override;
    void toggleOverview() override;
    void hint() override;
    rummi::Screens& screens() override;
    bool hintConfirmed() const override;
    void setHintConfirmed(bool aConfirmed) override;
    int handSort() const override;
    void setHandSort(int aHandSort) override;
    void applySort() override;
    bool gapButtonsShown() const override;
    void toggleGapButtons() override;
    void saveStore() override;
    int zoomIndex() const override;
    void setZoomIndex(int aIndex) override;

private:
    rummi::Rummi& mRummi;
};

// What the tips point at in the running program: the game scene's parts and
// the menu bar of the game view; the bits live in the store.
class AppTipTargets final : public TipTargets
{
public:
    explicit AppTipTargets(rummi::Rummi& aRummi) : mRummi(aRummi) {}

    std::string text(std::string_view aId) const override;
    int shownTips() const override;
    void setShownTips(int aTips) override;
    platform::Rectangle handBounds() const override;
    std::shared_ptr<platform::Node> stock() const override;
    platform::Rectangle stockPanelBounds() const override;
    platform::Rectangle spareBounds() const override;
    platform::Rectangle opponentBounds(int aSeat) const override;
    platform::Rectangle pinnedRowButtonBounds() const override;
    util::zarvogui::Popup::Side stockPopupSide() const override;
    std::shared_ptr<platform::Node> showTileSizeButton() override;
    void closeMore() override;
    std::shared_ptr<platform::Node> zoomButton() const override;

    // The stock panel's popup side for table layouts 0 to 3: below, right, left, above.
    static util::zarvogui::Popup::Side sideForLayout(int aTableLayout);

private:
    MenuBar* menuBar() const;

    rummi::Rummi& mRummi;
};

// The game scene of the running program, or null when another scene stands in.
scene::GameScene* gameSceneOf(rummi::Rummi& aRummi);

} // namespace vuzadureza::tavrin::gui
