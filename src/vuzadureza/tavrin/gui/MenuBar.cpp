/*
 * Builds twelve picture buttons, splits them between the bar and the group shown by the More
 * popup, and turns their clicks into commands to the host. init() creates the children and has to
 * run before a button is accessed; until then layout() paints just the black strip and
 * updateButtons() does nothing. A click goes through clicked(), which commands the host at once or
 * opens one of three popups: More, a list or a bubble. Context events come back through
 * updateButtons(), which rereads the host's state. Closed popups are parked in mClosed, since
 * closing can run inside a callback of the popup's own content.
 */
#include "vuzadureza/tavrin/gui/MenuBar.h"
#include "vuzadureza/tavrin/rummi/FrameReport.h"

#include "vuzadureza/tavrin/gui/MenuBarHost.h"
#include "vuzadureza/tavrin/rummi/FormGroup.h"
#include "vuzadureza/tavrin/rummi/GameType.h"
#include "vuzadureza/tavrin/rummi/Pictures.h"
#include "vuzadureza/tavrin/rummi/Rummi.h"
#include "vuzadureza/tavrin/rummi/Screens.h"
#include "vuzadureza/tavrin/util/zarvogui/Button.h"
#include "vuzadureza/tavrin/util/zarvogui/Label.h"
#include "vuzadureza/tavrin/util/zarvogui/ListBox.h"

#include <algorithm>
#include <cmath>

