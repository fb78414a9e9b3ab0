#pragma once

#include "platform/display/Container.h"
#include "platform/display/PictureNode.h"
#include "vuzadureza/tavrin/scene/Highlightable.h"

#include <memory>
#include <vector>

namespace vuzadureza::tavrin::cards
{
class CardId;
}

namespace vuzadureza::tavrin::scene
{

class SceneHost;

// The picture of one card or tile, centred on the view's origin: a card view is placed by its
// centre. The face shows at a facing of 0.5 or more, the back below. A selected card is tinted
// bluish-dark; a hint makes it glow red from inside. The picture is a fresh bitmap of the
// current design, scaled to the zoomed card width (whole pixels).
class CardView : public platform::Container, public Highlightable
{
  public:
    // The tint of a selected card: red, green and blue × 0.8, then green + 20 and blue + 50.
    static const platform::ColorTransform SELECTED_TINT;

    CardView(const SceneHost& aHost, const cards::CardId* aCard, double aFacing = 1);
    ~CardView() override;
    static std::shared_ptr<CardView> create(const SceneHost& aHost, const cards::CardId* aCard,
                                            double aFacing = 1)
    {
        return std::make_shared<CardView>(aHost, aCard, aFacing);
    }

    const cards::CardId* card() const { return mCard; }
    void setCard(const cards::CardId* aCard);
    double facing() const { return mFacing; }
    void setFacing(double aFacing);
    bool faceShown() const { return mFacing >= 0.5; }
    bool selected() const { return mSelected; }
    void setSelected(bool aSelected);
    double glow() const override { return mGlow; }
    void setGlow(double aGlow) override;

    // Rebuilds the picture from the current card design.
    void reskin();
    // The width of the view's picture on its parent (the zoomed card width).
    double cardWidth() const;
    // Every card view on the stage takes the zoomed card width again.
    static void rezoom();
    // The card views now on the stage.
    static const std::vector<CardView*>& live() { return sLive; }

  private:
    void rebuild();
    void applyScale();
    void applyGlow();

    static std::vector<CardView*> sLive;

    const SceneHost& mHost;
    const cards::CardId* mCard;
    double mFacing;
    bool mSelected = false;
    double mGlow = 0;
    std::shared_ptr<platform::PictureNode> mPicture;
    platform::ScopedListener mAdded;
    platform::ScopedListener mRemoved;
};

} // namespace vuzadureza::tavrin::scene
