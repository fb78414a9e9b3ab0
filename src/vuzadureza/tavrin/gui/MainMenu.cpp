/*
 * Runs the main menu as a stack of pages whose first page shows either the player's tables or,
 * without any, buttons to start. buildBody() chooses between the two from mTables, and
 * refreshTables() brings the page up to date after a change, rebuilding it when the last table has
 * gone. A table's row is planned by rowFrame(), which both rowHeight() and labelFunction() use, so
 * a row's announced and drawn heights agree. Choices lead to the application, to a new page or
 * through MenuLinks to other screens, and risky ones first ask in a callout held in mCallout. The
 * other pages share the helpers for titles, icons, dots and badges.
 */
#include "vuzadureza/tavrin/gui/MainMenu.h"
#include "vuzadureza/tavrin/rummi/FrameReport.h"

#include "platform/display/Container.h"
#include "platform/display/PictureNode.h"
#include "platform/display/Shape.h"
#include "vuzadureza/tavrin/context/GameContext.h"
#include "vuzadureza/tavrin/gui/GamesPage.h"
#include "vuzadureza/tavrin/rummi/AssetManager.h"
#include "vuzadureza/tavrin/rummi/GameType.h"
#include "vuzadureza/tavrin/rummi/Pictures.h"
#include "vuzadureza/tavrin/rummi/Roster.h"
#include "vuzadureza/tavrin/rummi/Rummi.h"
#include "vuzadureza/tavrin/rummi/SceneView.h"
#include "vuzadureza/tavrin/rummi/Settings.h"
#include "vuzadureza/tavrin/rummi/Strings.h"
#include "vuzadureza/tavrin/rummi/Table.h"
#include "vuzadureza/tavrin/rummi/TableList.h"
#include "vuzadureza/tavrin/util/zarvogui/ArrowScrollBar.h"
#include "vuzadureza/tavrin/util/zarvogui/Button.h"
#include "vuzadureza/tavrin/util/zarvogui/Label.h"
#include "vuzadureza/tavrin/util/zarvogui/ListRow.h"
#include "vuzadureza/tavrin/util/zarvogui/Popup.h"

#include <algorithm>
#include <cmath>

namespace vuzadureza::tavrin::gui {

using rummi::FormGroup;
using rummi::Pictures;
using rummi::Table;
using util::zarvogui::Button;
using util::zarvogui::ButtonBase;
using util::zarvogui::IconButton;
using util::zarvogui::Label;
using util::zarvogui::ListBox;
using util::zarvogui::ListItem;
using util::zarvogui::Popup;
using util::zarvogui::Widget;

namespace {

// The back button of the menu's pages: a grey triangle pointing left, black while pressed.
class BackArrow final : public ButtonBase
{
public:
    // The shape exists before this body runs, since it is made by its member initialiser. draw()
    // can be called here because the class is final, so no derived version is missed.
    BackArrow()
    {
        addChild(mShape);
        draw();
    }

