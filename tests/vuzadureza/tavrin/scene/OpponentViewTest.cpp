/*
 * Checks an opponent's panel in the game scene through the nodes it exposes: what it shows for a
 * hand, a seat, a turn and a picture, where it puts its parts and where it takes a press. The
 * tests that compare coordinates first give the panel a fixed rectangle, and their expected
 * numbers are worked out from that rectangle. Seat, place and open hand are set on the panel
 * itself, while the cards and the turn change in the live game behind it.
 */
#include "vuzadureza/tavrin/scene/OpponentView.h"

#include "vuzadureza/tavrin/context/Session.h"

#include "vuzadureza/tavrin/scene/PanelFixture.h"
#include "vuzadureza/tavrin/util/zarvogui/Popup.h"

#include <gtest/gtest.h>

namespace vuzadureza::tavrin::scene::testing
{
namespace
{

// Goes through the four suits before raising the value, so no face repeats for up to 52 cards: i =
// 13 gives card(1, 4). A count of 0 gives an empty hand.
std::vector<const CardId*> cardsOf(int aCount, int aDeck = 0)
{
    std::vector<const CardId*> cards;
    for (int i = 0; i < aCount; ++i)
    {
        cards.push_back(card(i % 4, 1 + i / 4, aDeck));
    }
    return cards;
}

// One opponent with the given hand, its panel placed at (100, 50), 240 x 120.
struct OpponentFixture : PanelFixture
{
    static constexpr double LEFT = 100;
    static constexpr double TOP = 50;

    explicit OpponentFixture(const std::vector<const CardId*>& aHand, int aOpponents = 1)
    {
        f.startGame(aOpponents, 0);
        // The human's only card and the stock's only card come from deck 1, so they cannot be the
        // same cards as a hand built from deck 0.
        f.layOut({card(3, 12, 1)}, {}, {card(3, 11, 1)}, aHand);
        panel().place({LEFT, TOP, 240, 120}, *f.scene);
    }
    OpponentView& panel() const { return opponent(0); }
};

TEST(OpponentView, FourteenCardsGiveTwelveSquaresUnderTheCountAndTheIconAtTheRight)
{
    OpponentFixture fixture(cardsOf(14));
    OpponentView& panel = fixture.panel();
    // The text tells the real size of the hand, though the row of squares stops at twelve.
    EXPECT_EQ(panel.countText()->text(), "14");
    EXPECT_EQ(panel.squareCount(), 12);
    const double left = OpponentFixture::LEFT;
    const double top = OpponentFixture::TOP;
    // The row starts at 180 and is 153 wide, so it ends at 333, still inside the panel's right
    // edge at 340.
    EXPECT_DOUBLE_EQ(panel.squares().x(), left + 80);
    EXPECT_DOUBLE_EQ(panel.squares().y(), top + 104);
    // Squares of side 10, 13 apart: the twelfth ends at 11 x 13 + 10.
    EXPECT_DOUBLE_EQ(panel.squares().width(), 11 * 13 + 10);
    EXPECT_DOUBLE_EQ(panel.squares().height(), 10);
    EXPECT_DOUBLE_EQ(panel.countText()->y(), top + 54);
    // The hand is opened after the panel was placed, so the icon has to be in position without
    // another call of place.
    panel.setHandOpen(true);
    EXPECT_TRUE(panel.openHandIcon().visible());
    // The icon covers 270 to 320, which leaves 20 to the right edge; its 40 x 40 picture is
    // enlarged to 50.
    EXPECT_DOUBLE_EQ(panel.openHandIcon().x(), left + 170);
    EXPECT_DOUBLE_EQ(panel.openHandIcon().y(), top + 44);
    EXPECT_DOUBLE_EQ(panel.openHandIcon().width(), 50);
    fixture.f.snapshot("panels-opponent-open-hand");
}

// An empty hand is told by an empty text, not by "0", and opening it brings up no icon because
// there are no cards to look at.
TEST(OpponentView, AnEmptyHandShowsNoSquareAndNoCountButKeepsTheSquaresHeight)
{
    OpponentFixture fixture({});
    OpponentView& panel = fixture.panel();
    EXPECT_EQ(panel.countText()->text(), "");
    EXPECT_EQ(panel.squareCount(), 0);
    EXPECT_DOUBLE_EQ(panel.squares().height(), 10);
    panel.setHandOpen(true);
    EXPECT_FALSE(panel.openHandIcon().visible());
}

// A hidden panel takes no press on the place where it lay, even with its hand open: the scene's
// press at the end of a game opens nothing there.
TEST(OpponentView, AHiddenPanelTakesNoPressWhereItLay)
{
    OpponentFixture fixture(cardsOf(5));
    OpponentView& panel = fixture.panel();
    const double x = OpponentFixture::LEFT + 20;
    const double y = OpponentFixture::TOP + 20;
    // The panel and the scene take presses in stage coordinates, so the scene point (120, 70) is
    // converted first.
    const platform::Point stage = fixture.f.scene->localToGlobal({x, y});
    panel.setHandOpen(true);
    // Proves that the point hits the panel while it is shown; without this the checks below would
    // also pass for a point that misses it.
    ASSERT_TRUE(panel.contains(stage.x, stage.y));
    panel.setShown(false);
    EXPECT_FALSE(panel.contains(stage.x, stage.y));
    EXPECT_FALSE(fixture.f.scene->clickOpponent(stage.x, stage.y));
}

// All three views are looked at in each game: with two opponents, views 0 and 1 are shown and view
// 2 is not. The background is checked as well because it is a node with a visible flag of its own.
TEST(OpponentView, TheShownPanelsFollowThePlayerCount)
{
    for (int opponents = 1; opponents <= 3; ++opponents)
    {
        PanelFixture fixture;
        fixture.f.startGame(opponents, 0);
        for (int i = 0; i < 3; ++i)
        {
            EXPECT_EQ(fixture.opponent(i).shown(), i < opponents) << opponents << " " << i;
            EXPECT_EQ(fixture.opponent(i).background()->visible(), i < opponents) << opponents << " " << i;
        }
    }
}

TEST(OpponentView, TheHighlightPulsesOnlyOnThePanelOfTheSeatInTurn)
{
    PanelFixture fixture;
    fixture.f.startGame(3, 0);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_FALSE(fixture.opponent(i).highlight()->visible()) << i;
    }
    // The turn goes by seat, not by panel index, and the two differ: with one opponent, panel 0
    // has seat 1.
    const int seat = fixture.opponent(1).seat();
    fixture.f.live.setTurn(seat);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(fixture.opponent(i).highlight()->visible(), i == 1) << i;
    }
    EXPECT_TRUE(fixture.opponent(1).highlight()->pulsing());
    // It lies in the info layer, not in the cached back layer.
    EXPECT_EQ(fixture.opponent(1).highlight()->parent(), &fixture.f.scene->infoLayer());
    fixture.f.frames(30);
    fixture.f.snapshot("panels-opponent-in-turn");
}

