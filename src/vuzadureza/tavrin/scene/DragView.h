#pragma once

#include "platform/display/Container.h"
#include "vuzadureza/tavrin/meld/HeldMeld.h"
#include "vuzadureza/tavrin/util/OrderedMap.h"
#include "vuzadureza/tavrin/util/Vec2.h"

#include <memory>

namespace vuzadureza::tavrin::cards
{
class CardId;
}

namespace vuzadureza::tavrin::scene
{

class CardView;
class SceneHost;

// The row of cards being dragged, in the scene's overlay layer: it takes no pointer input, so a
// release over it reaches what lies beneath. It holds the dragged cards in a held meld on the live
// context, in their row order, and keeps the pointer's offset from the grabbed card's centre.
class DragView : public platform::Container
{
  public:
    DragView(context::Context& aLive, const SceneHost& aHost);

    meld::HeldMeld& meld() { return mMeld; }
    const meld::HeldMeld& meld() const { return mMeld; }
    int grabIndex() const { return mGrabIndex; }
    util::Vec2 grabVector() const { return mGrab; }

    // Empties the held meld and drops every card view; the visibility stays.
    void clear();
    bool isEmpty() const { return mMeld.isEmpty(); }
    // Takes the card view from where it was shown.
    void add(const std::shared_ptr<CardView>& aView);
    CardView* viewOf(const cards::CardId* aCard) const;
    void reskin();
    // Lays the cards out and holds the row by aView, aX and aY being the pointer's offset from its centre.
    void start(const CardView& aView, double aX, double aY);
    // Lays the cards out again, keeping the grab.
    void relayout();
    // The pointer at (aX, aY) in scene coordinates.
    void move(double aX, double aY);
    // Clears and hides.
    void finish();

  private:
    void place(double aWidth);

    const SceneHost& mHost;
    meld::HeldMeld mMeld;
    util::OrderedMap<const cards::CardId*, std::shared_ptr<CardView>> mViews;
    util::Vec2 mGrab;
    int mGrabIndex = 0;
};

} // namespace vuzadureza::tavrin::scene
