// Whole games of computer players on the headless stage with the real game scene, its panels and
// its card flights: after every turn the cards are all there, the table melds are valid, every
// card is shown by the part that holds it and nothing is left in the air. And while a computer
// player takes its turn, the cached back layer is never drawn again.

#include "vuzadureza/tavrin/context/MustPlayOracle.h"
#include "vuzadureza/tavrin/context/ServerPlayer.h"
#include "vuzadureza/tavrin/position/Hand.h"
#include "vuzadureza/tavrin/position/SpareSlot.h"
#include "vuzadureza/tavrin/position/Stock.h"
#include "vuzadureza/tavrin/rummi/Roster.h"
#include "vuzadureza/tavrin/scene/HandView.h"
#include "vuzadureza/tavrin/scene/PanelFixture.h"
#include "vuzadureza/tavrin/scene/StockView.h"
#include "vuzadureza/tavrin/scene/TableView.h"
#include "vuzadureza/tavrin/server/LocalGameServer.h"
#include "vuzadureza/tavrin/thinker/CanPlayOracle.h"
#include "vuzadureza/tavrin/thinker/FlightWatch.h"
#include "vuzadureza/tavrin/thinker/HintScreen.h"
#include "vuzadureza/tavrin/thinker/SearchThinker.h"
#include "vuzadureza/tavrin/util/InstalledPort.h"
#include "vuzadureza/tavrin/util/action/CallAction.h"
#include "vuzadureza/tavrin/util/zarvogui/SchedulerSource.h"

