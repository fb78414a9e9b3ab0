// Plays one whole computer turn for seat 0 on each position of a file, with the
// real thinking job on a scheduler driven frame by frame and the time limits off
// (node budget only), and prints what the turn did and what it cost.
//
//   rummi-thinker-bench FILE [--roster ID | --strategy K --level L] [--seed S] [--optimum]
//
// With --optimum each line also gives the most hand cards seat 0 could have laid
// in that turn (with the cards it drew or traded in held too, but not counted),
// and the tool fails when that is ever below what the turn laid.
//
// One position a line: TYPE|OPENED|HAND|TABLE|OPPONENTS, where TYPE is a built-in
// game type's name, OPENED 1 when seat 0 has made its opening, HAND seat 0's card
// codes, TABLE the table melds as code strings separated by spaces, OPPONENTS the
// hand sizes of seats 1 to 3 separated by commas (0 for an empty seat). The cards
// named nowhere are dealt in a seeded order to the opponents, then to the stock.
// Empty lines and lines starting with # are skipped.

#include "ToolSupport.h"
#include "thinker/LayingOptimum.h"
#include "vuzadureza/tavrin/cards/CardId.h"
#include "vuzadureza/tavrin/context/Context.h"
#include "vuzadureza/tavrin/context/MustPlayOracle.h"
#include "vuzadureza/tavrin/context/ServerPlayer.h"
#include "vuzadureza/tavrin/context/Session.h"
#include "vuzadureza/tavrin/context/TurnEngine.h"
#include "vuzadureza/tavrin/meld/SimpleMeld.h"
#include "vuzadureza/tavrin/position/Position.h"
#include "vuzadureza/tavrin/rummi/GameType.h"
#include "vuzadureza/tavrin/rummi/GameTypes.h"
#include "vuzadureza/tavrin/rummi/Roster.h"
#include "vuzadureza/tavrin/server/CurrentServer.h"
#include "vuzadureza/tavrin/thinker/Bot.h"
#include "vuzadureza/tavrin/thinker/CanPlayOracle.h"
#include "vuzadureza/tavrin/thinker/FlightWatch.h"
#include "vuzadureza/tavrin/thinker/HintScreen.h"
#include "vuzadureza/tavrin/thinker/SearchThinker.h"
#include "vuzadureza/tavrin/thinker/Strategy.h"
#include "vuzadureza/tavrin/thinker/Thinking.h"
#include "vuzadureza/tavrin/util/InstalledPort.h"
#include "vuzadureza/tavrin/util/Random.h"
#include "vuzadureza/tavrin/util/zarvogui/Scheduler.h"
#include "vuzadureza/tavrin/util/zarvogui/SchedulerSource.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace vuzadureza::tavrin;

constexpr int DEFAULT_ROSTER_ID = 14;
// Frames one turn may take before it counts as stuck.
constexpr int MAX_FRAMES = 20000;

struct Options
{
    std::string file;
    int roster = DEFAULT_ROSTER_ID;
    int strategy = -1;
    int level = -1;
    std::uint64_t seed = 1;
    bool optimum = false;
};

std::optional<Options> parse(int aCount, char** aArguments)
{
    Options options;
    for (int i = 1; i < aCount; ++i)
    {
        const std::string name = aArguments[i];
        if (name.rfind("--", 0) != 0)
        {
            options.file = name;
            continue;
        }
        if (name == "--optimum")
        {
            options.optimum = true;
            continue;
        }
        if (i + 1 >= aCount)
        {
            std::cerr << "thinker-bench: " << name << " needs a value\n";
            return std::nullopt;
        }
        const std::string value = aArguments[++i];
        try
        {
            if (name == "--roster")
                options.roster = std::stoi(value);
            else if (name == "--strategy")
                options.strategy = std::stoi(value);
            else if (name == "--level")
                options.level = std::stoi(value);
            else if (name == "--seed")
                options.seed = std::stoull(value);
            else
            {
                std::cerr << "thinker-bench: unknown option " << name << '\n';
                return std::nullopt;
            }
        }
        catch (const std::exception&)
        {
            std::cerr << "thinker-bench: " << name << " takes a number, not " << value << '\n';
            return std::nullopt;
        }
    }
    const bool strategyGiven = options.strategy >= 0 || options.level >= 0;
    if (options.file.empty() || !rummi::Roster::isRosterId(options.roster) ||
        (strategyGiven && (options.strategy < 0 || options.strategy >= thinker::Strategy::COUNT ||
                           options.level < 0 || options.level > 10)))
    {
        std::cerr << "usage: rummi-thinker-bench FILE [--roster ID | --strategy K --level L] [--seed S] "
                     "[--optimum]\n";
        return std::nullopt;
    }
    return options;
}

