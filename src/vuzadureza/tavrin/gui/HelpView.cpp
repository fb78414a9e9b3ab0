/*
 * Builds a scrolling help form from two constant tables of items. buildStep() goes through one
 * table per step and hands items to addItem(), or to addControls() for the one whose text depends
 * on the input devices. Both begin with beginItem(), which makes the picture and title row, and
 * continue with textRow() for the paragraphs. Texts and pictures come from the host, looked up by
 * ids derived from an item's base id.
 */
#include "vuzadureza/tavrin/gui/HelpView.h"

#include "vuzadureza/tavrin/gui/RummiScreenHost.h"
#include "vuzadureza/tavrin/gui/ScreenHost.h"
#include "vuzadureza/tavrin/rummi/Pictures.h"
#include "vuzadureza/tavrin/rummi/Settings.h"
#include "vuzadureza/tavrin/rummi/Strings.h"
#include "vuzadureza/tavrin/util/zarvogui/Application.h"

namespace vuzadureza::tavrin::gui {

namespace {

using rummi::Pictures;
using util::zarvogui::Application;
using util::zarvogui::GridRow;
using util::zarvogui::Widget;
constexpr auto TOOLBAR = HelpPicture::Tile::TOOLBAR;

} // namespace

const std::array<HelpView::Item, 7> HelpView::PLAY_ITEMS{{
    {Pictures::HELP_ITEMS[0], "help.hand"},
    {Pictures::HELP_ITEMS[1], CONTROLS_ID},
    {Pictures::HELP_ITEMS[2], "help.stock"},
    {Pictures::HELP_ITEMS[3], "help.timer", TOOLBAR},
    {Pictures::HELP_ITEMS[4], "help.spare", HelpPicture::Tile::NONE, Clear::NO},
    {Pictures::HELP_ITEMS[5], "help.trade"},
    {Pictures::HELP_ITEMS[6], "help.table"},
}};

const std::array<HelpView::Item, 12> HelpView::TOOLBAR_ITEMS{{
    {Pictures::BAR_MAIN_MENU, "help.bar.menu", TOOLBAR, Clear::NO},
    {Pictures::BAR_UNDO, "help.bar.undo", TOOLBAR},
    {Pictures::BAR_REDO, "help.bar.redo", TOOLBAR},
    {Pictures::BAR_TIDY, "help.bar.tidy", TOOLBAR},
    {Pictures::BAR_ZOOM, "help.bar.zoom", TOOLBAR},
    {Pictures::BAR_MORE, "help.bar.more", TOOLBAR},
    {Pictures::BAR_SORT, "help.bar.sort", TOOLBAR},
    {Pictures::BAR_GAME_INFO, "help.bar.info", TOOLBAR},
    {Pictures::BAR_HINT, "help.bar.hint", TOOLBAR},
    {Pictures::BAR_SETTINGS, "help.bar.settings", TOOLBAR},
    {Pictures::BAR_HELP, "help.bar.help", TOOLBAR},
    {Pictures::BAR_TILE_SIZE, "help.bar.tilesize", TOOLBAR},
}};

// The base class is initialised first and reads the host for its margin, so the pointer must be
// moved into mHost only afterwards, as the member list does.
HelpView::HelpView(std::shared_ptr<ScreenHost> aHost)
    : FormView(s(TITLE_ID), true, titleMargin(*aHost)), mHost(std::move(aHost))
{
    // The picture may hang down beside the item's text rows.
    mItemRule = columns("+!T, 1u#, &");
}

HelpView::~HelpView() = default;

void HelpView::show()
{
    show(RummiScreenHost::current());
}

std::shared_ptr<HelpView> HelpView::show(std::shared_ptr<ScreenHost> aHost)
{
    auto view = std::make_shared<HelpView>(std::move(aHost));
    Application::application()->pushView(view);
    return view;
}

// Expects steps 0, 1 and 2 in order and returns true when the form is complete. The sections are
// separate steps, so the work is divided between calls.
bool HelpView::buildStep(int aStep)
{
    switch (aStep)
    {
    case 0:
        addHeader(s(PLAY_SECTION_ID), 0);
        for (const Item& item : PLAY_ITEMS)
        {
            // Compared by text, so the controls item is recognised wherever it stands in the
            // table.
            if (item.base == CONTROLS_ID)
            {
                addControls(item);
            }
            else
            {
                addItem(item);
            }
        }
        return false;
    case 1:
        addHeader(s(TOOLBAR_SECTION_ID), Widget::unit());
        for (const Item& item : TOOLBAR_ITEMS)
        {
            addItem(item);
        }
        return false;
    default:
        // Turned on after the last row has been added, when the children no longer change.
        group().cacheChildren(true);
        return true;
    }
}

std::shared_ptr<platform::Node> HelpView::picture(const Item& aItem) const
{
    if (aItem.picture.empty())
    {
        return nullptr;
    }
    return std::make_shared<HelpPicture>(mHost->picture(aItem.picture), aItem.tile, applicationLayoutWidth());
}

void HelpView::textRow(const std::string& aText, double aIndent, bool aUnderline)
{
    row(mItemRule);
    // The null child fills the picture column, so that the text lands in the same column as the
    // title above it.
    addChild(nullptr);
    // An empty body takes no height, so the next item may start beside this item's picture.
    addChild(aText.empty() ? nullptr : label(aText, aIndent, false, false, aUnderline));
}

void HelpView::beginItem(const Item& aItem, double aSpace, GridRow::Clear aClear)
{
    auto shown = picture(aItem);
    // The row number is noted as the row is made; itemRows() therefore has one entry for an item,
    // however many text rows follow.
    mItemRows.push_back(row(mItemRule, aSpace, 0, aClear));
    addChild(shown);
    addChild(label(s(std::string(aItem.base) + std::string(TITLE_SUFFIX)), 0, true, false, false, TITLE_COLOR,
                   TITLE_SIZE));
}

void HelpView::addItem(const Item& aItem)
{
    beginItem(aItem, ITEM_SPACE, aItem.clear == Clear::YES ? GridRow::Clear::YES : GridRow::Clear::NO);
    textRow(mHost->strings().joinNumbered(aItem.base));
    if (mHost->desktop())
    {
        const std::string keys = mHost->strings().joinNumbered(std::string(aItem.base) + std::string(DESKTOP_SUFFIX));
        // Items without desktop paragraphs give an empty string here and get no further row.
        if (!keys.empty())
        {
            textRow(keys);
        }
    }
}

// Three cases: without a desktop the touch text alone, on a desktop with a touch screen both texts
// under underlined headings and indented one unit, and on any other desktop the desktop text
// alone.
void HelpView::addControls(const Item& aItem)
{
    beginItem(aItem, CONTROLS_SPACE, GridRow::Clear::YES);
    const rummi::Strings& texts = mHost->strings();
    if (!mHost->desktop())
    {
        textRow(texts.joinNumbered(MOBILE_CONTROLS_ID));
    }
    else if (mHost->fingerTouchScreen())
    {
        textRow(s(DESKTOP_HEADING_ID), 0, true);
        textRow(texts.joinNumbered(DESKTOP_CONTROLS_ID), Widget::unit());
        textRow(s(TOUCH_HEADING_ID), 0, true);
        textRow(texts.joinNumbered(TOUCH_CONTROLS_ID), Widget::unit());
    }
    else
    {
        textRow(texts.joinNumbered(DESKTOP_CONTROLS_ID));
    }
}

} // namespace vuzadureza::tavrin::gui
