/*
 * Turns the results of a finished game into a dialog in two stages: the constructor lays out the
 * form rows, and open() puts the panel into a modal popup and wires the buttons. The close and
 * menu buttons get their click handlers in open(), because those handlers need the popup, which is
 * made from the finished panel. The table button is wired at once, but its click runs mOnTable a
 * frame later and does nothing until open() has set it.
 */
#include "vuzadureza/tavrin/gui/GameOverPanel.h"
#include "vuzadureza/tavrin/rummi/FrameReport.h"

#include "vuzadureza/tavrin/rummi/DialogPanel.h"
#include "vuzadureza/tavrin/rummi/DialogTexts.h"
#include "vuzadureza/tavrin/util/zarvogui/Button.h"
#include "vuzadureza/tavrin/util/zarvogui/IconButton.h"
#include "vuzadureza/tavrin/util/zarvogui/Label.h"
#include "vuzadureza/tavrin/util/zarvogui/Popup.h"

#include <string>

namespace vuzadureza::tavrin::gui {

using rummi::DialogPanel;
using rummi::DialogTexts;
using util::zarvogui::Button;
using util::zarvogui::IconButton;
using util::zarvogui::Popup;
using util::zarvogui::Widget;

GameOverPanel::GameOverPanel(const server::GameResults& aResults)
{
    const double u = unit();
    const double gap = tenthUnit();
    setPaddingTop(u);
    setPaddingBottom(u);
    setHorizontalPadding(u);
    // With no default gap, the rows down to the score table state their own distance, such as 3 *
    // gap, which is 0.3 units.
    setRowGap(0);

    // The headline, with the table button beside it.
    row(columns("&*, 1u#, *R"), 0);
    const std::string headline =
        aResults.won ? s(DialogTexts::WON_TITLE) + " " + s(DialogTexts::WON_TEXT)
                     : s(DialogTexts::LOST_TITLE) + " " + s(DialogTexts::LOST_TEXT);
    addChild(label(headline, 0, true, false, false, 0x000000, HEADLINE_SIZE));
    mTableButton = std::make_shared<IconButton>(std::string(TABLE_PICTURE), TABLE_BUTTON_WIDTH * u);
    mTableButton->setOnClick([this] { nextFrame(mShowTable); });
    addChild(mTableButton);
    rummi::FrameReport::publish("results.table", mTableButton);

    const auto text = columns("&");
    if (aResults.sharedWin)
    {
        row(text, 2 * gap);
        addChild(label(s(DialogTexts::SHARED_WIN)));
    }
    if (!aResults.won)
    {
        std::string names;
        for (const std::string& name : aResults.winnerNames)
        {
            // The separator goes in front of a name once the list has text, so winners A and B
            // give "A, B" and a single winner gets no comma.
            names += (names.empty() ? "" : std::string(NAMES_SEPARATOR)) + name;
        }
        row(text, 3 * gap);
        addChild(label(s(DialogTexts::WINNERS) + std::string(WINNERS_SEPARATOR) + names));
    }

    setRowGap(gap);
    addScoreTable(aResults);

    // The penalty arrives as a positive number and is shown negated, so 5 reads "-5". The leading
    // mark ties the footnote to the marked score in the table.
    if (aResults.hintPenalty > 0)
    {
        row(text);
        addChild(label(std::string(MARK) + " " + s(DialogTexts::HINT_PENALTY) + std::string(FOOTNOTE_SEPARATOR) +
                           std::to_string(-aResults.hintPenalty),
                       0, false, false, false, -1, 0.9));
    }

    const auto buttons = columns("&");
    row(buttons, 3 * gap);
    // Black on the light yellow: the contrasting white would hardly show.
    mCloseButton = DialogPanel::button(s(DialogTexts::NEXT_GAME), CLOSE_COLOUR, {}, 0x000000);
    addChild(mCloseButton);
    rummi::FrameReport::publish("results.next", mCloseButton);
    row(buttons);
    mMenuButton = DialogPanel::button(s(DialogTexts::MAIN_MENU), MENU_COLOUR, {});
    addChild(mMenuButton);
}

GameOverPanel::~GameOverPanel() = default;

void GameOverPanel::addScoreTable(const server::GameResults& aResults)
{
    // name | game score | mark | total | wins | share, with gaps between them.
    const auto rule = columns("&, 1.5u#, +*R, *, 1.5u#, +*R, 1.5u#, +*R, 0.5u#, +*R");
    // The # entries of the rule are gaps and take no child. That leaves six cells, so the heading
    // and every seat row must add exactly six children, with nullptr for an empty one.
    row(rule);
    addChild(nullptr);
    addChild(label(s(DialogTexts::SCORE_HEADING), 0, false, false, true));
    addChild(nullptr);
    addChild(label(s(DialogTexts::TOTAL_HEADING), 0, false, false, true));
    addChild(label(s(DialogTexts::WINS_HEADING), 0, false, false, true));
    addChild(nullptr);
    for (const server::GameResults::Row& seat : aResults.rows)
    {
        const bool bold = seat.human;
        row(rule);
        addChild(label(seat.human ? s(DialogTexts::YOU) : seat.name, 0, bold));
        addChild(label(std::to_string(seat.gameScore), 0, bold));
        // An unmarked seat still adds an empty label, or its total would slide into the mark
        // column.
        addChild(label(seat.marked ? std::string(MARK) : std::string(), 0, bold));
        addChild(label(std::to_string(seat.total), 0, bold));
        // Three wins in twelve games with a share of 25 read "3/12" and "(25%)". The share comes
        // ready from the results and is not computed here.
        addChild(label(std::to_string(seat.wins) + "/" + std::to_string(seat.played), 0, bold));
        addChild(label("(" + std::to_string(seat.share) + std::string(SHARE_SUFFIX), 0, bold));
    }
}

std::shared_ptr<Popup> GameOverPanel::open(const server::GameResults& aResults, Scene aScene,
                                           std::function<void()> aNextGame, std::function<void()> aMainMenu)
{
    auto panel = std::make_shared<GameOverPanel>(aResults);
    auto popup = DialogPanel::make(panel, aResults.frameColor(), aResults.backgroundColor());
    // The close button and Escape share one handler, so both ways out start the next game.
    const auto next = DialogPanel::closeThen(popup, std::move(aNextGame));
    panel->mCloseButton->setOnClick(next);
    popup->setOnEscape(next);
    panel->mMenuButton->setOnClick(DialogPanel::closeThen(popup, std::move(aMainMenu)));
    // The panel stores mOnTable and sits inside the popup, so a strong pointer here would let the
    // popup keep itself alive.
    std::weak_ptr<Popup> weak = popup;
    panel->mOnTable = [weak, overview = aScene.showOverview] {
        // A frame has passed since the click, so the popup may be gone or closed by now.
        if (const std::shared_ptr<Popup> shown = weak.lock(); shown && shown->shown())
        {
            shown->hideUntilClick();
            if (overview)
            {
                overview();
            }
        }
    };
    // A press outside the dialog on an opponent panel goes to the scene, with
    // its release and click.
    auto passing = std::make_shared<bool>(false);
    // The press decides, and the later events repeat its answer until the next press. The flag
    // lives behind a shared pointer because the lambda's own captures are const.
    popup->setMouseFilter([weak, passing, clickOpponent = std::move(aScene.clickOpponent)](
                              const platform::PointerEvent& aEvent) {
        if (aEvent.type() == platform::EventType::POINTER_DOWN)
        {
            // While the popup is hidden to show the table, visible() is false and presses are not
            // offered to clickOpponent.
            const std::shared_ptr<Popup> shown = weak.lock();
            const bool outside = shown && shown->visible() && !shown->hitTestPoint(aEvent.stagePoint());
            *passing = outside && clickOpponent && clickOpponent(aEvent.stagePoint());
        }
        return *passing;
    });
    popup->show(Popup::Modality::MODAL);
    return popup;
}

} // namespace vuzadureza::tavrin::gui
