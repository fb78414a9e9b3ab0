/*
 * Keeps one card view per card of a table meld, side by side, and turns presses into drags and
 * drops into moves. The meld is looked up by id at each use, so the view holds no pointer to it
 * and copes when it has left the table. A press checks that the player may act, then gives the
 * drag controller a callback that takes the card or meld out of whichever context it runs on. A
 * drop changes the live position, syncs the table and records an undo step, in that order.
 */
#include "vuzadureza/tavrin/scene/TableMeldView.h"

#include "vuzadureza/tavrin/cards/Cardset.h"
#include "vuzadureza/tavrin/context/GameContext.h"
#include "vuzadureza/tavrin/context/HumanMoves.h"
#include "vuzadureza/tavrin/meld/HeldMeld.h"
#include "vuzadureza/tavrin/position/Position.h"
#include "vuzadureza/tavrin/position/TableMeld.h"
#include "vuzadureza/tavrin/position/Tabletop.h"
#include "vuzadureza/tavrin/scene/CardView.h"
#include "vuzadureza/tavrin/scene/DragController.h"
#include "vuzadureza/tavrin/scene/GameScene.h"
#include "vuzadureza/tavrin/scene/SceneHost.h"
#include "vuzadureza/tavrin/scene/TableView.h"

#include <cmath>
#include <limits>