// Two cards count as duplicates when suit and value agree across decks, as with card(0, 5) here.
// Two jokers do not count, so the third hand shows no mark even with trading allowed.
TEST(OpponentView, TheTradeMarkShowsADuplicateFaceOnlyWhereTradingIsAllowed)
{
    const std::vector<const CardId*> twice{card(0, 5, 0), card(0, 5, 1), card(1, 7)};
    const std::vector<const CardId*> jokers{CardId::joker(0), CardId::joker(1), card(1, 7)};
    struct Case
    {
        bool trade;
        std::vector<const CardId*> hand;
        bool shown;
    };
    for (const Case& c : {Case{false, twice, false}, Case{true, twice, true}, Case{true, jokers, false}})
    {
        PanelFixture fixture;
        fixture.f.liveHost.type->setTrade(c.trade);
        fixture.f.startGame(1, 0);
        fixture.f.layOut({card(3, 12, 1)}, {}, {card(3, 11, 1)}, c.hand);
        // Giving the panel the seat it already has comes after the layout, so the mark is judged
        // on the hand just laid out.
        fixture.opponent(0).setSeat(fixture.opponent(0).seat());
        EXPECT_EQ(fixture.opponent(0).tradeMark()->visible(), c.shown) << c.trade;
        // An open hand hides the mark; only the second case had it visible before.
        fixture.opponent(0).setHandOpen(true);
        EXPECT_FALSE(fixture.opponent(0).tradeMark()->visible());
    }
}

TEST(OpponentView, TheOpenHandShowsTheCardsFaceUpJokersFirstThenBySuitAndValue)
{
    // The hand is given out of order, so the expected row cannot come from merely keeping the
    // order of the cards.
    OpponentFixture fixture({card(2, 9), CardId::joker(0), card(0, 12), card(2, 3), card(0, 4)});
    fixture.panel().setHandOpen(true);
    fixture.panel().showCards();
    util::zarvogui::Popup* popup = fixture.panel().cardsPopup();
    ASSERT_NE(popup, nullptr);
    const auto* row = dynamic_cast<const platform::Container*>(popup->content().get());
    ASSERT_NE(row, nullptr);
    std::vector<const CardId*> shown;
    for (std::size_t i = 0; i < row->numChildren(); ++i)
    {
        const auto* view = dynamic_cast<const CardView*>(row->childAt(i));
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->faceShown());
        // The five cards stand at 25, 75, 125, 175 and 225, in the order of the row's children.
        EXPECT_DOUBLE_EQ(view->x(), 25 + 50.0 * static_cast<double>(i));
        shown.push_back(view->card());
    }
    EXPECT_EQ(shown, (std::vector<const CardId*>{CardId::joker(0), card(0, 4), card(0, 12), card(2, 3), card(2, 9)}));
    fixture.f.snapshot("panels-opponent-cards");
}