// One position of the file, read and checked.
struct Line
{
    std::shared_ptr<rummi::GameType> type;
    bool opened = false;
    std::vector<const cards::CardId*> hand;
    std::vector<std::vector<const cards::CardId*>> table;
    int opponents[3] = {0, 0, 0};
};

Line read(const std::string& aText, rummi::GameTypes& aTypes)
{
    const std::vector<std::string> fields = tools::split(aText, '|');
    if (fields.size() != 5)
    {
        throw std::invalid_argument("a position has five fields separated by |");
    }
    Line line;
    line.type = aTypes.get(fields[0]);
    if (line.type == nullptr || !line.type->builtin())
    {
        throw std::invalid_argument("no built-in game type \"" + fields[0] + "\"");
    }
    line.opened = fields[1] == "1";
    cards::CardId::deserializeAll(fields[2], line.hand);
    std::istringstream melds(fields[3]);
    std::string meld;
    while (melds >> meld)
    {
        line.table.emplace_back();
        cards::CardId::deserializeAll(meld, line.table.back());
    }
    const std::vector<std::string> sizes = tools::split(fields[4], ',');
    if (sizes.size() != 3)
    {
        throw std::invalid_argument("three opponent hand sizes are needed");
    }
    for (int i = 0; i < 3; ++i)
    {
        line.opponents[i] = std::stoi(sizes[static_cast<std::size_t>(i)]);
        if (line.opponents[i] < 0)
        {
            throw std::invalid_argument("a hand size is never negative");
        }
    }
    return line;
}

// Where the turn ends: the position handed in.
class TurnRecorder final : public context::TurnEngine
{
public:
    std::vector<const cards::CardId*> tableCards;
    std::vector<const cards::CardId*> handCards;
    bool ended = false;

    void endTurn(const position::Position& aPosition) override { record(aPosition); }
    void endGame(const position::Position& aPosition, const HandPoints& /*aHandPoints*/) override
    {
        record(aPosition);
    }
    void refillSpares(context::Context& /*aContext*/) override {}

private:
    void record(const position::Position& aPosition)
    {
        ended = true;
        tableCards = aPosition.tabletop().allCards();
        handCards = aPosition.hand(0).cards().items();
    }
};

int face(const cards::CardId* aCard)
{
    return aCard->isJoker() ? tools::LayingOptimum::JOKER_FACE
                            : tools::LayingOptimum::faceIndex(aCard->suit(), aCard->value());
}

// The yardstick's reading of a row whose jokers are bound, as a set of the value of
// the natural card at aNatural or as a run through it; nullopt when the row cannot be
// read so.
std::optional<tools::LayingOptimum::BoundMeld> reading(const std::vector<const cards::CardId*>& aRow,
                                                       std::size_t aNatural, bool aSet, bool aWrap)
{
    tools::LayingOptimum::BoundMeld meld;
    const cards::CardId* natural = aRow[aNatural];
    meld.isSet = aSet;
    meld.suit = natural->suit();
    meld.value = natural->value();
    meld.start = natural->value() - static_cast<int>(aNatural);
    if (aWrap)
    {
        meld.start = ((meld.start - 1) % 13 + 13) % 13 + 1;
    }
    const int last = meld.start + static_cast<int>(aRow.size()) - 1;
    if (aSet ? aRow.size() > 4 : (!aWrap && (meld.start < 1 || last > 13)))
    {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < aRow.size(); ++i)
    {
        if (!aRow[i]->isJoker())
        {
            meld.row.push_back(face(aRow[i]));
            continue;
        }
        meld.jokers.push_back(static_cast<int>(i));
        std::vector<int> freeing;
        if (aSet)
        {
            meld.row.push_back(tools::LayingOptimum::SET_JOKER + meld.value - 1);
            for (int suit = 0; suit < 4; ++suit)
            {
                const bool held = std::any_of(aRow.begin(), aRow.end(), [&](const cards::CardId* aCard) {
                    return !aCard->isJoker() && aCard->suit() == suit;
                });
                if (!held)
                {
                    freeing.push_back(tools::LayingOptimum::faceIndex(suit, meld.value));
                }
            }
        }
        else
        {
            const int value = ((meld.start + static_cast<int>(i) - 1) % 13 + 13) % 13 + 1;
            freeing.push_back(tools::LayingOptimum::faceIndex(meld.suit, value));
            meld.row.push_back(tools::LayingOptimum::RUN_JOKER + freeing.back());
        }
        meld.freeing.push_back(std::move(freeing));
    }
    return meld;
}

