// The real program, as `make run` starts it, played by a test through its window: pointer and
// keys reach it only as X input through the server's test extension, and where to press comes
// from the report the program writes once per frame (--report).

#include "ProgramUnderTest.h"
#include "XTestInput.h"

#include "platform/files/Folder.h"
#include "vuzadureza/tavrin/cards/CardId.h"
#include "vuzadureza/tavrin/context/Context.h"
#include "vuzadureza/tavrin/meld/Meld.h"
#include "vuzadureza/tavrin/meld/MeldType.h"
#include "vuzadureza/tavrin/rummi/GameType.h"
#include "vuzadureza/tavrin/rummi/GameTypes.h"
#include "vuzadureza/tavrin/rummi/Storage.h"
#include "vuzadureza/tavrin/util/Entity.h"
#include "platform/picture/PictureCodec.h"
#include "tavrin/rummi/StartedRummi.h"
#include "vuzadureza/Platform.h"
#include "vuzadureza/backend/BackendApi.h"
#include "vuzadureza/backend/BackendClient.h"
#include "vuzadureza/tavrin/util/Random.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <iostream>
#include <set>
#include <string>
#include <thread>

namespace e2e {
namespace {

using namespace std::chrono_literals;

// Inside the 1280 × 800 screen that `make test` gives Xvfb.
constexpr int WINDOW_WIDTH = 1200;
constexpr int WINDOW_HEIGHT = 760;
constexpr const char* SEED = "29";
// Generous: the program may run under the address sanitizer.
constexpr auto WAIT = 60s;
// Its game: no opening minimum, spare slots, trading.
constexpr const char* GAME = "Fast Kessa";
constexpr const char* GAME_ROW = "games.type.Fast_Kessa";

namespace tavrin = vuzadureza::tavrin;

// Whether the cards, in this order, make one valid meld of the game type, judged by the model.
bool isMeld(const std::string& aGame, const std::vector<std::string>& aCodes)
{
    static tavrin::rummi::GameTypes types;
    if (types.getNames().empty())
    {
        types.restore(tavrin::rummi::GameTypes::builtinRules(), tavrin::rummi::GameTypes::Origin::BUILTIN);
    }
    tavrin::context::Context probe;
    probe.setGameType(types.get(aGame));
    tavrin::meld::CardRow row;
    for (const std::string& code : aCodes)
    {
        const tavrin::cards::CardId* card = tavrin::cards::CardId::deserialize(code);
        if (card == nullptr)
        {
            return false;
        }
        row.push_back(card);
    }
    try
    {
        tavrin::meld::Meld meld(probe, tavrin::meld::Splitting::WHOLE, row);
        return meld.type().kind() != tavrin::meld::MeldKind::EMPTY;
    }
    catch (const std::invalid_argument&)
    {
        return false;
    }
}

// Three cards of the hand that make a meld, in the order they lie in it; empty when none do.
std::vector<std::string> findMeld(const std::string& aGame, const std::string& aHand)
{
    const std::vector<std::string> hand = split(aHand);
    for (std::size_t a = 0; a < hand.size(); ++a)
    {
        for (std::size_t b = 0; b < hand.size(); ++b)
        {
            for (std::size_t c = 0; c < hand.size(); ++c)
            {
                if (a != b && b != c && a != c && isMeld(aGame, {hand[a], hand[b], hand[c]}))
                {
                    return {hand[a], hand[b], hand[c]};
                }
            }
        }
    }
    return {};
}

bool displayRequired()
{
    const char* value = std::getenv("RUMMI_DISPLAY_TESTS");
    return value != nullptr && std::string(value) == "required";
}

class EndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (const std::optional<std::string> missing = XTestInput::unavailable())
        {
            if (displayRequired())
            {
                FAIL() << *missing << "; RUMMI_DISPLAY_TESTS=required asks for a real display";
            }
            GTEST_SKIP() << *missing;
        }
        home = fs::path(RUMMI_TEST_OUTPUT_DIR) / "scratch" / "e2e";
        fs::remove_all(home);
        fs::create_directories(home / "data");
        fs::create_directories(home / "config");
        ASSERT_TRUE(input.open());
    }

    void TearDown() override
    {
        if (program)
        {
            program->killHard();
        }
    }

