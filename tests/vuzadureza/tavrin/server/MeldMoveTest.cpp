/*
 * Checks that a card move has the same effect in both its forms: apply() changes a context at
 * once, while perform() queues the change on a stage, where the scene's frames play it.
 * applyAndPerform() runs the first on a copy and the second on the live context, then compares the
 * two positions. Other tests read the facing, speed, sources and target of a move without
 * performing it, and one checks that a pause holds up the queue.
 */
#include "vuzadureza/tavrin/server/MeldMove.h"

#include "vuzadureza/tavrin/context/TurnFixture.h"
#include "vuzadureza/tavrin/server/CurrentServer.h"
#include "vuzadureza/tavrin/server/HeadlessCardFlight.h"
#include "vuzadureza/tavrin/server/GameOverHost.h"
#include "vuzadureza/tavrin/rummi/Timing.h"
#include "vuzadureza/tavrin/server/HeadlessScene.h"
#include "vuzadureza/tavrin/server/PauseMove.h"
#include "vuzadureza/tavrin/server/Stage.h"
#include "vuzadureza/tavrin/util/action/CallAction.h"

#include <gtest/gtest.h>

namespace vuzadureza::tavrin::server {
namespace {

using context::testing::deal;
using context::testing::parseCard;
using context::testing::parseCards;
using context::testing::Rules;

// The rows hold pointers, so comparing them compares the identity and order of the cards. This
// relies on parseCard() giving the same pointer for the same name.
std::vector<std::vector<const cards::CardId*>> tableRows(const position::Position& aPosition)
{
    std::vector<std::vector<const cards::CardId*>> rows;
    for (const position::TableMeld* meld : aPosition.tabletop().melds())
    {
        rows.push_back(meld->cards());
    }
    return rows;
}

// Seat 0's turn on the fixture's context, which is also the live context of a
// headless stage: a move applied on a copy and performed on the live context
// must leave both alike.
class MeldMoveTest : public context::testing::TurnFixture
{
protected:
    void start(const std::string& aHand, const std::string& aTable)
    {
        play(Rules{}, deal(aHand, aTable));
        context.setTurn(0);
    }

    // Applies on a copy, performs on the live context, and answers the copy's table.
    std::vector<std::vector<const cards::CardId*>> applyAndPerform(const std::shared_ptr<MeldMove>& aMove)
    {
        // Copied before either form runs, since both must start from the same position.
        context::Context copy(context);
        aMove->apply(copy);
        aMove->perform(stage);
        // Allows up to 10 s of scene time in steps of 0.1 s, so a flight that never ends fails the
        // check below instead of hanging the test.
        for (int frame = 0; frame < 100 && !scene.isIdle(); ++frame)
        {
            scene.frame(0.1);
        }
        EXPECT_TRUE(scene.isIdle());
        EXPECT_TRUE(context.position().sameAs(copy.position()));
        EXPECT_EQ(tableRows(context.position()), tableRows(copy.position()));
        return tableRows(copy.position());
    }

