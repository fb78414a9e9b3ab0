#include "vuzadureza/tavrin/scene/SceneCardFlight.h"

#include "vuzadureza/tavrin/position/Hand.h"
#include "vuzadureza/tavrin/position/Stock.h"
#include "vuzadureza/tavrin/scene/HandView.h"
#include "vuzadureza/tavrin/scene/PanelFixture.h"
#include "vuzadureza/tavrin/scene/StockView.h"
#include "vuzadureza/tavrin/scene/TableArranger.h"
#include "vuzadureza/tavrin/scene/TableArrangerGrid.h"
#include "vuzadureza/tavrin/scene/TableMeldView.h"
#include "vuzadureza/tavrin/scene/TableView.h"
#include "vuzadureza/tavrin/server/MeldMove.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace vuzadureza::tavrin::scene::testing
{
namespace
{

constexpr std::int64_t FRAME_MS = 10;
constexpr double FRAME_SECONDS = FRAME_MS / 1000.0;

// The human's turn with a known hand, a table meld and three cards in the first opponent's hand.
struct FlightFixture : PanelFixture
{
    FlightFixture()
    {
        f.startGame(1, 0);
        f.layOut(hand, {meld}, {card(3, 1), card(3, 2), card(3, 3)}, opponentHand);
    }

    std::shared_ptr<SceneCardFlight> make(int aFacing)
    {
        return std::dynamic_pointer_cast<SceneCardFlight>(flights.make(aFacing));
    }
    const platform::Container& overlay() const { return f.scene->overlayLayer(); }

    std::vector<const CardId*> hand{card(0, 5), card(1, 5), card(2, 8), card(2, 9)};
    std::vector<const CardId*> meld{card(2, 5), card(2, 6), card(2, 7)};
    std::vector<const CardId*> opponentHand{card(1, 10), card(1, 11), card(1, 12)};
};

// What one frame of a running flight showed.
struct Sample
{
    double time;
    bool flying;
    std::size_t cards;
    util::Vec2 at;
};

// Frames of 10 ms until the scene queue is empty, noting the row after each.
std::vector<Sample> record(FlightFixture& aFixture, const SceneCardFlight& aFlight, int aMaxFrames = 1000)
{
    std::vector<Sample> samples;
    for (int i = 0; i < aMaxFrames && !aFixture.f.scene->actions().isEmpty(); ++i)
    {
        aFixture.f.frame(FRAME_MS);
        const platform::Container& row = aFlight.row();
        samples.push_back({(i + 1) * FRAME_SECONDS, row.parent() != nullptr, row.numChildren(), {row.x(), row.y()}});
    }
    return samples;
}

// Queues a flight of aLaying from the first opponent's hand to a new meld on the table.
std::shared_ptr<server::CardFlight> queueLay(PanelFixture& aFixture, const std::vector<const CardId*>& aLaying)
{
    auto flight = aFixture.flights.make(1);
    for (const CardId* each : aLaying)
    {
        flight->fromHand(each, 1);
    }
    flight->toTable();
    aFixture.f.scene->queueAction(flight);
    return flight;
}

// Frames of 10 ms until the scene queue is empty; answers where the flight's row last was while
// it was shown.
util::Vec2 flyNotingRow(SceneFixture& aScene, const server::CardFlight& aFlight)
{
    const auto& row = dynamic_cast<const SceneCardFlight&>(aFlight).row();
    util::Vec2 flown;
    for (int i = 0; i < 1000 && !aScene.scene->actions().isEmpty(); ++i)
    {
        if (row.parent() != nullptr)
        {
            flown = util::Vec2(row.x(), row.y());
        }
        aScene.frame(FRAME_MS);
    }
    return flown;
}

// The first sample from aFrom on for which aWhen holds; none when there is none.
template <typename When>
std::optional<std::size_t> first(const std::vector<Sample>& aSamples, When aWhen, std::size_t aFrom = 0)
{
    for (std::size_t i = aFrom; i < aSamples.size(); ++i)
    {
        if (aWhen(aSamples[i]))
        {
            return i;
        }
    }
    return std::nullopt;
}

struct SpeedCase
{
    int animationSpeed;
    bool draw;
    double pixelsPerSecond;
};

class FlightSpeed : public ::testing::TestWithParam<SpeedCase>
{
};

// At a card height of 40 pixels the row flies 9 card heights a second, times 2.5 to the power of a
// tenth of the animation speed, times 2 for a draw; the row's own motion keeps that speed.
TEST_P(FlightSpeed, FollowsTheCardHeightTheAnimationSpeedAndTheDrawFactor)
{
    const SpeedCase& speed = GetParam();
    FlightFixture fixture;
    fixture.f.host.cardset.zoom = 40.0 / 70;
    fixture.panels.animation = speed.animationSpeed;
    auto flight = fixture.make(1);
    // From the panel at the top to the hand at the bottom.
    flight->fromHand(fixture.opponentHand[0], 1).toHand(0);
    if (speed.draw)
    {
        flight->useDrawSpeed();
    }
    EXPECT_NEAR(flight->speed(), speed.pixelsPerSecond, 1e-9);

    fixture.f.scene->queueAction(flight);
    const std::vector<Sample> samples = record(fixture, *flight);
    // The path walked between frames that moved, over the time they took.
    double walked = 0;
    int moving = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
    {
        const double step = std::hypot(samples[i].at.x() - samples[i - 1].at.x(),
                                       samples[i].at.y() - samples[i - 1].at.y());
        if (samples[i].cards > 0 && samples[i - 1].cards > 0 && step > 0)
        {
            walked += step;
            ++moving;
        }
    }
    ASSERT_GT(moving, 2);
    // The last frame of the motion is cut short at the target, and a curve cut into straight
    // pieces is a little shorter than the curve.
    EXPECT_NEAR(walked / ((moving - 1) * FRAME_SECONDS), speed.pixelsPerSecond, 0.08 * speed.pixelsPerSecond);
}

INSTANTIATE_TEST_SUITE_P(Speeds, FlightSpeed,
                         ::testing::Values(SpeedCase{0, false, 360}, SpeedCase{10, false, 900},
                                           SpeedCase{-10, false, 144}, SpeedCase{0, true, 720},
                                           SpeedCase{10, true, 1800}, SpeedCase{-10, true, 288}));

TEST(SceneCardFlight, ADrawRestsAFifthOfASecondAfterThePickUpAndThreeTenthsAfterThePutDown)
{
    for (const bool finalPause : {true, false})
    {
        FlightFixture fixture;
        const CardId* top = fixture.f.live.position().stock().top();
        auto flight = fixture.make(1);
        flight->fromStock(top).toHand(0).useDrawSpeed();
        if (!finalPause)
        {
            flight->noFinalPause();
        }
        fixture.f.scene->queueAction(flight);
        const std::vector<Sample> samples = record(fixture, *flight);
        const auto picked = first(samples, [](const Sample& aS) { return aS.cards == 1; });
        ASSERT_TRUE(picked.has_value());
        const util::Vec2 rest = samples[*picked].at;
        const auto moved = first(
            samples, [rest](const Sample& aS) { return aS.cards == 1 && !(aS.at == rest); }, *picked);
        ASSERT_TRUE(moved.has_value());
        EXPECT_NEAR(samples[*moved].time - samples[*picked].time, 0.2, 0.035) << finalPause;
        const auto landed = first(samples, [](const Sample& aS) { return !aS.flying; }, *moved);
        ASSERT_TRUE(landed.has_value());
        EXPECT_TRUE(fixture.f.live.position().hand(0).contains(top));
        EXPECT_NEAR(samples.back().time - samples[*landed].time, finalPause ? 0.3 : 0.0, 0.035) << finalPause;
        EXPECT_TRUE(flight->finished());
    }
}

// A computer player lays three cards of its hand as a new meld: the row is put at its panel, a
// face-up card joins it three times with 0.4 s after each, the row flies to the new meld's
// place, the table shows the meld, and 0.6 s pass before the flight is over.
TEST(SceneCardFlight, AComputerLayingThreeCardsPlaysAsATimedScript)
{
    FlightFixture fixture;
    const double unit = util::zarvogui::Widget::unit();
    OpponentView& panel = fixture.opponent(0);
    ASSERT_EQ(panel.seat(), 1);
    const util::Vec2 start = panel.cardPosition(nullptr);
    auto flight = fixture.make(1);
    for (const CardId* each : fixture.opponentHand)
    {
        flight->fromHand(each, 1);
    }
    flight->toTable();
    fixture.f.scene->queueAction(flight);
    const std::vector<Sample> samples = record(fixture, *flight);

    std::vector<double> joined;
    for (std::size_t cards = 1; cards <= 3; ++cards)
    {
        const auto at = first(samples, [cards](const Sample& aS) { return aS.cards == cards; });
        ASSERT_TRUE(at.has_value()) << cards;
        joined.push_back(samples[*at].time);
        // Lifted a little up and to the left of the card it takes, and it stays there.
        EXPECT_DOUBLE_EQ(samples[*at].at.x(), start.x() - 0.25 * unit) << cards;
        EXPECT_DOUBLE_EQ(samples[*at].at.y(), std::max(0.0, start.y() - 0.35 * unit)) << cards;
    }
    EXPECT_NEAR(joined[1] - joined[0], 0.4, 0.035);
    EXPECT_NEAR(joined[2] - joined[1], 0.4, 0.035);
    const auto leaves = first(samples, [&](const Sample& aS) { return aS.cards == 3 && aS.at.x() != samples.front().at.x(); });
    ASSERT_TRUE(leaves.has_value());
    EXPECT_NEAR(samples[*leaves].time - joined[2], 0.4, 0.035);
    const auto landed = first(samples, [](const Sample& aS) { return !aS.flying; }, *leaves);
    ASSERT_TRUE(landed.has_value());
    // Where the table view placed the new meld, the row had flown.
    const Sample& last = samples[*landed - 1];
    const std::vector<std::vector<const CardId*>> melds = fixture.f.tableMelds();
    ASSERT_EQ(melds.size(), 2U);
    EXPECT_EQ(melds[1], fixture.opponentHand);
    const util::Vec2 laid = fixture.f.scene->table().cardPosition(fixture.opponentHand[0]);
    EXPECT_NEAR(last.at.x(), laid.x(), 1.0);
    EXPECT_NEAR(last.at.y(), laid.y(), 1.0);
    for (const CardId* each : fixture.opponentHand)
    {
        EXPECT_NE(fixture.f.scene->table().findCardView(each), nullptr);
    }
    EXPECT_NEAR(samples.back().time - samples[*landed].time, 0.6, 0.035);
    EXPECT_TRUE(fixture.f.live.position().hand(1).isEmpty());
    EXPECT_EQ(fixture.overlay().numChildren(), 1U) << "only the drag view is left";
    EXPECT_FALSE(fixture.panels.flying) << "the flag is lowered after the motion";
    EXPECT_GE(fixture.panels.flagRaised, 1);
}

// A flight without a final pause (the deal's) is let go by the queue in the frame its row lands;
// the flag that holds the computer's search back must still come down on the next frame, or the
// next computer turn never thinks.
TEST(SceneCardFlight, TheFlagComesDownAfterAFlightTheQueueLetsGoAtOnce)
{
    FlightFixture fixture;
    std::weak_ptr<SceneCardFlight> watched;
    {
        auto flight = fixture.make(1);
        flight->noFinalPause();
        for (const CardId* each : fixture.opponentHand)
        {
            flight->fromHand(each, 1);
        }
        flight->toTable();
        watched = flight;
        fixture.f.scene->queueAction(flight);
    }
    for (int i = 0; i < 1000 && !fixture.f.scene->actions().isEmpty(); ++i)
    {
        fixture.f.frame(FRAME_MS);
    }
    ASSERT_TRUE(fixture.f.scene->actions().isEmpty());
    EXPECT_TRUE(watched.expired()) << "the queue has let the flight go";
    EXPECT_GE(fixture.panels.flagRaised, 1);
    fixture.f.frame(FRAME_MS);
    fixture.f.frame(FRAME_MS);
    EXPECT_FALSE(fixture.panels.flying) << "the flag is lowered after the flight is gone";
}

// A drawn card flies face down to a computer player and face up to the human.
TEST(SceneCardFlight, ACardDrawnByAComputerFliesFaceDownAndByTheHumanFaceUp)
{
    for (const int seat : {1, 0})
    {
        FlightFixture fixture;
        // The drawing seat's turn, whose referee lets the card into that hand.
        fixture.f.live.setTurn(seat);
        const CardId* top = fixture.f.live.position().stock().top();
        server::MeldMove move;
        move.fromStock(top).toHand(fixture.f.live, seat);
        move.perform(fixture.f.stage);
        bool seen = false;
        for (int i = 0; i < 200 && !fixture.f.scene->actions().isEmpty(); ++i)
        {
            fixture.f.frame(FRAME_MS);
            for (std::size_t c = 0; c < fixture.overlay().numChildren(); ++c)
            {
                const auto* row = dynamic_cast<const platform::Container*>(fixture.overlay().childAt(c));
                if (row == nullptr || row->name() != "flying row" || row->numChildren() == 0)
                {
                    continue;
                }
                const auto* view = dynamic_cast<const CardView*>(row->childAt(0));
                ASSERT_NE(view, nullptr);
                EXPECT_EQ(view->faceShown(), seat == 0) << seat;
                seen = true;
            }
        }
        EXPECT_TRUE(seen) << seat;
        EXPECT_TRUE(fixture.f.scene->actions().isEmpty()) << seat;
        EXPECT_TRUE(fixture.f.live.position().hand(seat).contains(top)) << seat;
    }
}

// A row that would end past the scene's right edge is shifted left to end at it.
TEST(SceneCardFlight, ARowBoundNearTheRightEdgeEndsAtTheEdge)
{
    FlightFixture fixture;
    // The table meld moves to the last columns of the grid.
    const util::Vec2 grid = fixture.f.scene->table().gridSize();
    position::TableMeld* target = fixture.f.live.position().tabletop().melds()[0];
    fixture.f.arranger->placeAt(*target, {grid.x() - 3, 1});
    fixture.f.arranger->sync(fixture.f.live.position().tabletop());
    fixture.f.scene->sync();

    auto flight = fixture.make(1);
    flight->fromHand(card(2, 8), 0).fromHand(card(2, 9), 0).toMeld(fixture.meld[0], 3);
    const util::Vec2 unshifted = fixture.f.scene->table().insertPosition(fixture.meld[0], 3);
    const double width = 2 * 50;
    ASSERT_GT(unshifted.x() + width, fixture.f.scene->sceneWidth());
    fixture.f.scene->queueAction(flight);
    const std::vector<Sample> samples = record(fixture, *flight);
    const auto landed = first(samples, [](const Sample& aS) { return !aS.flying; }, 1);
    ASSERT_TRUE(landed.has_value());
    double furthest = 0;
    for (const Sample& each : samples)
    {
        furthest = each.flying ? std::max(furthest, each.at.x()) : furthest;
    }
    // It arrives within the frame of the put-down.
    EXPECT_NEAR(samples[*landed - 1].at.x(), fixture.f.scene->sceneWidth() - width, 1.0);
    EXPECT_LE(furthest, fixture.f.scene->sceneWidth() - width + 1e-9);
    EXPECT_EQ(fixture.f.tableMelds()[0].size(), 5U);
}

// With no card to take, nothing is put down; the flight still ends and closes once.
TEST(SceneCardFlight, AFlightWithoutACardToTakePutsNothingDownAndStillCloses)
{
    const std::vector<std::pair<const char*, std::function<void(SceneCardFlight&)>>> cases{
        {"no source", [](SceneCardFlight& aFlight) { aFlight.toHand(0); }},
        {"a card no view shows", [](SceneCardFlight& aFlight) { aFlight.fromTable(card(0, 13, 1)).toHand(0); }},
    };
    for (const auto& [name, build] : cases)
    {
        FlightFixture fixture;
        const std::vector<const CardId*> before = fixture.f.handCards();
        const int raised = fixture.panels.flagRaised;
        auto flight = fixture.make(1);
        build(*flight);
        fixture.f.scene->queueAction(flight);
        const std::vector<Sample> samples = record(fixture, *flight);
        ASSERT_FALSE(samples.empty()) << name;
        EXPECT_TRUE(fixture.f.scene->actions().isEmpty()) << name;
        EXPECT_TRUE(flight->finished()) << name;
        EXPECT_EQ(flight->row().parent(), nullptr) << name;
        EXPECT_EQ(fixture.f.handCards(), before) << name;
        EXPECT_EQ(fixture.panels.flagRaised, raised) << name;
        // Closing again changes nothing.
        flight->cancel();
        EXPECT_EQ(fixture.overlay().numChildren(), 1U) << name;
    }
}

// A put-down that the target refuses (here a meld that is not on the table) loses no card: the
// row goes back where the flight took it from, the views show it there, and the game goes on.
TEST(SceneCardFlight, ARefusedPutDownPutsTheCardsBackWhereTheyCameFrom)
{
    struct Case
    {
        const char* name;
        std::function<void(SceneCardFlight&, FlightFixture&)> build;
        std::function<bool(FlightFixture&)> back;
    };
    const CardId* nowhere = card(0, 13, 1);
    const std::vector<Case> cases{
        {"from a computer's hand",
         [nowhere](SceneCardFlight& aFlight, FlightFixture& aFixture)
         { aFlight.fromHand(aFixture.opponentHand[0], 1).fromHand(aFixture.opponentHand[1], 1).toMeld(nowhere, 0); },
         [](FlightFixture& aFixture)
         {
             const position::Hand& hand = aFixture.f.live.position().hand(1);
             return hand.size() == 3 && hand.contains(aFixture.opponentHand[0]) && hand.contains(aFixture.opponentHand[1]);
         }},
        {"from the stock",
         [nowhere](SceneCardFlight& aFlight, FlightFixture&) { aFlight.fromStock(card(3, 3)).toMeld(nowhere, 0); },
         [](FlightFixture& aFixture)
         {
             const position::Stock& stock = aFixture.f.live.position().stock();
             return stock.size() == 3 && aFixture.stock().stock().view().cards().size() == 3 &&
                    std::find(stock.cards().begin(), stock.cards().end(), card(3, 3)) != stock.cards().end();
         }},
    };
    for (const Case& each : cases)
    {
        FlightFixture fixture;
        const auto total = [&fixture]
        {
            const position::Position& position = fixture.f.live.position();
            std::size_t cards = position.stock().size() + position.hand(0).size() + position.hand(1).size();
            for (const position::TableMeld* meld : position.tabletop().melds())
            {
                cards += static_cast<std::size_t>(meld->size());
            }
            return cards;
        };
        const std::size_t before = total();
        auto flight = fixture.make(1);
        each.build(*flight, fixture);
        fixture.f.scene->queueAction(flight);
        ASSERT_TRUE(fixture.f.runUntilIdle()) << each.name;
        EXPECT_TRUE(flight->finished()) << each.name;
        EXPECT_TRUE(flight->held().isEmpty()) << each.name;
        EXPECT_EQ(total(), before) << each.name;
        EXPECT_TRUE(each.back(fixture)) << each.name;
        EXPECT_EQ(fixture.f.tableMelds().size(), 1U) << each.name;
        EXPECT_EQ(fixture.overlay().numChildren(), 1U) << each.name;
    }
}

// A resize while a computer's new meld is on its way to the table keeps the place chosen for it:
// the meld is laid where its row flew, though the grid changed under it.
TEST(SceneCardFlight, AResizeDuringALayKeepsTheMeldWhereItsRowFlies)
{
    PanelFixture fixture(1000, 600, SceneFixture::Arranger::REAL);
    SceneFixture& f = fixture.f;
    f.startGame(1, 0);
    const std::vector<const CardId*> laying{card(1, 10), card(1, 11), card(1, 12)};
    std::vector<std::vector<const CardId*>> melds;
    for (int suit = 0; suit < 4; ++suit)
    {
        melds.push_back({card(suit, 1), card(suit, 2), card(suit, 3)});
    }
    melds.push_back({card(0, 7), card(1, 7), card(2, 7)});
    f.layOut({card(3, 9)}, melds, {card(3, 4), card(3, 5)}, laying);
    auto* grid = dynamic_cast<TableArrangerGrid*>(&f.scene->table().arranger());
    ASSERT_NE(grid, nullptr);
    const TableArranger* arranger = &grid->arranger();

    const std::shared_ptr<server::CardFlight> flight = queueLay(fixture, laying);
    // Until the table has chosen the new meld's place, then wider: the grid gains columns.
    for (int i = 0; i < 500 && !arranger->cardPlaces().containsKey(laying[0]); ++i)
    {
        f.frame(FRAME_MS);
    }
    ASSERT_TRUE(arranger->cardPlaces().containsKey(laying[0]));
    const context::LiveScene::GridCell chosen = *arranger->cardPlaces().get(laying[0]);
    f.scene->resize(1240, 600);
    const util::Vec2 flown = flyNotingRow(f, *flight);
    const position::TableMeld* laid = f.live.position().tabletop().meldOf(laying[0]);
    ASSERT_NE(laid, nullptr);
    const TableMeldView* view = f.scene->table().meldView(laid->id());
    ASSERT_NE(view, nullptr);
    const platform::Point at = f.scene->globalToLocal(view->localToGlobal({0, 0}));
    // Within the last frame's travel of the row, well under a card's width.
    EXPECT_NEAR(at.x, flown.x(), 8.0);
    EXPECT_NEAR(at.y, flown.y(), 8.0);
    const util::Vec2 cell = f.scene->table().arranger().getPosition(laid->id());
    EXPECT_EQ(cell.x(), chosen.column);
    EXPECT_EQ(cell.y(), chosen.row);
    f.snapshot("flight-lay-after-resize");
}

// Each new meld of a computer gets its own place, though the next flight's row may be made
// where the last one was: it is laid where its row flew, not on the meld laid before it.
TEST(SceneCardFlight, EveryLayOfAComputerLandsWhereItsRowFlies)
{
    PanelFixture fixture(1000, 600, SceneFixture::Arranger::REAL);
    SceneFixture& f = fixture.f;
    f.startGame(1, 0);
    const std::vector<std::vector<const CardId*>> lays{{card(1, 10), card(1, 11), card(1, 12)},
                                                       {card(2, 10), card(2, 11), card(2, 12)}};
    f.layOut({card(3, 9)}, {{card(0, 1), card(0, 2), card(0, 3)}}, {card(3, 4), card(3, 5)},
             {card(1, 10), card(1, 11), card(1, 12), card(2, 10), card(2, 11), card(2, 12)});
    for (const std::vector<const CardId*>& laying : lays)
    {
        const util::Vec2 flown = flyNotingRow(f, *queueLay(fixture, laying));
        const position::TableMeld* laid = f.live.position().tabletop().meldOf(laying[0]);
        ASSERT_NE(laid, nullptr);
        const TableMeldView* view = f.scene->table().meldView(laid->id());
        ASSERT_NE(view, nullptr);
        const platform::Point at = f.scene->globalToLocal(view->localToGlobal({0, 0}));
        // Within the last frame's travel of the row, well under a card's width.
        EXPECT_NEAR(at.x, flown.x(), 8.0) << laying[0]->serialize();
        EXPECT_NEAR(at.y, flown.y(), 8.0) << laying[0]->serialize();
    }
}

// Each leg reads its place when it begins: a change of layout after the first card was taken
// sends the row on to where the panel is now, not to where it was when the flight began.
TEST(SceneCardFlight, EachLegReadsItsPlaceWhenItBegins)
{
    FlightFixture fixture;
    const double unit = util::zarvogui::Widget::unit();
    auto flight = fixture.make(1);
    flight->fromHand(fixture.opponentHand[0], 1).fromHand(fixture.opponentHand[1], 1).toHand(0);
    fixture.f.scene->queueAction(flight);
    for (int i = 0; i < 20 && flight->row().numChildren() == 0; ++i)
    {
        fixture.f.frame(FRAME_MS);
    }
    ASSERT_EQ(flight->row().numChildren(), 1U);
    // The band moves to the bottom of the scene while the first card rests.
    fixture.f.host.layout = 3;
    fixture.f.scene->layout();
    const util::Vec2 moved = fixture.opponent(0).cardPosition(nullptr);
    const std::vector<Sample> samples = record(fixture, *flight);
    const auto picked = first(samples, [](const Sample& aS) { return aS.cards == 2; });
    ASSERT_TRUE(picked.has_value());
    EXPECT_DOUBLE_EQ(samples[*picked].at.x(), moved.x() - 0.25 * unit);
    EXPECT_DOUBLE_EQ(samples[*picked].at.y(), moved.y() - 0.35 * unit);
    EXPECT_TRUE(fixture.f.live.position().hand(0).contains(fixture.opponentHand[1]));
}

TEST(SceneCardFlight, SnapshotOfARowInFlight)
{
    FlightFixture fixture;
    auto flight = fixture.make(1);
    for (const CardId* each : fixture.opponentHand)
    {
        flight->fromHand(each, 1);
    }
    flight->toTable();
    fixture.f.scene->queueAction(flight);
    // The three cards are picked up; the row is on its way to the table.
    for (int i = 0; i < 140 && !(flight->row().numChildren() == 3 && flight->row().y() > 150); ++i)
    {
        fixture.f.frame(FRAME_MS);
    }
    EXPECT_EQ(flight->row().numChildren(), 3U);
    fixture.f.snapshot("panels-flight");
}

} // namespace
} // namespace vuzadureza::tavrin::scene::testing
