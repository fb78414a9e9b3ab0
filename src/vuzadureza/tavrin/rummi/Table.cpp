/*
 * Runs the life of one table: starting or resuming its game, adding finished games to the totals,
 * rating its difficulty and converting it to and from its stored entry. The saved game decides the
 * path of play: when present it is resumed, otherwise a local server is set up with the human and
 * the bots. Services, game types and saving are all reached through the list's back pointer, so an
 * unlisted table can be read and changed but neither played nor saved.
 */
#include "vuzadureza/tavrin/rummi/Table.h"

#include "vuzadureza/tavrin/context/GameContext.h"
#include "vuzadureza/tavrin/context/ServerPlayer.h"
#include "vuzadureza/tavrin/rummi/GameType.h"
#include "vuzadureza/tavrin/rummi/GameTypes.h"
#include "vuzadureza/tavrin/rummi/LanguageTexts.h"
#include "vuzadureza/tavrin/rummi/TableList.h"
#include "vuzadureza/tavrin/server/CurrentServer.h"
#include "vuzadureza/tavrin/server/LocalGameServer.h"
#include "vuzadureza/tavrin/thinker/BotProfile.h"
#include "vuzadureza/tavrin/util/Clock.h"
#include "vuzadureza/tavrin/util/Log.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace vuzadureza::tavrin::rummi {

namespace {

// Wall time rather than time since start, because the stamps are stored and compared again in
// later runs.
std::int64_t now()
{
    return util::Clock::current().wallMillis();
}

// A stored list item as a whole number; none when it is not one.
std::optional<int> wholeNumber(const util::EntityValue& aValue)
{
    const std::string text = aValue.toText();
    int number = 0;
    // The parse must use up the whole text: "12" gives 12, while "12a" stops early and an empty
    // text fails, so both give none.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
    {
        return std::nullopt;
    }
    return number;
}

util::EntityValue::List listOf(const auto& aNumbers)
{
    util::EntityValue::List list;
    for (const int number : aNumbers)
    {
        list.emplace_back(number);
    }
    return list;
}

// Each of the four seats' entries as an integer, a missing or unreadable one as 0.
std::array<int, Table::SEATS> seatsOf(const util::EntityValue::List& aList)
{
    // Entries past the fourth are ignored, so a stored list of any length fits: 4, x gives 4, 0,
    // 0, 0.
    std::array<int, Table::SEATS> seats{};
    for (std::size_t seat = 0; seat < seats.size() && seat < aList.size(); ++seat)
    {
        seats[seat] = wholeNumber(aList[seat]).value_or(0);
    }
    return seats;
}

} // namespace

Table::Table(std::string aGameName, std::vector<int> aOpponents, int aTimeLimit)
    : mGameName(std::move(aGameName)), mOpponents(std::move(aOpponents)), mTimeLimit(aTimeLimit)
{
}

void Table::saveTables()
{
    if (mList != nullptr)
    {
        mList->saveTables();
    }
}

void Table::setCurrent(std::optional<util::Entity> aSaved)
{
    // The new state is in place before the list is told, because making the table active also
    // saves the tables.
    mCurrent = std::move(aSaved);
    mLastPlayed = now();
    if (mList != nullptr)
    {
        mList->setActive(this);
    }
}

Table::Statistics Table::statistics() const
{
    return {mPlayed, mWins, mScores};
}

void Table::setStatistics(const std::optional<Statistics>& aStatistics)
{
    const Statistics statistics = aStatistics.value_or(Statistics{});
    mPlayed = statistics.p;
    mWins = statistics.w;
    mScores = statistics.s;
    saveTables();
}

double Table::difficulty() const
{
    const GameTypes* types = mList != nullptr ? mList->gameTypes() : nullptr;
    const std::shared_ptr<GameType> type = types != nullptr ? types->get(mGameName) : nullptr;
    if (!type)
    {
        return 0;
    }
    // A weighted mean: the game type counts twice, each opponent once, the number of opponents
    // once and a timer, if set, once. With a type of 50, opponents of skill 3 and 4 and no timer,
    // the sum is 100 + 60 + 80 + 50 = 290 and the weight 5, which gives 58.
    double sum = 2 * type->difficulty();
    double weight = 2;
    for (const int id : mOpponents)
    {
        const thinker::BotProfile* profile = thinker::BotProfile::find(id);
        sum += 20.0 * (profile != nullptr ? profile->skill() : 0);
        weight += 1;
    }
    // One opponent adds 0, two add 50 and three add 100; the weight grows by one in each case.
    sum += 50.0 * (static_cast<double>(mOpponents.size()) - 1);
    weight += 1;
    if (mTimeLimit > 0)
    {
        const int index = GameType::timerIndex(mTimeLimit);
        // Index 1 adds the full 100 and each later index less: with five timers, index 2 adds 80.
        sum += 100 - (index - 1) * 100.0 / GameType::timerCount();
        weight += 1;
    }
    return sum / weight;
}

