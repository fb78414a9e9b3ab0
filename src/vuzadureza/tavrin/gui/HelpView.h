#pragma once

#include "vuzadureza/tavrin/gui/HelpPicture.h"
#include "vuzadureza/tavrin/rummi/FormView.h"

#include <array>
#include <memory>
#include <string_view>

namespace vuzadureza::tavrin::gui {

class ScreenHost;

// The help screen: illustrated items in two sections, each a picture beside a
// green title and the paragraphs of its text; on a desktop an item may add
// paragraphs of its own (the keys). The second section shows the menu bar's
// buttons in bar order on black tiles. The controls item shows the texts of the
// way the player handles cards: by touch, with the mouse, or both.
class HelpView final : public rummi::FormView
{
public:
    static constexpr std::string_view TITLE_ID = "help.title";
    static constexpr std::string_view PLAY_SECTION_ID = "help.section.play";
    static constexpr std::string_view TOOLBAR_SECTION_ID = "help.section.toolbar";
    // An item's title id is its base id and this; its desktop paragraphs are
    // numbered under its base id and the desktop suffix.
    static constexpr std::string_view TITLE_SUFFIX = ".title";
    static constexpr std::string_view DESKTOP_SUFFIX = ".desktop";
    static constexpr std::string_view CONTROLS_ID = "help.controls";
    static constexpr std::string_view MOBILE_CONTROLS_ID = "help.controls.mobile";
    static constexpr std::string_view DESKTOP_CONTROLS_ID = "help.controls.desktop";
    static constexpr std::string_view TOUCH_CONTROLS_ID = "help.controls.touch";
    static constexpr std::string_view DESKTOP_HEADING_ID = "help.controls.heading.desktop";
    static constexpr std::string_view TOUCH_HEADING_ID = "help.controls.heading.touch";

    static constexpr std::uint32_t TITLE_COLOR = 0x008800;
    static constexpr double TITLE_SIZE = 1.1;
    // Space above an item's first row, and above the controls item, in pixels.
    static constexpr double ITEM_SPACE = 20;
    static constexpr double CONTROLS_SPACE = 10;

    enum class Clear
    {
        NO,
        YES
    };
    struct Item
    {
        std::string_view picture;
        std::string_view base;
        HelpPicture::Tile tile = HelpPicture::Tile::NONE;
        Clear clear = Clear::YES;
    };
    // The first section; its second item is the controls item, built apart.
    static const std::array<Item, 7> PLAY_ITEMS;
    // The second section: the menu bar's twelve buttons in bar order.
    static const std::array<Item, 12> TOOLBAR_ITEMS;

    explicit HelpView(std::shared_ptr<ScreenHost> aHost);
    ~HelpView() override;

    // Pushes a new help screen on the running application.
    static void show();
    static std::shared_ptr<HelpView> show(std::shared_ptr<ScreenHost> aHost);

    // The rows where each item begins, in order (tests find items by them).
    const std::vector<int>& itemRows() const { return mItemRows; }

protected:
    bool buildStep(int aStep) override;

private:
    void addItem(const Item& aItem);
    void addControls(const Item& aItem);
    std::shared_ptr<platform::Node> picture(const Item& aItem) const;
    // The item's first row: its picture and its green title.
    void beginItem(const Item& aItem, double aSpace, util::zarvogui::GridRow::Clear aClear);
    // An empty cell and the text in the item rule; an indent above 0 moves the text right.
    void textRow(const std::string& aText, double aIndent = 0, bool aUnderline = false);

    std::shared_ptr<ScreenHost> mHost;
    std::shared_ptr<util::zarvogui::ColumnRule> mItemRule;
    std::vector<int> mItemRows;
};

} // namespace vuzadureza::tavrin::gui
