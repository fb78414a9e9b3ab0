#pragma once

#include "platform/display/Container.h"
#include "platform/display/EventDispatcher.h"
#include "vuzadureza/tavrin/scene/DropTarget.h"
#include "vuzadureza/tavrin/util/OrderedMap.h"
#include "vuzadureza/tavrin/util/Vec2.h"

#include <memory>
#include <vector>

namespace vuzadureza::tavrin::cards
{
class CardId;
}
namespace vuzadureza::tavrin::context
{
class Context;
}
namespace vuzadureza::tavrin::position
{
class TableMeld;
}

namespace vuzadureza::tavrin::scene
{

class CardView;
class TableView;

// The cards of one table meld, edge to edge in the meld's order; the view's origin is the top-left
// corner of its first card. A press hands a card, or the whole meld, to the drag controller; a
// drop goes in at the insert position nearest the pointer, or falls back to the table's rule.
class TableMeldView final : public platform::Container, public DropTarget
{
  public:
    TableMeldView(TableView& aTable, int aMeldId);
    static std::shared_ptr<TableMeldView> create(TableView& aTable, int aMeldId)
    {
        return std::make_shared<TableMeldView>(aTable, aMeldId);
    }

    int id() const { return mId; }
    // The live table meld of this id, or nullptr once it has left the table.
    position::TableMeld* meld() const;
    int getSize() const;
    void reskin();
    void sync();
    bool drop(meld::HeldMeld& aMeld, util::Vec2 aPos, int aGrabIndex) override;
    CardView* findCardView(const cards::CardId* aCard) const;
    std::vector<std::shared_ptr<CardView>> cardViews() const;
    util::Vec2 cardPosition(const cards::CardId* aCard) const;
    util::Vec2 targetPosition(double aInsertIndex) const;

    // The pick-ups handed to the drag controller.
    bool pickUpCard(context::Context& aContext, CardView& aCard, meld::HeldMeld& aMeld);
    bool pickUpMeld(context::Context& aContext, meld::HeldMeld& aMeld);

  private:
    void press(platform::Event& aEvent);
    std::shared_ptr<CardView> pressedView(platform::Node* aTarget) const;

    TableView& mTable;
    int mId;
    util::OrderedMap<const cards::CardId*, std::shared_ptr<CardView>> mCards;
    platform::ScopedListener mDown;
    platform::ScopedListener mRightDown;
};

} // namespace vuzadureza::tavrin::scene
