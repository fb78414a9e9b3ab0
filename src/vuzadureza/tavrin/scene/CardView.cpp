/*
 * Shows one card as a picture node centred in a container. Changes of card, side or design go
 * through rebuild(), which fetches a bitmap and then calls applyScale(); a change of zoom needs
 * only applyScale(). The static list sLive holds bare pointers to the views on the stage, kept by
 * the stage listeners and the destructor, so that rezoom() can reach them.
 */
#include "vuzadureza/tavrin/scene/CardView.h"

#include "vuzadureza/tavrin/cards/Cardset.h"
#include "vuzadureza/tavrin/scene/HintGlow.h"
#include "vuzadureza/tavrin/scene/SceneHost.h"

#include <algorithm>
#include <cmath>

namespace vuzadureza::tavrin::scene
{

std::vector<CardView*> CardView::sLive;

const platform::ColorTransform CardView::SELECTED_TINT{0.8, 0.8, 0.8, 1, 0, 20, 50, 0};

CardView::CardView(const SceneHost& aHost, const cards::CardId* aCard, double aFacing)
    : mHost(aHost), mCard(aCard), mFacing(aFacing), mPicture(platform::PictureNode::create())
{
    mPicture->setSmoothing(cards::Cardset::SMOOTHING);
    addChild(mPicture);
    setCacheAsBitmap(true);
    mAdded = platform::ScopedListener(*this, platform::EventType::ADDED_TO_STAGE,
                                      [this](platform::Event&)
                                      {
                                          if (std::find(sLive.begin(), sLive.end(), this) == sLive.end())
                                          {
                                              sLive.push_back(this);
                                          }
                                          // rezoom() passes over views that are off the stage, so
                                          // a view takes the current zoom as it enters.
                                          applyScale();
                                      });
    mRemoved = platform::ScopedListener(*this, platform::EventType::REMOVED_FROM_STAGE,
                                        [this](platform::Event&) { std::erase(sLive, this); });
    rebuild();
    applyGlow();
}

CardView::~CardView()
{
    std::erase(sLive, this);
}

void CardView::setCard(const cards::CardId* aCard)
{
    if (aCard != mCard)
    {
        mCard = aCard;
        rebuild();
    }
}

void CardView::setFacing(double aFacing)
{
    if (aFacing != mFacing)
    {
        // The bitmap changes only when the facing crosses 0.5: from 0.9 to 0.6 nothing is rebuilt,
        // from 0.6 to 0.4 the back appears.
        const bool wasFace = faceShown();
        mFacing = aFacing;
        if (wasFace != faceShown())
        {
            rebuild();
        }
    }
}

void CardView::setSelected(bool aSelected)
{
    if (aSelected != mSelected)
    {
        mSelected = aSelected;
        // White (255, 255, 255) becomes (204, 224, 254) when selected.
        mPicture->setColorTransform(mSelected ? SELECTED_TINT : platform::ColorTransform{});
    }
}

void CardView::setGlow(double aGlow)
{
    mGlow = aGlow;
    applyGlow();
}

void CardView::applyGlow()
{
    setFilters(hintGlow(mGlow));
}

void CardView::reskin()
{
    rebuild();
}

void CardView::rebuild()
{
    const cards::Cardset& design = mHost.cardSet();
    platform::Picture picture = faceShown() ? design.getCardBitmap(mCard) : design.getBackBitmap();
    // Half the bitmap's size to the left and up puts its centre on the view's origin. The size
    // must be read before the picture is moved away below.
    mPicture->setPosition(-picture.width() / 2.0, -picture.height() / 2.0);
    mPicture->setPicture(std::move(picture));
    applyScale();
}

void CardView::applyScale()
{
    const int pictureWidth = mPicture->picture().width();
    if (pictureWidth <= 0)
    {
        return;
    }
    const double natural = mHost.cardSet().getNaturalSize().x();
    // Rounds to whole pixels, at least 1: a natural width of 60 at zoom 1.26 gives 75.6, hence 76,
    // and a bitmap 60 wide is scaled by 76 / 60.
    const double zoomed = std::max(1.0, std::floor(natural * mHost.zoom() + 0.5));
    setScale(zoomed / pictureWidth);
}

double CardView::cardWidth() const
{
    return mPicture->picture().width() * scaleX();
}

void CardView::rezoom()
{
    // Walks a copy, so that a change of the list during the loop cannot invalidate it.
    for (CardView* view : std::vector<CardView*>(sLive))
    {
        view->applyScale();
    }
}

} // namespace vuzadureza::tavrin::scene
