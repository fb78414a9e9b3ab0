#pragma once

#include "platform/picture/Picture.h"
#include "platform/picture/PictureLoader.h"
#include "vuzadureza/tavrin/cards/CardsetHost.h"

#include <gtest/gtest.h>

#include <vector>

namespace vuzadureza::tavrin::cards
{

// The application's side of a card design: a zoom to set, and the rebuilds and start-up
// reports it was asked for.
class FakeCardsetHost : public CardsetHost
{
  public:
    double zoom() const override { return mZoom; }
    void reskin() override { ++reskins; }
    void markReady(int aPart) override { readyParts.push_back(aPart); }

    void setZoom(double aZoom) { mZoom = aZoom; }

    int reskins = 0;
    std::vector<int> readyParts;

  private:
    double mZoom = 1;
};

// Runs frames until no picture load is pending (a fallback loads on the frame after).
inline void deliverAllPictures()
{
    for (int frame = 0; frame < 10 && platform::PictureLoader::pendingCount() > 0; ++frame)
    {
        platform::PictureLoader::deliverPending();
    }
}

// Whether aCard holds exactly the pixels of aSheet's rectangle at (aLeft, aTop).
inline ::testing::AssertionResult matchesSheet(const platform::Picture& aCard,
                                               const platform::Picture& aSheet, int aLeft, int aTop)
{
    for (int y = 0; y < aCard.height(); ++y)
    {
        for (int x = 0; x < aCard.width(); ++x)
        {
            if (aCard.pixel(x, y) != aSheet.pixel(aLeft + x, aTop + y))
            {
                return ::testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") differs from the sheet's (" << aLeft + x << ", "
                       << aTop + y << ")";
            }
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace vuzadureza::tavrin::cards
