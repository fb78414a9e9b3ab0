#pragma once

#include "vuzadureza/tavrin/cards/Cardset.h"
#include "vuzadureza/tavrin/util/ImageLoader.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vuzadureza::tavrin::cards
{

// A card design cut from one picture file, the sheet: a grid of 13 columns by 5 rows of
// equal cells. Rows 0 to 3 hold the faces of suits 0 to 3, value v in column v - 1; row 4
// holds joker 0, joker 1 and the back in columns 0, 1 and 2.
//
// Until a sheet has arrived every picture is a transparent cell of 96 × 144 pixels. When it
// arrives the cell size becomes the sheet's width / 13 by its height / 5, the live scene
// rebuilds its cards and the start-up gate is told that the card picture is ready.
//
// A sheet that cannot be loaded, or whose size is not 13 × 5 whole cells, is refused with
// one log line and the next sheet of the design's list is tried: a design falls back to the
// first design's sheet. When none can be used the cards stay empty, and the start-up gate is
// still told, so that the game does not wait for a picture that will never come.
class BitmapCardset : public Cardset
{
  public:
    static constexpr int COLUMNS = 13;
    static constexpr int ROWS = 5;
    static constexpr int JOKER_ROW = 4;
    static constexpr int BACK_COLUMN = 2;
    static constexpr util::Vec2 DEFAULT_CELL{96, 144};
    // The folder of the application's card pictures, sheets and previews.
    static constexpr std::string_view CARD_FOLDER = "cards/";
    // The first design's sheet, in the card folder: where every other design falls back to.
    static constexpr std::string_view FALLBACK_SHEET = "cardset1.png";

    // One picture file to try: a name inside its folder.
    struct SheetFile
    {
        std::string name;
        util::ImageFolder folder = util::ImageFolder::APPLICATION;
    };

    // The first design's sheet in the application folder.
    static SheetFile fallbackSheet();

    ~BitmapCardset() override;

    // Loads the sheet from the application folder (the card folder followed by the sheet
    // name), starting again from the design's own sheet. Returns at once.
    void load() override;
    util::Vec2 getSize() const override;
    util::Vec2 getNaturalSize() const override { return mCell; }
    platform::Picture getCardBitmap(const CardId* aCard) const override;
    platform::Picture getBackBitmap() const override;

    // The design's own sheet file name, without the card folder.
    const std::string& sheetName() const { return mSheetName; }
    // The file of the sheet in use or being loaded (after a fallback, the first design's).
    const SheetFile& currentSheet() const { return mSheets[mSheetIndex]; }
    bool hasSheet() const { return !mSheet.isEmpty(); }

  protected:
    // A design with its own sheet in the card folder, falling back to the first design's.
    explicit BitmapCardset(std::string aSheetName);
    // A design that tries the given files in order; throws std::invalid_argument for none.
    BitmapCardset(std::string aSheetName, std::vector<SheetFile> aSheets);

  private:
    platform::Picture cell(int aColumn, int aRow) const;
    void startLoad();
    void sheetArrived(platform::Picture aSheet);
    // Logs why the current file cannot be used and tries the next one, or gives up.
    void refuse(const std::string& aReason);

    std::string mSheetName;
    std::vector<SheetFile> mSheets;
    std::size_t mSheetIndex = 0;
    std::optional<util::ImageLoader> mLoader;
    platform::Picture mSheet;
    util::Vec2 mCell = DEFAULT_CELL;
    // getSize's last answer, with the cell size and zoom it was computed for.
    mutable util::Vec2 mZoomed = DEFAULT_CELL;
    mutable util::Vec2 mZoomedCell = DEFAULT_CELL;
    mutable double mZoomedFor = 1;
};

} // namespace vuzadureza::tavrin::cards