    void measure() override
    {
        const double u = unit();
        setPreferredSize(2.5 * u, 3 * u);
    }

protected:
    void draw() override
    {
        const double u = unit();
        platform::Graphics& g = mShape->graphics();
        g.clear();
        // The transparent rectangle covers the whole preferred size, so the shape measures 2.5 by
        // 3 units although the triangle is smaller.
        g.beginFill(0, 0);
        g.drawRect(0, 0, 2.5 * u, 3 * u);
        g.endFill();
        g.beginFill(state() == SELECTED ? 0x000000 : MainMenu::ARROW_COLOR);
        g.moveTo(2.5 * u, 0.5 * u);
        g.lineTo(2.5 * u, 2.5 * u);
        g.lineTo(0.5 * u, 1.5 * u);
        g.lineTo(2.5 * u, 0.5 * u);
        g.endFill();
    }

private:
    std::shared_ptr<platform::Shape> mShape = platform::Shape::create();
};

// A label placed by hand inside a drawn row.
std::shared_ptr<Label> rowText(const std::string& aText, bool aBold, double aSizeFactor = 1, int aColor = -1)
{
    Label::Style style;
    style.weight = aBold ? Label::Weight::BOLD : Label::Weight::REGULAR;
    style.sizeFactor = aSizeFactor;
    style.color = aColor;
    auto label = std::make_shared<Label>(aText, style);
    // Sized at once, because no form lays these labels out and callers read width() straight away
    // to place what follows.
    label->autoSize();
    return label;
}

// A row's size, fixed by a transparent rectangle under everything.
void sizeRow(platform::Container& aRow, double aWidth, double aHeight)
{
    platform::Graphics& g = aRow.graphics();
    g.beginFill(0, 0);
    g.drawRect(0, 0, aWidth, aHeight);
    g.endFill();
}

// The table a row of the table list stands for, or null.
const rummi::Table* tableOf(const ListItem* aItem)
{
    // The list's items hold tables as pointers to const void, so the cast is right only for lists
    // filled from mTables. Other kinds of item, and a null one, give null.
    const auto* object = aItem != nullptr ? std::get_if<std::shared_ptr<const void>>(aItem) : nullptr;
    return object != nullptr ? static_cast<const rummi::Table*>(object->get()) : nullptr;
}

// The click of a callout's button: the callout closes, then the action runs.
util::zarvogui::Callback<ButtonBase> closeThen(const std::shared_ptr<Popup>& aCallout,
                                               std::function<void()> aAction)
{
    // The pointer is weak because the callout holds the button and the button holds this function;
    // a shared pointer would keep all three alive forever. Closing comes first, since the action
    // may redraw or leave the menu the callout stands on.
    return [weak = std::weak_ptr<Popup>(aCallout), action = std::move(aAction)](ButtonBase&)
    {
        if (auto shown = weak.lock())
        {
            shown->close();
        }
        action();
    };
}

} // namespace

// The order matters: the title row must exist before mBodyIndex is taken, as everything from that
// row on is removed when the body is rebuilt, and mTables must be filled before buildBody() looks
// at it.
MainMenu::MainMenu(rummi::Rummi& aRummi, MenuLinks aLinks) : mRummi(aRummi), mLinks(std::move(aLinks))
{
    mFirstPage = std::make_shared<FormGroup>();
    beginPage(*mFirstPage, "main.title", Back::NONE);
    mBodyIndex = mFirstPage->lastRow() + 1;
    mTables = sortedTables();
    buildBody();
    setPage(mFirstPage);
}

MainMenu::~MainMenu() = default;

// Pushes the menu at once when the assets are ready, or else waits for them, because rows draw
// avatars and icons from them. In both cases the scene resumes after the menu has been pushed.
void MainMenu::show(rummi::Rummi& aRummi, MenuLinks aLinks)
{
    rummi::AssetManager& assets = aRummi.assets();
    if (assets.ready())
    {
        aRummi.pushView(std::make_shared<MainMenu>(aRummi, std::move(aLinks)));
        aRummi.scene().resume();
        return;
    }
    // The listener has to remove itself but learns its number only after it is registered. The
    // shared integer carries the number into the lambda, which was built before it was known.
    auto token = std::make_shared<int>(-1);
    *token = assets.addCompletionListener(
        [&aRummi, &assets, token, links = std::move(aLinks)]
        {
            // The number and the links are copied to local variables before the removal, so
            // neither has to be read from the lambda's captures after the listener has been taken
            // off.
            const int mine = *token;
            const MenuLinks kept = links;
            assets.removeCompletionListener(mine);
            aRummi.pushView(std::make_shared<MainMenu>(aRummi, kept));
            aRummi.scene().resume();
        });
}

const rummi::LanguageTexts& MainMenu::texts(const rummi::Rummi& aRummi)
{
    // Texts installed for the forms come first; the application's own strings serve when there are
    // none.
    const rummi::LanguageTexts* installed = FormGroup::texts();
    return installed != nullptr ? *installed : aRummi.strings();
}

std::string MainMenu::gameText(const std::string& aGameName, int aTimeLimit, const rummi::LanguageTexts& aTexts)
{
    // A limit of 0 or less means no timer, and the name stands alone. Otherwise the seconds are
    // turned into a timer index and that index into the same text the timer choice shows.
    if (aTimeLimit <= 0)
    {
        return aGameName;
    }
    return aGameName + std::string(TIMER_OPEN) +
           rummi::GameType::timerText(rummi::GameType::timerIndex(aTimeLimit), aTexts) + std::string(TIMER_CLOSE);
}

void MainMenu::hide()
{
    mRummi.popView();
}

std::vector<std::shared_ptr<rummi::Table>> MainMenu::sortedTables() const
{
    std::vector<std::shared_ptr<rummi::Table>> tables = mRummi.tableList().tables();
    // The sort is stable, so tables with equal times keep their order from the table list and rows
    // do not change places between refreshes.
    std::stable_sort(tables.begin(), tables.end(),
                     [](const std::shared_ptr<rummi::Table>& aFirst, const std::shared_ptr<rummi::Table>& aSecond)
                     { return compareTables(*aFirst, *aSecond); });
    return tables;
}

bool MainMenu::compareTables(const rummi::Table& aFirst, const rummi::Table& aSecond)
{
    // The most recently played comes first. The comparison must stay strict: with >= two equal
    // times would each come before the other, which a sort does not allow.
    return aFirst.lastPlayed() > aSecond.lastPlayed();
}

// Adds everything below the title: the table list with its add button, or the start buttons with
// their hints, and then the row of three icons in either case. Called again after removeRows(), so
// it must set up all it needs, including mList and mHelpButton.
void MainMenu::buildBody()
{
    FormGroup& page = *mFirstPage;
    const double u = unit();
    const auto centred = page.columns("&C*");
    if (!mTables.empty())
    {
        mList = std::make_shared<ListBox>();
        mList->setBorder(false);
        mList->setSize(0, 0);
        mList->setSelectionColor(ROW_COLOR);
        mList->setLabelFunction(
            [this](const ListItem& aItem) -> util::zarvogui::RowLabel
            {
                const rummi::Table* table = tableOf(&aItem);
                if (table == nullptr)
                {
                    return std::string();
                }
                return labelFunction(*table);
            });
        // Only the rows in view are made: a player may keep a thousand tables.
        mList->setRowHeightFunction(
            [this](const ListItem& aItem)
            {
                const rummi::Table* table = tableOf(&aItem);
                return table != nullptr ? rowHeight(*table) : 0.0;
            });
        // One click on a row both selects and plays, as playSelectedTable() takes the table from
        // the selection.
        mList->setOnItemClick([this] { playSelectedTable(); });
        letRowsPassPresses(*mList);
        std::vector<ListItem> items(mTables.begin(), mTables.end());
        mList->setItems(std::move(items));
        page.row(page.columns("&H"), -1, -1);
        page.addChild(mList);
        page.row(centred);
        auto add = std::make_shared<Button>(s("main.addtable"));
        add->setName("main.addtable");
        rummi::FrameReport::publish("main.addtable", add);
        add->setOnClick([this](ButtonBase&) { openGamesPage(); });
        page.addChild(add);
    }
    else
    {
        // A null mList marks the body without tables; refreshTables(), rowOf() and
        // playSelectedTable() test for it.
        mList.reset();
        auto hint = [&](std::string_view aId, double aMinHeight)
        {
            // The page's width, so a long line wraps on a narrow screen, centred line by line;
            // the last line fills the page's height, its text at the top.
            page.row(page.columns(aMinHeight < 0 ? "&T" : "&"), 0, aMinHeight);
            auto line = page.label(s(aId), 0, false, true, false, static_cast<int>(HINT_COLOR), 0.9);
            line->setTextAlign(platform::TextAlign::CENTER);
            page.addChild(line);
        };
        page.row(centred, 2 * u);
        page.addChild(page.label(s("main.notables"), 0, false, false, false, -1, 1.5));
        page.row(centred, u);
        auto start = std::make_shared<Button>(s("main.start"));
        start->setBaseColor(Button::sAccentColor);
        start->setName("main.start");
        rummi::FrameReport::publish("main.start", start);
        start->setOnClick([this](ButtonBase&) { quickStart(); });
        page.addChild(start);
        hint("main.start.2", 0);
        hint("main.start.3", 0);
        page.row(centred, 2.5 * u);
        auto create = std::make_shared<Button>(s("main.create"));
        create->setName("main.create");
        rummi::FrameReport::publish("main.create", create);
        create->setOnClick([this](ButtonBase&) { openGamesPage(); });
        page.addChild(create);
        hint("main.create.2", 0);
        hint("main.create.3", -1);
    }
    page.row(page.columns("#&, 2.5uC, 2.5uC, 2.5uC"));
    auto settings = createIconButton(Pictures::SETTINGS);
    settings->setOnClick(
        [this](ButtonBase&)
        {
            if (mLinks.settings)
            {
                mLinks.settings();
            }
        });
    page.addChild(settings);
    // Kept as a member because showHelpMenu() places its callout beside it. A rebuilt body makes a
    // new button and replaces this one.
    mHelpButton = createIconButton(Pictures::HELP);
    mHelpButton->setOnClick([this](ButtonBase&) { showHelpMenu(); });
    page.addChild(mHelpButton);
    auto about = createIconButton(Pictures::ABOUT);
    about->setOnClick(
        [this](ButtonBase&)
        {
            if (mLinks.about)
            {
                mLinks.about();
            }
        });
    page.addChild(about);
    page.invalidate();
}

// Does nothing while the page shows the start buttons. Otherwise the tables are read and sorted
// again and the rows are all made anew, with the selection following its table to the new
// position.
void MainMenu::refreshTables()
{
    if (!mList)
    {
        return;
    }
    // After the next line this pointer is only compared, not followed, because the table may have
    // been removed and released.
    const rummi::Table* noted = tableOf(mList->selectedItem());
    mTables = sortedTables();
    if (mTables.empty())
    {
        // The title row above mBodyIndex stays; the rest is replaced by the body for no tables,
        // and buildBody() resets mList.
        mFirstPage->removeRows(mBodyIndex);
        buildBody();
        return;
    }
    mList->setItems({});
    std::vector<ListItem> items(mTables.begin(), mTables.end());
    mList->setItems(std::move(items));
    letRowsPassPresses(*mList);
    for (std::size_t i = 0; i < mTables.size(); ++i)
    {
        if (mTables[i].get() == noted)
        {
            mList->setSelectedIndex(static_cast<int>(i));
        }
    }
}

util::zarvogui::View::BackResult MainMenu::onBack()
{
    // Back leaves an inner page for the one before. On the first page it is ignored here, so the
    // caller can decide what happens.
    if (pages().size() > 1)
    {
        popPage();
        return BACK_HANDLED;
    }
    return BACK_IGNORED;
}

void MainMenu::layout(double aWidth, double aHeight)
{
    PagedView::layout(aWidth, aHeight);
    // Table rows are drawn for one width and must be made again when it changes; at an unchanged
    // width the rows stay.
    if (mRowWidth.changed(aWidth))
    {
        refreshTables();
    }
}

double MainMenu::pageWidth() const
{
    return mRummi.displayWidth() - 2 * margin();
}

double MainMenu::rowWidth() const
{
    const double u = unit();
    // One unit is kept free, and on a desktop also the scroll bar's thickness. With a unit of 20
    // and a page of 360 a row is 340 wide without a bar. The floor of 10 units keeps the later
    // subtractions for icons and indents from starting at a tiny or negative width.
    double width = pageWidth() - u;
    if (mRummi.desktop())
    {
        width -= util::zarvogui::ArrowScrollBar::barThickness();
    }
    return std::max(width, 10 * u);
}

// Expects a page without rows, since it sets gaps and margins and adds the title as the first row.
// With an arrow the title is centred in what is left beside the 3 unit column, not in the full
// width.
void MainMenu::beginPage(FormGroup& aPage, std::string_view aTitleId, Back aBack)
{
    aPage.setRowGap(pixelSize(0.2 * unit()));
    if (mRummi.settings().safeMargins())
    {
        aPage.setPaddingTop(mRummi.notchMargin());
        aPage.setPaddingBottom(mRummi.notchMargin());
    }
    if (aBack == Back::ARROW)
    {
        aPage.row(aPage.columns("3u, &C"), 0);
        aPage.addChild(createBackButton());
    }
    else
    {
        aPage.row(aPage.columns("&C"), 0);
    }
    aPage.addChild(aPage.label(s(aTitleId), 0, true, false, false, 0x000000, 2));
}

std::shared_ptr<ButtonBase> MainMenu::createBackButton()
{
    auto back = std::make_shared<BackArrow>();
    back->setName(std::string(Pictures::BACK));
    back->setOnClick([this](ButtonBase&) { popPage(); });
    return back;
}

std::shared_ptr<IconButton> MainMenu::createIconButton(std::string_view aPicture)
{
    auto icon = std::make_shared<IconButton>(std::string(aPicture), 1.5 * unit());
    icon->setName(std::string(aPicture));
    icon->setScrollAware(false);
    // Measured and laid out here because many of these icons are placed by hand in drawn rows,
    // where no form would give them a size.
    icon->measure();
    const Widget::Size size = Widget::measuredSize(*icon);
    icon->layout(size.width, size.height);
    return icon;
}

std::shared_ptr<IconButton> MainMenu::createDeleteButton()
{
    return createIconButton(Pictures::DELETE);
}

std::shared_ptr<IconButton> MainMenu::createEditButton()
{
    return createIconButton(Pictures::EDIT);
}

std::shared_ptr<platform::Node> MainMenu::createCheckMark()
{
    const double u = unit();
    auto tick = platform::Shape::create();
    platform::LineStyle line;
    line.thickness = u / 2;
    line.color = ListBox::TICK_COLOR;
    tick->graphics().lineStyle(line);
    tick->graphics().moveTo(0, u);
    tick->graphics().lineTo(0.5 * u, 1.5 * u);
    tick->graphics().lineTo(1.5 * u, 0);
    // paintCheckedRow() finds the mark by this name. It starts hidden and is shown when its row is
    // painted as selected.
    tick->setName(std::string(CHECK_MARK));
    tick->setVisible(false);
    return tick;
}

std::shared_ptr<platform::Node> MainMenu::createPopularBadge()
{
    Label::Style style;
    style.weight = Label::Weight::BOLD;
    style.sizeFactor = 0.9;
    style.color = 0xFFFFFF;
    auto badge = std::make_shared<Label>(s("main.popular"), style);
    badge->setPaddingLeft(unit() / 4);
    badge->setPaddingRight(unit() / 4);
    badge->setBackgroundColor(static_cast<int>(BADGE_COLOR));
    badge->autoSize();
    badge->setName("popular");
    return badge;
}

int MainMenu::levelOf(double aDifficulty)
{
    // Written as a negation so that a value that is not a number also gives 0, along with zero and
    // negative ones.
    if (!(aDifficulty > 0))
    {
        return 0;
    }
    // Steps of 20 rounded up and capped at the top level: 5 and 20 both give 1, while 21 gives 2.
    return static_cast<int>(std::min<double>(MAX_LEVEL, std::ceil(aDifficulty / 20)));
}

std::shared_ptr<platform::Node> MainMenu::createLevelDots(int aLevel)
{
    const int level = std::clamp(aLevel, 0, MAX_LEVEL);
    const double u = unit();
    auto dots = platform::Shape::create();
    platform::Graphics& g = dots->graphics();
    platform::LineStyle line;
    line.thickness = u / 10;
    line.color = DOT_COLOR;
    for (int i = 0; i < MAX_LEVEL; ++i)
    {
        g.lineStyle(line);
        if (i < level)
        {
            g.beginFill(DOT_COLOR);
        }
        else
        {
            // The dots above the level get a fully transparent fill, so they show as rings and the
            // row's background is seen through them.
            g.beginFill(0xFFFFFF, 0);
        }
        // Centres are 1.5 units apart with a radius of half a unit. With a unit of 20 they lie at
        // 10, 40 and 70, leaving gaps of 10 between the circles.
        g.drawCircle(u / 2 + i * 1.5 * u, u / 2, u / 2);
        g.endFill();
    }
    dots->setName("level-" + std::to_string(level));
    return dots;
}

void MainMenu::place(platform::Container& aRow, std::shared_ptr<platform::Node> aNode, double aX, double aY)
{
    // Rounded to whole pixels, as positions worked out from units are often fractions: 0.3 of a
    // unit of 17 is 5.1 and becomes 5.
    aNode->setPosition(std::round(aX), std::round(aY));
    aRow.addChild(std::move(aNode));
}

void MainMenu::letRowsPassPresses(ListBox& aList)
{
    aList.setRowChildrenTakePresses(true);
}

void MainMenu::paintCheckedRow(platform::Node& aRow, bool aSelected)
{
    // Looks at the row's direct children and no deeper, so a check mark has to be placed on the
    // row itself.
    for (const std::shared_ptr<platform::Node>& child : aRow.childNodes())
    {
        if (child->name() == CHECK_MARK)
        {
            child->setVisible(aSelected);
        }
    }
}

// The action runs only if the callout's button is clicked; closing the callout any other way
// changes nothing. The caller gets the callout back to hold on to while it is shown.
std::shared_ptr<Popup> MainMenu::confirm(const platform::Node& aIcon, const std::string& aText, std::uint32_t aColor,
                                         std::function<void()> aAction)
{
    auto button = std::make_shared<Button>(aText);
    button->setBaseColor(aColor);
    auto callout = std::make_shared<Popup>(button);
    button->setOnClick(closeThen(callout, std::move(aAction)));
    callout->showBeside(aIcon, Popup::LEFT);
    return callout;
}

void MainMenu::showCallout(std::shared_ptr<Popup> aCallout)
{
    // Takes the place of the callout held before, of which there is one at a time.
    mCallout = std::move(aCallout);
}

std::shared_ptr<rummi::Table> MainMenu::shared(const rummi::Table* aTable) const
{
    // Turns the plain pointer from a list item back into shared ownership by looking it up in
    // mTables. A table not found there gives null, which callers must check.
    for (const std::shared_ptr<rummi::Table>& table : mTables)
    {
        if (table.get() == aTable)
        {
            return table;
        }
    }
    return nullptr;
}

// Works out positions and the height without drawing anything. An empty aNameWidth counts names as
// 0 wide, which is enough for the height of a wide row but not for placing opponents.
MainMenu::RowFrame MainMenu::rowFrame(const rummi::Table& aTable,
                                      const std::function<double(const rummi::Opponent&)>& aNameWidth) const
{
    RowFrame frame;
    const double u = unit();
    frame.width = rowWidth();
    frame.narrow = narrowRows();
    const double indent = 3 * u;
    const double lineHeight = 2 * u;
    // The info and delete icons, with the restart icon between them while a game is saved.
    const int icons = aTable.current() ? 3 : 2;
    // Icons take 2 units each, counted back from the end: with a unit of 20 and a row of 340,
    // three icons start at 220. The count must match the icons that labelFunction() makes.
    frame.iconsX = frame.width - 2 * u * icons;

    // Line 2: the opponents, each its avatar and name; a narrow row starts a new line for one that
    // would run into the row's end. Only a narrow row needs the names' widths.
    frame.line2 = 2.1 * u;
    double x = indent;
    double y = frame.line2;
    const double opponentsEnd = frame.narrow ? frame.width : frame.iconsX - 0.5 * u;
    for (const int id : aTable.opponents())
    {
        // Ids outside the roster are passed over before aNameWidth is called, so its calls
        // correspond one to one with frame.opponents. labelFunction() depends on that when it
        // pairs names with places.
        if (!rummi::Roster::isRosterId(id))
        {
            continue;
        }
        const rummi::Opponent& opponent = mRummi.roster().opponent(id);
        const double nameWidth = aNameWidth ? aNameWidth(opponent) : 0;
        // The first opponent on a line stays there even if it is too wide, as a new line would not
        // help. With a unit of 20, a row of 340 and names 100 wide, the first starts at 60 and the
        // second would start at 214 and end at 348, so it goes to 60 on the next line.
        if (frame.narrow && x > indent && x + 1.7 * u + nameWidth > opponentsEnd)
        {
            x = indent;
            y += lineHeight;
        }
        frame.opponents.push_back({id, x, y});
        x += 1.7 * u + nameWidth + u;
    }

    // Line 3: wins / played and when the table was last played.
    frame.line3 = y + 2 * u;

    // The dots and the icons: at the right end of lines 1 and 2, or on a narrow row on a line
    // of their own below, the dots at the left (under the play mark's column when the indent
    // leaves no room) and the icons at the right; on a row too narrow for both, one line each.
    frame.height = frame.line3 + 1.7 * u;
    frame.dotsX = frame.width - LEVEL_DOTS_WIDTH * u;
    frame.dotsY = 0.6 * u;
    frame.iconsY = frame.line2;
    if (frame.narrow)
    {
        const double line4 = frame.line3 + 1.8 * u;
        frame.dotsY = line4 + 0.25 * u;
        frame.iconsY = line4;
        // The dots keep the indent if they end before the icons, else they move out to half a
        // unit. If they still run into the icons, the icons drop one line and the row grows by 2
        // units, for example from 7.9 to 9.9 with one line of opponents.
        frame.dotsX = indent + LEVEL_DOTS_WIDTH * u <= frame.iconsX ? indent : 0.5 * u;
        frame.height = line4 + 2 * u;
        if (frame.dotsX + LEVEL_DOTS_WIDTH * u > frame.iconsX)
        {
            frame.iconsY = line4 + lineHeight;
            frame.height += lineHeight;
        }
    }
    return frame;
}

bool MainMenu::narrowRows() const
{
    // A narrow row (a phone held upright) moves the dots and the icons to a line of their own
    // and wraps the opponents onto further lines where they do not fit on one.
    return rowWidth() / unit() < 32;
}

double MainMenu::rowHeight(const rummi::Table& aTable) const
{
    // Only a narrow row's height depends on the names' widths.
    std::function<double(const rummi::Opponent&)> nameWidth;
    // Making labels just to measure them is costly for a long list, so a wide row skips it. The
    // labels must be made as labelFunction() makes them, or the two would wrap at different places
    // and the heights would differ.
    if (narrowRows())
    {
        nameWidth = [](const rummi::Opponent& aOpponent)
        { return rowText(std::string(aOpponent.name()), false)->width(); };
    }
    const RowFrame frame = rowFrame(aTable, nameWidth);
    // Measured as a drawn row is, by its filled rectangle (whose size comes out in the renderer's fixed
    // steps): every piece of a row lies inside it.
    auto sized = platform::Container::create();
    sizeRow(*sized, frame.width, frame.height);
    return sized->height();
}

// Draws a table's row from the frame: name, icons, opponents, results and, for a saved game, the
// play mark. Each piece is placed by hand, so anything new here also needs its room in rowFrame().
std::shared_ptr<platform::Node> MainMenu::labelFunction(const rummi::Table& aTable)
{
    const double u = unit();
    const double indent = 3 * u;
    auto row = platform::Container::create();
    // The opponents' names, made once: their widths place them.
    std::vector<std::shared_ptr<Label>> names;
    const RowFrame frame = rowFrame(aTable,
                                    [&names](const rummi::Opponent& aOpponent)
                                    {
                                        names.push_back(rowText(std::string(aOpponent.name()), false));
                                        return names.back()->width();
                                    });
    const double width = frame.width;

    place(*row, rowText(gameText(aTable.gameName(), aTable.timeLimit(), texts(mRummi)), true), indent, 0.3 * u);

    // The list hands out tables as const, but the tables in mTables are not, and the icons'
    // actions change them. The plain pointer is good for as long as the table lives;
    // refreshTables() replaces the rows when tables come or go.
    rummi::Table* table = const_cast<rummi::Table*>(&aTable);
    auto info = createIconButton(Pictures::INFO);
    info->setOnClick(
        [this, table](ButtonBase&)
        {
            if (mLinks.gameInfo)
            {
                mLinks.gameInfo(*table);
            }
        });
    auto del = createDeleteButton();
    del->setOnClick([this, table](ButtonBase& aIcon) { remove(*table, aIcon); });
    std::vector<std::shared_ptr<IconButton>> icons{info};
    // The same test as in rowFrame(), which reserved room for the third icon.
    if (aTable.current())
    {
        auto restart = createIconButton(Pictures::RESTART);
        restart->setOnClick([this, table](ButtonBase& aIcon) { confirmRestart(*table, aIcon); });
        icons.push_back(restart);
    }
    icons.push_back(del);

    // Line 2: the opponents, each its avatar and name.
    for (std::size_t i = 0; i < frame.opponents.size(); ++i)
    {
        const RowFrame::Opponent& placed = frame.opponents[i];
        const rummi::Opponent& opponent = mRummi.roster().opponent(placed.id);
        if (const platform::Picture* picture = mRummi.assets().getImage(opponent.avatar());
            picture != nullptr && !picture->isEmpty())
        {
            auto avatar = platform::PictureNode::create(*picture, platform::Smoothing::SMOOTH);
            // Width and height are scaled separately, so an avatar fills a square of 1.5 units
            // whatever its own shape. Without a picture the square stays empty and the name keeps
            // its place.
            avatar->setScaleX(1.5 * u / picture->width());
            avatar->setScaleY(1.5 * u / picture->height());
            place(*row, avatar, placed.x, placed.y);
        }
        place(*row, names[i], placed.x + 1.7 * u, placed.y + 0.1 * u);
    }

    // Line 3: wins / played and when the table was last played.
    place(*row, rowText(std::to_string(aTable.wins()) + std::string(WINS_SEPARATOR) + std::to_string(aTable.played()),
                        false, 0.9),
          indent, frame.line3);
    // On a wide row the date starts a third of the way along, but at least 8 units in: with a unit
    // of 20 and a row of 900 it is the larger of 160 and 280, so it stands at 340. A narrow row
    // uses a fixed 4 units.
    place(*row, rowText(aTable.lastPlayedText(texts(mRummi)), false, 0.9, static_cast<int>(HINT_COLOR)),
          indent + (frame.narrow ? 4 * u : std::max(8 * u, (width - indent) / 3)), frame.line3);

    place(*row, createLevelDots(levelOf(aTable.difficulty())), frame.dotsX, frame.dotsY);
    double iconX = frame.iconsX;
    for (const std::shared_ptr<IconButton>& icon : icons)
    {
        place(*row, icon, iconX, frame.iconsY);
        iconX += 2 * u;
    }
    const double line2 = frame.line2;
    const double height = frame.height;

    if (context::GameContext::hasSavedGame(&aTable))
    {
        if (const platform::Picture* picture = mRummi.assets().getImage(Pictures::PLAY);
            picture != nullptr && !picture->isEmpty())
        {
            auto play = platform::PictureNode::create(*picture, platform::Smoothing::SMOOTH);
            play->setScale(2.5 * u / picture->width());
            play->setName(std::string(Pictures::PLAY));
            rummi::FrameReport::publish("main.table.playmark", play);
            place(*row, play, 0.25 * u, line2);
        }
        else
        {
            // Without the picture the mark is still there, as a green triangle.
            auto play = platform::Shape::create();
            play->graphics().beginFill(0x00AA00);
            play->graphics().moveTo(0, 0);
            play->graphics().lineTo(2 * u, 1.2 * u);
            play->graphics().lineTo(0, 2.4 * u);
            play->graphics().lineTo(0, 0);
            play->graphics().endFill();
            play->setName(std::string(Pictures::PLAY));
            rummi::FrameReport::publish("main.table.playmark", play);
            place(*row, play, 0.4 * u, line2);
        }
    }

    // Uses the same width and height that rowHeight() measures, so the drawn row fills exactly the
    // space the list set aside.
    sizeRow(*row, width, height);
    rummi::FrameReport::publish("main.table", row);
    return row;
}

platform::Node* MainMenu::rowOf(const rummi::Table& aTable) const
{
    if (!mList)
    {
        return nullptr;
    }
    for (std::size_t i = 0; i < mList->length(); ++i)
    {
        // Tables are matched by address, so an equal copy of a table is not found.
        if (tableOf(&mList->getItemAt(i)) == &aTable)
        {
            return mList->rowAt(i);
        }
    }
    return nullptr;
}

IconButton* MainMenu::rowIcon(const rummi::Table& aTable, std::string_view aPicture) const
{
    platform::Node* row = rowOf(aTable);
    if (row == nullptr)
    {
        return nullptr;
    }
    // Searches the row and everything inside it with its own stack instead of recursion. Icons are
    // matched by name, which createIconButton() sets to the picture's id; null means that the row
    // has no such icon.
    std::vector<platform::Node*> open{row};
    while (!open.empty())
    {
        platform::Node* node = open.back();
        open.pop_back();
        if (auto* icon = dynamic_cast<IconButton*>(node); icon != nullptr && icon->name() == aPicture)
        {
            return icon;
        }
        for (const std::shared_ptr<platform::Node>& child : node->childNodes())
        {
            open.push_back(child.get());
        }
    }
    return nullptr;
}

void MainMenu::quickStart()
{
    const int id = mRummi.roster().idByName(DEFAULT_OPPONENT);
    auto table = std::make_shared<rummi::Table>(std::string(DEFAULT_GAME), std::vector<int>{id}, 0);
    rummi::TableList& list = mRummi.tableList();
    // add() refuses a table when the list already has its like, and then the existing one is
    // played, so starting again does not make a second table.
    if (!list.add(table))
    {
        table = list.find(*table);
    }
    mRummi.playTable(*table);
    hide();
}

void MainMenu::openGamesPage()
{
    // The page gets a reference to this menu, which therefore has to outlive it; the menu's page
    // stack holds the page.
    pushPage(std::make_shared<GamesPage>(*this));
}

void MainMenu::playSelectedTable()
{
    std::shared_ptr<rummi::Table> table = mList ? shared(tableOf(mList->selectedItem())) : nullptr;
    if (!table)
    {
        return;
    }
    mRummi.context().clear();
    rummi::Rummi& application = mRummi;
    // The game starts after the menu has been removed, so the function holds the application and
    // not this menu, which may be gone by then. The weak pointer and the test of list() skip a
    // table that was released or taken off the list in the meantime.
    setOnRemoved(
        [&application, weak = std::weak_ptr<rummi::Table>(table)]
        {
            if (std::shared_ptr<rummi::Table> kept = weak.lock(); kept && kept->list() != nullptr)
            {
                application.playTable(*kept);
            }
        });
    mRummi.popView();
}

void MainMenu::remove(rummi::Table& aTable, const platform::Node& aIcon)
{
    showCallout(confirm(aIcon, s("main.deletecf"), rummi::Rummi::RED,
                        [this, table = &aTable]
                        {
                            // Taken off the list first, so that the refresh no longer finds it and
                            // shows the start buttons if it was the last.
                            mRummi.tableList().remove(table);
                            refreshTables();
                        }));
}

void MainMenu::confirmRestart(rummi::Table& aTable, const platform::Node& aIcon)
{
    showCallout(confirm(aIcon, s("main.restartcf"), Button::sAccentColor,
                        [this, table = &aTable]
                        {
                            // The table is made the active one before it restarts, and the menu is
                            // hidden last, when the new game is in place.
                            mRummi.tableList().setActive(table);
                            table->restart();
                            hide();
                        }));
}

// The popup is made around a still empty group, because each button needs it in order to close it.
// It is shown only after both buttons are in, so that it is placed at its full size.
void MainMenu::showHelpMenu()
{
    auto group = std::make_shared<FormGroup>();
    group->setRowGap(pixelSize(0.2 * unit()));
    auto callout = std::make_shared<Popup>(group);
    const auto column = group->columns("&=");
    auto add = [&](std::string_view aId, std::function<void()> aAction)
    {
        group->row(column, 0);
        auto button = std::make_shared<Button>(s(aId));
        button->setName(std::string(aId));
        button->setBaseColor(ROW_COLOR);
        button->setOnClick(closeThen(callout, std::move(aAction)));
        group->addChild(button);
    };
    add("helpbutton.gamerules",
        [this]
        {
            if (mLinks.rules)
            {
                // No game name is given here, unlike the info icon on a game type's row, which
                // asks for the rules of that one type.
                mLinks.rules(std::nullopt);
            }
        });
    add("helpbutton.general",
        [this]
        {
            if (mLinks.help)
            {
                mLinks.help();
            }
        });
    callout->showBeside(*mHelpButton, Popup::ABOVE);
    showCallout(callout);
}

} // namespace vuzadureza::tavrin::gui
