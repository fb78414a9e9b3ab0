#include "vuzadureza/tavrin/scene/StockPanel.h"

#include "vuzadureza/tavrin/scene/PanelFixture.h"
#include "vuzadureza/tavrin/context/MoveMessageId.h"
#include "vuzadureza/tavrin/position/SpareSlot.h"
#include "vuzadureza/tavrin/position/Stock.h"
#include "vuzadureza/tavrin/rummi/GameType.h"
#include "vuzadureza/tavrin/rummi/XmlStrings.h"
#include "vuzadureza/tavrin/scene/DragView.h"
#include "vuzadureza/tavrin/scene/HandView.h"
#include "vuzadureza/tavrin/scene/SpareSlotView.h"
#include "vuzadureza/tavrin/scene/StockView.h"
#include "vuzadureza/tavrin/scene/TurnTimerView.h"
#include "platform/display/KeyCode.h"
#include "vuzadureza/tavrin/util/zarvogui/Button.h"
#include "vuzadureza/tavrin/util/zarvogui/Label.h"
#include "vuzadureza/tavrin/util/zarvogui/Popup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>

namespace vuzadureza::tavrin::scene::testing
{
namespace
{

// A referee of the human's turn that gives a fixed end state, recording a pending refusal as the
// real one does while it works a blocked state out, and counting what it is asked.
class FixedEndState final : public context::TurnControl
{
  public:
    FixedEndState(context::Context& aLive, int aState) : TurnControl(aLive), mLive(aLive), mState(aState) {}
    int seat() const override { return 0; }
    bool acceptsInput() override { return true; }
    bool mayAct() override { return true; }
    int endState() override
    {
        ++asked;
        if (mState == BLOCKED)
        {
            mLive.explain(context::MoveMessageId::NO_MORE_DRAWS);
        }
        return mState;
    }
    void endTurn() override { ++ended; }
    // The spare slots and the hand take and give cards.
    bool mayDropOnSpare(cards::CardSpan) override { return true; }
    bool mayPickFromSpare() override
    {
        return givesSpare || mLive.explain(context::MoveMessageId::NO_MORE_DRAWS);
    }
    bool mayDropOnHand(int, cards::CardSpan) override { return true; }
    bool givesSpare = true;
    bool mayPickFromHand(const cards::CardId*) override { return true; }
    int asked = 0;
    int ended = 0;

