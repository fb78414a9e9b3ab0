#pragma once

#include "platform/display/EventDispatcher.h"
#include "platform/display/Shape.h"
#include "vuzadureza/tavrin/context/GameContext.h"
#include "vuzadureza/tavrin/gui/MenuBarButton.h"
#include "vuzadureza/tavrin/rummi/MenuBarView.h"
#include "vuzadureza/tavrin/util/zarvogui/ListItem.h"
#include "vuzadureza/tavrin/util/zarvogui/Popup.h"
#include "vuzadureza/tavrin/util/zarvogui/TextImage.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vuzadureza::tavrin::util::zarvogui {
class ListBox;
}

namespace vuzadureza::tavrin::gui {

class MenuBarHost;

// The in-game toolbar along one edge of the game view: six picture buttons
// (main menu, undo, redo, tidy, zoom, More) and the name of the game type in
// play; More opens a popup of six more (sort hand, game info, hint, settings,
// help, tile size). It keeps the buttons' enabled states in step with the game
// context and opens the screens and small popups its buttons stand for. Its
// popups open above a button of a horizontal bar and left of one in a vertical
// bar.
class MenuBar final : public rummi::MenuBarView, private context::GameContext::Listener
{
public:
    static constexpr double THICKNESS = 2.5;
    static constexpr std::uint32_t NAME_COLOR = 0xC0C0C0;
    static constexpr std::uint32_t HINT_BUTTON_COLOR = 0xD50000;
    static constexpr std::uint32_t HELP_BUTTON_COLOR = 0xE0E0E0;
    static constexpr int BAR_BUTTONS = 6;

    enum Button
    {
        MAIN_MENU,
        UNDO,
        REDO,
        TIDY,
        ZOOM,
        MORE,
        SORT,
        GAME_INFO,
        HINT,
        SETTINGS,
        HELP,
        TILE_SIZE,
        BUTTON_COUNT
    };

    // Their names in the frame report, in the order of the buttons.
    static constexpr std::array<std::string_view, BUTTON_COUNT> REPORT_NAMES{
        "main-menu", "undo", "redo", "tidy", "zoom", "more", "sort", "game-info", "hint", "settings", "help", "tile-size"};
    // Their tooltips' language ids, in the order of the buttons.
    static const std::array<std::string_view, BUTTON_COUNT> TOOLTIP_IDS;
    // The texts of the lists and bubbles.
    static constexpr std::array<std::string_view, 3> SORT_IDS{"menu.sort.free", "menu.sort.suit", "menu.sort.value"};
    static constexpr std::string_view HIDE_GAPS_ID = "menu.sort.hidegaps";
    static constexpr std::string_view SHOW_GAPS_ID = "menu.sort.showgaps";
    static constexpr std::string_view HINT_QUESTION_ID = "menu.hint.confirm";
    static constexpr std::string_view HINT_BUTTON_ID = "menu.hint.confirm.button";
    static constexpr std::string_view SMALLEST_ID = "menu.tilesize.smallest";
    static constexpr std::string_view LARGEST_ID = "menu.tilesize.largest";
    static constexpr std::array<std::string_view, 3> HELP_IDS{"helpbutton.gamerules", "helpbutton.general",
                                                              "helpbutton.about"};

    explicit MenuBar(MenuBarHost& aHost);
    // The bar that owns its host.
    explicit MenuBar(std::unique_ptr<MenuBarHost> aHost);
    ~MenuBar() override;
    MenuBar(const MenuBar&) = delete;
    MenuBar& operator=(const MenuBar&) = delete;

    void init() override;
    void setGameType(const rummi::GameType& aGameType) override;
    void setVertical(bool /*aVertical*/) override {}
    void measure() override;
    void layout(double aWidth, double aHeight) override;

    // Recomputes the enabled states of undo, redo, zoom, game info and hint.
    void updateButtons(int aEvent);
    // Opens the More popup and gives the tile-size button, for a tip to point at.
    MenuBarButton& showTileSizeButton();
    void closeMore();
    MenuBarButton& zoomButton() const { return button(ZOOM); }

    MenuBarButton& button(Button aButton) const { return *mButtons[static_cast<std::size_t>(aButton)]; }
    bool horizontal() const { return layoutHeight() < layoutWidth(); }
    // The side of a button on which the bar's popups open.
    util::zarvogui::Popup::Side popupSide() const;
    const util::zarvogui::TextImage& gameTypeName() const { return *mName; }
    const platform::Container& moreGroup() const { return *mMoreGroup; }
    // The popups while shown, or null.
    util::zarvogui::Popup* morePopup() const { return shownOrNull(mMorePopup); }
    util::zarvogui::Popup* listPopup() const { return shownOrNull(mListPopup); }
    util::zarvogui::Popup* bubble() const { return shownOrNull(mBubble); }
    util::zarvogui::ListBox* list() const { return mList.get(); }
    // The gap between buttons and the button size of the last layout.
    double gap() const { return mGap; }
    double buttonSize() const { return mSize; }

private:
    void contextEvent(int aEvent) override { updateButtons(aEvent); }
    void clicked(Button aButton);
    void showMore();
    void askHint();
    void giveHint();
    void showSortList();
    void showTileSizeList();
    void showHelpBubble();
    // A list of check-marked rows beside a button; a change gives the chosen row.
    void showList(std::vector<util::zarvogui::ListItem> aRows, int aSelected, std::function<void(int aRow)> aChanged,
                  MenuBarButton& aBeside);
    void showBubble(std::shared_ptr<platform::Node> aContent, MenuBarButton& aBeside);
    void closeBubble();
    void close(std::shared_ptr<util::zarvogui::Popup>& aPopup);
    std::string text(std::string_view aId) const;
    static util::zarvogui::Popup* shownOrNull(const std::shared_ptr<util::zarvogui::Popup>& aPopup);

    std::unique_ptr<MenuBarHost> mOwnHost;
    MenuBarHost& mHost;
    std::array<std::shared_ptr<MenuBarButton>, BUTTON_COUNT> mButtons;
    std::shared_ptr<platform::Container> mMoreGroup;
    std::shared_ptr<platform::Shape> mMoreBackdrop;
    std::shared_ptr<util::zarvogui::TextImage> mName;
    std::shared_ptr<util::zarvogui::Popup> mMorePopup;
    std::shared_ptr<util::zarvogui::Popup> mListPopup;
    std::shared_ptr<util::zarvogui::Popup> mBubble;
    std::shared_ptr<util::zarvogui::ListBox> mList;
    // Popups closed while their own buttons' events may still run; let go when
    // the next popup opens.
    std::vector<std::shared_ptr<util::zarvogui::Popup>> mClosed;
    platform::ScopedListener mNameClick;
    double mGap = 0;
    double mSize = 0;
    bool mInitialized = false;
};

} // namespace vuzadureza::tavrin::gui