    // Each test numbers its pictures from its own first number on (the first test from 1, the
    // next from 51); the pictures of an earlier run in that range go, so the folder shows this
    // run's steps only.
    void numberPicturesFrom(int aFirst)
    {
        shots = aFirst - 1;
        for (const fs::directory_entry& entry : fs::directory_iterator(RUMMI_TEST_OUTPUT_DIR))
        {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("e2e-") && name.size() > 6)
            {
                const int number = std::atoi(name.substr(4, 2).c_str());
                if (number >= aFirst && number < aFirst + 50)
                {
                    fs::remove(entry.path());
                }
            }
        }
    }

    // Starts the program and waits for its window and its first screen.
    void start(const std::string& aRun)
    {
        program = std::make_unique<ProgramUnderTest>(
            RUMMI_PROGRAM, home,
            std::vector<std::string>{"--seed", SEED, "--size",
                                     std::to_string(WINDOW_WIDTH) + "x" + std::to_string(WINDOW_HEIGHT)},
            aRun);
        ASSERT_TRUE(program->started());
        const auto deadline = std::chrono::steady_clock::now() + WAIT;
        while (window == 0 || !input.frame(window))
        {
            ASSERT_TRUE(program->running()) << "the program ended before its window showed:\n" << program->log();
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "no window of the program";
            window = input.findWindow(program->pid());
            std::this_thread::sleep_for(20ms);
        }
        frame = *input.frame(window);
        EXPECT_EQ(frame.width, WINDOW_WIDTH);
        EXPECT_EQ(frame.height, WINDOW_HEIGHT);
        EXPECT_GE(frame.x, 0);
        EXPECT_GE(frame.y, 0);
        waitFor("the start-up gate", [](const Report& aReport) { return aReport.value("running") >= 0; });
        input.focus(window);
    }

    // The report once aCondition holds, or none when it does not in time.
    std::optional<Report> poll(const std::function<bool(const Report&)>& aCondition, std::chrono::milliseconds aTimeout)
    {
        const auto deadline = std::chrono::steady_clock::now() + aTimeout;
        while (std::chrono::steady_clock::now() < deadline && program->running())
        {
            const Report report = program->report();
            if (report.valid() && aCondition(report))
            {
                return report;
            }
            std::this_thread::sleep_for(15ms);
        }
        return std::nullopt;
    }

    // The report once aCondition holds; a failure naming aWhat when it does not in time.
    Report waitFor(const std::string& aWhat, const std::function<bool(const Report&)>& aCondition,
                   std::chrono::milliseconds aTimeout = WAIT)
    {
        const auto deadline = std::chrono::steady_clock::now() + aTimeout;
        Report last;
        while (std::chrono::steady_clock::now() < deadline)
        {
            last = program->report();
            if (last.valid() && aCondition(last))
            {
                return last;
            }
            if (!program->running())
            {
                break;
            }
            std::this_thread::sleep_for(15ms);
        }
        std::string shown;
        for (const NodeLine& node : last.nodes)
        {
            shown += "  " + node.name + " " + std::to_string(node.box.x) + "," + std::to_string(node.box.y) + "\n";
        }
        for (const auto& [key, value] : last.game)
        {
            shown += " " + key + "=" + std::to_string(value);
        }
        ADD_FAILURE() << "waited in vain for " << aWhat << " (frame " << last.frame << ")\nshown:\n"
                      << shown << "\nlog:\n"
                      << program->log();
        failed = true;
        if (window != 0)
        {
            snapshot("failed");
        }
        return last;
    }

    // The report a few frames after now, when what was sent has been handled.
    Report afterFrames(int aFrames = 4)
    {
        const long now = program->report().frame;
        return waitFor("frames to pass", [now, aFrames](const Report& aReport) { return aReport.frame >= now + aFrames; });
    }

    // Whether the game may rest under a popup (the first-run tips wait for the player).
    enum class Popups
    {
        NONE,
        ALLOWED
    };

    // The report once the game rests: nothing queued or flying, the player may act, and no popup
    // unless allowed.
    Report playersTurn(const std::string& aWhat, Popups aPopups = Popups::NONE)
    {
        return waitFor(aWhat,
                       [aPopups](const Report& aReport)
                       {
                           return aReport.has("running") && aReport.value("turn") == aReport.value("human") &&
                                  aReport.has("mayact") && !aReport.has("queue") && !aReport.has("flying") &&
                                  !aReport.has("actions") && (aPopups == Popups::ALLOWED || !aReport.has("modal"));
                       });
    }

    void moveTo(int aX, int aY) { input.moveTo(frame.x + aX, frame.y + aY); }

    void press(int aX, int aY)
    {
        moveTo(aX, aY);
        afterFrames(2);
        input.button(true);
        afterFrames(2);
        input.button(false);
        afterFrames();
    }

    void press(const Box& aBox) { press(aBox.centerX(), aBox.centerY()); }

    // A press on the window away from aBox (a bubble closes at the next press outside it).
    void pressOutside(const Box& aBox)
    {
        const int x = aBox.centerX() < WINDOW_WIDTH / 2 ? WINDOW_WIDTH - 60 : 60;
        const int y = aBox.centerY() < WINDOW_HEIGHT / 2 ? WINDOW_HEIGHT * 2 / 3 : WINDOW_HEIGHT / 3;
        press(x, y);
    }

    // The newest shown node of that name once it has stopped moving (pages slide in).
    std::optional<NodeLine> settledNode(const std::string& aName)
    {
        std::optional<NodeLine> last;
        long lastFrame = -1;
        waitFor("\"" + aName + "\" on screen and at rest",
                [&](const Report& aReport)
                {
                    const std::optional<NodeLine> node = aReport.node(aName);
                    if (!node || aReport.has("sliding"))
                    {
                        last.reset();
                        return false;
                    }
                    const bool same = last && last->box.x == node->box.x && last->box.y == node->box.y &&
                                      last->box.width == node->box.width && last->box.height == node->box.height;
                    if (!same)
                    {
                        last = node;
                        lastFrame = aReport.frame;
                        return false;
                    }
                    return aReport.frame >= lastFrame + 5;
                });
        return last;
    }

    // Presses the newest shown node of that name once it rests; false when none shows.
    bool pressNode(const std::string& aName)
    {
        const std::optional<NodeLine> node = settledNode(aName);
        if (!node)
        {
            return false;
        }
        press(node->box);
        return true;
    }

    // Down at one point, along in steps, up at the other: as a hand drags.
    void drag(int aFromX, int aFromY, int aToX, int aToY)
    {
        moveTo(aFromX, aFromY);
        afterFrames(2);
        input.button(true);
        afterFrames(2);
        constexpr int STEPS = 8;
        for (int step = 1; step <= STEPS; ++step)
        {
            moveTo(aFromX + (aToX - aFromX) * step / STEPS, aFromY + (aToY - aFromY) * step / STEPS);
            afterFrames(1);
        }
        afterFrames(2);
        input.button(false);
        afterFrames();
    }

    void key(const std::string& aKey, const std::string& aModifier = {})
    {
        input.tap(aKey, aModifier);
        afterFrames();
    }

    // build/test-output/e2e-NN-STEP.png, what the window shows now.
    void snapshot(const std::string& aStep)
    {
        char number[16];
        std::snprintf(number, sizeof number, "%02d", ++shots);
        const fs::path file = fs::path(RUMMI_TEST_OUTPUT_DIR) / ("e2e-" + std::string(number) + "-" + aStep + ".png");
        const platform::Picture picture = input.capture(window);
        ASSERT_FALSE(picture.isEmpty()) << "no picture of the window for " << aStep;
        EXPECT_TRUE(platform::PictureCodec::writePng(picture, file)) << file;
    }

    // The window manager's close request; the program must end by itself, cleanly.
    void closeWindow()
    {
        input.requestClose(window);
        const std::optional<int> status = program->waitForExit(WAIT);
        EXPECT_EQ(status, std::optional<int>(0)) << "closing the window must end the program\n" << program->log();
        window = 0;
    }

    void killHard()
    {
        program->killHard();
        window = 0;
    }


    // A card's view at its place now; a failure when it is not shown there.
    std::optional<CardLine> cardAt(const Report& aReport, const std::string& aCode, const std::string& aPlace)
    {
        std::optional<CardLine> card = aReport.card(aCode, aPlace);
        if (!card)
        {
            ADD_FAILURE() << "card " << aCode << " is not shown in the " << aPlace;
            failed = true;
        }
        return card;
    }

    // A point of the table far from every card on it.
    std::pair<int, int> emptyTableSpot(const Report& aReport, int aAfterX = 0)
    {
        const std::optional<NodeLine> pane = aReport.node("table.pane");
        const Box area = pane ? pane->box : Box{0, 50, WINDOW_WIDTH - 40, WINDOW_HEIGHT - 120};
        for (int y = area.y + 120; y < area.y + area.height - 60; y += 50)
        {
            for (int x = std::max(area.x + 100, aAfterX); x < area.x + area.width - 100; x += 60)
            {
                bool clear = true;
                for (const CardLine& card : aReport.cards)
                {
                    const Box grown{card.box.x - 80, card.box.y - 70, card.box.width + 160, card.box.height + 140};
                    clear = clear && !grown.contains(x, y);
                }
                if (clear)
                {
                    return {x, y};
                }
            }
        }
        return {area.centerX(), area.centerY()};
    }

    // The report once the drag has been handled and nothing is held or moving.
    Report atRest(const std::string& aWhat)
    {
        return waitFor(aWhat,
                       [](const Report& aReport)
                       {
                           return aReport.held.empty() && !aReport.has("queue") && !aReport.has("flying") &&
                                  !aReport.has("actions");
                       });
    }

    // Drags a card from its place to a point; the report after it.
    Report dragCard(const std::string& aCode, const std::string& aPlace, int aToX, int aToY)
    {
        const std::optional<CardLine> card = cardAt(program->report(), aCode, aPlace);
        if (!card)
        {
            return program->report();
        }
        drag(card->box.centerX(), card->box.centerY(), aToX, aToY);
        return atRest("the drop of " + aCode);
    }

    // Drags a hand card onto the right part of a card on the table, so it joins that meld.
    Report joinMeld(const std::string& aCode, const std::string& aOnto)
    {
        const std::optional<CardLine> onto = cardAt(program->report(), aOnto, "table");
        if (!onto)
        {
            return program->report();
        }
        return dragCard(aCode, "hand", onto->box.x + onto->box.width * 3 / 4, onto->box.centerY());
    }

    // The meld of the table that holds the card, or an empty text.
    static std::string meldWith(const Report& aReport, const std::string& aCode)
    {
        for (const std::string& meld : aReport.table)
        {
            const std::vector<std::string> codes = split(meld);
            if (std::find(codes.begin(), codes.end(), aCode) != codes.end())
            {
                return meld;
            }
        }
        return {};
    }

    static bool inHand(const Report& aReport, const std::string& aCode)
    {
        const std::vector<std::string> hand = split(aReport.hand);
        return std::find(hand.begin(), hand.end(), aCode) != hand.end();
    }

    // The turn's start as the report shows it, to compare with a resumed game.
    struct TurnStart
    {
        std::vector<std::string> hand;
        std::vector<std::string> table;
        std::string stock;
    };
    static TurnStart turnStart(const Report& aReport)
    {
        return {sorted(split(aReport.hand)), tableShape(aReport), aReport.stock};
    }

    // Waits for the computer's turn to begin and then for the player's next turn.
    Report nextTurn(const std::string& aWhat)
    {
        waitFor("the opponent's turn after " + aWhat,
                [](const Report& aReport) { return aReport.value("turn") != aReport.value("human"); });
        return playersTurn("the player's turn after " + aWhat);
    }

    // No card gained or lost: each of the game's cards once.
    static void expectWholeDeck(const Report& aReport, const std::string& aWhen)
    {
        const std::vector<std::string> all = allCards(aReport);
        const std::set<std::string> distinct(all.begin(), all.end());
        EXPECT_EQ(all.size(), 106u) << aWhen;
        EXPECT_EQ(distinct.size(), all.size()) << aWhen;
    }

    // Rewrites the store the program left: in the saved game the player holds only aKeep, the
    // rest of the hand lying on the stock, and the player has the turn; every tip counts as
    // shown. Signed again for its path, so the program reads it as its own.
    void keepOnlyInHand(const std::vector<std::string>& aKeep)
    {
        fs::path file;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(home / "data"))
        {
            if (entry.path().filename() == tavrin::rummi::Storage::FILE_NAME)
            {
                file = entry.path();
            }
        }
        ASSERT_FALSE(file.empty()) << "no store file";
        std::ifstream in(file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        in.close();
        const std::string path = file.string();
        tavrin::rummi::Storage::Reading reading = tavrin::rummi::Storage::read(bytes, path);
        ASSERT_FALSE(reading.damage) << *reading.damage;
        tavrin::util::Entity root = reading.root;
        const tavrin::util::Entity* tables = root.getEntity(tavrin::rummi::Storage::TABLES_KEY);
        ASSERT_TRUE(tables != nullptr && tables->children().size() == 1) << root.serialize();
        tavrin::util::Entity changedTables = *tables;
        tavrin::util::Entity& table = changedTables.children().front();
        ASSERT_NE(table.getEntity("current"), nullptr) << table.serialize();
        tavrin::util::Entity current = *table.getEntity("current");
        ASSERT_NE(current.getEntity("position"), nullptr) << current.serialize();
        tavrin::util::Entity position = *current.getEntity("position");
        tavrin::util::EntityValue::List hands = position.getArray("hands");
        ASSERT_FALSE(hands.empty());
        const std::string human = hands.front().toText();
        const std::size_t slash = human.find('/');
        ASSERT_NE(slash, std::string::npos) << human;
        std::string kept;
        std::string rest;
        for (std::size_t i = slash + 1; i + 2 <= human.size(); i += 2)
        {
            const std::string code = human.substr(i, 2);
            (std::find(aKeep.begin(), aKeep.end(), code) != aKeep.end() ? kept : rest) += code;
        }
        ASSERT_EQ(kept.size(), 2 * aKeep.size()) << human;
        hands.front() = tavrin::util::EntityValue(human.substr(0, slash + 1) + kept);
        position.setAttribute("hands", tavrin::util::EntityValue(hands));
        position.setAttribute("stock", tavrin::util::EntityValue(rest + position.getText("stock")));
        current.setAttribute("position", tavrin::util::EntityValue(position));
        current.setAttribute("turn", tavrin::util::EntityValue(0));
        current.setAttribute("hand", tavrin::util::EntityValue(kept));
        table.setAttribute("current", tavrin::util::EntityValue(current));
        root.setAttribute(tavrin::rummi::Storage::TABLES_KEY, tavrin::util::EntityValue(changedTables));
        root.setAttribute(tavrin::rummi::Storage::TIPS_KEY, tavrin::util::EntityValue(65535));
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << tavrin::rummi::Storage::sign(root.serialize(), path);
    }

    fs::path home;
    XTestInput input;
    std::unique_ptr<ProgramUnderTest> program;
    unsigned long window = 0;
    XTestInput::Frame frame;
    int shots = 0;
    bool failed = false;
};