  private:
    context::Context& mLive;
    int mState;
};

// Every label's text and every button's caption below a node, in tree order.
void collect(const platform::Node& aNode, std::vector<std::string>& aTexts)
{
    if (const auto* button = dynamic_cast<const util::zarvogui::Button*>(&aNode))
    {
        aTexts.push_back(button->labelText().value_or(""));
        return;
    }
    if (const auto* label = dynamic_cast<const util::zarvogui::Label*>(&aNode))
    {
        aTexts.push_back(label->text());
    }
    if (const auto* container = dynamic_cast<const platform::Container*>(&aNode))
    {
        for (std::size_t i = 0; i < container->numChildren(); ++i)
        {
            collect(*container->childAt(i), aTexts);
        }
    }
}

std::vector<std::string> textsOf(const platform::Node& aNode)
{
    std::vector<std::string> texts;
    collect(aNode, texts);
    return texts;
}

util::zarvogui::Button* giveUpButton(platform::Node& aNode)
{
    if (auto* button = dynamic_cast<util::zarvogui::Button*>(&aNode); button != nullptr && button->name() == "give up")
    {
        return button;
    }
    if (auto* container = dynamic_cast<platform::Container*>(&aNode))
    {
        for (std::size_t i = 0; i < container->numChildren(); ++i)
        {
            if (util::zarvogui::Button* found = giveUpButton(*container->childAt(i)))
            {
                return found;
            }
        }
    }
    return nullptr;
}

std::vector<const CardId*> stockOf(int aCount)
{
    std::vector<const CardId*> stock;
    for (int i = 0; i < aCount; ++i)
    {
        stock.push_back(card(i % 4, 1 + (i / 4) % 13, i / 52));
    }
    return stock;
}

struct FanCase
{
    int layout;
    int cards;
    util::Vec2 size;
    // The top card's top-left in the stock view, and how many lie piled at the start.
    util::Vec2 topCard;
    int piled;
};

class StockFan : public ::testing::TestWithParam<FanCase>
{
};

TEST_P(StockFan, LaysTheCardsOutOneStepApartWithTheTopCardFurthestAlong)
{
    const FanCase& fan = GetParam();
    PanelFixture fixture;
    fixture.f.host.layout = fan.layout;
    fixture.f.layOut({card(3, 12, 1)}, {}, stockOf(fan.cards));
    StockView& view = fixture.stock().stock().view();
    view.setSize(fan.size);
    ASSERT_EQ(view.cards().size(), static_cast<std::size_t>(fan.cards));
    const CardView& top = *view.cards().back();
    EXPECT_EQ(top.x() - top.width() / 2, fan.topCard.x());
    EXPECT_EQ(top.y() - top.height() / 2, fan.topCard.y());
    int piled = 0;
    for (const std::shared_ptr<CardView>& card : view.cards())
    {
        piled += card->x() == view.cards().front()->x() && card->y() == view.cards().front()->y() ? 1 : 0;
    }
    EXPECT_EQ(piled, fan.piled);
    // The top card is drawn over the others.
    EXPECT_EQ(view.childIndex(top), view.numChildren() - 1);
}

// 40 cards in 300 px of 50-px cards: step 10, fit 26, 15 piled at the left, the top card at 250.
// Vertical: 10 cards of 70 px in 300 px grow upward by 10: the top card's top at 300 - 70 - 90.
INSTANTIATE_TEST_SUITE_P(Fans, StockFan,
                         ::testing::Values(FanCase{0, 40, {300, 70}, {250, 0}, 15},
                                           FanCase{1, 10, {50, 300}, {0, 140}, 1},
                                           FanCase{0, 1, {300, 70}, {0, 0}, 1}));

TEST(StockPanel, CalloutsStandOnTheSideOfTheBandForEachTableLayout)
{
    using util::zarvogui::Popup;
    const std::vector<std::pair<int, int>> cases{
        {0, Popup::BELOW}, {1, Popup::RIGHT}, {2, Popup::LEFT}, {3, Popup::ABOVE}, {7, Popup::BELOW}};
    for (const auto& [layout, side] : cases)
    {
        EXPECT_EQ(StockPanel::popupSide(layout), side) << layout;
    }
}

TEST(StockPanel, TheRowWidthWithoutSpareSlotsReservesTheStockAndTheTimer)
{
    PanelFixture fixture;
    const double unit = util::zarvogui::Widget::unit();
    const double gap = fixture.stock().gap();
    EXPECT_DOUBLE_EQ(fixture.stock().rowWidth(), 2 * 50 + 2 * gap + 2.5 * unit);
    EXPECT_DOUBLE_EQ(fixture.stock().rowHeight(), 70 + unit);
}

TEST(StockPanel, ATapDrawsThePressedCardByFlight)
{
    PanelFixture fixture;
    fixture.f.startGame(1, 0);
    const auto& stock = fixture.f.live.position().stock().cards();
    ASSERT_GE(stock.size(), 3U);
    const CardId* pressed = stock[stock.size() - 3];
    const std::optional<util::Vec2> at = fixture.stock().stock().view().cardPosition(pressed);
    ASSERT_TRUE(at.has_value());
    // The visible strip of that card, left of the cards above it.
    fixture.f.tap(fixture.f.stagePoint(*fixture.f.scene, at->x() + 3, at->y() + 35));
    EXPECT_FALSE(fixture.f.scene->overlayLayer().numChildren() == 0 && fixture.f.live.position().hand(0).contains(pressed) == false);
    ASSERT_TRUE(fixture.f.runUntilIdle());
    EXPECT_TRUE(fixture.f.live.position().hand(0).contains(pressed));
    EXPECT_GE(fixture.panels.hintStops, 1);
    EXPECT_GE(fixture.panels.flagRaised, 1);
}

TEST(StockPanel, EnterDrawsTheTopCard)
{
    PanelFixture fixture;
    fixture.f.startGame(1, 0);
    const CardId* top = fixture.f.live.position().stock().top();
    fixture.stock().click();
    ASSERT_TRUE(fixture.f.runUntilIdle());
    EXPECT_TRUE(fixture.f.live.position().hand(0).contains(top));
    EXPECT_NE(fixture.f.live.position().stock().top(), top);
}

TEST(StockPanel, APressWhileThePlayerMayNotActDoesNothing)
{
    PanelFixture fixture;
    fixture.f.startGame(1, 1);
    const std::size_t before = fixture.f.live.position().stock().size();
    fixture.stock().click();
    EXPECT_EQ(fixture.f.live.position().stock().size(), before);
    EXPECT_EQ(fixture.panels.hintStops, 0);
}

// What ends a row carried in pointer mode without a drop; the row goes back where it came from
// before it acts, and no card is lost then or at the next pick-up.
struct CarryEnd
{
    const char* what;
    std::function<void(PanelFixture&)> act;
    // The press draws a card into the hand.
    bool draws;
};

void PrintTo(const CarryEnd& aEnd, std::ostream* aOut)
{
    *aOut << aEnd.what;
}

class CarryEnds : public ::testing::TestWithParam<CarryEnd>
{
};

TEST_P(CarryEnds, PutTheCarriedRowBackFirst)
{
    const CarryEnd& end = GetParam();
    PanelFixture fixture;
    SceneFixture& f = fixture.f;
    f.startGame(1, 0);
    const std::vector<const CardId*> hand{card(0, 2, 1), card(0, 4, 1), card(1, 9, 1), card(2, 11, 1)};
    f.layOut(hand, {}, stockOf(10));
    const auto count = [&f]
    {
        const position::Position& position = f.live.position();
        return position.stock().size() + position.hand(0).size() + position.hand(1).size() +
               f.scene->dragView().meld().size();
    };
    const std::size_t cards = count();
    // A click carries the card: it follows the pointer.
    f.tap(f.centreOf(card(1, 9, 1)));
    ASSERT_TRUE(f.drag.isDragging());
    ASSERT_FALSE(f.live.position().hand(0).contains(card(1, 9, 1)));

    end.act(fixture);
    ASSERT_TRUE(f.runUntilIdle());
    EXPECT_EQ(count(), cards) << end.what;
    EXPECT_TRUE(f.scene->dragView().meld().isEmpty()) << end.what;
    EXPECT_FALSE(f.drag.isDragging()) << end.what;
    EXPECT_TRUE(f.live.position().hand(0).contains(card(1, 9, 1))) << end.what;
    EXPECT_NE(f.scene->hand().findCardView(card(1, 9, 1)), nullptr) << end.what;
    EXPECT_EQ(f.live.position().hand(0).size(), hand.size() + (end.draws ? 1 : 0)) << end.what;
    // The fan shows the stock whole: no hole, no card left under the pointer.
    const StockView& fan = fixture.stock().stock().view();
    ASSERT_EQ(fan.cards().size(), f.live.position().stock().size()) << end.what;
    for (const std::shared_ptr<CardView>& view : fan.cards())
    {
        EXPECT_EQ(view->parent(), &fan) << end.what << ": " << view->card()->serialize();
    }
    std::string name = std::string("carry-ended-by-") + end.what;
    std::replace(name.begin(), name.end(), ' ', '-');
    f.snapshot(name);
    // The next pick-up takes only its own card.
    if (f.scene->mayAct())
    {
        f.tap(f.centreOf(card(0, 2, 1)));
        EXPECT_EQ(f.scene->dragView().meld().size(), 1) << end.what;
        EXPECT_EQ(count(), cards) << end.what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ends, CarryEnds,
    ::testing::Values(
        CarryEnd{"a click on a card of the fan",
                 [](PanelFixture& aFixture)
                 {
                     const CardId* under = aFixture.f.live.position().stock().cards().front();
                     const std::optional<util::Vec2> at = aFixture.stock().stock().view().cardPosition(under);
                     ASSERT_TRUE(at.has_value());
                     const platform::Point point = aFixture.f.stagePoint(*aFixture.f.scene, at->x() + 3, at->y() + 35);
                     aFixture.f.moveTo(point);
                     aFixture.f.tap(point);
                 },
                 true},
        CarryEnd{"Enter", [](PanelFixture& aFixture) { aFixture.stock().click(); }, true},
        CarryEnd{"a pause", [](PanelFixture& aFixture)
                 {
                     aFixture.f.scene->setPaused(true);
                     aFixture.f.scene->setPaused(false);
                 },
                 false},
        CarryEnd{"a tidy", [](PanelFixture& aFixture) { aFixture.f.scene->tidy(false); }, false},
        CarryEnd{"a resize", [](PanelFixture& aFixture) { aFixture.f.scene->resize(900, 560); }, false},
        CarryEnd{"a modal popup", [](PanelFixture& aFixture)
                 {
                     aFixture.f.scene->setInactive(true);
                     aFixture.f.scene->setInactive(false);
                 },
                 false}),
    [](const ::testing::TestParamInfo<CarryEnd>& aInfo)
    {
        std::string name = aInfo.param.what;
        std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return name;
    });

struct EndStateCase
{
    int state;
    int skip;
    // The popup's texts, none when the press ends the turn.
    std::vector<std::string> popup;
};

class StockEndState : public ::testing::TestWithParam<EndStateCase>
{
};

// A press on the stock asks the referee's end state: 1 ends the turn, 4 and 5 explain in a popup
// why not and offer to give the turn up with the game type's penalty.
TEST_P(StockEndState, DecidesWhatAPressOnTheStockDoes)
{
    const EndStateCase& c = GetParam();
    PanelFixture fixture;
    // The two penalties exclude each other.
    if (c.skip != 0)
    {
        fixture.f.liveHost.type->setPskip(c.skip);
    }
    else
    {
        fixture.f.liveHost.type->setPdraw(3);
    }
    fixture.f.startGame(1, 0);
    auto owned = std::make_unique<FixedEndState>(fixture.f.live, c.state);
    FixedEndState& referee = *owned;
    fixture.f.live.setTurnControl(std::move(owned));
    fixture.f.scene->updateMayAct();
    fixture.stock().click();
    EXPECT_EQ(referee.asked, 1);
    util::zarvogui::Popup* popup = fixture.stock().stock().refusal();
    if (c.popup.empty())
    {
        EXPECT_EQ(popup, nullptr);
        EXPECT_EQ(referee.ended, 1);
        return;
    }
    ASSERT_NE(popup, nullptr);
    std::vector<std::string> expected = c.popup;
    if (c.state == context::TurnControl::BLOCKED)
    {
        // The referee's pending message, in the texts of the live context.
        expected[1] = fixture.f.live.explanationText().value_or("");
        EXPECT_FALSE(expected[1].empty());
    }
    EXPECT_EQ(textsOf(*popup->content()), expected);
    EXPECT_EQ(referee.ended, 0);
    EXPECT_EQ(fixture.panels.invalidSounds, 1);
}

INSTANTIATE_TEST_SUITE_P(
    EndStates, StockEndState,
    ::testing::Values(
        EndStateCase{context::TurnControl::IMMEDIATE, 0, {}},
        EndStateCase{context::TurnControl::BLOCKED, 0,
                     {"[stock.refusal.title]", "", "[stock.refusal.giveup] [stock.refusal.penalty.draw 3]"}},
        EndStateCase{context::TurnControl::MUST_PLAY, 2,
                     {"[stock.refusal.title]", "[stock.refusal.mustplay]",
                      "[stock.refusal.giveup] [stock.refusal.penalty.skip 2]"}}));

// Escape dismisses the refusal popup and the turn goes on; only its button gives the turn up
// with the penalty (three cards drawn here).
struct DismissCase
{
    const char* how;
    bool givesUp;
};

class StockRefusalDismiss : public ::testing::TestWithParam<DismissCase>
{
};

TEST_P(StockRefusalDismiss, OnlyTheButtonGivesTheTurnUp)
{
    const DismissCase& c = GetParam();
    PanelFixture fixture;
    fixture.f.liveHost.type->setPdraw(3);
    fixture.f.startGame(1, 0);
    fixture.f.live.setTurnControl(std::make_unique<FixedEndState>(fixture.f.live, context::TurnControl::BLOCKED));
    fixture.f.scene->updateMayAct();
    const std::size_t hand = fixture.f.handCards().size();
    fixture.stock().click();
    util::zarvogui::Popup* popup = fixture.stock().stock().refusal();
    ASSERT_NE(popup, nullptr);
    if (std::string(c.how) == "escape")
    {
        fixture.f.root->onKeyDown(platform::KeyCode::ESCAPE);
    }
    else
    {
        util::zarvogui::Button* button = giveUpButton(*popup->content());
        ASSERT_NE(button, nullptr);
        // A copy: the click closes the popup, which lets the button go.
        const util::zarvogui::Callback<util::zarvogui::ButtonBase> click = button->onClick();
        click(*button);
    }
    EXPECT_EQ(fixture.stock().stock().refusal(), nullptr) << c.how << " closes the popup";
    EXPECT_EQ(fixture.f.live.blocked(), c.givesUp) << c.how;
    EXPECT_TRUE(fixture.f.runUntilIdle());
    EXPECT_EQ(fixture.f.handCards().size(), hand + (c.givesUp ? 3U : 0U)) << c.how;
}

INSTANTIATE_TEST_SUITE_P(Dismissals, StockRefusalDismiss,
                         ::testing::Values(DismissCase{"escape", false}, DismissCase{"button", true}),
                         [](const ::testing::TestParamInfo<DismissCase>& aInfo) { return std::string(aInfo.param.how); });

// The popup's texts are in the English file, and so (as the translations hold every English id)
// in all five.
TEST(StockPanel, TheRefusalTextsHaveTheirIdsInTheLanguageFiles)
{
    const rummi::XmlStrings strings(rummi::XmlStrings::embeddedFiles(), {"en"});
    for (const std::string_view id : {StockPanel::REFUSAL_TITLE, StockPanel::REFUSAL_MUST_PLAY, StockPanel::REFUSAL_GIVE_UP,
                                      StockPanel::REFUSAL_PENALTY_SKIP, StockPanel::REFUSAL_PENALTY_DRAW})
    {
        EXPECT_NE(strings.get(id), "") << id;
    }
    EXPECT_NE(strings.format(StockPanel::REFUSAL_PENALTY_SKIP, 2).find('2'), std::string::npos);
    EXPECT_NE(strings.format(StockPanel::REFUSAL_PENALTY_DRAW, 3).find('3'), std::string::npos);
}

TEST(StockPanel, APressOnAnEmptyStockStillAsksTheEndState)
{
    PanelFixture fixture;
    fixture.f.startGame(1, 0);
    fixture.f.layOut({card(0, 5), card(1, 5)}, {}, {});
    auto owned = std::make_unique<FixedEndState>(fixture.f.live, context::TurnControl::DRAW);
    FixedEndState& referee = *owned;
    fixture.f.live.setTurnControl(std::move(owned));
    fixture.f.scene->updateMayAct();
    EXPECT_TRUE(fixture.stock().stock().view().cards().empty());
    fixture.stock().click();
    EXPECT_EQ(referee.asked, 1);
    EXPECT_TRUE(fixture.f.runUntilIdle());
    EXPECT_EQ(fixture.f.handCards().size(), 2U);
}

// A drag takes the pressed card face up; released where nothing takes it (here over the stock
// itself), it lands in the hand at the pointer's column.
TEST(StockPanel, ADraggedStockCardReleasedOverNothingLandsInTheHandAtThePointersColumn)
{
    PanelFixture fixture;
    // The band stands at the left, the stock above the start of the hand.
    fixture.f.host.layout = 1;
    fixture.f.scene->layout();
    fixture.f.startGame(1, 0);
    fixture.f.layOut({card(0, 2, 1), card(0, 4, 1), card(1, 9, 1), card(2, 11, 1)}, {}, stockOf(10));
    const CardId* pressed = fixture.f.live.position().stock().top();
    const std::optional<util::Vec2> at = fixture.stock().stock().view().cardPosition(pressed);
    ASSERT_TRUE(at.has_value());
    fixture.f.press(fixture.f.stagePoint(*fixture.f.scene, at->x() + 25, at->y() + 35));
    fixture.f.moveTo({600, 300});
    const CardView* held = fixture.f.scene->dragView().viewOf(pressed);
    ASSERT_NE(held, nullptr);
    EXPECT_TRUE(held->faceShown());
    // Back over the stock, at the column between the hand's second and third cards.
    const double column = (fixture.f.centreOf(card(0, 4, 1)).x + fixture.f.centreOf(card(1, 9, 1)).x) / 2;
    const platform::Point over = fixture.f.stagePoint(*fixture.f.scene, column, at->y() + 35);
    const platform::Rectangle stock = fixture.stock().stock().view().bounds(fixture.f.headless.stage());
    ASSERT_TRUE(stock.contains(over));
    fixture.f.moveTo(over);
    fixture.f.release(over);
    ASSERT_TRUE(fixture.f.runUntilIdle());
    const std::vector<const CardId*> hand = fixture.f.handCards();
    ASSERT_EQ(hand.size(), 5U);
    EXPECT_TRUE(fixture.f.live.position().hand(0).contains(pressed));
    const CardView* landed = fixture.f.scene->hand().findCardView(pressed);
    ASSERT_NE(landed, nullptr);
    EXPECT_GT(landed->localToGlobal({0, 0}).x, fixture.f.centreOf(card(0, 4, 1)).x);
    EXPECT_LT(landed->localToGlobal({0, 0}).x, fixture.f.centreOf(card(1, 9, 1)).x);
}

// Released over a target that refuses it (a table meld it does not fit, and then the table,
// which takes no meld of one card), a drawn card is offered to the hand next, which takes it.
TEST(StockPanel, ADraggedStockCardThatTheTableRefusesLandsInTheHand)
{
    PanelFixture fixture;
    SceneFixture& f = fixture.f;
    f.startGame(1, 0);
    const std::vector<const CardId*> run{card(2, 5, 1), card(2, 6, 1), card(2, 7, 1)};
    f.layOut({card(0, 2, 1), card(0, 4, 1), card(1, 9, 1)}, {run}, stockOf(10));
    const CardId* pressed = f.live.position().stock().top();
    const std::optional<util::Vec2> at = fixture.stock().stock().view().cardPosition(pressed);
    ASSERT_TRUE(at.has_value());
    f.press(f.stagePoint(*f.scene, at->x() + 25, at->y() + 35));
    const platform::Point table = f.centreOf(card(2, 6, 1));
    f.moveTo(table);
    ASSERT_NE(f.scene->dragView().viewOf(pressed), nullptr);
    f.release(table);
    ASSERT_TRUE(f.runUntilIdle());
    EXPECT_EQ(f.tableMelds(), (std::vector<std::vector<const CardId*>>{run}));
    // The hand took it at the pointer's column, between its first two cards.
    const CardView* landed = f.scene->hand().findCardView(pressed);
    ASSERT_NE(landed, nullptr);
    EXPECT_GT(landed->localToGlobal({0, 0}).x, f.centreOf(card(0, 2, 1)).x);
    EXPECT_LT(landed->localToGlobal({0, 0}).x, f.centreOf(card(0, 4, 1)).x);
    EXPECT_TRUE(f.live.position().hand(0).contains(pressed));
    EXPECT_NE(f.scene->hand().findCardView(pressed), nullptr);
    EXPECT_EQ(f.live.position().stock().size(), 9U);
}

// A spare slot parks a card dropped on it and gives it back; while the game is paused it takes
// nothing.
TEST(StockPanel, ASpareSlotParksACardGivesItBackAndRefusesDropsWhilePaused)
{
    PanelFixture fixture;
    fixture.f.liveHost.type->setSpare(true);
    fixture.f.startGame(1, 0);
    fixture.f.layOut({card(0, 2), card(0, 4), card(1, 9)}, {});
    fixture.f.live.setTurnControl(std::make_unique<FixedEndState>(fixture.f.live, context::TurnControl::DRAW));
    fixture.f.scene->updateMayAct();
    SpareSlotView& slot = fixture.stock().spare(0);
    ASSERT_TRUE(slot.visible());

    meld::HeldMeld held(fixture.f.live);
    ASSERT_TRUE(fixture.f.live.position().hand(0).takeInto(card(1, 9), held));
    // The card has left the hand view, as a drag takes it.
    fixture.f.scene->sync();
    EXPECT_TRUE(slot.drop(held, {0, 0}, 0));
    EXPECT_EQ(fixture.f.live.position().spare(0).card(), card(1, 9));
    EXPECT_EQ(slot.card(), card(1, 9));
    CardView* parked = slot.findCardView(card(1, 9));
    ASSERT_NE(parked, nullptr);
    EXPECT_EQ(fixture.f.scene->findCardView(card(1, 9)), parked);
    EXPECT_TRUE(parked->faceShown());
    fixture.f.snapshot("panels-spare-parked");

    // Given back to the hand.
    meld::HeldMeld back(fixture.f.live);
    EXPECT_TRUE(slot.pickUpCard(fixture.f.live, *parked, back));
    EXPECT_EQ(fixture.f.live.position().spare(0).card(), nullptr);
    EXPECT_EQ(slot.card(), nullptr);
    EXPECT_TRUE(fixture.f.live.position().hand(0).putBack(back));
    EXPECT_TRUE(fixture.f.live.position().hand(0).contains(card(1, 9)));

    // Paused, the slot refuses the card and the model keeps it where it was.
    meld::HeldMeld again(fixture.f.live);
    ASSERT_TRUE(fixture.f.live.position().hand(0).takeInto(card(0, 2), again));
    fixture.f.scene->setPaused(true);
    EXPECT_FALSE(slot.drop(again, {0, 0}, 0));
    EXPECT_EQ(fixture.f.live.position().spare(0).card(), nullptr);
    fixture.f.scene->setPaused(false);
    EXPECT_TRUE(slot.drop(again, {0, 0}, 0));
    EXPECT_EQ(fixture.f.live.position().spare(0).card(), card(0, 2));
}

// A parked card pressed with a modifier while a row follows the pointer joins the row; the slot
// lets go of its view as it gives the card up, and the row holds on to it.
TEST(StockPanel, AParkedCardJoinsTheCarriedRowOnAModifierPress)
{
    PanelFixture fixture;
    SceneFixture& f = fixture.f;
    f.liveHost.type->setSpare(true);
    f.startGame(1, 0);
    f.layOut({card(0, 2), card(0, 3), card(1, 9)}, {});
    f.live.setTurnControl(std::make_unique<FixedEndState>(f.live, context::TurnControl::DRAW));
    f.scene->updateMayAct();
    meld::HeldMeld held(f.live);
    ASSERT_TRUE(f.live.position().hand(0).takeInto(card(0, 3), held));
    ASSERT_TRUE(f.live.position().spare(0).putBack(held));
    f.scene->sync();
    SpareSlotView& slot = fixture.stock().spare(0);
    ASSERT_EQ(slot.card(), card(0, 3));

    f.tap(f.centreOf(card(0, 2)));
    ASSERT_TRUE(f.drag.isDragging());
    const platform::Point parked = f.centreOf(card(0, 3));
    f.moveTo(parked);
    f.press(parked, platform::PointerButton::SECONDARY);
    f.release(parked, platform::PointerButton::SECONDARY);
    EXPECT_TRUE(f.drag.isDragging());
    EXPECT_EQ(f.scene->dragView().meld().size(), 2);
    EXPECT_NE(f.scene->dragView().viewOf(card(0, 3)), nullptr);
    EXPECT_EQ(f.live.position().spare(0).card(), nullptr);
    EXPECT_EQ(slot.card(), nullptr);
}

// A parked card that the referee does not let go answers a press with the refusal and stays.
TEST(StockPanel, APressOnAParkedCardThatMayNotBeTakenShowsTheRefusalAndStartsNoDrag)
{
    PanelFixture fixture;
    SceneFixture& f = fixture.f;
    f.liveHost.type->setSpare(true);
    f.startGame(1, 0);
    f.layOut({card(0, 2), card(0, 4), card(1, 9)}, {});
    auto owned = std::make_unique<FixedEndState>(f.live, context::TurnControl::DRAW);
    FixedEndState& referee = *owned;
    f.live.setTurnControl(std::move(owned));
    f.scene->updateMayAct();
    meld::HeldMeld held(f.live);
    ASSERT_TRUE(f.live.position().hand(0).takeInto(card(1, 9), held));
    ASSERT_TRUE(f.live.position().spare(0).putBack(held));
    f.scene->sync();
    ASSERT_TRUE(f.scene->mayAct());
    referee.givesSpare = false;
    const int toasts = static_cast<int>(f.liveHost.toasts.size());

    f.tap(f.centreOf(card(1, 9)));
    EXPECT_EQ(f.drag.state(), DragController::IDLE);
    EXPECT_TRUE(f.scene->dragView().meld().isEmpty());
    EXPECT_EQ(f.live.position().spare(0).card(), card(1, 9));
    EXPECT_NE(fixture.stock().spare(0).findCardView(card(1, 9)), nullptr);
    EXPECT_EQ(static_cast<int>(f.liveHost.toasts.size()), toasts + 1) << "the refusal is shown";
}

// Where the panel puts the stock, the spare slots, the timer and its bar, in each table layout,
// for cards of 50 x 70, a unit of 40 (gap 13) and the areas the scene gives in each layout.
struct PanelPlacing
{
    int layout;
    util::Rect area;
    // The stock's area, the top-left of each spare slot, and the bar's rectangle; the timer's
    // top-left is given by the timer's own room.
    util::Rect stock;
    util::Vec2 spares[2];
    bool row;
};

class StockPlacing : public ::testing::TestWithParam<PanelPlacing>
{
};

TEST_P(StockPlacing, PutsEveryPartWhereTheLayoutWantsIt)
{
    const PanelPlacing& c = GetParam();
    PanelFixture fixture;
    fixture.f.host.layout = c.layout;
    fixture.f.liveHost.type->setSpare(true);
    fixture.stock().setGameType(*fixture.f.liveHost.type);
    StockPanel& panel = fixture.stock();
    ASSERT_EQ(panel.gap(), 13);
    panel.place(c.area, *fixture.f.scene);
    const double tw = TurnTimerView::placingWidth();
    const double th = panel.timer().placingHeight();
    const util::Rect stock = c.row ? util::Rect(c.stock.left(), c.stock.top(), c.stock.width() - tw, c.stock.height())
                                   : util::Rect(c.stock.left(), c.stock.top(), c.stock.width(), c.stock.height() - th);
    const StockView& view = panel.stock().view();
    EXPECT_EQ(view.x(), stock.left()) << "layout " << c.layout;
    EXPECT_EQ(view.y(), stock.top()) << "layout " << c.layout;
    EXPECT_EQ(view.size(), util::Vec2(stock.width(), stock.height())) << "layout " << c.layout;
    for (int i = 0; i < 2; ++i)
    {
        const util::Vec2 spare = c.row ? util::Vec2(c.spares[i].x() - tw, c.spares[i].y())
                                       : util::Vec2(c.spares[i].x(), c.spares[i].y() - th);
        EXPECT_EQ(panel.spare(i).x(), spare.x()) << "layout " << c.layout << " spare " << i;
        EXPECT_EQ(panel.spare(i).y(), spare.y()) << "layout " << c.layout << " spare " << i;
    }
    const platform::Container& timer = panel.timer().view();
    const platform::Point at = timer.localToGlobal({0, 0});
    const platform::Point origin = fixture.f.scene->localToGlobal({0, 0});
    if (c.row)
    {
        EXPECT_EQ(at.x - origin.x, c.area.right() - 13 - tw) << "layout " << c.layout;
        EXPECT_EQ(at.y - origin.y, std::min(c.area.top() + 10, c.area.bottom() - th)) << "layout " << c.layout;
    }
    else
    {
        EXPECT_EQ(at.x - origin.x, stock.left()) << "layout " << c.layout;
        EXPECT_EQ(at.y - origin.y, c.area.bottom() - 13 - th) << "layout " << c.layout;
    }
}

// Rows: stock from the left gap to two spare slots before the timer. Columns: the stock centred
// (plus a quarter unit), the spare pair centred under it, the timer at the bottom.
INSTANTIATE_TEST_SUITE_P(
    Layouts, StockPlacing,
    ::testing::Values(
        // The timer's width comes off the right end of the stock and the slots.
        PanelPlacing{0, {300, 0, 600, 110}, {313, 10, 587 - 13 - 13 - 126, 70}, {{900 - 13 - 13 - 63 - 50, 10}, {900 - 13 - 13 - 50, 10}}, true},
        PanelPlacing{3, {300, 490, 600, 110}, {313, 500, 587 - 13 - 13 - 126, 70}, {{900 - 13 - 13 - 63 - 50, 500}, {900 - 13 - 13 - 50, 500}}, true},
        // The timer's height comes off the bottom of the stock and the slots.
        PanelPlacing{1, {0, 300, 200, 290}, {85, 313, 50, 590 - 13 - 13 - 83 - 313}, {{43.5, 590 - 13 - 13 - 70}, {106.5, 590 - 13 - 13 - 70}}, false},
        PanelPlacing{2, {800, 300, 200, 290}, {885, 313, 50, 590 - 13 - 13 - 83 - 313}, {{843.5, 590 - 13 - 13 - 70}, {906.5, 590 - 13 - 13 - 70}}, false}));

// The button with the time under it is taller than the band leaves below the stock's top: in the
// row layouts, with the band at the window's top and at its bottom, the time stays inside the band.
TEST(StockPanel, TheTimeUnderThePauseButtonStaysInsideTheBandInTheRowLayouts)
{
    for (int layout : {0, 3})
    {
        PanelFixture fixture;
        fixture.f.host.layout = layout;
        fixture.f.scene->layout();
        fixture.f.startGame(3, 0);
        fixture.stock().startTimer(90);
        const platform::Rectangle band = fixture.stock().stageBounds();
        const platform::Node& label = *fixture.stock().timer().label().node();
        ASSERT_TRUE(label.visible());
        const platform::Rectangle time = label.bounds(label.root());
        EXPECT_GE(time.y, band.y - 0.5) << layout;
        EXPECT_LE(time.bottom(), band.bottom() + 0.5) << layout;
    }
}

TEST(StockPanel, SnapshotsOfADealtGameInEachLayout)
{
    for (int layout = 0; layout < 4; ++layout)
    {
        PanelFixture fixture;
        fixture.f.host.layout = layout;
        fixture.f.startGame(3, 0);
        fixture.f.scene->layout();
        fixture.f.scene->sync();
        fixture.stock().startTimer(90);
        fixture.stock().setTimerTime(40, 90);
        fixture.f.snapshot("panels-dealt-layout-" + std::to_string(layout));
        EXPECT_EQ(fixture.stock().stock().view().cards().size(), fixture.f.live.position().stock().size());
    }
}

} // namespace
} // namespace vuzadureza::tavrin::scene::testing