#include "platform/display/RenderCache.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace vuzadureza::tavrin::scene::testing
{
namespace
{

// The search thinks on the game view's scheduler and holds back while cards fly, as in the game.
struct ComputerPorts final : util::zarvogui::SchedulerSource, thinker::FlightWatch
{
    util::zarvogui::Scheduler* scheduler = nullptr;
    const FakePanelHost* panels = nullptr;
    util::zarvogui::Scheduler& currentScheduler() override { return *scheduler; }
    bool cardsFlying() const override { return panels->flying; }
};

// Queues a look at the scene at the end of every turn: the scene queue reaches it once every
// flight of that turn has landed.
class TurnCheck final : public context::TurnEngine
{
  public:
    TurnCheck(context::TurnEngine& aNext, GameScene& aScene, std::function<void()> aCheck)
        : mNext(aNext), mScene(aScene), mCheck(std::move(aCheck))
    {
    }
    void endTurn(const position::Position& aPosition) override
    {
        mScene.queueAction(std::make_shared<util::action::CallAction>(mCheck));
        mNext.endTurn(aPosition);
    }
    void endGame(const position::Position& aPosition, const HandPoints& aHandPoints) override
    {
        mNext.endGame(aPosition, aHandPoints);
    }
    void refillSpares(context::Context& aContext) override { mNext.refillSpares(aContext); }

  private:
    context::TurnEngine& mNext;
    GameScene& mScene;
    std::function<void()> mCheck;
};

// Four computer seats; the host at seat 0 stands in for the human and is shown in the hand view.
struct ComputerGame
{
    explicit ComputerGame(std::uint64_t aSeed)
        : random(aSeed), scoped(random),
          fixture(1000, 600, SceneFixture::Arranger::REAL,
                  [this](context::Context& aLive, server::CurrentServer& aServers)
                  {
                      auto made = std::make_unique<thinker::SearchThinker>(thinker::SearchThinker::Ports{
                          aLive, aServers, roster, ports, ports, thinker::HintScreen::none()});
                      made->setTimeLimits(thinker::SearchThinker::TimeLimits::OFF);
                      return made;
                  })
    {
        ports.scheduler = &fixture.f.host.gameViewScheduler;
        ports.panels = &fixture.panels;
        // Quick flights: fewer frames, the same legs.
        fixture.panels.animation = 10;
        SceneFixture& f = fixture.f;
        f.live.setCurrentTable(&f.table);
        auto& local = f.servers.setServer(std::make_unique<server::LocalGameServer>(f.client));
        for (int seat = 0; seat < 4; ++seat)
        {
            const int id = random.nextInt(rummi::Roster::SIZE);
            auto player = std::make_shared<context::ServerPlayer>(std::string(roster.opponent(id).name()));
            player->setBotId(id);
            if (seat == 0)
            {
                local.openTable(f.liveHost.type, player);
            }
            else
            {
                local.addPlayer(player);
            }
        }
        local.startGame(0);
    }

    // Frames of 50 ms.
    void frame() { fixture.f.frame(50); }
    bool idle() const { return fixture.f.scene->actions().isEmpty() && fixture.f.host.set.isEmpty(); }

    // What is wrong with the scene now; empty when nothing is.
    std::string faults() const
    {
        const SceneFixture& f = fixture.f;
        const position::Position& position = f.live.position();
        std::ostringstream out;
        std::vector<const CardId*> all(position.stock().cards().begin(), position.stock().cards().end());
        for (int slot = 0; slot < 2; ++slot)
        {
            if (const CardId* parked = position.spare(slot).card())
            {
                all.push_back(parked);
                if (fixture.stock().sparesShown() && fixture.stock().spare(slot).card() != parked)
                {
                    out << " spare " << slot << " not shown;";
                }
            }
        }
        for (int seat = 0; seat < 4; ++seat)
        {
            for (const CardId* held : position.hand(seat).cards())
            {
                all.push_back(held);
                if (seat == 0 && f.scene->hand().findCardView(held) == nullptr)
                {
                    out << " hand card " << held->serialize() << " not in the hand view;";
                }
            }
        }
        for (int i = 0; i < 3; ++i)
        {
            const OpponentView& panel = fixture.opponent(i);
            const std::size_t cards = position.hand(panel.seat()).cards().size();
            if (panel.countText()->text() != (cards > 0 ? std::to_string(cards) : std::string()))
            {
                out << " panel " << i << " counts " << panel.countText()->text() << " of " << cards << ";";
            }
        }
        if (fixture.stock().stock().view().cards().size() != position.stock().size())
        {
            out << " the stock view shows " << fixture.stock().stock().view().cards().size() << " of "
                << position.stock().size() << ";";
        }
        for (const position::TableMeld* meld : position.tabletop().melds())
        {
            if (!meld->isValid())
            {
                out << " invalid meld " << CardId::serializeAll(meld->cards()) << ";";
            }
            for (const CardId* laid : meld->cards())
            {
                all.push_back(laid);
                if (f.scene->table().findCardView(laid) == nullptr)
                {
                    out << " table card " << laid->serialize() << " not in the table view;";
                }
            }
        }
        const std::size_t expected = f.live.gameType().hasJokers() ? 106 : 104;
        const std::set<const CardId*> distinct(all.begin(), all.end());
        if (all.size() != expected || distinct.size() != all.size())
        {
            out << " " << all.size() << " cards (" << distinct.size() << " distinct);";
        }
        // Only the drag view, empty and hidden, is left in the overlay.
        if (f.scene->overlayLayer().numChildren() != 1)
        {
            out << " " << f.scene->overlayLayer().numChildren() - 1 << " rows left in the overlay;";
        }
        return out.str();
    }

    util::Random random;
    util::ScopedRandom scoped;
    rummi::Roster roster;
    thinker::CanPlayOracle oracle;
    util::ScopedPort<context::MustPlayOracle> scopedOracle{&oracle};
    ComputerPorts ports;
    PanelFixture fixture;
};

class SeededComputerGame : public ::testing::TestWithParam<std::uint64_t>
{
};

TEST_P(SeededComputerGame, KeepsEveryCardShownWhereItLiesAfterEachTurn)
{
    ComputerGame game(GetParam());
    SceneFixture& f = game.fixture.f;
    int checked = 0;
    std::string firstFault;
    TurnCheck check(f.engine, *f.scene,
                    [&]
                    {
                        const std::string faults = game.faults();
                        if (!faults.empty() && firstFault.empty())
                        {
                            firstFault = "turn " + std::to_string(checked) + ":" + faults;
                        }
                        ++checked;
                    });
    util::ScopedPort<context::TurnEngine> installed(&check);
    bool started = false;
    for (int frame = 0; frame < 40000 && (!started || f.live.isRunning()) && checked < 80; ++frame)
    {
        game.frame();
        started = started || f.live.isRunning();
    }
    EXPECT_EQ(firstFault, "") << "seed " << GetParam();
    EXPECT_GE(checked, 12) << "the game went on";
    EXPECT_FALSE(f.live.position().tabletop().melds().empty()) << "melds were laid";
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeededComputerGame, ::testing::Values(3U, 11U));

TEST(SceneGame, TheBackLayersCacheStaysTheSameOverAComputerTurn)
{
    ComputerGame game(5);
    SceneFixture& f = game.fixture.f;
    // Until a computer seat's turn begins with melds on the table.
    for (int frame = 0;
         frame < 20000 && !(f.live.turnSeat() > 0 && !f.live.position().tabletop().melds().empty()); ++frame)
    {
        game.frame();
    }
    ASSERT_GT(f.live.turnSeat(), 0);
    f.headless.stage().render();
    const platform::RenderCache* cache = f.scene->backLayer().renderCache();
    ASSERT_NE(cache, nullptr);
    const platform::Picture before = cache->bitmap;
    // That turn and the next, with every flight they play, drawn frame by frame.
    int changes = 0;
    int flying = 0;
    int seat = f.live.turnSeat();
    for (int frame = 0; frame < 4000 && changes < 2; ++frame)
    {
        game.frame();
        f.headless.stage().render();
        flying += f.scene->overlayLayer().numChildren() > 1 ? 1 : 0;
        ASSERT_TRUE(f.scene->backLayer().renderCache()->bitmap.sharesPixelsWith(before)) << "frame " << frame;
        if (f.live.turnSeat() != seat)
        {
            seat = f.live.turnSeat();
            ++changes;
        }
    }
    EXPECT_EQ(changes, 2);
    EXPECT_GT(flying, 0) << "cards flew in the turn";
}

} // namespace
} // namespace vuzadureza::tavrin::scene::testing