// A table meld as the yardstick sees it when its jokers are bound; nullopt for a
// meld without jokers. A meld with one natural card may still be read either way:
// where it may not be broken it is kept whole as a run or a set, elsewhere its
// jokers count as free.
std::optional<tools::LayingOptimum::BoundMeld> boundMeld(const std::vector<const cards::CardId*>& aRow, bool aWrap,
                                                         bool aFixed)
{
    std::vector<std::size_t> naturals;
    for (std::size_t i = 0; i < aRow.size(); ++i)
    {
        if (!aRow[i]->isJoker())
        {
            naturals.push_back(i);
        }
    }
    if (naturals.empty() || naturals.size() == aRow.size())
    {
        return std::nullopt;
    }
    if (naturals.size() >= 2)
    {
        return reading(aRow, naturals[0], aRow[naturals[1]]->value() == aRow[naturals[0]]->value(), aWrap);
    }
    if (!aFixed)
    {
        return std::nullopt;
    }
    std::optional<tools::LayingOptimum::BoundMeld> run = reading(aRow, naturals[0], false, aWrap);
    std::optional<tools::LayingOptimum::BoundMeld> set = reading(aRow, naturals[0], true, aWrap);
    if (!run || !set)
    {
        return run ? run : set;
    }
    // A joker is freed by a natural card of its face in either reading.
    for (std::size_t j = 0; j < run->freeing.size(); ++j)
    {
        run->freeing[j].insert(run->freeing[j].end(), set->freeing[j].begin(), set->freeing[j].end());
    }
    run->readings.push_back(std::move(*set));
    return run;
}

// The optimum of the turn that ended with the recorder's position. Every card seat 0
// held at the end or laid, and was neither in its hand nor on the table before, came
// to it during the turn: traded in from an opponent, or drawn from the stock, which
// it may still lay only when the game type lets a seat play after a draw.
int optimum(const Line& aLine, const TurnRecorder& aRecorder, const std::set<const cards::CardId*>& aStock)
{
    const bool playsAfterDraw = aLine.type->pafd() || aLine.type->more() > 1;
    tools::LayingOptimum::Cards cards;
    std::set<const cards::CardId*> before(aLine.hand.begin(), aLine.hand.end());
    for (const cards::CardId* card : aLine.hand)
    {
        ++cards.hand[static_cast<std::size_t>(face(card))];
    }
    const bool bound = aLine.type->hasJokerRule(rummi::GameType::REPLACE);
    for (const auto& row : aLine.table)
    {
        std::optional<tools::LayingOptimum::BoundMeld> meld =
            bound ? boundMeld(row, aLine.type->acesBoth(), aLine.type->hasJokerRule(rummi::GameType::JOKER_FIX))
                  : std::nullopt;
        for (const cards::CardId* card : row)
        {
            before.insert(card);
            if (meld == std::nullopt || !card->isJoker())
            {
                ++cards.table[static_cast<std::size_t>(face(card))];
            }
        }
        if (meld)
        {
            cards.bound.push_back(std::move(*meld));
        }
    }
    std::set<const cards::CardId*> after(aRecorder.handCards.begin(), aRecorder.handCards.end());
    after.insert(aRecorder.tableCards.begin(), aRecorder.tableCards.end());
    for (const cards::CardId* card : after)
    {
        if (before.count(card) == 0 && (playsAfterDraw || aStock.count(card) == 0))
        {
            ++cards.extra[static_cast<std::size_t>(face(card))];
        }
    }
    tools::LayingOptimum::Rules rules;
    rules.acesBoth = aLine.type->acesBoth();
    rules.openingPoints = aLine.opened ? 0 : aLine.type->fmin();
    rules.handCardFrees = aLine.type->hasJokerRule(rummi::GameType::JOKER_REPNW);
    rules.fixed = aLine.type->hasJokerRule(rummi::GameType::JOKER_FIX);
    return tools::LayingOptimum::solve(rules, cards);
}

double cpuMillis()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Result
{
    int laid = 0;
    int drew = 0;
    int expansions = 0;
    int children = 0;
    double cpuMs = 0;
    double worstOverrunMs = 0;
    bool stuck = false;
    int optimum = -1;
};