TEST(OpponentView, ANameWiderThanThePanelIsCutAtItsRightEdge)
{
    OpponentFixture fixture(cardsOf(3));
    auto& info = fixture.f.live.session();
    ASSERT_NE(info.player(fixture.panel().seat()), nullptr);
    fixture.panel().nameText()->setText("A very long name that no panel can hold at all");
    // The text was set directly on the name node, so the same rectangle is given again before the
    // width is read.
    fixture.panel().place({OpponentFixture::LEFT, OpponentFixture::TOP, 240, 120}, *fixture.f.scene);
    EXPECT_LE(fixture.panel().nameText()->preferredWidth(), 240);
    // The lower bound catches a name cut far too short; the upper one alone would accept an empty
    // text.
    EXPECT_GT(fixture.panel().nameText()->preferredWidth(), 200);
}

TEST(OpponentView, ANegativeSeatShowsNothingNewAndAPlayerWithoutPictureShowsNone)
{
    OpponentFixture fixture(cardsOf(5));
    OpponentView& panel = fixture.panel();
    EXPECT_EQ(panel.picture(), nullptr);
    const std::string name = panel.nameText()->text();
    // A negative seat leaves the last name and count standing, even through a sync.
    panel.setSeat(-1);
    panel.sync();
    EXPECT_EQ(panel.nameText()->text(), name);
    EXPECT_EQ(panel.countText()->text(), "5");
}

// The picture is drawn once at the width it is shown (1.5 units), at the bottom left of the panel,
// in the info layer right above the turn highlight: the cached back layer never holds what pulses.
TEST(OpponentView, ThePictureIsShownScaledOnceAtTheBottomLeftAboveTheHighlight)
{
    PanelFixture fixture;
    fixture.f.startGame(1, 0);
    const context::SessionPlayer* player = fixture.f.live.session().player(fixture.opponent(0).seat());
    ASSERT_NE(player, nullptr);
    ASSERT_FALSE(player->avatar().empty());
    // The picture is stored under the player's avatar name, which is known only once the game has
    // started. The panel already has its seat by then, so the seat is set again below to make it
    // ask for the picture.
    fixture.panels.pictures[std::string(player->avatar())] = platform::Picture::create(400, 200, 0xFF8E24AA);
    OpponentView& panel = fixture.opponent(0);
    panel.setSeat(panel.seat());
    panel.place({100, 50, 240, 120}, *fixture.f.scene);
    const std::shared_ptr<platform::PictureNode>& picture = panel.picture();
    ASSERT_NE(picture, nullptr);
    // The 400 x 200 picture becomes 60 x 30, keeping its proportions; a scale of 1 then shows that
    // the node does not shrink it a second time.
    EXPECT_EQ(picture->picture().width(), 60);
    EXPECT_EQ(picture->picture().height(), 30);
    EXPECT_DOUBLE_EQ(picture->scaleX(), 1);
    // This comes to (112, 134): 5% of the width in from the left, with the lower edge 5% of the
    // height above the bottom.
    EXPECT_DOUBLE_EQ(picture->x(), 100 + 0.05 * 240);
    EXPECT_DOUBLE_EQ(picture->y(), 50 + 0.95 * 120 - 30);
    platform::Container& info = fixture.f.scene->infoLayer();
    ASSERT_EQ(picture->parent(), &info);
    ASSERT_EQ(panel.highlight()->parent(), &info);
    EXPECT_EQ(info.childIndex(*picture), info.childIndex(*panel.highlight()) + 1);
    fixture.f.headless.stage().render();
    // Samples the middle of the picture at (142, 149); the mask drops the alpha byte, leaving the
    // colour to compare.
    EXPECT_EQ(fixture.f.headless.pixel(100 + 12 + 30, 50 + 84 + 15) & 0xFFFFFF, 0x8E24AAU);
}

TEST(OpponentView, FlightsStartAndEndAtTheMiddleOfThePanel)
{
    OpponentFixture fixture(cardsOf(5));
    // A card of 50 x 70 centred in the panel has its top left corner at (195, 75). Neither a
    // missing card nor the dragged meld changes the answer.
    const util::Vec2 expected(100 + (240 - 50) / 2.0, 50 + (120 - 70) / 2.0);
    EXPECT_EQ(fixture.panel().cardPosition(nullptr), expected);
    EXPECT_EQ(fixture.panel().targetPosition(fixture.f.scene->dragView().meld()), expected);
}

} // namespace
} // namespace vuzadureza::tavrin::scene::testing