namespace vuzadureza::tavrin::scene
{

TableMeldView::TableMeldView(TableView& aTable, int aMeldId) : mTable(aTable), mId(aMeldId)
{
    setName("table meld");
    sync();
    auto pressed = [this](platform::Event& aEvent) { press(aEvent); };
    mDown = platform::ScopedListener(*this, platform::EventType::POINTER_DOWN, pressed);
    mRightDown = platform::ScopedListener(*this, platform::EventType::RIGHT_DOWN, pressed);
}

position::TableMeld* TableMeldView::meld() const
{
    return mTable.live().position().tabletop().meld(mId);
}

int TableMeldView::getSize() const
{
    const position::TableMeld* live = meld();
    return live != nullptr ? live->size() : 0;
}

void TableMeldView::reskin()
{
    for (std::size_t i = 0; i < mCards.size(); ++i)
    {
        mCards.valueAt(i)->reskin();
    }
}

void TableMeldView::sync()
{
    const position::TableMeld* live = meld();
    const std::vector<const cards::CardId*> cards =
        live != nullptr ? live->cards() : std::vector<const cards::CardId*>{};
    // A view is dropped when its card has left the meld. It is detached just while this node is
    // still its parent, so a card view that has moved to another parent stays there.
    for (const cards::CardId* card : mCards.keys())
    {
        if (std::find(cards.begin(), cards.end(), card) == cards.end())
        {
            if (std::optional<std::shared_ptr<CardView>> view = mCards.remove(card);
                view && (*view)->parent() == this)
            {
                removeChild(**view);
            }
        }
    }
    double x = 0;
    for (const cards::CardId* card : cards)
    {
        std::shared_ptr<CardView>* found = mCards.get(card);
        if (found == nullptr)
        {
            mCards.put(card, CardView::create(mTable.host(), card, 1));
            found = mCards.get(card);
        }
        CardView& view = **found;
        if (view.parent() != this)
        {
            addChild(*found);
        }
        // Card positions are centres, while x runs along left edges in whole pixels to match the
        // table's rounded columns: at a width of 71.4 the centres lie at 35.7 and 106.7, a step of
        // 71.
        const double width = view.cardWidth();
        view.setPosition(x + width / 2, mTable.host().cardSet().getSize().y() / 2);
        x += std::floor(width + 0.5);
    }
}

// Climbs from the pressed node to the card view directly under this one, since the target may lie
// deeper inside a card. Gives nullptr when the press missed the cards.
std::shared_ptr<CardView> TableMeldView::pressedView(platform::Node* aTarget) const
{
    for (platform::Node* node = aTarget; node != nullptr && node != this; node = node->parent())
    {
        if (auto* view = dynamic_cast<CardView*>(node); view != nullptr && view->parent() == this)
        {
            return std::static_pointer_cast<CardView>(view->sharedNode());
        }
    }
    return nullptr;
}

void TableMeldView::press(platform::Event& aEvent)
{
    GameScene* scene = mTable.scene();
    auto& pointer = aEvent.as<platform::PointerEvent>();
    const std::shared_ptr<CardView> view = pressedView(aEvent.target());
    if (scene == nullptr || view == nullptr || !scene->mayAct() || scene->paused() || scene->inactive())
    {
        return;
    }
    DragController& drag = mTable.dragController();
    const bool touch = mTable.host().touch();
    const bool right = aEvent.type() == platform::EventType::RIGHT_DOWN;
    const bool modifier = right || pointer.shiftKey() || pointer.ctrlKey();
    if (drag.isDragging() && (touch || !modifier))
    {
        // A press while a row is carried only matters to the drop, or adds a card with a modifier.
        return;
    }
    // With a mouse, right or shift takes the whole meld and ctrl a single card. While a row is
    // being carried the mouse case is false, so a press with a modifier goes on to the pressed
    // card alone.
    const bool whole = touch ? (pointer.clickCount() > 1 || drag.isDoubleTap(*view))
                             : ((right || pointer.shiftKey()) && !drag.isDragging());
    if (whole)
    {
        drag.startGroup(pointer, view, cardViews(),
                        [this](context::Context& aContext, const std::vector<CardView*>&,
                               meld::HeldMeld& aMeld) { return pickUpMeld(aContext, aMeld); });
        drag.setScroller(0, mTable.scrollPane());
        return;
    }
    position::TableMeld* live = meld();
    // The index is -1 when the meld is gone and the row's length when the card is not in it, so
    // both are ruled out before canRemoveAt is asked.
    const int index = live != nullptr
                          ? static_cast<int>(std::find(live->row().begin(), live->row().end(), view->card()) -
                                             live->row().begin())
                          : -1;
    if (live != nullptr && index < live->size() && live->canRemoveAt(index))
    {
        drag.start(pointer, view,
                   [this](context::Context& aContext, CardView& aCard, meld::HeldMeld& aMeld)
                   { return pickUpCard(aContext, aCard, aMeld); });
        drag.setScroller(0, mTable.scrollPane());
    }
    else
    {
        mTable.live().showMessage();
    }
}

// Looks the card up again in aContext, which need not be the live game, instead of relying on mId.
// The views are synced just for the live context, because that is the position they show.
bool TableMeldView::pickUpCard(context::Context& aContext, CardView& aCard, meld::HeldMeld& aMeld)
{
    position::TableMeld* holder = aContext.position().tabletop().meldOf(aCard.card());
    if (holder == nullptr)
    {
        return false;
    }
    const auto& row = holder->row();
    const int index = static_cast<int>(std::find(row.begin(), row.end(), aCard.card()) - row.begin());
    const bool taken = holder->takeInto(index, aMeld);
    if (taken && &aContext == &mTable.live())
    {
        mTable.sync();
    }
    return taken;
}

bool TableMeldView::pickUpMeld(context::Context& aContext, meld::HeldMeld& aMeld)
{
    position::Tabletop& table = aContext.position().tabletop();
    if (table.meld(mId) == nullptr)
    {
        return false;
    }
    table.pickUp(mId, aMeld);
    // The sync drops the views of melds that have left the table, this one included, so no member
    // may be used after it.
    if (&aContext == &mTable.live())
    {
        mTable.sync();
    }
    return true;
}

bool TableMeldView::drop(meld::HeldMeld& aMeld, util::Vec2 aPos, int aGrabIndex)
{
    position::TableMeld* live = meld();
    const meld::Positions positions = live != nullptr ? live->positionsForMeld(aMeld) : meld::Positions{};
    if (positions.empty())
    {
        // Without a place in this meld the table's own rule applies. If the table's drop called
        // this method, its guard makes the nested call return false, which ends the recursion.
        return mTable.drop(aMeld, aPos, aGrabIndex);
    }
    const platform::Point scenePoint = mTable.scene() != nullptr
                                           ? mTable.scene()->localToGlobal({aPos.x(), aPos.y()})
                                           : platform::Point{aPos.x(), aPos.y()};
    const double x = globalToLocal(scenePoint).x;
    const double width = mTable.host().cardSet().getSize().x();
    double chosen = positions.front();
    double bound = 9999;
    // Compares the pointer with each insert position in pixels; on a tie the earlier one stays.
    // With cards 80 wide, positions 0 and 3 and x at 130, the distances are 130 and 110, so 3 is
    // chosen.
    for (const double position : positions)
    {
        if (const double distance = std::abs(position * width - x); distance < bound)
        {
            bound = distance;
            chosen = position;
        }
    }
    mTable.live().moves().toMeld(*live, chosen, aMeld);
    mTable.sync();
    mTable.live().recordUndoStep();
    return true;
}

CardView* TableMeldView::findCardView(const cards::CardId* aCard) const
{
    const std::shared_ptr<CardView>* view = mCards.get(aCard);
    return view != nullptr ? view->get() : nullptr;
}

std::vector<std::shared_ptr<CardView>> TableMeldView::cardViews() const
{
    std::vector<std::shared_ptr<CardView>> views;
    if (const position::TableMeld* live = meld())
    {
        for (const cards::CardId* card : live->row())
        {
            if (const std::shared_ptr<CardView>* view = mCards.get(card))
            {
                views.push_back(*view);
            }
        }
    }
    return views;
}

util::Vec2 TableMeldView::cardPosition(const cards::CardId* aCard) const
{
    const position::TableMeld* live = meld();
    int index = 0;
    if (live != nullptr)
    {
        // A card that is not in the row gives the place just behind the last card; a meld that is
        // gone gives index 0.
        index =
            static_cast<int>(std::find(live->row().begin(), live->row().end(), aCard) - live->row().begin());
    }
    return targetPosition(index);
}

// Goes through stage coordinates, so the pane's scrolling and scale are included. Without a scene
// the stage point itself is returned.
util::Vec2 TableMeldView::targetPosition(double aInsertIndex) const
{
    const platform::Point stage = localToGlobal({aInsertIndex * mTable.host().cardSet().getSize().x(), 0});
    const platform::Point local = mTable.scene() != nullptr ? mTable.scene()->globalToLocal(stage) : stage;
    return {local.x, local.y};
}

} // namespace vuzadureza::tavrin::scene
