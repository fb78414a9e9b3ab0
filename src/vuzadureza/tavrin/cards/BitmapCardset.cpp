/*
 * Loads a card sheet asynchronously and cuts single card pictures out of it. load starts at the
 * first file of the list; each file ends in sheetArrived or refuse, and refuse moves on to the
 * next file until none is left. The sheet and cell size change together on success, and the
 * picture and size getters work from them at any time, before a sheet arrives too.
 */
#include "vuzadureza/tavrin/cards/BitmapCardset.h"

#include "vuzadureza/tavrin/cards/CardsetHost.h"
#include "vuzadureza/tavrin/util/Log.h"

#include <stdexcept>
#include <utility>

namespace vuzadureza::tavrin::cards
{

namespace
{

// The first design gets one entry only, so a failed sheet isn't tried a second time as its own
// fallback.
std::vector<BitmapCardset::SheetFile> ownSheetThenFallback(const std::string& aSheetName)
{
    std::vector<BitmapCardset::SheetFile> sheets{{std::string(BitmapCardset::CARD_FOLDER) + aSheetName}};
    if (aSheetName != BitmapCardset::FALLBACK_SHEET)
    {
        sheets.push_back(BitmapCardset::fallbackSheet());
    }
    return sheets;
}

} // namespace

BitmapCardset::SheetFile BitmapCardset::fallbackSheet()
{
    return {std::string(CARD_FOLDER) + std::string(FALLBACK_SHEET), util::ImageFolder::APPLICATION};
}

// The name is copied, not moved, because the second argument reads it too and argument order is
// unspecified.
BitmapCardset::BitmapCardset(std::string aSheetName)
    : BitmapCardset(aSheetName, ownSheetThenFallback(aSheetName))
{
}

BitmapCardset::BitmapCardset(std::string aSheetName, std::vector<SheetFile> aSheets)
    : mSheetName(std::move(aSheetName)), mSheets(std::move(aSheets))
{
    // currentSheet indexes the list unchecked and relies on it never being empty.
    if (mSheets.empty())
    {
        throw std::invalid_argument("a card design needs a sheet file");
    }
}

BitmapCardset::~BitmapCardset()
{
    // The loader's callbacks point at this design.
    if (mLoader)
    {
        mLoader->cancel();
    }
}

void BitmapCardset::load()
{
    mSheetIndex = 0;
    startLoad();
}

void BitmapCardset::startLoad()
{
    if (mLoader)
    {
        mLoader->cancel();
    }
    const SheetFile& file = currentSheet();
    mLoader.emplace(
        file.name, file.folder,
        [this](const std::any&, platform::Picture aSheet) { sheetArrived(std::move(aSheet)); }, 1,
        [this](const std::any&, const std::string& aError) { refuse(aError); });
    mLoader->start();
}

void BitmapCardset::sheetArrived(platform::Picture aSheet)
{
    const int width = aSheet.width();
    const int height = aSheet.height();
    // The minimum matters as well as the remainder: a 0 x 0 picture divides evenly. 1248 x 720
    // gives cells of 96 x 144.
    if (width < COLUMNS || height < ROWS || width % COLUMNS != 0 || height % ROWS != 0)
    {
        refuse(currentSheet().name + " is " + std::to_string(width) + " x " + std::to_string(height) +
               " pixels, not 13 x 5 equal cells");
        return;
    }
    // Both are set before reskin, so that the rebuilt cards use the new sheet.
    mSheet = std::move(aSheet);
    mCell = util::Vec2(width / COLUMNS, height / ROWS);
    // Nothing of this design is touched after the scene's rebuild, which may replace it.
    if (CardsetHost* host = CardsetHost::current())
    {
        host->reskin();
        host->markReady(CardsetHost::READY_CARDS);
    }
}

void BitmapCardset::refuse(const std::string& aReason)
{
    if (mSheetIndex + 1 < mSheets.size())
    {
        // Advanced before the log line and startLoad, which both read currentSheet.
        ++mSheetIndex;
        util::Log::warning("card design " + mSheetName + ": " + aReason + "; falling back to " +
                           currentSheet().name);
        startLoad();
        return;
    }
    util::Log::warning("card design " + mSheetName + ": " + aReason + "; its cards stay empty");
    if (CardsetHost* host = CardsetHost::current())
    {
        host->markReady(CardsetHost::READY_CARDS);
    }
}

util::Vec2 BitmapCardset::getSize() const
{
    const double zoom = CardsetHost::current() != nullptr ? CardsetHost::current()->zoom() : 1.0;
    // Recomputed only when the cell or zoom has changed: 96 x 144 at zoom 0.5 gives 48 x 72.
    if (!(mZoomedCell == mCell) || zoom != mZoomedFor)
    {
        mZoomedCell = mCell;
        mZoomedFor = zoom;
        mZoomed = util::Vec2(mCell.x() * zoom, mCell.y() * zoom);
    }
    return mZoomed;
}

platform::Picture BitmapCardset::getCardBitmap(const CardId* aCard) const
{
    if (aCard == nullptr)
    {
        throw std::invalid_argument("no card to draw");
    }
    // Jokers must go first: their value of 0 would give column -1 below.
    if (aCard->isJoker())
    {
        return cell(aCard->jokerIndex(), JOKER_ROW);
    }
    return cell(aCard->value() - 1, aCard->suit());
}

platform::Picture BitmapCardset::getBackBitmap() const
{
    return cell(BACK_COLUMN, JOKER_ROW);
}

platform::Picture BitmapCardset::cell(int aColumn, int aRow) const
{
    const double width = mCell.x();
    const double height = mCell.y();
    // Before a sheet arrives, callers still get a picture of the right size.
    if (mSheet.isEmpty())
    {
        return platform::Picture::create(static_cast<int>(width), static_cast<int>(height));
    }
    // A new transparent picture holding a copy of the cell: never shares the sheet's pixels.
    return mSheet.copyRect({aColumn * width, aRow * height, width, height});
}

} // namespace vuzadureza::tavrin::cards