TEST_F(EndToEnd, PlayedThroughItsWindow)
{
    // 1. The first start: the main menu with no tables.
    numberPicturesFrom(1);
    start("first");
    const Report first = waitFor("the first screen at rest",
                                 [](const Report& aReport)
                                 { return aReport.value("tables") == 0 && aReport.value("sliding") == 0; });
    afterFrames();
    EXPECT_FALSE(first.has("running"));
    EXPECT_NE(program->log().find("first screen: the main menu"), std::string::npos) << program->log();
    ASSERT_TRUE(first.node("main.create")) << "the empty state offers to create a table";
    snapshot("main-menu-empty");
    // Escape on the first page leaves the menu where it is: under it lies no game.
    key("Escape");
    ASSERT_TRUE(settledNode("main.create")) << "Escape keeps the main menu";
    EXPECT_FALSE(program->report().has("front"));

    // 2. Our own table: a built-in type without an opening minimum, with spare slots and
    // trading, one opponent (the page's choice), Play.
    ASSERT_TRUE(pressNode("main.create"));
    ASSERT_TRUE(pressNode(GAME_ROW));
    snapshot("games-page");
    ASSERT_TRUE(pressNode("games.next"));
    ASSERT_TRUE(settledNode("players.play"));
    snapshot("players-page");
    ASSERT_TRUE(pressNode("players.play"));
    const Report dealt = waitFor("the game dealt",
                                 [](const Report& aReport)
                                 { return aReport.has("running") && aReport.value("turn") >= 0; });
    ASSERT_FALSE(failed);
    EXPECT_EQ(dealt.value("tables"), 1);
    int seated = 0;
    for (const std::string& hand : dealt.hands)
    {
        seated += hand.empty() ? 0 : 1;
    }
    EXPECT_EQ(seated, 2) << "the player and one opponent";

    // 3. On the first turn the first-run tips come one after another; each is closed with a
    // press outside it.
    playersTurn("the first turn", Popups::ALLOWED);
    ASSERT_FALSE(failed);
    std::vector<std::string> tips;
    for (int i = 0; i < 12; ++i)
    {
        const std::optional<Report> shown =
            poll([](const Report& aReport) { return !aReport.nodesStartingWith("tip.").empty(); }, 4s);
        if (!shown)
        {
            break;
        }
        const NodeLine tip = shown->nodesStartingWith("tip.").back();
        tips.push_back(tip.name);
        snapshot("tip-" + tip.name.substr(4));
        pressOutside(tip.box);
        waitFor("the tip to close", [&tip](const Report& aReport) { return !aReport.node(tip.name); });
    }
    ASSERT_FALSE(failed);
    // The hand, the stock, the tile size, the stock panel, then the spare slots.
    const std::vector<std::string> gameTips{"tip.1", "tip.2", "tip.4", "tip.128", "tip.16"};
    ASSERT_GE(tips.size(), gameTips.size());
    EXPECT_EQ(std::vector<std::string>(tips.begin(), tips.begin() + 5), gameTips);
    const std::set<std::string> distinct(tips.begin(), tips.end());
    EXPECT_EQ(distinct.size(), tips.size()) << "each tip once";
    std::cout << "first-run tips: " << tips.size() << std::endl;

    // 4. Three turns of its own. The first: a meld of the hand laid card by card, one more card
    // laid and dragged back onto the hand, the turn ended on the stock.
    Report report = playersTurn("the first turn after the tips");
    ASSERT_FALSE(failed);
    expectWholeDeck(report, "at the first turn");
    const std::vector<std::string> meld = findMeld(GAME, report.hand);
    ASSERT_EQ(meld.size(), 3u) << "the seeded deal holds a meld: " << report.hand;
    const auto [meldX, meldY] = emptyTableSpot(report);
    report = dragCard(meld[0], "hand", meldX, meldY);
    EXPECT_EQ(meldWith(report, meld[0]), meld[0]) << "a meld of its own on the table";
    EXPECT_FALSE(inHand(report, meld[0]));
    report = joinMeld(meld[1], meld[0]);
    report = joinMeld(meld[2], meld[1]);
    ASSERT_FALSE(failed);
    const std::string laid = meldWith(report, meld[0]);
    EXPECT_EQ(sorted(split(laid)), sorted(meld)) << "the three cards make one meld on the table";
    EXPECT_TRUE(isMeld(GAME, split(laid))) << laid;
    expectWholeDeck(report, "after laying the meld");
    snapshot("meld-laid");

    const std::vector<std::string> rest = split(report.hand);
    const std::string loose = rest.front();
    const auto [looseX, looseY] = emptyTableSpot(report);
    report = dragCard(loose, "hand", looseX, looseY);
    EXPECT_EQ(meldWith(report, loose), loose);
    const std::optional<NodeLine> handPane = report.node("hand.pane");
    ASSERT_TRUE(handPane);
    report = dragCard(loose, "table", handPane->box.x + handPane->box.width - 40, handPane->box.centerY());
    EXPECT_TRUE(inHand(report, loose)) << "the card is back in the hand";
    EXPECT_TRUE(meldWith(report, loose).empty());
    EXPECT_EQ(report.table.size(), 1u);
    expectWholeDeck(report, "after taking a card back");
    snapshot("card-back-in-hand");

    ASSERT_TRUE(pressNode("stock"));
    report = nextTurn("the first turn");
    ASSERT_FALSE(failed);
    expectWholeDeck(report, "at the second turn");

    // The second: a table card dropped on the hand is refused, with the red toast, and the
    // table and hand roll back; then a draw by a press on the stock.
    const TurnStart second = turnStart(report);
    const std::string tableCard = split(laid)[1];
    const std::optional<CardLine> onTable = cardAt(report, tableCard, "table");
    ASSERT_TRUE(onTable);
    drag(onTable->box.centerX(), onTable->box.centerY(), handPane->box.x + handPane->box.width - 40,
         handPane->box.centerY());
    report = waitFor("the red toast", [](const Report& aReport) { return aReport.node("toast").has_value(); });
    report = atRest("the roll-back");
    ASSERT_TRUE(report.node("toast.text"));
    EXPECT_FALSE(report.node("toast.text")->text.empty());
    std::cout << "refused: " << report.node("toast.text")->text << std::endl;
    EXPECT_EQ(sorted(split(report.hand)), second.hand) << "the hand rolled back";
    EXPECT_EQ(tableShape(report), second.table) << "the table rolled back";
    expectWholeDeck(report, "after the refused drop");
    snapshot("refused-drop-toast");
    {
        const Box toast = report.node("toast")->box;
        const platform::Picture shot = input.capture(window);
        const std::uint32_t pixel = shot.pixel(toast.x + 4, toast.centerY());
        const int red = static_cast<int>((pixel >> 16) & 0xFF);
        const int green = static_cast<int>((pixel >> 8) & 0xFF);
        const int blue = static_cast<int>(pixel & 0xFF);
        EXPECT_GT(red, 120) << std::hex << pixel;
        EXPECT_LT(green, 60) << std::hex << pixel;
        EXPECT_LT(blue, 60) << std::hex << pixel;
    }

    const std::size_t handBefore = split(report.hand).size();
    const std::size_t stockBefore = split(report.stock).size();
    ASSERT_TRUE(pressNode("stock"));
    report = waitFor("the drawn card in the hand",
                     [handBefore](const Report& aReport) { return split(aReport.hand).size() == handBefore + 1; });
    EXPECT_EQ(split(report.stock).size(), stockBefore - 1);
    expectWholeDeck(report, "after the draw by the stock");
    snapshot("drawn-by-stock");
    report = nextTurn("the draw by the stock");
    ASSERT_FALSE(failed);

    // The third: a draw by Enter.
    const std::size_t handThird = split(report.hand).size();
    key("Return");
    report = waitFor("the card drawn by Enter",
                     [handThird](const Report& aReport) { return split(aReport.hand).size() == handThird + 1; });
    expectWholeDeck(report, "after the draw by Enter");
    snapshot("drawn-by-enter");
    report = nextTurn("the draw by Enter");
    ASSERT_FALSE(failed);

    // 5. Undo by the button and by Ctrl+Z, redo by the button and by Y: the hand and the table
    // follow each step.
    const TurnStart savedTurn = turnStart(report);
    const std::vector<std::string> cards = split(report.hand);
    const std::string one = cards[0];
    const std::string other = cards[1];
    const auto [firstX, firstY] = emptyTableSpot(report);
    report = dragCard(one, "hand", firstX, firstY);
    const auto [otherX, otherY] = emptyTableSpot(report);
    report = dragCard(other, "hand", otherX, otherY);
    ASSERT_FALSE(failed);
    const TurnStart both = turnStart(report);
    EXPECT_FALSE(inHand(report, one));
    EXPECT_FALSE(inHand(report, other));
    EXPECT_TRUE(report.has("undo"));
    snapshot("two-cards-laid");

    ASSERT_TRUE(pressNode("menu.undo"));
    report = atRest("undo by the button");
    EXPECT_TRUE(inHand(report, other)) << "undone: the second card is back";
    EXPECT_FALSE(inHand(report, one));
    key("z", "Control_L");
    report = atRest("undo by Ctrl+Z");
    EXPECT_EQ(sorted(split(report.hand)), savedTurn.hand) << "both undone: the turn's hand";
    EXPECT_EQ(tableShape(report), savedTurn.table);
    EXPECT_FALSE(report.has("undo"));
    EXPECT_TRUE(report.has("redo"));
    snapshot("undone");
    ASSERT_TRUE(pressNode("menu.redo"));
    report = atRest("redo by the button");
    EXPECT_FALSE(inHand(report, one)) << "redone: the first card is on the table again";
    EXPECT_TRUE(inHand(report, other));
    key("y");
    report = atRest("redo by Y");
    EXPECT_EQ(sorted(split(report.hand)), both.hand);
    EXPECT_EQ(tableShape(report), both.table);
    EXPECT_FALSE(report.has("redo"));
    expectWholeDeck(report, "after undo and redo");
    snapshot("redone");
    // Back to the turn's start for the hint.
    key("z", "Control_L");
    key("z", "Control_L");
    report = atRest("the turn's start again");
    EXPECT_EQ(sorted(split(report.hand)), savedTurn.hand);

    // 6. A hint through More, Hint and the question's button: the hinted cards glow, and game
    // info (F2) shows the penalty of 3 per hinted hand card.
    ASSERT_TRUE(pressNode("menu.more"));
    ASSERT_TRUE(pressNode("menu.hint"));
    snapshot("hint-question");
    ASSERT_TRUE(pressNode("menu.hint.confirm"));
    // The glow pulses: the picture is taken near its brightest.
    report = waitFor("glowing cards at their brightest",
                     [](const Report& aReport)
                     {
                         return std::any_of(aReport.cards.begin(), aReport.cards.end(),
                                            [](const CardLine& aCard) { return aCard.glow >= 80; });
                     });
    int hinted = 0;
    for (const CardLine& card : report.cardsIn("hand"))
    {
        hinted += card.glow > 0 ? 1 : 0;
    }
    snapshot("hint-glow");
    EXPECT_GT(hinted, 0) << "the hint shows cards of the hand";
    key("F2");
    const std::optional<NodeLine> penalty = settledNode("info.hintpenalty");
    ASSERT_TRUE(penalty);
    EXPECT_EQ(penalty->text, "-" + std::to_string(3 * hinted)) << hinted << " hinted hand cards";
    snapshot("game-info-penalty");
    key("Escape");
    report = waitFor("the game in front again", [](const Report& aReport) { return aReport.has("front") && !aReport.has("sliding"); });

    // 7. The main-menu button: the list shows the table with its play mark.
    ASSERT_TRUE(pressNode("menu.main-menu"));
    ASSERT_TRUE(settledNode("main.table.playmark"));
    report = program->report();
    EXPECT_EQ(report.value("tables"), 1);
    snapshot("main-menu-play-mark");

    // 8. The window closed; a second start resumes the game at once at the start of the turn
    // that was saved, with that turn's hand, table and stock.
    closeWindow();
    start("second");
    report = playersTurn("the resumed game");
    ASSERT_FALSE(failed);
    EXPECT_NE(program->log().find("first screen: the saved game of Fast Kessa"), std::string::npos) << program->log();
    EXPECT_EQ(report.value("tables"), 1);
    const TurnStart resumed = turnStart(report);
    EXPECT_EQ(resumed.hand, savedTurn.hand);
    EXPECT_EQ(resumed.table, savedTurn.table);
    EXPECT_EQ(resumed.stock, savedTurn.stock);
    expectWholeDeck(report, "in the resumed game");
    snapshot("resumed");

    // 9. Killed hard during a computer's turn; a third start still resumes, and the store
    // reads whole.
    key("Return");
    waitFor("the computer's turn",
            [](const Report& aReport)
            { return aReport.has("running") && aReport.value("turn") != aReport.value("human"); });
    std::this_thread::sleep_for(300ms);
    killHard();
    start("third");
    report = waitFor("the game resumed after the kill",
                     [](const Report& aReport) { return aReport.has("running") && aReport.value("turn") >= 0; });
    ASSERT_FALSE(failed);
    const std::string log = program->log();
    EXPECT_NE(log.find("first screen: the saved game of Fast Kessa"), std::string::npos) << log;
    EXPECT_EQ(log.find("store file"), std::string::npos) << "the store reads whole:\n" << log;
    EXPECT_EQ(log.find("saved game not resumed"), std::string::npos) << log;
    EXPECT_EQ(report.value("tables"), 1);
    expectWholeDeck(report, "after the hard kill");
    afterFrames(10);
    snapshot("resumed-after-kill");

    // 10. A card carried over the stock while Enter presses the stock: the card comes back to
    // the hand and no card is lost.
    report = playersTurn("the player's turn after the kill");
    ASSERT_FALSE(failed);
    {
        const std::size_t handBefore = split(report.hand).size();
        const std::string carried = split(report.hand).front();
        const std::optional<CardLine> card = cardAt(report, carried, "hand");
        const std::optional<NodeLine> stock = report.node("stock");
        ASSERT_TRUE(card && stock);
        moveTo(card->box.centerX(), card->box.centerY());
        afterFrames(2);
        input.button(true);
        afterFrames(2);
        constexpr int STEPS = 8;
        for (int step = 1; step <= STEPS; ++step)
        {
            moveTo(card->box.centerX() + (stock->box.centerX() - card->box.centerX()) * step / STEPS,
                   card->box.centerY() + (stock->box.centerY() - card->box.centerY()) * step / STEPS);
            afterFrames(1);
        }
        waitFor("the card carried", [&carried](const Report& aReport) { return split(aReport.held) == std::vector<std::string>{carried}; });
        snapshot("card-carried-over-stock");
        key("Return");
        const std::optional<NodeLine> hand = program->report().node("hand.pane");
        ASSERT_TRUE(hand);
        moveTo(hand->box.x + hand->box.width - 40, hand->box.centerY());
        afterFrames(2);
        input.button(false);
        report = atRest("the carried card and the stock press");
        EXPECT_TRUE(inHand(report, carried)) << "the carried card is back in the hand";
        EXPECT_GE(split(report.hand).size(), handBefore);
        expectWholeDeck(report, "after a stock press while a card was carried");
        snapshot("carried-card-back");
    }

    // 11. Paused, then the main menu (where Escape changes nothing) and the same table again:
    // the game goes on, and the player draws.
    report = playersTurn("the player's turn before the pause");
    ASSERT_FALSE(failed);
    key("F5");
    snapshot("paused");
    ASSERT_TRUE(pressNode("menu.main-menu"));
    ASSERT_TRUE(settledNode("main.table"));
    key("Escape");
    ASSERT_TRUE(settledNode("main.table")) << "Escape keeps the main menu's first page";
    snapshot("main-menu-after-pause");
    ASSERT_TRUE(pressNode("main.table"));
    report = playersTurn("the game going on after the pause and the main menu");
    ASSERT_FALSE(failed);
    expectWholeDeck(report, "after the pause and the main menu");
    {
        const std::size_t handBefore = split(report.hand).size();
        key("Return");
        report = waitFor("a card drawn in the game that goes on", [handBefore](const Report& aReport)
                         { return split(aReport.hand).size() == handBefore + 1; });
        expectWholeDeck(report, "after the draw in the game that goes on");
        snapshot("game-goes-on");
    }
    closeWindow();
}