Result playTurn(const Line& aLine, const Options& aOptions, const rummi::Roster& aRoster, util::Random& aRandom)
{
    context::Context live;
    auto session = std::make_shared<context::Session>(1, 0);
    context::Session::SeatMap players;
    int humanSeat = -1;
    for (int seat = 0; seat < 4; ++seat)
    {
        if (seat > 0 && aLine.opponents[seat - 1] == 0)
        {
            continue;
        }
        auto player = std::make_shared<context::ServerPlayer>("seat " + std::to_string(seat), seat + 1, seat);
        if (seat == 0)
        {
            player->setBotId(aOptions.roster);
        }
        else if (humanSeat < 0)
        {
            humanSeat = seat;
        }
        else
        {
            player->setBotId(aOptions.roster);
        }
        players.put(seat, player);
    }
    session->setHumanSeat(humanSeat < 0 ? 1 : humanSeat);
    session->setPlayers(players);
    session->setPlayerCount(static_cast<int>(players.size()));
    live.setSession(session);
    live.setGameType(aLine.type);
    live.setRunning(true);

    auto position = std::make_unique<position::Position>(live);
    std::set<const cards::CardId*> named(aLine.hand.begin(), aLine.hand.end());
    position->hand(0).addCards(aLine.hand);
    if (aLine.opened)
    {
        position->hand(0).markOpened();
    }
    for (const auto& row : aLine.table)
    {
        for (const cards::CardId* card : row)
        {
            if (!named.insert(card).second)
            {
                throw std::invalid_argument("card " + card->toString() + " is named twice");
            }
        }
        meld::SimpleMeld meld(live, cards::CardSpan(row.data(), row.size()));
        position->tabletop().lay(meld);
    }
    if (named.size() != aLine.hand.size() + [&] {
            std::size_t n = 0;
            for (const auto& row : aLine.table)
                n += row.size();
            return n;
        }())
    {
        throw std::invalid_argument("a card is named twice");
    }
    std::vector<const cards::CardId*> rest;
    for (const cards::CardId* card : cards::CardId::makeDeck(cards::CardId::DECKS, aLine.type->hasJokers() ? 1 : 0))
    {
        if (named.count(card) == 0)
        {
            rest.push_back(card);
        }
    }
    for (std::size_t i = rest.size(); i > 1; --i)
    {
        std::swap(rest[i - 1], rest[static_cast<std::size_t>(aRandom.nextInt(static_cast<int>(i)))]);
    }
    std::size_t next = 0;
    for (int seat = 1; seat < 4; ++seat)
    {
        for (int n = 0; n < aLine.opponents[seat - 1] && next < rest.size(); ++n)
        {
            const cards::CardId* card[] = {rest[next++]};
            position->hand(seat).addCards(card);
            position->hand(seat).markOpened();
        }
    }
    std::set<const cards::CardId*> stock;
    for (; next < rest.size(); ++next)
    {
        position->stock().cards().push_back(rest[next]);
        stock.insert(rest[next]);
    }
    live.setPosition(std::move(position));

    TurnRecorder recorder;
    util::ScopedPort<context::TurnEngine> scopedEngine(&recorder);
    server::CurrentServer servers;
    tools::FixedScheduler source;
    thinker::SearchThinker thinker(thinker::SearchThinker::Ports{
        live, servers, aRoster, source, thinker::FlightWatch::none(), thinker::HintScreen::none()});
    thinker.setTimeLimits(thinker::SearchThinker::TimeLimits::OFF);

    std::unique_ptr<thinker::Strategy> strategy;
    const double start = cpuMillis();
    if (aOptions.strategy >= 0)
    {
        strategy = thinker::Strategy::create(aOptions.strategy);
        thinker.think(0, live.position(), *strategy, thinker::ThinkingLimits(aOptions.level, 0));
    }
    else
    {
        thinker::Bot bot(aOptions.roster);
        thinker.think(0, live.position(), bot);
    }
    const thinker::Thinking* job = thinker.jobs().empty() ? nullptr : thinker.jobs().back().get();
    Result result;
    // The slice's deadline is whole milliseconds of the game's clock; its overrun is
    // measured finer, from the start of the frame.
    const auto slice = std::chrono::milliseconds(
        util::zarvogui::Scheduler::taskSlice(util::zarvogui::Scheduler::DEFAULT_FRAME_RATE, 1));
    for (int frame = 0; frame < MAX_FRAMES && job != nullptr && !job->isDone(); ++frame)
    {
        const auto begin = std::chrono::steady_clock::now();
        source.scheduler.onEnterFrame();
        const std::chrono::duration<double, std::milli> overrun = std::chrono::steady_clock::now() - begin - slice;
        result.worstOverrunMs = std::max(result.worstOverrunMs, overrun.count());
        source.scheduler.onExitFrame();
    }
    result.cpuMs = cpuMillis() - start;
    if (job == nullptr)
    {
        result.stuck = true;
        return result;
    }
    result.stuck = !job->isDone() || !recorder.ended;
    for (const cards::CardId* card : recorder.tableCards)
    {
        if (std::find(aLine.hand.begin(), aLine.hand.end(), card) != aLine.hand.end())
        {
            ++result.laid;
        }
    }
    result.drew = job->counts().draws;
    result.expansions = job->counts().expansions;
    result.children = job->counts().children;
    thinker.cancelAll();
    if (aOptions.optimum && recorder.ended)
    {
        result.optimum = optimum(aLine, recorder, stock);
    }
    return result;
}

