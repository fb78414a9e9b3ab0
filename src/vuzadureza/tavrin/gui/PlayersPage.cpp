/*
 * Lets the player tick computer opponents and start a table with them. The constructor copies the
 * roster ids of the available opponents once, and from then on a list index stands for the id at
 * the same place in that copy. Each click on the list goes through one handler, which trims the
 * ticks, then updates the button and the text line from them. Starting a table reads the ticks
 * again, and a change of layout width rebuilds the rows without losing them.
 */
#include "vuzadureza/tavrin/gui/PlayersPage.h"
#include "vuzadureza/tavrin/rummi/FrameReport.h"

#include "platform/display/Container.h"
#include "platform/display/PictureNode.h"
#include "vuzadureza/tavrin/gui/MainMenu.h"
#include "vuzadureza/tavrin/rummi/AssetManager.h"
#include "vuzadureza/tavrin/rummi/Roster.h"
#include "vuzadureza/tavrin/rummi/Rummi.h"
#include "vuzadureza/tavrin/rummi/Strings.h"
#include "vuzadureza/tavrin/rummi/Table.h"
#include "vuzadureza/tavrin/rummi/TableList.h"

#include <cmath>

namespace vuzadureza::tavrin::gui {

using util::zarvogui::Button;
using util::zarvogui::ButtonBase;
using util::zarvogui::ListItem;

// The game text is made from the members, not the parameters: aGame has been moved from by then,
// and the members are declared in the order that this needs.
PlayersPage::PlayersPage(MainMenu& aMainMenu, std::string aGame, int aTimeLimit)
    : mMenu(aMainMenu), mGame(std::move(aGame)), mTimeLimit(aTimeLimit),
      mGameText(MainMenu::gameText(mGame, mTimeLimit, MainMenu::texts(mMenu.rummi())))
{
    rummi::Rummi& app = mMenu.rummi();
    mMenu.beginPage(*this, "main.players.title", MainMenu::Back::ARROW);

    for (const rummi::Opponent* opponent : app.roster().available())
    {
        mIds.push_back(app.roster().idOf(opponent));
    }
    mList = std::make_shared<util::zarvogui::ListBox>();
    mList->setMultiSelect(true);
    mList->setBorder(false);
    mList->setSize(0, 0);
    mList->setRowPainter(&MainMenu::paintCheckedRow);
    // Set before the items, so that the rows can be drawn from their ids as soon as the list has
    // them. An item that holds no id gets an empty label.
    mList->setLabelFunction(
        [this](const ListItem& aItem) -> util::zarvogui::RowLabel
        {
            const auto* id = std::get_if<std::int64_t>(&aItem);
            if (id == nullptr)
            {
                return std::string();
            }
            return labelFunction(static_cast<int>(*id));
        });
    std::vector<ListItem> items(mIds.begin(), mIds.end());
    mList->setItems(std::move(items));
    mList->setOnItemClick([this] { onSelectionChange(); });
    row(columns("&H"), -1, -1);
    addChild(mList);

    row(columns("&"));
    mTextLine = label({});
    mTextLine->setWordWrap(true);
    addChild(mTextLine);

    row(columns("&, *R"));
    // The empty child takes the first column, so that the button lands in the second.
    addChild(nullptr);
    mPlay = std::make_shared<Button>(s("main.players.play"));
    mPlay->setName("main.players.play");
    rummi::FrameReport::publish("players.play", mPlay);
    mPlay->setBaseColor(Button::sAccentColor);
    mPlay->setOnClick([this](ButtonBase&) { startTable(); });
    addChild(mPlay);

    // The default opponent starts out ticked. If it is not among the available ones, no index
    // matches and the page opens without a tick.
    const int first = app.roster().idByName(MainMenu::DEFAULT_OPPONENT);
    for (std::size_t i = 0; i < mIds.size(); ++i)
    {
        if (mIds[i] == first)
        {
            mList->setSelectedIndices({static_cast<int>(i)});
        }
    }
    // Called here whether or not a row was ticked above, so that the button and the text line are
    // right from the start. Both must exist by now.
    onSelectionChange();
}

PlayersPage::~PlayersPage() = default;

void PlayersPage::layout(double aLayoutWidth, double aLayoutHeight)
{
    FormGroup::layout(aLayoutWidth, aLayoutHeight);
    // The first layout only records its width; a later one with another width redraws, since the
    // place of the dots and the badge depends on it.
    if (mRowWidth.changed(aLayoutWidth))
    {
        refreshRows();
    }
}

void PlayersPage::refreshRows()
{
    // Noted before the list is emptied. The indices still fit afterwards because mIds does not
    // change after construction.
    const std::vector<int> noted = mList->selectedIndices();
    mList->setItems({});
    std::vector<ListItem> items(mIds.begin(), mIds.end());
    mList->setItems(std::move(items));
    mList->setSelectedIndices(noted);
}

std::vector<int> PlayersPage::tickedIds() const
{
    std::vector<int> ids;
    for (const int index : mList->selectedIndices())
    {
        // An index outside mIds is passed over, so the result can be shorter than the list's
        // selection.
        if (index >= 0 && static_cast<std::size_t>(index) < mIds.size())
        {
            ids.push_back(mIds[static_cast<std::size_t>(index)]);
        }
    }
    return ids;
}

void PlayersPage::onSelectionChange()
{
    std::vector<int> ticked = mList->selectedIndices();
    // The oldest ticks give way to the newest: with the indices 4, 0, 2, 5 the first one goes and
    // 0, 2, 5 stay. This has to happen before tickedIds() reads the selection back from the list.
    if (ticked.size() > MAX_TICKS)
    {
        ticked.erase(ticked.begin(), ticked.end() - MAX_TICKS);
        mList->setSelectedIndices(ticked);
    }
    const std::vector<int> ids = tickedIds();
    mPlay->setEnabled(!ids.empty());
    std::string names;
    for (const int id : ids)
    {
        if (!names.empty())
        {
            names += NAME_SEPARATOR;
        }
        names += mMenu.rummi().roster().opponent(id).name();
    }
    if (names.empty())
    {
        names = s("main.players.pick1to3");
    }
    mTextLine->setText(s("main.players.playwith", mGameText, names));
}

void PlayersPage::startTable()
{
    const std::vector<int> ids = tickedIds();
    if (ids.empty())
    {
        return;
    }
    rummi::Rummi& app = mMenu.rummi();
    auto table = std::make_shared<rummi::Table>(mGame, ids, mTimeLimit);
    // When the list does not take the new table, the one it already has for this setup is looked
    // up and played instead. If that finds nothing either, the menu stays open.
    if (!app.tableList().add(table))
    {
        table = app.tableList().find(*table);
    }
    if (!table)
    {
        return;
    }
    app.playTable(*table);
    mMenu.hide();
}

std::shared_ptr<platform::Node> PlayersPage::labelFunction(int aId)
{
    const double u = unit();
    const double width = mMenu.rowWidth();
    const rummi::Opponent& opponent = mMenu.rummi().roster().opponent(aId);
    auto row = platform::Container::create();
    double height = 3 * u;
    if (const platform::Picture* picture = mMenu.rummi().assets().getImage(opponent.avatar());
        picture != nullptr && !picture->isEmpty())
    {
        auto avatar = platform::PictureNode::create(*picture, platform::Smoothing::SMOOTH);
        // The avatar is made 2.2 units wide and the row grows with its height. With a unit of 10,
        // a picture of 110 by 150 is scaled by 0.2 to 22 by 30, and the row becomes 30 + 6 = 36
        // high instead of 30. The empty pictures ruled out above would have no usable width to
        // divide by.
        const double scale = 2.2 * u / picture->width();
        avatar->setScale(scale);
        height = std::max(height, picture->height() * scale + 0.6 * u);
        MainMenu::place(*row, avatar, 3 * u, 0.3 * u);
    }
    MainMenu::place(*row, MainMenu::createCheckMark(), 0.5 * u, 0.5 * u);
    auto name = label(std::string(opponent.name()), 0, true);
    name->autoSize();
    const double nameX = 6 * u;
    const double nameEnd = nameX + name->width();
    auto dots = MainMenu::createLevelDots(opponent.skill());
    std::shared_ptr<platform::Node> badge;
    if (opponent.name() == MainMenu::POPULAR_OPPONENT)
    {
        badge = MainMenu::createPopularBadge();
    }
    // The dots at the right end and the badge 9 units before it; on a row too narrow for the
    // name and the dots on one line (a phone held upright) the dots go under the name, and the
    // badge after them, or under them where that does not fit either.
    const double dotsWidth = MainMenu::LEVEL_DOTS_WIDTH * u;
    if (nameEnd + 0.5 * u <= width - dotsWidth)
    {
        MainMenu::place(*row, name, nameX, (height - name->height()) / 2);
        MainMenu::place(*row, dots, width - dotsWidth, (height - u) / 2);
        if (badge)
        {
            const double badgeWidth = badge->width();
            const double badgeHeight = badge->height();
            MainMenu::place(*row, badge, width - 9 * u - badgeWidth, (height - badgeHeight) / 2);
        }
    }
    else
    {
        const double nameHeight = name->height();
        // Name, gap and dots are centred together, but start no higher than 0.3 units. With a unit
        // of 10, a row of 30 and a name 14 high, the centre gives 2, so y is 3, the dots go to 19
        // and the row grows to 34.
        double y = std::max(0.3 * u, (height - nameHeight - 1.2 * u) / 2);
        MainMenu::place(*row, name, nameX, y);
        y += nameHeight + 0.2 * u;
        MainMenu::place(*row, dots, nameX, y);
        if (badge)
        {
            const double badgeWidth = badge->width();
            if (nameX + dotsWidth + badgeWidth <= width)
            {
                MainMenu::place(*row, badge, nameX + dotsWidth, y);
            }
            else
            {
                y += 1.3 * u;
                MainMenu::place(*row, badge, nameX, y);
            }
        }
        height = std::max(height, y + 1.5 * u);
    }
    // A fully transparent rectangle gives the row its whole width and height, whatever its
    // children cover. It comes last because the branch above may still raise the height.
    row->graphics().beginFill(0, 0);
    row->graphics().drawRect(0, 0, width, height);
    row->graphics().endFill();
    return row;
}

} // namespace vuzadureza::tavrin::gui