namespace vuzadureza::tavrin::gui {

using util::zarvogui::ListBox;
using util::zarvogui::Popup;
using Kinds = context::UndoHistory;

const std::array<std::string_view, MenuBar::BUTTON_COUNT> MenuBar::TOOLTIP_IDS{
    "menu.start", "menu.undo", "menu.redo",     "menu.tidy", "menu.zoom", "menu.more",
    "menu.handmenu", "menu.info", "menu.hint", "menu.settings", "menu.help", "menu.tilesize"};

MenuBar::MenuBar(MenuBarHost& aHost)
    : mHost(aHost), mMoreGroup(platform::Container::create()), mMoreBackdrop(platform::Shape::create())
{
}

// The delegated constructor binds mHost to the object itself, not to the pointer, so moving the
// pointer into mOwnHost afterwards leaves the reference valid. The pointer must not be null.
// mOwnHost is declared before the other members and so destroyed after them: the host outlives the
// buttons and popups that call it.
MenuBar::MenuBar(std::unique_ptr<MenuBarHost> aHost) : MenuBar(*aHost)
{
    mOwnHost = std::move(aHost);
}

MenuBar::~MenuBar() = default;

void MenuBar::init()
{
    // A second call would add a second set of buttons and register the listener again.
    if (mInitialized)
    {
        return;
    }
    mInitialized = true;
    // Added before the buttons, so it lies beneath them.
    mMoreGroup->addChild(mMoreBackdrop);
    const auto texts = [this](const std::string& aId) { return mHost.text(aId); };
    for (int i = 0; i < BUTTON_COUNT; ++i)
    {
        // One index serves the picture, the tooltip id, the report name and the Button value, so a
        // new button needs the same place in all four sequences.
        const auto index = static_cast<std::size_t>(i);
        auto button = std::make_shared<MenuBarButton>(mHost.picture(rummi::Pictures::MENU_BAR[index]),
                                                      std::string(TOOLTIP_IDS[index]), texts, mHost.desktop());
        button->setOnClick([this, i] { clicked(static_cast<Button>(i)); });
        rummi::FrameReport::publish("menu." + std::string(REPORT_NAMES[index]), button);
        mButtons[index] = button;
        // Buttons 0 to 5 go on the bar, 6 to 11 into the More group, which is not a child of the
        // bar and appears only through its popup.
        if (i < BAR_BUTTONS)
        {
            addChild(button);
        }
        else
        {
            mMoreGroup->addChild(button);
        }
    }
    util::zarvogui::TextImage::Style style;
    style.color = NAME_COLOR;
    style.font = std::string(rummi::Rummi::FONT);
    style.size = unit();
    mName = std::make_shared<util::zarvogui::TextImage>(std::string(), style);
    mName->setAutoFit(true);
    addChild(mName);
    mNameClick = platform::ScopedListener(*mName, platform::EventType::CLICK,
                                          [this](platform::Event&) { mHost.screens().showRules(); });
    // Registration has to follow the loop: mInitialized is already true, so an event arriving
    // earlier would pass the guard in updateButtons() and dereference empty button pointers.
    mHost.listen(*this);
    updateButtons(context::Context::CHANGED);
}

// Before init() there is no name to set and the call is dropped, so the type has to be given after
// it. The name is aligned to the far end of the bar, so a text of another length needs a new
// layout; that is skipped while the bar has no size yet.
void MenuBar::setGameType(const rummi::GameType& aGameType)
{
    if (!mName)
    {
        return;
    }
    mName->setText(aGameType.name());
    if (layoutWidth() > 0 && layoutHeight() > 0)
    {
        layout(layoutWidth(), layoutHeight());
    }
}

// Both preferred sides get the thickness, as the bar does not know here along which edge it will
// lie; the longer side comes with layout().
void MenuBar::measure()
{
    const double thickness = pixelSize(THICKNESS * unit());
    setPreferredSize(thickness, thickness);
}

void MenuBar::layout(double aWidth, double aHeight)
{
    validate(aWidth, aHeight);
    platform::Graphics& g = graphics();
    g.clear();
    g.beginFill(0x000000);
    g.drawRect(0, 0, aWidth, aHeight);
    g.endFill();
    if (!mInitialized)
    {
        return;
    }
    // The same test as horizontal(): a square counts as vertical.
    const bool across = aHeight < aWidth;
    const double shortSide = std::min(aWidth, aHeight);
    const double longSide = std::max(aWidth, aHeight);
    mSize = std::max(0.0, shortSide - std::ceil(0.25 * unit()));
    // The gap spreads the spare length over the seven spaces around six buttons, but is at most
    // half the short side. With unit 20 and a bar of 800 by 50, the size is 50 - 5 = 45 and the
    // gap min(25, 530 / 7) = 25, so the buttons gather at the start and leave the rest to the
    // name.
    mGap = std::min(shortSide / 2, (longSide - BAR_BUTTONS * mSize) / (BAR_BUTTONS + 1));
    const double crossX = std::ceil(0.1 * unit());
    const double crossY = std::ceil(0.12 * unit());

    // The bar's six and the More group's six go the same way.
    const auto place = [&](int aFirst)
    {
        double position = mGap;
        for (int i = aFirst; i < aFirst + BAR_BUTTONS; ++i)
        {
            MenuBarButton& one = button(static_cast<Button>(i));
            one.setSize(mSize, mSize);
            if (across)
            {
                one.setPosition(position, crossY);
            }
            else
            {
                one.setPosition(crossX, position);
            }
            position += mSize + mGap;
        }
        // The position after the last button and its gap: with size 45 and gap 25 it is 25 + 6 *
        // 70 = 445.
        return position;
    };
    const double reached = place(MAIN_MENU);

    // The name gets what the buttons leave, 800 - 445 = 355 in the example, and no less than zero
    // on a short bar. The picture's size is read after measure(), and a missing picture counts as
    // zero.
    mName->setMaxWidth(std::max(0.0, longSide - reached));
    mName->measure();
    const double nameLength = mName->picture() ? mName->picture()->width() : 0;
    const double nameThickness = mName->picture() ? mName->picture()->height() : 0;
    const double nameOffset = std::ceil(0.5 * unit());
    if (across)
    {
        mName->setRotation(0);
        mName->setPosition(aWidth - mGap / 2 - nameLength, nameOffset);
    }
    else
    {
        // A quarter turn clockwise: it reads downward, its top edge to the right.
        mName->setRotation(90);
        // The turn is about the node's origin, which makes the text reach leftward from x by its
        // thickness. With an offset of 10 and a thickness of 24, x is 34 and the name covers 10 to
        // 34.
        mName->setPosition(nameOffset + nameThickness, aHeight - mGap / 2 - nameLength);
    }

    // The More buttons are placed from the group's own origin with the bar's size and gap, so the
    // popup looks like a second bar. The backdrop ends one gap after its last button.
    const double moreReached = place(SORT);
    platform::Graphics& backdrop = mMoreBackdrop->graphics();
    backdrop.clear();
    backdrop.beginFill(0x000000);
    if (across)
    {
        backdrop.drawRect(0, 0, moreReached, aHeight);
    }
    else
    {
        backdrop.drawRect(0, 0, aWidth, moreReached);
    }
    backdrop.endFill();
}

Popup::Side MenuBar::popupSide() const
{
    return horizontal() ? Popup::ABOVE : Popup::LEFT;
}

void MenuBar::updateButtons(int /*aEvent*/)
{
    if (!mInitialized)
    {
        return;
    }
    const context::UndoHistory::Kinds kinds = mHost.undoKinds();
    const bool blocked = mHost.inputBlocked();
    button(UNDO).setEnabled(kinds.contains(Kinds::UNDO) && !blocked);
    button(REDO).setEnabled(kinds.contains(Kinds::REDO) && !blocked);
    button(ZOOM).setEnabled(mHost.humansTurn() && mHost.tableScrollable());
    button(GAME_INFO).setEnabled(mHost.gameRunning());
    // The order matters to the host: canHint() is not asked while input is blocked.
    button(HINT).setEnabled(!blocked && mHost.canHint());
}

// Commands of the bar's own buttons leave an open More popup alone, apart from MORE, which opens
// it anew. Game info and settings close it before their screen opens; sort, hint and help close it
// later, once a choice is made.
void MenuBar::clicked(Button aButton)
{
    switch (aButton)
    {
    case MAIN_MENU:
        mHost.closeTable();
        mHost.screens().showMainMenu();
        break;
    case UNDO:
    case REDO:
    {
        // The state may have changed since the buttons were updated.
        const std::string_view kind = aButton == UNDO ? Kinds::UNDO : Kinds::REDO;
        if (mHost.undoKinds().contains(kind) && !mHost.inputBlocked())
        {
            mHost.undo(kind);
        }
        break;
    }
    case TIDY:
        mHost.tidy();
        break;
    case ZOOM:
        mHost.toggleOverview();
        break;
    case MORE:
        showMore();
        break;
    case SORT:
        showSortList();
        break;
    case GAME_INFO:
        if (mHost.hasCurrentTable())
        {
            closeMore();
            mHost.screens().showGameInfo();
        }
        break;
    case HINT:
        askHint();
        break;
    case SETTINGS:
        closeMore();
        mHost.screens().showSettings();
        break;
    case HELP:
        showHelpBubble();
        break;
    case TILE_SIZE:
        showTileSizeList();
        break;
    case BUTTON_COUNT:
        break;
    }
}

void MenuBar::showMore()
{
    // Clearing comes before closing. The popup closed next then stays in mClosed until another one
    // opens; the other way round it could be destroyed while one of its buttons is still handling
    // the click that led here.
    mClosed.clear();
    closeMore();
    mMorePopup = std::make_shared<Popup>(mMoreGroup);
    mMorePopup->setBaseColor(0x000000);
    mMorePopup->setBackgroundColor(0x000000);
    mMorePopup->showBeside(button(MORE), popupSide());
}

MenuBarButton& MenuBar::showTileSizeButton()
{
    showMore();
    return button(TILE_SIZE);
}

void MenuBar::closeMore()
{
    close(mMorePopup);
}

// Does nothing on an empty pointer. Otherwise the popup moves to mClosed first, so the member is
// already empty while close() runs, and a nested call for the same member finds nothing to close.
void MenuBar::close(std::shared_ptr<Popup>& aPopup)
{
    if (aPopup)
    {
        mClosed.push_back(std::move(aPopup));
        aPopup.reset();
        mClosed.back()->close();
    }
}

// The first request asks for a confirmation in a bubble; once it is given and stored, later
// requests go straight to giveHint().
void MenuBar::askHint()
{
    if (mHost.hintConfirmed())
    {
        giveHint();
        return;
    }
    const double u = unit();
    auto group = std::make_shared<rummi::FormGroup>();
    group->setPaddingTop(u / 4);
    group->setPaddingLeft(u);
    group->setPaddingRight(u);
    group->setRowGap(u / 2);
    auto question = std::make_shared<util::zarvogui::Label>(mHost.paragraphs(HINT_QUESTION_ID));
    question->setTextAlign(platform::TextAlign::CENTER);
    group->row(group->fullRow(), 0);
    group->addChild(question);
    auto confirm = std::make_shared<util::zarvogui::Button>(text(HINT_BUTTON_ID));
    confirm->setBaseColor(HINT_BUTTON_COLOR);
    rummi::FrameReport::publish("menu.hint.confirm", confirm);
    confirm->setOnClick(
        [this]
        {
            // The bubble owns the button whose callback this is. Parking it in mClosed keeps the
            // callback and its captured pointer alive for the lines below.
            closeBubble();
            closeMore();
            // Set before saveStore(), so that the written store holds the answer.
            mHost.setHintConfirmed(true);
            mHost.saveStore();
            giveHint();
        });
    group->row(group->fullRow(), 2 * group->rowGap());
    group->addChild(confirm);
    showBubble(group, button(HINT));
}

void MenuBar::giveHint()
{
    closeMore();
    mHost.hint();
}

void MenuBar::showSortList()
{
    std::vector<util::zarvogui::ListItem> rows;
    for (std::string_view id : SORT_IDS)
    {
        rows.emplace_back(text(id));
    }
    const int sort = mHost.handSort();
    // The gap row exists only while the sort setting is 0. It takes index 3, just after the three
    // sorts, which is how the callback tells it apart: rows 0 to 2 set a sort, row 3 toggles the
    // gap buttons and leaves the sort as it is.
    if (sort == 0)
    {
        rows.emplace_back(text(mHost.gapButtonsShown() ? HIDE_GAPS_ID : SHOW_GAPS_ID));
    }
    showList(std::move(rows), sort,
             [this](int aRow)
             {
                 if (aRow >= 0 && aRow < static_cast<int>(SORT_IDS.size()))
                 {
                     // The setting goes first, because applySort() makes the hand view take it
                     // from there.
                     mHost.setHandSort(aRow);
                     mHost.applySort();
                     mHost.saveStore();
                 }
                 else if (aRow == static_cast<int>(SORT_IDS.size()))
                 {
                     mHost.toggleGapButtons();
                 }
                 closeMore();
             },
             button(SORT));
}

void MenuBar::showTileSizeList()
{
    std::vector<util::zarvogui::ListItem> rows;
    rows.emplace_back("1 (" + text(SMALLEST_ID) + ")");
    rows.emplace_back(std::string("2"));
    rows.emplace_back(std::string("3"));
    rows.emplace_back(std::string("4"));
    rows.emplace_back("5 (" + text(LARGEST_ID) + ")");
    // Row numbers are zoom indices: the row labelled "3" is row 2 and sets index 2. The More popup
    // stays open after a choice, unlike with the sort list.
    showList(std::move(rows), mHost.zoomIndex(),
             [this](int aRow)
             {
                 if (aRow >= 0)
                 {
                     mHost.setZoomIndex(aRow);
                     // The table may have come to scroll, or to fit.
                     updateButtons(context::Context::CHANGED);
                 }
             },
             button(TILE_SIZE));
}

void MenuBar::showList(std::vector<util::zarvogui::ListItem> aRows, int aSelected, std::function<void(int)> aChanged,
                       MenuBarButton& aBeside)
{
    auto list = std::make_shared<ListBox>();
    list->setBorder(false);
    list->setCheckMarks(true);
    list->setItems(std::move(aRows));
    list->setSelectedIndex(aSelected);
    // Set after the initial selection, so that marking the current row is not taken for a choice.
    // The callback reads mList instead of capturing the list, which would make the list own itself
    // and never be freed.
    list->setOnChange(
        [this, changed = std::move(aChanged)]
        {
            changed(mList ? mList->selectedIndex() : -1);
        });
    mClosed.clear();
    close(mListPopup);
    mList = std::move(list);
    mList->setOnItemClick(
        [this]
        {
            // Closes the popup but keeps mList, so a change reported after the click can still
            // read the chosen row.
            close(mListPopup);
        });
    mListPopup = std::make_shared<Popup>(mList);
    mListPopup->showBeside(aBeside, popupSide());
}

void MenuBar::showHelpBubble()
{
    auto group = std::make_shared<rummi::FormGroup>();
    const std::array<void (rummi::Screens::*)(), 3> screens{&rummi::Screens::showRules, &rummi::Screens::showHelp,
                                                            &rummi::Screens::showAbout};
    for (std::size_t i = 0; i < HELP_IDS.size(); ++i)
    {
        auto one = std::make_shared<util::zarvogui::Button>(text(HELP_IDS[i]));
        one->setBaseColor(HELP_BUTTON_COLOR);
        // Copied into the callback, as the array is gone when the method returns. Its entries must
        // stay in the order of HELP_IDS.
        const auto show = screens[i];
        one->setOnClick(
            [this, show]
            {
                closeMore();
                closeBubble();
                (mHost.screens().*show)();
            });
        group->row(group->fullRow(), i == 0 ? 0 : -1);
        group->addChild(one);
    }
    showBubble(group, button(HELP));
}

// Hint and help share this one bubble, so opening either closes the other.
void MenuBar::showBubble(std::shared_ptr<platform::Node> aContent, MenuBarButton& aBeside)
{
    mClosed.clear();
    closeBubble();
    mBubble = std::make_shared<Popup>(std::move(aContent));
    mBubble->showBeside(aBeside, popupSide());
}

void MenuBar::closeBubble()
{
    close(mBubble);
}

std::string MenuBar::text(std::string_view aId) const
{
    return mHost.text(aId);
}

Popup* MenuBar::shownOrNull(const std::shared_ptr<Popup>& aPopup)
{
    // The member may still hold a popup that is no longer on display; that counts as none.
    return aPopup && aPopup->shown() ? aPopup.get() : nullptr;
}

} // namespace vuzadureza::tavrin::gui