    // The order of these members matters: the stage at the end is built from the others, and
    // members are constructed as declared. The fixture's context belongs to the base class and so
    // exists before them all.
    HeadlessScene scene;
    HeadlessCardFlights flights{context};
    CurrentServer servers;
    // The end of a game is not reached here; the host is never called.
    struct NoHost final : GameOverHost
    {
        void stopGame(const GameOver&) override {}
        void setHandsOpen(bool) override {}
        void countGame(const GameOver::Points&, const GameOver::Seats&, int) override {}
        TableRecord tableRecord() const override { return {}; }
        std::string tableJson() const override { return {}; }
        std::string gameTypeJson() const override { return {}; }
        void reportGame(const std::string&, bool) override {}
        void countRating(bool) override {}
        void reportError(const std::string&, const std::string&) override {}
        void openResults(const GameResults&, std::function<void()>, std::function<void()>) override {}
        void playSound(GameSound) override {}
        void showMainMenu() override {}
    } host;
    Stage stage{context, scene, scene, flights, servers, host};
};

TEST_F(MeldMoveTest, HandCardThenTableCardMoveTogetherToANewMeld)
{
    start("C5 A9", "C6 C7 C8 C9");
    auto move = std::make_shared<MeldMove>();
    // The cards land in the order they were picked up, hand card first, so the new row reads C5
    // C6. It comes after the row that C6 was taken from.
    move->fromHand(parseCard("C5"), 0).fromTable(parseCard("C6")).toTable();
    const auto table = applyAndPerform(move);
    EXPECT_EQ(table, (std::vector<std::vector<const cards::CardId*>>{parseCards("C7 C8 C9"), parseCards("C5 C6")}));
    EXPECT_FALSE(context.position().hand(0).contains(parseCard("C5")));
}

TEST_F(MeldMoveTest, InsertPositionWithAHalfSwapsTheJoker)
{
    start("C4 A9", "C3 J0 C5");
    auto move = std::make_shared<MeldMove>();
    // C3 names the meld, and 1.5 is the joker's index 1 plus the half that asks for a swap instead
    // of an insertion.
    move->fromHand(parseCard("C4"), 0).toMeld(parseCard("C3"), 1.5);
    const auto table = applyAndPerform(move);
    // C4 took the joker's place; the freed joker stays with the run, at its end.
    ASSERT_EQ(table.size(), 1U);
    EXPECT_EQ(table.front(), parseCards("C3 C4 C5 J0"));
}

TEST_F(MeldMoveTest, OnlyAComputerSeatsHandIsFlownToFaceDown)
{
    start("C4", "");
    MeldMove toHuman;
    toHuman.fromStock(parseCard("D8+")).toHand(context, 0);
    EXPECT_EQ(toHuman.facing(), CardFlight::FACE_UP);
    MeldMove toComputer;
    toComputer.fromStock(parseCard("D8+")).toHand(context, 2);
    EXPECT_EQ(toComputer.facing(), CardFlight::FACE_DOWN);
    // The facing follows the latest target, so choosing the table turns the flight face up again.
    toComputer.toTable();
    EXPECT_EQ(toComputer.facing(), CardFlight::FACE_UP);
}

TEST_F(MeldMoveTest, DrawFliesAtDrawSpeedWithTheMovesVerbs)
{
    start("C4", "");
    MeldMove draw;
    draw.fromStock(parseCard("D8+")).toHand(context, 0);
    // The flight is built but not queued here; the checks read what the move passed on to it.
    const auto flight = draw.makeAnimation(stage);
    EXPECT_EQ(flight->speedFactor(), rummi::Timing::DRAW_SPEED);
    ASSERT_EQ(flight->sources().size(), 1U);
    EXPECT_EQ(flight->sources()[0].kind, CardSource::Kind::STOCK);
    EXPECT_EQ(flight->target().kind, CardTarget::Kind::HAND);
    // For a hand, the target's place is the seat number.
    EXPECT_EQ(flight->target().place, 0);
}

TEST_F(MeldMoveTest, PauseDelaysTheNextQueuedActionAndMovesNoCard)
{
    start("C4", "C6 C7 C8");
    const auto before = tableRows(context.position());
    bool reached = false;
    std::make_shared<PauseMove>(1.5)->perform(stage);
    scene.queueAction(std::make_shared<util::action::CallAction>([&] { reached = true; }));
    // The first frame begins the pause; 1.5 s of frames later the next action runs.
    for (int frame = 0; frame < 3; ++frame)
    {
        scene.frame(0.5);
        EXPECT_FALSE(reached) << "frame " << frame;
    }
    // The three frames above make up 1.0 s of pause, as the first one just starts it. This one
    // brings it to 1.5 s, and the next action runs within the same frame.
    scene.frame(0.5);
    EXPECT_TRUE(reached);
    EXPECT_EQ(tableRows(context.position()), before);
}

} // namespace
} // namespace vuzadureza::tavrin::server