template <typename T> T median(std::vector<T> aValues)
{
    if (aValues.empty())
    {
        return T{};
    }
    std::sort(aValues.begin(), aValues.end());
    const std::size_t middle = aValues.size() / 2;
    return aValues.size() % 2 == 1 ? aValues[middle] : (aValues[middle - 1] + aValues[middle]) / 2;
}

} // namespace

int main(int aCount, char** aArguments)
{
    const std::optional<Options> options = parse(aCount, aArguments);
    if (!options)
    {
        return 2;
    }
    std::ifstream file(options->file);
    if (!file)
    {
        std::cerr << "thinker-bench: cannot read " << options->file << '\n';
        return 2;
    }
    rummi::GameTypes types;
    types.restore(rummi::GameTypes::builtinRules(), rummi::GameTypes::Origin::BUILTIN);
    const rummi::Roster roster;
    thinker::CanPlayOracle oracle;
    util::ScopedPort<context::MustPlayOracle> scopedOracle(&oracle);
    util::Random random(options->seed);
    util::ScopedRandom scopedRandom(random);

    std::vector<double> cpu;
    std::vector<int> expansions;
    int laid = 0;
    int optimumSum = 0;
    int positions = 0;
    int failures = 0;
    double worstOverrun = 0;
    std::string text;
    int number = 0;
    while (std::getline(file, text))
    {
        ++number;
        if (text.empty() || text[0] == '#')
        {
            continue;
        }
        try
        {
            const Line line = read(text, types);
            const Result result = playTurn(line, *options, roster, random);
            ++positions;
            laid += result.laid;
            cpu.push_back(result.cpuMs);
            expansions.push_back(result.expansions);
            worstOverrun = std::max(worstOverrun, result.worstOverrunMs);
            char cost[32];
            std::snprintf(cost, sizeof cost, "%.2f", result.cpuMs);
            std::cout << "laid=" << result.laid << " drew=" << result.drew << " expansions=" << result.expansions
                      << " children=" << result.children << " cpu_ms=" << cost;
            if (options->optimum)
            {
                std::cout << " optimum=" << result.optimum;
            }
            std::cout << '\n';
            if (options->optimum && result.optimum < result.laid)
            {
                std::cerr << "thinker-bench: line " << number << ": the optimum " << result.optimum
                          << " is below the " << result.laid << " cards laid\n";
                ++failures;
            }
            optimumSum += std::max(0, result.optimum);
            if (result.stuck)
            {
                // Kept off the result line, whose form readers parse.
                std::cerr << "thinker-bench: line " << number << ": the turn got stuck\n";
            }
            failures += result.stuck ? 1 : 0;
        }
        catch (const std::exception& error)
        {
            std::cerr << "thinker-bench: line " << number << ": " << error.what() << '\n';
            ++failures;
        }
    }
    char medianCpu[32];
    std::snprintf(medianCpu, sizeof medianCpu, "%.2f", median(cpu));
    // The summary is the last line printed, on either stream.
    std::cerr << "thinker-bench: worst slice overrun " << worstOverrun << " ms" << std::endl;
    std::cout << "thinker-bench: positions=" << positions << " laid=" << laid << " cpu_ms_median=" << medianCpu
              << " expansions_median=" << median(expansions);
    if (options->optimum)
    {
        char ratio[32];
        std::snprintf(ratio, sizeof ratio, "%.3f", optimumSum > 0 ? static_cast<double>(laid) / optimumSum : 1.0);
        std::cout << " optimum=" << optimumSum << " ratio=" << ratio;
    }
    std::cout << std::endl;
    return failures > 0 ? 1 : 0;
}
