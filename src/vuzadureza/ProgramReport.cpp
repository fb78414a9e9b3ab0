#include "vuzadureza/ProgramReport.h"

#include "platform/display/Container.h"
#include "platform/display/Stage.h"
#include "vuzadureza/tavrin/cards/CardId.h"
#include "vuzadureza/tavrin/context/GameContext.h"
#include "vuzadureza/tavrin/context/Session.h"
#include "vuzadureza/tavrin/meld/HeldMeld.h"
#include "vuzadureza/tavrin/position/Position.h"
#include "vuzadureza/tavrin/position/TableMeld.h"
#include "vuzadureza/tavrin/position/Tabletop.h"
#include "vuzadureza/tavrin/rummi/FrameReport.h"
#include "vuzadureza/tavrin/rummi/GameView.h"
#include "vuzadureza/tavrin/rummi/Rummi.h"
#include "vuzadureza/tavrin/rummi/SceneView.h"
#include "vuzadureza/tavrin/rummi/TableList.h"
#include "vuzadureza/tavrin/scene/CardView.h"
#include "vuzadureza/tavrin/scene/GameScene.h"
#include "vuzadureza/tavrin/scene/RummiScene.h"
#include "vuzadureza/tavrin/scene/TableView.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vuzadureza {

namespace {

std::string codes(const std::vector<const tavrin::cards::CardId*>& aCards)
{
    return tavrin::cards::CardId::serializeAll(tavrin::cards::CardSpan(aCards.data(), aCards.size()));
}

// The glow of a hint in hundredths (-1 when none shows).
std::string glowText(double aGlow)
{
    return aGlow < 0 ? "-1" : std::to_string(static_cast<int>(std::lround(std::min(aGlow, 1.0) * 100)));
}

// Where a card view stands, from the names of the containers above it.
std::string placeOf(const platform::Node& aView)
{
    for (const platform::Node* node = aView.parent(); node != nullptr; node = node->parent())
    {
        const std::string& name = node->name();
        if (name == "hand content")
        {
            return "hand";
        }
        if (name == "table content" || name == "pinned row")
        {
            return "table";
        }
        if (name == "drag view")
        {
            return "drag";
        }
        if (name == "stock")
        {
            return "stock";
        }
        if (name == "flying row")
        {
            return "flight";
        }
        if (name.rfind("spare slot", 0) == 0)
        {
            return "spare";
        }
        if (name == "opponent cards")
        {
            return "opponent";
        }
    }
    return "other";
}

} // namespace

void ProgramReport::attach(tavrin::rummi::FrameReport& aReport, tavrin::rummi::Rummi& aRummi)
{
    aReport.addSection([&aRummi](std::string& aOut) { write(aOut, aRummi); });
}

void ProgramReport::write(std::string& aOut, tavrin::rummi::Rummi& aRummi)
{
    if (!aRummi.gateOpen())
    {
        aOut += "game starting\n";
        return;
    }
    tavrin::context::GameContext& live = aRummi.context();
    auto* rummiScene = dynamic_cast<tavrin::scene::RummiScene*>(&aRummi.scene());
    const bool running = live.isRunning();
    const tavrin::context::UndoHistory::Kinds undo = running ? live.undoKinds() : tavrin::context::UndoHistory::Kinds{};
    const platform::Stage* stage = aRummi.stage();
    aOut += "game running=" + std::to_string(running ? 1 : 0) + " turn=" + std::to_string(live.turnSeat()) +
            " human=" + std::to_string(live.hasSession() ? live.session().humanSeat() : -1) +
            " mayact=" + std::to_string(aRummi.scene().mayAct() ? 1 : 0) +
            " blocked=" + std::to_string(live.blocked() ? 1 : 0) +
            " flying=" + std::to_string(aRummi.replaying ? 1 : 0) + " queue=" +
            std::to_string(rummiScene != nullptr && !rummiScene->scene().actions().isEmpty() ? 1 : 0) +
            " actions=" + std::to_string(aRummi.gameView().actions().isEmpty() ? 0 : 1) +
            " undo=" + std::to_string(undo.contains(tavrin::context::UndoHistory::UNDO) ? 1 : 0) +
            " redo=" + std::to_string(undo.contains(tavrin::context::UndoHistory::REDO) ? 1 : 0) +
            " front=" + std::to_string(aRummi.gameInFront() ? 1 : 0) +
            " modal=" + std::to_string(aRummi.hasModalPopup() ? 1 : 0) +
            " sliding=" + std::to_string(aRummi.sliding() ? 1 : 0) + " overview=" +
            std::to_string(rummiScene != nullptr && rummiScene->scene().table().overview() ? 1 : 0) +
            " tables=" + std::to_string(aRummi.tableList().tables().size()) + "\n";
    if (!live.hasSession())
    {
        return;
    }
    const tavrin::position::Position& position = live.position();
    const int human = live.session().humanSeat();
    aOut += "hand " + codes(position.hand(human).cards().items()) + "\n";
    aOut += "hands";
    for (int seat = 0; seat < tavrin::position::Position::SEATS; ++seat)
    {
        aOut += (seat == 0 ? " " : ",") + codes(position.hand(seat).cards().items());
    }
    aOut += "\ntable";
    for (const tavrin::position::TableMeld* meld : position.tabletop().melds())
    {
        aOut += " " + codes(meld->cards());
    }
    const auto& stock = position.stock().cards();
    aOut += "\nstock " + codes(std::vector<const tavrin::cards::CardId*>(stock.begin(), stock.end())) + "\n";
    aOut += "spares";
    for (int slot = 0; slot < tavrin::position::Position::SPARES; ++slot)
    {
        const tavrin::cards::CardId* card = position.spare(slot).card();
        aOut += (slot == 0 ? " " : ",") + (card != nullptr ? card->serialize() : std::string());
    }
    aOut += "\n";
    if (rummiScene != nullptr)
    {
        if (tavrin::meld::HeldMeld* held = rummiScene->dragMeld())
        {
            aOut += "held " + codes(held->cards()) + "\n";
        }
    }
    if (stage == nullptr)
    {
        return;
    }
    for (const tavrin::scene::CardView* view : tavrin::scene::CardView::live())
    {
        if (view->card() == nullptr || view->stage() != stage)
        {
            continue;
        }
        const platform::Rectangle box = view->bounds(*stage);
        aOut += "card " + view->card()->serialize() + " " + placeOf(*view) + " " +
                tavrin::rummi::FrameReport::rectangle(box) + " glow=" + glowText(view->glow()) +
                " selected=" + std::to_string(view->selected() ? 1 : 0) + "\n";
    }
}

} // namespace vuzadureza
