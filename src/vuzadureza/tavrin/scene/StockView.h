#pragma once

#include "platform/display/Container.h"
#include "platform/display/Shape.h"
#include "vuzadureza/tavrin/util/Vec2.h"

#include <memory>
#include <optional>
#include <vector>

namespace vuzadureza::tavrin::cards
{
class CardId;
}
namespace vuzadureza::tavrin::position
{
class Stock;
}

namespace vuzadureza::tavrin::scene
{

class CardView;
class SceneHost;

// The stock as a fan of face-down cards, bottom card first and the next to be drawn last, drawn
// over the others. The fan runs across the area in the horizontal table layouts and grows
// upward from the area's bottom in the vertical ones; cards that do not fit lie piled at the
// start. An invisible rectangle over the whole area takes presses beside the cards.
class StockView : public platform::Container
{
  public:
    explicit StockView(const SceneHost& aHost);

    static std::shared_ptr<StockView> create(const SceneHost& aHost) { return std::make_shared<StockView>(aHost); }

    void sync(const position::Stock& aStock);
    void reskin();
    void setSize(util::Vec2 aSize);
    util::Vec2 size() const { return mSize; }
    // Lays the fan out again (the table layout may have changed its direction).
    void layoutFan();

    // The scene point of that card's top-left corner; none when the fan does not show it.
    std::optional<util::Vec2> cardPosition(const cards::CardId* aCard) const;
    // The fan's card under a stage point, topmost first; none beside the cards.
    std::shared_ptr<CardView> cardAt(double aStageX, double aStageY) const;
    std::shared_ptr<CardView> viewOf(const cards::CardId* aCard) const;
    // Takes a card's view out of the fan (a drag took it).
    void release(const cards::CardId* aCard);
    const std::vector<std::shared_ptr<CardView>>& cards() const { return mCards; }

    double glow() const { return mGlow; }
    void setGlow(double aGlow);

  private:
    bool vertical() const;

    const SceneHost& mHost;
    util::Vec2 mSize{1, 1};
    std::shared_ptr<platform::Shape> mHit;
    std::vector<std::shared_ptr<CardView>> mCards;
    double mGlow = -1;
};

} // namespace vuzadureza::tavrin::scene