// A game played to its end through the window: the saved game of a real deal is changed so the
// player holds only a meld of three, which the player lays at the foot of the table; the turn
// ended on the stock ends the game. Under the results dialog a press on the opponent's panel
// shows that hand face up, and the table button shows the whole table.
TEST_F(EndToEnd, AGameEndsAndItsResultsShowTheOpponentsHandAndTheTable)
{
    numberPicturesFrom(51);
    start("deal");
    waitFor("the first screen at rest",
            [](const Report& aReport) { return aReport.value("tables") == 0 && aReport.value("sliding") == 0; });
    ASSERT_TRUE(pressNode("main.create"));
    ASSERT_TRUE(pressNode(GAME_ROW));
    ASSERT_TRUE(pressNode("games.next"));
    ASSERT_TRUE(pressNode("players.play"));
    Report report = playersTurn("the first turn", Popups::ALLOWED);
    ASSERT_FALSE(failed);
    const std::vector<std::string> meld = findMeld(GAME, report.hand);
    ASSERT_EQ(meld.size(), 3u) << "the seeded deal holds a meld: " << report.hand;
    closeWindow();

    keepOnlyInHand(meld);
    start("end");
    report = playersTurn("the player's turn with a meld of three");
    ASSERT_FALSE(failed);
    EXPECT_EQ(sorted(split(report.hand)), sorted(meld)) << program->log();
    expectWholeDeck(report, "with a meld of three in hand");

    // Laid in the table's last row, so that with the empty row kept below it the table no
    // longer fits its pane and the overview has something to show.
    const std::optional<NodeLine> pane = report.node("table.pane");
    ASSERT_TRUE(pane);
    const int footY = pane->box.y + pane->box.height - 30;
    report = dragCard(meld[0], "hand", pane->box.x + 120, footY);
    report = joinMeld(meld[1], meld[0]);
    report = joinMeld(meld[2], meld[1]);
    ASSERT_FALSE(failed);
    EXPECT_TRUE(split(report.hand).empty()) << report.hand;
    snapshot("last-meld-laid");
    ASSERT_TRUE(pressNode("stock"));
    report = waitFor("the results", [](const Report& aReport)
                     { return !aReport.has("running") && aReport.node("results.next") && !aReport.has("sliding"); });
    ASSERT_FALSE(failed);
    afterFrames(10);
    snapshot("results");

    // The opponent's hand, face up beside its panel; the results stay open.
    report = program->report();
    const std::optional<NodeLine> opponent = report.node("opponent");
    ASSERT_TRUE(opponent);
    int held = 0;
    for (std::size_t seat = 1; seat < report.hands.size(); ++seat)
    {
        held += static_cast<int>(split(report.hands[seat]).size());
    }
    ASSERT_GT(held, 0);
    press(opponent->box.centerX(), opponent->box.y + opponent->box.height / 3);
    report = waitFor("the opponent's cards", [held](const Report& aReport)
                     { return static_cast<int>(aReport.cardsIn("opponent").size()) == held; });
    EXPECT_TRUE(report.node("results.next")) << "the results stay open";
    afterFrames(10);
    snapshot("results-opponent-cards");
    {
        // A click on the row closes it.
        const std::vector<CardLine> shown = report.cardsIn("opponent");
        ASSERT_FALSE(shown.empty());
        press(shown.front().box);
        waitFor("the opponent's cards closed", [](const Report& aReport) { return aReport.cardsIn("opponent").empty(); });
    }

    // The table button: the dialog gives way to the whole table until the next click.
    ASSERT_TRUE(pressNode("results.table"));
    report = waitFor("the table overview", [](const Report& aReport)
                     { return aReport.has("overview") && !aReport.node("results.next"); });
    afterFrames(10);
    snapshot("results-table-overview");
    press(pane->box.centerX(), pane->box.centerY());
    report = waitFor("the results again", [](const Report& aReport) { return aReport.node("results.next").has_value(); });
    EXPECT_TRUE(report.has("overview")) << "presses do not end this overview";
    snapshot("results-again");
    closeWindow();
}

} // namespace
// The backend client's state file of a run, as a JSON object (empty while there is none).
nlohmann::json backendState(const fs::path& aHome)
{
    std::ifstream in(aHome / "data" / "rummi" / std::string(vuzadureza::backend::BackendClient::STATE_FILE),
                     std::ios::binary);
    if (!in)
    {
        return nlohmann::json::object();
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto text = vuzadureza::backend::BackendClient::decodeState(vuzadureza::backend::BackendApi::STATE_SALT,
                                                                     bytes, false);
    nlohmann::json state = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json::object();
    return state.is_object() ? state : nlohmann::json::object();
}

// Hiding the window deactivates the game and showing it activates it again; the backend client,
// configured with a directory that refuses (nothing is ever sent), counts them as the end and the
// beginning of a time of use: it writes its state when the window is hidden, and the close counts
// the minutes since it was shown again.
TEST(EndToEndShownWindow, HidingTheWindowEndsATimeOfUseAndShowingItBeginsOne)
{
    if (const std::optional<std::string> missing = XTestInput::unavailable())
    {
        if (displayRequired())
        {
            FAIL() << *missing << "; RUMMI_DISPLAY_TESTS=required asks for a real display";
        }
        GTEST_SKIP() << *missing;
    }
    const fs::path home = fs::path(RUMMI_TEST_OUTPUT_DIR) / "scratch" / "e2e-shown";
    fs::remove_all(home);
    fs::create_directories(home / "data");
    fs::create_directories(home / "config" / "rummi");
    std::ofstream(home / "config" / "rummi" / "services.conf")
        << "directory = http://127.0.0.1:9/directory\napp_id = rummi-test\nsigning_key = k3y-of-the-tests\n";
    XTestInput input;
    ASSERT_TRUE(input.open());
    ProgramUnderTest program(RUMMI_PROGRAM, home, {"--seed", SEED}, "shown");
    ASSERT_TRUE(program.started());
    const auto waitUntil = [&](const std::function<bool()>& aDone)
    {
        const auto deadline = std::chrono::steady_clock::now() + WAIT;
        while (std::chrono::steady_clock::now() < deadline && program.running())
        {
            if (aDone())
            {
                return true;
            }
            std::this_thread::sleep_for(20ms);
        }
        return false;
    };
    unsigned long window = 0;
    ASSERT_TRUE(waitUntil([&] { return (window = input.findWindow(program.pid())) != 0; })) << program.log();
    ASSERT_TRUE(waitUntil([&] { return program.report().value("running") >= 0; })) << program.log();
    // Not registered: nothing has begun a time of use yet.
    const nlohmann::json before = backendState(home);
    EXPECT_EQ(before.value("lastActivity", std::int64_t{0}), 0) << before;

    input.setShown(window, false);
    ASSERT_TRUE(waitUntil([&] { return backendState(home).value("lastActivity", std::int64_t{0}) > 0; }))
        << "hiding the window is a deactivation, which writes the state\n" << program.log();
    EXPECT_EQ(backendState(home).value("sessions", -1), 0);

    // Shown again for a little more than half a minute, which the close counts as one minute of use.
    input.setShown(window, true);
    std::this_thread::sleep_for(31s);
    ASSERT_TRUE(program.running()) << program.log();
    input.requestClose(window);
    EXPECT_EQ(program.waitForExit(WAIT), std::optional<int>(0)) << program.log();
    const nlohmann::json after = backendState(home);
    EXPECT_EQ(after.value("minutes", -1), 1) << "the time since the window was shown again counts\n" << after;
}

} // namespace e2e