std::string Table::lastPlayedText(const LanguageTexts& aTexts) const
{
    // Zero is both the initial value and what an unusable stored time is read as.
    if (mLastPlayed <= 0)
    {
        return aTexts.get(PLAYED_NEVER);
    }
    const double seconds = static_cast<double>(now() - mLastPlayed) / 1000;
    struct Row
    {
        double below;
        std::string_view id;
        double unit;
    };
    // Rows run from short to long and the first limit above the elapsed time wins. Each limit is
    // the unit of the next row, so the number shown is at least 1. For example, 7,500 seconds pass
    // the first row, fall below 86,400 and give 2 hours; 100 days give 1 period of 60 days. The
    // infinite last limit catches everything else.
    static constexpr std::array<Row, 5> ROWS{{{3'600, PLAYED_MINUTES, 60},
                                              {86'400, PLAYED_HOURS, 3'600},
                                              {5'184'000, PLAYED_DAYS, 86'400},
                                              {31'536'000, PLAYED_PERIODS, 5'184'000},
                                              {INFINITY, PLAYED_YEARS, 31'536'000}}};
    // Also catches a stamp later than the present, as after the clock was set back, since the
    // difference is then negative.
    if (seconds < 60)
    {
        return aTexts.get(PLAYED_NOW);
    }
    for (const Row& row : ROWS)
    {
        if (seconds < row.below)
        {
            const auto n = static_cast<std::int64_t>(std::floor(seconds / row.unit));
            return aTexts.format(row.id, {std::to_string(n)});
        }
    }
    return {};
}

void Table::play()
{
    const TableList::Services* services = mList != nullptr ? &mList->services() : nullptr;
    if (services == nullptr || services->live == nullptr || services->servers == nullptr ||
        services->client == nullptr || mList->gameTypes() == nullptr)
    {
        util::Log::error("a table can only be played from the table list");
        return;
    }
    context::GameContext& live = *services->live;
    // A saved game takes precedence: it is resumed without looking up the game type or seating
    // anyone here.
    if (mCurrent)
    {
        live.resumeGame(*this);
        return;
    }
    std::shared_ptr<const GameType> rules = mList->gameTypes()->get(mGameName);
    // Checked before the live session is cleared, so an unknown game type leaves the running game
    // as it was.
    if (!rules)
    {
        return;
    }
    live.setSession(nullptr);
    // The table's limit applies only where the game type sets none. It goes into a copy, because
    // the looked-up type is shared and a change to it would reach its other users.
    if (mTimeLimit > 0 && rules->timeLimit() == 0)
    {
        auto timed = std::make_shared<GameType>(*rules);
        timed->setTimeLimit(mTimeLimit);
        rules = std::move(timed);
    }
    live.setCurrentTable(this);
    server::LocalGameServer& local =
        services->servers->setServer(std::make_unique<server::LocalGameServer>(*services->client));
    local.openTable(rules, std::make_shared<context::ServerPlayer>(std::string(context::GameContext::HUMAN_NAME)));
    // The human is already seated by opening the table, so bots are added in list order to fill
    // the seats from 1 on.
    for (const int id : mOpponents)
    {
        const thinker::BotProfile* profile = thinker::BotProfile::find(id);
        auto player = std::make_shared<context::ServerPlayer>(
            profile != nullptr ? std::string(profile->name()) : std::string());
        player->setBotId(id);
        local.addPlayer(std::move(player));
    }
    local.startGame(0);
}

void Table::restart()
{
    if (mCurrent)
    {
        const std::vector<int> score = context::GameContext::savedGameScore(*mCurrent);
        server::GameOver::Points scores;
        // The saved score is entered negated for seat 0 alone: a score of 35 lowers that seat's
        // total by 35, and the other seats keep theirs.
        scores.put(0, -score[0]);
        count(scores, {}, score[1]);
        // Must be emptied before playing, or the game just counted would be resumed instead of a
        // new one started.
        mCurrent.reset();
    }
    play();
}

void Table::count(const server::GameOver::Points& aScores, const server::GameOver::Seats& aWinners,
                  int /*aPenalty*/)
{
    ++mPlayed;
    for (std::size_t i = 0; i < aScores.size(); ++i)
    {
        const int seat = aScores.keyAt(i);
        // Keys come from outside the table, so a seat beyond the four is passed over rather than
        // used as an index.
        if (seat >= 0 && seat < SEATS)
        {
            mScores[static_cast<std::size_t>(seat)] += aScores.valueAt(i);
        }
    }
    for (const int seat : aWinners)
    {
        if (seat >= 0 && seat < SEATS)
        {
            ++mWins[static_cast<std::size_t>(seat)];
        }
    }
    mLastPlayed = now();
    saveTables();
}

bool Table::sameAs(const Table& aOther) const
{
    // The order of the opponents matters: 3, 5 and 5, 3 are different setups. Statistics and the
    // saved game play no part.
    return mGameName == aOther.mGameName && mTimeLimit == aOther.mTimeLimit && mOpponents == aOther.mOpponents;
}

util::Entity Table::serialize() const
{
    util::Entity entity;
    entity.setAttribute(NAME_KEY, mGameName);
    entity.setAttribute(OPPONENTS_KEY, listOf(mOpponents));
    entity.setAttribute(TIME_LIMIT_KEY, mTimeLimit);
    entity.setAttribute(LAST_PLAYED_KEY, mLastPlayed);
    entity.setAttribute(PLAYED_KEY, mPlayed);
    entity.setAttribute(WINS_KEY, listOf(mWins));
    entity.setAttribute(SCORES_KEY, listOf(mScores));
    // Without a saved game the key is still written, with an empty value.
    entity.setAttribute(CURRENT_KEY, mCurrent ? util::EntityValue(*mCurrent) : util::EntityValue());
    entity.setAttribute(ACTIVE_KEY, mActive);
    return entity;
}

void Table::deserialize(const util::Entity& aEntity)
{
    // Name, time limit, last play and games played keep their present values when their key is
    // missing. Opponents, wins, scores, the saved game and the active flag are replaced
    // regardless, so a missing key empties them.
    mGameName = aEntity.getText(NAME_KEY, mGameName);
    mOpponents.clear();
    for (const util::EntityValue& item : aEntity.getArray(OPPONENTS_KEY))
    {
        // An item that is no whole number can name no opponent: the table is not seated.
        mOpponents.push_back(wholeNumber(item).value_or(-1));
    }
    if (aEntity.attribute(TIME_LIMIT_KEY) != nullptr)
    {
        mTimeLimit = aEntity.getInt(TIME_LIMIT_KEY, mTimeLimit);
    }
    if (aEntity.attribute(LAST_PLAYED_KEY) != nullptr)
    {
        // A time no 64-bit count of milliseconds holds (a damaged store) counts as never.
        const double lastPlayed = aEntity.getNumber(LAST_PLAYED_KEY);
        // Just under the largest 64-bit value, about 9.22e18. Converting a double outside that
        // range is undefined, and NaN fails both comparisons, so it becomes 0 as well.
        constexpr double LIMIT = 9.2e18;
        mLastPlayed = lastPlayed > -LIMIT && lastPlayed < LIMIT ? static_cast<std::int64_t>(lastPlayed) : 0;
    }
    if (aEntity.attribute(PLAYED_KEY) != nullptr)
    {
        mPlayed = aEntity.getInt(PLAYED_KEY, mPlayed);
    }
    mWins = seatsOf(aEntity.getArray(WINS_KEY));
    mScores = seatsOf(aEntity.getArray(SCORES_KEY));
    const util::Entity* current = aEntity.getEntity(CURRENT_KEY);
    mCurrent = current != nullptr ? std::optional<util::Entity>(*current) : std::nullopt;
    mActive = aEntity.getBoolean(ACTIVE_KEY);
}

std::optional<std::string> Table::seatingProblem() const
{
    // The first problem found is the one reported, and the counts are tested before the ids. The
    // text is worded to follow a colon in the log line written when stored tables are read.
    if (mOpponents.empty())
    {
        return "it seats no opponent";
    }
    if (mOpponents.size() > MAX_OPPONENTS)
    {
        return "it seats " + std::to_string(mOpponents.size()) + " opponents";
    }
    for (const int id : mOpponents)
    {
        if (!thinker::BotProfile::isRosterId(id))
        {
            return "it seats an opponent that is not on the roster (" + std::to_string(id) + ")";
        }
    }
    return std::nullopt;
}

} // namespace vuzadureza::tavrin::rummi
