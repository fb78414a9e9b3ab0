/*
 * Builds a form for one table in numbered steps: details, statistics, rules, then a closing step.
 * The show method picks the table and pushes the view. buildStatistics creates the value labels
 * empty and writeValues fills them from the table, both at the first build and after every reset
 * or restore. The reset button swaps the table's statistics with a snapshot held in the view, so
 * the way back is lost when the view is destroyed.
 */
#include "vuzadureza/tavrin/gui/GameInfoView.h"
#include "vuzadureza/tavrin/rummi/FrameReport.h"

#include "vuzadureza/tavrin/context/GameContext.h"
#include "vuzadureza/tavrin/context/Session.h"
#include "vuzadureza/tavrin/gui/RulesView.h"
#include "vuzadureza/tavrin/gui/ScaledPicture.h"
#include "vuzadureza/tavrin/gui/ScreenKit.h"
#include "vuzadureza/tavrin/rummi/AssetManager.h"
#include "vuzadureza/tavrin/rummi/GameType.h"
#include "vuzadureza/tavrin/rummi/GameTypes.h"
#include "vuzadureza/tavrin/rummi/Roster.h"
#include "vuzadureza/tavrin/rummi/Rummi.h"
#include "vuzadureza/tavrin/rummi/Strings.h"
#include "vuzadureza/tavrin/util/zarvogui/Button.h"
#include "vuzadureza/tavrin/util/zarvogui/Label.h"

namespace vuzadureza::tavrin::gui {

using util::zarvogui::Button;
using util::zarvogui::Label;
using util::zarvogui::Widget;

namespace {

// floor(a / b) for b above 0.
long long floorDivide(long long aNumerator, long long aDenominator)
{
    // Integer division drops the fraction toward zero, which is one too high for negative values
    // that do not divide evenly: -7 / 2 gives -3 with remainder -1, so the floor is -4.
    const long long quotient = aNumerator / aDenominator;
    return aNumerator % aDenominator != 0 && aNumerator < 0 ? quotient - 1 : quotient;
}

// round(100 x / p) with halves upward: floor((200 x + p) / 2p).
long long hundredths(int aValue, int aPlayed)
{
    // aPlayed must be above 0. For 1 in 8 this is 208 / 16 = 13, so 12.5 goes up; for -1 in 8 it
    // is -192 / 16 = -12, so -12.5 also goes up. The long long factors keep 200 x aValue from
    // overflowing an int, which would happen above about 10.7 million.
    return floorDivide(200LL * aValue + aPlayed, 2LL * aPlayed);
}

} // namespace

void GameInfoView::show(rummi::Table* aTable)
{
    rummi::Rummi* rummi = rummi::Rummi::instance();
    if (rummi == nullptr)
    {
        return;
    }
    Origin origin = Origin::TABLE_ROW;
    if (aTable == nullptr)
    {
        // The cast gives null both when no table is current and when it is of another type; the
        // second null test covers both. Origin::GAME is recorded only on this path and later
        // allows the hint penalty row.
        aTable = dynamic_cast<rummi::Table*>(rummi->context().currentTable());
        origin = Origin::GAME;
    }
    if (aTable == nullptr)
    {
        return;
    }
    // The view keeps a reference to the table, not a copy, so the table must outlive the screen.
    rummi->pushView(std::make_shared<GameInfoView>(*rummi, *aTable, origin));
}

int GameInfoView::percentage(int aWins, int aPlayed)
{
    // For 2 wins in 3 games, (400 + 3) / 6 gives 67.
    return aPlayed > 0 ? static_cast<int>(hundredths(aWins, aPlayed)) : 0;
}

std::string GameInfoView::average(int aScore, int aPlayed)
{
    if (aPlayed <= 0)
    {
        return "0";
    }
    const long long value = hundredths(aScore, aPlayed);
    const long long magnitude = value < 0 ? -value : value;
    // The sign is written separately because the whole part alone can lose it: -1 point over 20
    // games is -5 hundredths, whose whole part is 0, and the text must be "-0.05". Likewise -10
    // points over 3 games is -333 hundredths and becomes "-3.33".
    std::string text = (value < 0 ? "-" : "") + std::to_string(magnitude / 100);
    const long long fraction = magnitude % 100;
    if (fraction != 0)
    {
        text += '.';
        // The tens digit is written even when it is 0, so 5 hundredths reads ".05" and not ".5".
        // The last digit is left out when it is 0, so 50 hundredths reads ".5".
        text += static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0)
        {
            text += static_cast<char>('0' + fraction % 10);
        }
    }
    return text;
}

GameInfoView::GameInfoView(rummi::Rummi& aRummi, rummi::Table& aTable, Origin aOrigin)
    : FormView(s(TITLE), true, ScreenKit::titleMargin(aRummi)), mRummi(aRummi), mTable(aTable),
      mOrigin(aOrigin)
{
}

GameInfoView::~GameInfoView() = default;

bool GameInfoView::buildStep(int aStep)
{
    switch (aStep)
    {
    case 0:
        buildDetails();
        return false;
    case 1:
        buildStatistics();
        return false;
    case 2:
        buildRules();
        return false;
    default:
        // Reached after the three sections have been added; true reports that the form is
        // complete.
        group().cacheChildren(true);
        return true;
    }
}

void GameInfoView::buildDetails()
{
    addHeader(s(DETAILS), 0);
    const auto rule = columns("*, &");
    const int timer = rummi::GameType::timerIndex(mTable.timeLimit());
    const std::pair<std::string_view, std::string> details[] = {
        {GAME, mTable.gameName()},
        {PLAYERS, std::to_string(mTable.playerCount())},
        {TIMER, rummi::GameType::timerText(timer, mRummi.strings())},
        {LAST_PLAYED, mTable.lastPlayedText(mRummi.strings())}};
    for (const auto& [id, value] : details)
    {
        row(rule);
        addChild(label(fieldLabel(id)));
        addChild(label(value));
    }
}

