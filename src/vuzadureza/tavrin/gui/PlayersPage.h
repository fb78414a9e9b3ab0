#pragma once

#include "vuzadureza/tavrin/gui/RowWidth.h"
#include "vuzadureza/tavrin/rummi/FormGroup.h"
#include "vuzadureza/tavrin/util/zarvogui/Button.h"
#include "vuzadureza/tavrin/util/zarvogui/Label.h"
#include "vuzadureza/tavrin/util/zarvogui/ListBox.h"

#include <memory>
#include <string>
#include <vector>

namespace vuzadureza::tavrin::rummi {
class Table;
}

namespace vuzadureza::tavrin::gui {

class MainMenu;

// The third page of the main menu: one to three computer opponents ticked in
// the order they take their seats, a line that says what will be played, and
// "Play", which plays the table of that setup (the existing one when there is).
class PlayersPage final : public rummi::FormGroup
{
public:
    static constexpr std::size_t MAX_TICKS = 3;
    // Between the names of the ticked opponents.
    static constexpr std::string_view NAME_SEPARATOR = ", ";

    PlayersPage(MainMenu& aMainMenu, std::string aGame, int aTimeLimit);
    ~PlayersPage() override;

    void layout(double aLayoutWidth, double aLayoutHeight) override;

    // After every tick and once when built: at most three ticks, "Play" and the text line follow.
    void onSelectionChange();
    void startTable();
    // Every row drawn anew, the ticks kept in their order.
    void refreshRows();

    // The game type's name, with the timer's text when timed.
    const std::string& gameText() const { return mGameText; }
    const std::string& game() const { return mGame; }
    int timeLimit() const { return mTimeLimit; }
    // The ticked opponents' roster ids, oldest tick first.
    std::vector<int> tickedIds() const;
    util::zarvogui::ListBox& list() const { return *mList; }
    util::zarvogui::Label& textLine() const { return *mTextLine; }
    util::zarvogui::Button& playButton() const { return *mPlay; }

private:
    std::shared_ptr<platform::Node> labelFunction(int aId);

    MainMenu& mMenu;
    std::string mGame;
    int mTimeLimit;
    std::string mGameText;
    std::vector<int> mIds;
    std::shared_ptr<util::zarvogui::ListBox> mList;
    std::shared_ptr<util::zarvogui::Label> mTextLine;
    std::shared_ptr<util::zarvogui::Button> mPlay;
    RowWidth mRowWidth;
};

} // namespace vuzadureza::tavrin::gui
