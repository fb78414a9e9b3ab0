/*
 * Gives a background that has nothing to load and nothing to show, plus two helpers for those with
 * a picture: one finds its mean colour, the other scales it to cover an area. By default load
 * reports success at once and create returns null.
 */
#include "vuzadureza/tavrin/theme/TableBackground.h"

#include "platform/display/ColorTransform.h"
#include "platform/display/Container.h"
#include "platform/display/PictureNode.h"

#include <algorithm>
#include <cmath>

namespace vuzadureza::tavrin::theme {

TableBackground::TableBackground(std::string aName) : mName(std::move(aName)) {}

TableBackground::~TableBackground() = default;

void TableBackground::load(const Loaded& aLoaded, int aId, bool /*aForPreview*/)
{
    aLoaded(aId, *this, true);
}

std::shared_ptr<platform::Node> TableBackground::create(int /*aWidth*/, int /*aHeight*/, bool /*aPreview*/)
{
    return nullptr;
}

void TableBackground::dispose() {}

int TableBackground::meanColour(const platform::Picture& aPicture, const platform::ColorTransform& aTransform)
{
    if (aPicture.isEmpty())
    {
        return -1;
    }
    // Large pictures are sampled on a grid: the mean of a photograph does not
    // need every pixel.
    const int step = std::max(1, std::max(aPicture.width(), aPicture.height()) / 512);
    double red = 0;
    double green = 0;
    double blue = 0;
    double weight = 0;
    // The step is the longer side divided by 512, rounded down but at least 1: a 4000 by 3000
    // picture is read at every 7th pixel, a 500 by 300 one at every pixel.
    for (int y = 0; y < aPicture.height(); y += step)
    {
        for (int x = 0; x < aPicture.width(); x += step)
        {
            const std::uint32_t pixel = aPicture.pixel(x, y);
            const double alpha = (pixel >> 24) / 255.0;
            // Weighted by alpha, so a fully transparent pixel does not pull the mean towards its
            // hidden colour.
            red += alpha * ((pixel >> 16) & 0xFF);
            green += alpha * ((pixel >> 8) & 0xFF);
            blue += alpha * (pixel & 0xFF);
            weight += alpha;
        }
    }
    // A wholly transparent picture has no mean, and dividing by its weight would be a division by
    // zero. The -1 cannot be mistaken for a colour, as those lie between 0 and 0xFFFFFF.
    if (weight <= 0)
    {
        return -1;
    }
    const auto channel = [weight](double aSum)
    { return static_cast<std::uint32_t>(std::clamp(std::lround(aSum / weight), 0L, 255L)); };
    // The transform is applied once to the opaque mean instead of to each sample, and the alpha is
    // then cut off.
    const std::uint32_t mean = 0xFF000000u | (channel(red) << 16) | (channel(green) << 8) | channel(blue);
    return static_cast<int>(aTransform.apply(mean) & 0xFFFFFF);
}

std::shared_ptr<platform::Container> TableBackground::coverPicture(const platform::Picture& aPicture, int aWidth,
                                                                   int aHeight)
{
    auto container = platform::Container::create();
    if (aWidth <= 0 || aHeight <= 0 || aWidth >= MAX_SIDE || aHeight >= MAX_SIDE || aPicture.isEmpty())
    {
        return container;
    }
    const double pw = aPicture.width();
    const double ph = aPicture.height();
    double scale = 0;
    double dx = 0;
    double dy = 0;
    // Tells whether the area is wider in shape than the picture, without dividing. An 800 by 400
    // area and a 400 by 400 picture give 320000 > 160000: the scale is 2, and dy is -200, cutting
    // 200 off the top and the bottom.
    if (aWidth * ph > aHeight * pw)
    {
        scale = aWidth / pw;
        dy = -(ph * scale - aHeight) / 2;
    }
    else
    {
        scale = aHeight / ph;
        dx = -(pw * scale - aWidth) / 2;
    }
    platform::Picture covered = platform::Picture::create(aWidth, aHeight);
    if (covered.isEmpty())
    {
        return container;
    }
    // The offsets are in scaled pixels, so the scaling has to act before the translation. What
    // sticks out is cut off by the target's size.
    covered.draw(aPicture, platform::Matrix::translation(dx, dy) * platform::Matrix::scaling(scale, scale), {},
                 platform::Smoothing::SMOOTH);
    container->addChild(platform::PictureNode::create(std::move(covered), platform::Smoothing::SMOOTH));
    return container;
}

} // namespace vuzadureza::tavrin::theme