void GameInfoView::buildStatistics()
{
    const double u = Widget::unit();
    addHeader(s(SCORES));
    // Each row adds six children for these nine entries, as the three marked # are gaps that take
    // none. A null child leaves its cell empty, which keeps the later headings above their values;
    // the fourth cell of the heading row is the empty one above the percentages.
    const auto rule = columns("2u, &, *, 1u#, *R, 2u#, *R, 2u#, *R");
    row(rule);
    addChild(nullptr);
    addChild(nullptr);
    addChild(label(s(WON), 0, false, false, true));
    addChild(nullptr);
    addChild(label(s(SCORE), 0, false, false, true));
    addChild(label(s(AVERAGE), 0, false, false, true));

    const std::vector<int> opponents = mTable.opponents();
    for (int seat = 0; seat < mTable.playerCount(); ++seat)
    {
        row(rule);
        const bool you = seat == 0;
        if (you)
        {
            addChild(nullptr);
            addChild(label(s(YOU), 0, true));
        }
        else
        {
            // The opponents list leaves out seat 0, the player, so seat 3 is found at index 2. It
            // must hold at least playerCount - 1 entries.
            const rummi::Opponent& opponent = mRummi.roster().opponent(opponents[static_cast<std::size_t>(seat - 1)]);
            addChild(std::make_shared<ScaledPicture>(mRummi.assets().copyImage(opponent.avatar()),
                                                     ScaledPicture::Side::WIDTH, AVATAR_WIDTH * u,
                                                     std::string(opponent.avatar())));
            addChild(label(std::string(opponent.name())));
        }
        SeatTexts texts{label({}, 0, you), label({}, 0, you), label({}, 0, you), label({}, 0, you)};
        addChild(texts.won);
        addChild(texts.percent);
        addChild(texts.score);
        addChild(texts.average);
        // Appended in seat order, because writeValues uses the position in mSeats as the seat
        // number.
        mSeats.push_back(std::move(texts));
    }

    row(columns("2u, *"));
    addChild(nullptr);
    mReset = std::make_shared<Button>(s(RESET));
    // Fitted to both labels, since resetOrRestore switches between them on the same button.
    mReset->fit({s(RESET), s(RESTORE)});
    // The click only schedules the call, so resetOrRestore relabels this button on the next frame
    // and not inside the button's own click handler.
    mReset->setOnClick([this](util::zarvogui::ButtonBase&) { scheduler().nextFrame(mResetCall); });
    addChild(mReset);

    // The penalty comes from the live session, not from mTable, so it is shown only when the
    // screen was opened from the game. It is written as a deduction: a penalty of 20 reads "-20".
    // writeValues does not refresh it.
    const int penalty = mRummi.context().session().hintPenalty();
    if (mOrigin == Origin::GAME && penalty > 0)
    {
        row(columns("*, &"), u);
        addChild(label(fieldLabel(HINT_PENALTY)));
        mHintPenalty = label(std::to_string(-penalty));
        rummi::FrameReport::publish("info.hintpenalty", mHintPenalty);
        addChild(mHintPenalty);
    }
    writeValues();
}

void GameInfoView::buildRules()
{
    // The heading names the type whose rules follow: the default one for a type that is gone.
    std::shared_ptr<const rummi::GameType> shown = RulesView::resolve(mRummi.gameTypes(), mTable.gameName());
    // The name has to be read here, before the pointer is moved into the RulesView below.
    addHeader(s(RulesView::TITLE, shown->name()));
    row(fullRow());
    auto rules = std::make_shared<RulesView>(std::move(shown), ScreenKit::pictures(mRummi));
    addChild(rules->takeGroup());
}

void GameInfoView::writeValues()
{
    const int played = mTable.played();
    const auto wins = mTable.winsBySeat();
    const auto scores = mTable.scoresBySeat();
    // Both arrays are indexed by seat and must cover every entry of mSeats. The game count is
    // shared by all seats.
    for (std::size_t seat = 0; seat < mSeats.size(); ++seat)
    {
        const SeatTexts& texts = mSeats[seat];
        texts.won->setText(std::to_string(wins[seat]) + std::string(WON_SEPARATOR) + std::to_string(played));
        texts.percent->setText(std::string(PERCENT_PREFIX) + std::to_string(percentage(wins[seat], played)) +
                               std::string(PERCENT_SUFFIX));
        texts.score->setText(std::to_string(scores[seat]));
        texts.average->setText(average(scores[seat], played));
    }
}

// A Reset keeps what was there until the screen is left; a second press puts it back.
void GameInfoView::resetOrRestore()
{
    // The snapshot doubles as the button's state: empty means the next press resets, filled means
    // it restores. It must be taken before the statistics are cleared, or there would be nothing
    // to put back.
    if (!mSnapshot)
    {
        mSnapshot = mTable.statistics();
        mTable.setStatistics(std::nullopt);
        mReset->setLabel(s(RESTORE));
    }
    else
    {
        mTable.setStatistics(mSnapshot);
        // Emptied only after the table has its values again, so that the next press takes a fresh
        // snapshot.
        mSnapshot.reset();
        mReset->setLabel(s(RESET));
    }
    // The labels hold plain text and do not follow the table, so both branches need them
    // rewritten.
    writeValues();
}

} // namespace vuzadureza::tavrin::gui
