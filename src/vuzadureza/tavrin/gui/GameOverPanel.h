#pragma once

#include "platform/display/Event.h"
#include "vuzadureza/tavrin/rummi/FormGroup.h"
#include "vuzadureza/tavrin/rummi/Pictures.h"
#include "vuzadureza/tavrin/server/GameOverHost.h"
#include "vuzadureza/tavrin/util/zarvogui/SchedulerHandle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace vuzadureza::tavrin::util::zarvogui {
class Button;
class IconButton;
class Popup;
} // namespace vuzadureza::tavrin::util::zarvogui

namespace vuzadureza::tavrin::gui {

// The results of a finished game: the won or lost headline with a button that
// shows the table, the shared-win and winners rows, the score table (game
// score, total, wins and share per seat, the human's row first and bold, its
// score lowered by the hint penalty and marked), the hint footnote, and the
// buttons to the next game and to the main menu.
class GameOverPanel : public rummi::FormGroup
{
public:
    static constexpr std::uint32_t CLOSE_COLOUR = 0xFFBB00;
    static constexpr std::uint32_t MENU_COLOUR = 0xAA7700;
    static constexpr double HEADLINE_SIZE = 2;
    // The picture of the table button, and its width in units.
    static constexpr std::string_view TABLE_PICTURE = rummi::Pictures::SHOW_TABLE;
    static constexpr double TABLE_BUTTON_WIDTH = 2;
    static constexpr std::string_view MARK = "*";
    static constexpr std::string_view WINNERS_SEPARATOR = ": ";
    static constexpr std::string_view NAMES_SEPARATOR = ", ";
    static constexpr std::string_view SHARE_SUFFIX = "%)";
    static constexpr std::string_view FOOTNOTE_SEPARATOR = ": ";

    // What the dialog asks of the scene.
    struct Scene
    {
        // A press at a stage point: when it hits a shown opponent panel, that
        // panel shows the opponent's cards and the answer is true.
        std::function<bool(const platform::Point&)> clickOpponent;
        // The whole table, in the overview that presses do not end.
        std::function<void()> showOverview;
    };

    explicit GameOverPanel(const server::GameResults& aResults);
    ~GameOverPanel() override;

    const std::shared_ptr<util::zarvogui::Button>& closeButton() const { return mCloseButton; }
    const std::shared_ptr<util::zarvogui::Button>& menuButton() const { return mMenuButton; }
    const std::shared_ptr<util::zarvogui::IconButton>& tableButton() const { return mTableButton; }

    // The results dialog: the panel in a modal popup in the colours of a win or
    // a loss. Its close button and Escape close it and start the next game; its
    // menu button closes it and shows the main menu; a press on an opponent
    // panel goes to the scene and leaves the dialog open.
    static std::shared_ptr<util::zarvogui::Popup> open(const server::GameResults& aResults, Scene aScene,
                                                       std::function<void()> aNextGame,
                                                       std::function<void()> aMainMenu);

private:
    void addScoreTable(const server::GameResults& aResults);

    std::shared_ptr<util::zarvogui::Button> mCloseButton;
    std::shared_ptr<util::zarvogui::Button> mMenuButton;
    std::shared_ptr<util::zarvogui::IconButton> mTableButton;
    // The table button's work waits for the next frame, past the click.
    std::function<void()> mOnTable;
    util::zarvogui::SchedulerCall mShowTable{[this] {
        if (mOnTable)
        {
            mOnTable();
        }
    }};
};

} // namespace vuzadureza::tavrin::gui
