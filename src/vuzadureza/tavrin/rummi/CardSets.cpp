/*
 * Holds the table of card designs, each with a name, a function that makes it and the name of its
 * preview picture. All lookups by name go through entry, which falls back to the first design.
 * create makes and loads a design, while loadPreview loads only the picture, scales it onto white
 * and hands it to a callback.
 */
#include "vuzadureza/tavrin/rummi/CardSets.h"

#include "vuzadureza/tavrin/cards/Cardset1.h"
#include "vuzadureza/tavrin/cards/Cardset2.h"
#include "vuzadureza/tavrin/cards/Cardset3.h"
#include "vuzadureza/tavrin/cards/Cardset4.h"
#include "vuzadureza/tavrin/cards/Cardset5.h"
#include "vuzadureza/tavrin/cards/Cardset6.h"
#include "vuzadureza/tavrin/cards/Cardset7.h"
#include "vuzadureza/tavrin/cards/Cardset8.h"
#include "vuzadureza/tavrin/util/Log.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vuzadureza::tavrin::rummi {

namespace {

constexpr std::uint32_t WHITE = 0xFFFFFFFF;

template <typename Design>
std::function<std::unique_ptr<cards::Cardset>()> maker()
{
    // The lambda fits every design into one function type, and a design is built only when its
    // function is called, so filling the table makes none.
    return [] { return std::make_unique<Design>(); };
}

} // namespace

CardSets::CardSets(util::ImageFolder aPreviewFolder)
    : mPreviewFolder(aPreviewFolder),
      mEntries{
          {std::string(DEFAULT), maker<cards::Cardset1>(), cards::Cardset1::previewName()},
          {"Four colours", maker<cards::Cardset2>(), cards::Cardset2::previewName()},
          {"Vintage", maker<cards::Cardset3>(), cards::Cardset3::previewName()},
          {"Night", maker<cards::Cardset4>(), cards::Cardset4::previewName()},
          {"Cream tiles", maker<cards::Cardset5>(), cards::Cardset5::previewName()},
          {"Dark tiles", maker<cards::Cardset6>(), cards::Cardset6::previewName()},
          {"Large print", maker<cards::Cardset7>(), cards::Cardset7::previewName()},
          {"High contrast", maker<cards::Cardset8>(), cards::Cardset8::previewName()},
      }
{
}

CardSets::~CardSets() = default;

const CardSets::Entry& CardSets::entry(std::string_view aName) const
{
    // The comparison is exact, so "night" does not find "Night" and gets the default design.
    const auto found =
        std::find_if(mEntries.begin(), mEntries.end(), [&](const Entry& aEntry) { return aEntry.name == aName; });
    return found != mEntries.end() ? *found : mEntries.front();
}

std::vector<std::string> CardSets::names() const
{
    std::vector<std::string> names;
    for (const Entry& entry : mEntries)
    {
        names.push_back(entry.name);
    }
    return names;
}

std::unique_ptr<cards::Cardset> CardSets::create(std::string_view aName) const
{
    // Each call makes a new design that the caller owns, loaded before it is handed over.
    std::unique_ptr<cards::Cardset> design = entry(aName).make();
    design->load();
    return design;
}

std::string CardSets::previewName(std::string_view aName) const
{
    return entry(aName).previewName;
}

platform::Picture CardSets::whitePreview(const platform::Picture& aLoaded, double aWidth)
{
    // Written as a negation so that a NaN width is turned away along with widths below 1. The test
    // for an empty picture comes before the division by its width.
    if (aLoaded.isEmpty() || !(aWidth >= 1))
    {
        return {};
    }
    const double scale = aWidth / aLoaded.width();
    const int width = static_cast<int>(std::lround(aWidth));
    // A picture of 300 by 450 at width 100 becomes 100 by 150. One of 400 by 1 would round to
    // height 0, so the height is held at 1 or more.
    const int height = std::max(1, static_cast<int>(std::lround(aLoaded.height() * scale)));
    platform::Picture preview = platform::Picture::create(width, height, WHITE);
    if (!preview.isEmpty())
    {
        preview.draw(aLoaded, platform::Matrix::scaling(scale, scale), {}, platform::Smoothing::SMOOTH);
    }
    // Every pixel is opaque: stored without alpha, it is copied rather than blended.
    return preview.opaqueIfPossible();
}

void CardSets::loadPreview(std::string_view aName, double aWidth, PreviewCallback aCallback) const
{
    // The callback keeps its own copy of the name, since the text behind the view may be gone by
    // the time the picture arrives. It reports the name asked for, even when the default design's
    // preview stands in for an unknown one.
    const std::string name(aName);
    util::ImageLoader loader(
        previewName(aName), mPreviewFolder,
        [name, aWidth, callback = std::move(aCallback)](const std::any&, platform::Picture aLoaded)
        {
            platform::Picture preview = whitePreview(aLoaded, aWidth);
            aLoaded.release();
            // A preview without a size is only logged; the caller's callback is not called for it.
            if (preview.isEmpty())
            {
                util::Log::warning("card design preview of " + name + " has no size");
                return;
            }
            if (callback)
            {
                callback(name, std::move(preview));
            }
        });
    loader.start();
}

} // namespace vuzadureza::tavrin::rummi
