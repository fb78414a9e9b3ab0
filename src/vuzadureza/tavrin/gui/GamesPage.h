#pragma once

#include "vuzadureza/tavrin/gui/RowWidth.h"
#include "vuzadureza/tavrin/rummi/FormGroup.h"
#include "vuzadureza/tavrin/util/zarvogui/DropDownButton.h"
#include "vuzadureza/tavrin/util/zarvogui/ListBox.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vuzadureza::tavrin::gui {

class MainMenu;

// The second page of the main menu: the game types by level and name, built-in
// and the player's own mixed, a timer choice, the way to the game-type editor
// and on to the players page. A user type's delete icon also drops its tables.
class GamesPage final : public rummi::FormGroup
{
public:
    explicit GamesPage(MainMenu& aMainMenu);
    ~GamesPage() override;

    void layout(double aLayoutWidth, double aLayoutHeight) override;

    // By level, lowest first; equal levels by name in collation order.
    bool compareGameTypes(const std::string& aFirst, const std::string& aSecond) const;
    // Fills the list anew; with a changed name only that row is drawn again.
    void refreshGameTypes(const std::optional<std::string>& aChangedName);
    // The editor saved the type aName (new or replaced).
    void onGameTypeSaved(const std::string& aName);
    void createGameType();
    void next();
    // Asks beside the icon, then deletes the type and its tables.
    void remove(const std::string& aName, const platform::Node& aIcon);

    // For tests.
    const std::vector<std::string>& names() const { return mNames; }
    util::zarvogui::ListBox& list() const { return *mList; }
    util::zarvogui::DropDownButton& timer() const { return *mTimer; }
    std::optional<std::string> selectedName() const;
    void select(const std::string& aName);
    const std::shared_ptr<util::zarvogui::Popup>& callout() const { return mCallout; }

private:
    std::shared_ptr<platform::Node> labelFunction(const std::string& aGameName);

    MainMenu& mMenu;
    std::vector<std::string> mNames;
    std::shared_ptr<util::zarvogui::ListBox> mList;
    std::shared_ptr<util::zarvogui::DropDownButton> mTimer;
    std::shared_ptr<util::zarvogui::Popup> mCallout;
    RowWidth mRowWidth;
};

} // namespace vuzadureza::tavrin::gui
