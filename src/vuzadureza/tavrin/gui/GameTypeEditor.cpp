/*
 * Edits the rules of a game type through a form and stores the result as a separate type. The
 * constructor builds the name row and an empty scroll pane, and buildStep() then fills the pane
 * with the rule rows and mControls, a few at a time. Change handlers keep dependent controls in
 * agreement; they read controls from several steps, so their first run comes at the end of the
 * last step. On save, rules() reads the controls back into a fresh GameType, which is compared
 * with mSource, stored if it differs, and reported to the caller before the view is popped.
 */
#include "vuzadureza/tavrin/gui/GameTypeEditor.h"

#include "platform/text/Utf8.h"

#include "vuzadureza/tavrin/gui/ScreenKit.h"
#include "vuzadureza/tavrin/rummi/GameTypes.h"
#include "vuzadureza/tavrin/rummi/Rummi.h"
#include "vuzadureza/tavrin/rummi/Table.h"
#include "vuzadureza/tavrin/util/zarvogui/Button.h"
#include "vuzadureza/tavrin/util/zarvogui/DropDownButton.h"
#include "vuzadureza/tavrin/util/zarvogui/Label.h"
#include "vuzadureza/tavrin/util/zarvogui/Popup.h"
#include "vuzadureza/tavrin/util/zarvogui/ScrollPane.h"
#include "vuzadureza/tavrin/util/zarvogui/Separator.h"
#include "vuzadureza/tavrin/util/zarvogui/Slider.h"
#include "vuzadureza/tavrin/util/zarvogui/TextInput.h"
#include "vuzadureza/tavrin/util/zarvogui/ToggleSwitch.h"

#include <algorithm>

namespace vuzadureza::tavrin::gui {

using rummi::GameType;
using util::zarvogui::Button;
using util::zarvogui::DropDownButton;
using util::zarvogui::Label;
using util::zarvogui::Popup;
using util::zarvogui::ScrollPane;
using util::zarvogui::Slider;
using util::zarvogui::TextInput;
using util::zarvogui::ToggleSwitch;
using util::zarvogui::Widget;

namespace {

// Whether aCode is white space in Unicode's sense (the White_Space property): a name ending
// in a no-break or an ideographic space is the same name as without it.
bool isWhiteSpace(char32_t aCode)
{
    // The range from 0x2000 stops at 0x200A because the zero width space, 0x200B, does not have
    // the White_Space property and so stays part of a name.
    return (aCode >= 0x09 && aCode <= 0x0D) || aCode == 0x20 || aCode == 0x85 || aCode == 0xA0 ||
           aCode == 0x1680 || (aCode >= 0x2000 && aCode <= 0x200A) || aCode == 0x2028 || aCode == 0x2029 ||
           aCode == 0x202F || aCode == 0x205F || aCode == 0x3000;
}

std::string trimmed(const std::string& aText)
{
    // Trimming works on code points, since a space such as U+3000 takes three bytes in UTF-8 and
    // could not be matched byte by byte.
    const std::u32string codes = platform::utf8::decode(aText);
    std::size_t first = 0;
    std::size_t end = codes.size();
    while (first < end && isWhiteSpace(codes[first]))
    {
        ++first;
    }
    // For " A " the loops leave first at 1 and end at 2, which gives "A". For text of white space
    // alone, first has already reached end, so this loop does not run and the result is empty,
    // which save() refuses.
    while (end > first && isWhiteSpace(codes[end - 1]))
    {
        --end;
    }
    return platform::utf8::encode(std::u32string_view(codes).substr(first, end - first));
}

int sliderValue(const Slider& aSlider)
{
    // The slider holds a floating-point value. Rounding turns 2.9999 into 3, where a plain cast
    // would give 2.
    return static_cast<int>(std::lround(aSlider.value()));
}

// The minimum slider's start: the minimum above the any-meld opening, 0 for that opening,
// 30 for a type without one.
int minimumStart(const GameType& aGame)
{
    if (!aGame.hasFmin())
    {
        return 30;
    }
    // rules() makes the opposite step and stores a slider value of 0 as FMIN_ANY.
    return aGame.fmin() > GameType::FMIN_ANY ? aGame.fmin() : 0;
}

} // namespace

void GameTypeEditor::show(std::shared_ptr<const GameType> aGame, OnSave aOnSave)
{
    rummi::Rummi* rummi = rummi::Rummi::instance();
    if (rummi == nullptr)
    {
        return;
    }
    const double margin = ScreenKit::titleMargin(*rummi);
    // With safe margins the room below the form equals the title margin; otherwise it is one unit.
    // A null aGame may be passed on, as the constructor replaces it.
    rummi->pushView(std::make_shared<GameTypeEditor>(rummi->gameTypes(), std::move(aGame), std::move(aOnSave), margin,
                                                     rummi->safeMargins() ? margin : Widget::unit()));
}

std::string GameTypeEditor::freeName(const rummi::GameTypes& aGameTypes, const std::string& aName)
{
    // Counting starts at 2 because the plain name stands for the first. If "X 2" is taken, the
    // result is "X 3".
    for (int number = 2;; ++number)
    {
        std::string name = aName + " " + std::to_string(number);
        if (!aGameTypes.get(name))
        {
            return name;
        }
    }
}

GameTypeEditor::GameTypeEditor(rummi::GameTypes& aGameTypes, std::shared_ptr<const GameType> aGame, OnSave aOnSave,
                               double aTitleMargin, double aBottomMargin)
    : FormView(s(TITLE), false, aTitleMargin), mGameTypes(aGameTypes), mSource(std::move(aGame)),
      mOnSave(std::move(aOnSave))
{
    // The rest of the editor dereferences mSource without a check, so a missing source has to be
    // replaced before anything reads it.
    if (!mSource)
    {
        mSource = ScreenKit::defaultGameType(mGameTypes);
    }
    const double u = Widget::unit();
    group().setPaddingTop(u);
    group().setPaddingBottom(aBottomMargin);

    row(columns("*, &, *"));
    addChild(label(s(NAME)));
    // A built-in type cannot be saved under its own name, so the entry proposes a free one. A user
    // type keeps its name, which save() accepts as its own.
    mName = std::make_shared<TextInput>(mSource->builtin() ? freeName(mGameTypes, mSource->name()) : mSource->name());
    mName->setMaxChars(MAX_NAME);
    addChild(mName);
    mSave = std::make_shared<Button>(s(SAVE));
    mSave->setBaseColor(Button::sAccentColor);
    mSave->setOnClick([this](util::zarvogui::ButtonBase&) { save(); });
    addChild(mSave);

    row(columns("&"), u);
    addChild(std::make_shared<util::zarvogui::Separator>(Widget::fifthUnit(), SEPARATOR_COLOR));

    // The rules group stays empty here. It is a member so that buildStep() can go on adding rows
    // to it after the constructor has returned.
    mRules = std::make_shared<rummi::FormGroup>();
    const double side = currentScreenSize() == rummi::ScreenSize::SMALL ? SMALL_SIDE_PADDING : SIDE_PADDING;
    mRules->setHorizontalPadding(Widget::pixelSize(side * u));
    mRules->setPaddingBottom(u);
    mRules->setRowGap(Widget::pixelSize(u));
    // Label, control and value text are the three cells of a rule row. The rows of all steps use
    // this one rule.
    mRuleColumns = mRules->columns("&, *R, *");
    // The pane asks for no height of its own: its row takes what the form leaves.
    mPane = std::make_shared<ScrollPane>();
    mPane->setFitWidth(true);
    mPane->setSize(0, 0);
    mPane->addChild(mRules);
    row(columns("-H"), u, -1);
    addChild(mPane);

    // The entry takes typing only while the editor is the active view.
    setOnActivate([this] { mName->setActive(true); });
    setOnDeactivate([this] { mName->setActive(false); });
}

GameTypeEditor::~GameTypeEditor() = default;

// Appends the rows of one step and returns true once the last is done. Rows land in the order of
// the calls, so the steps must run upward from 0. Any number above 4 takes the default branch,
// which would add the penalty rows again if it were called twice.
bool GameTypeEditor::buildStep(int aStep)
{
    const GameType& game = *mSource;
    const double u = Widget::unit();
    rummi::FormGroup& rules = *mRules;
    auto ruleRow = [&](int aRow, std::shared_ptr<Widget> aControl, std::shared_ptr<Label> aText = nullptr)
    {
        // Rows 7 to 10 are sub-rules of the joker row 6, and rows 14 and 15 belong to the opening
        // row 13. They are indented and set a quarter unit below the row before them.
        const bool indented = aRow == 7 || aRow == 8 || aRow == 9 || aRow == 10 || aRow == 14 || aRow == 15;
        rules.row(mRuleColumns, indented ? Widget::pixelSize(u / 4) : -1);
        // Row numbers start at 1 and labels at index 0, so row 13 takes RULE_LABELS[12]. Row 17,
        // the penalty count, continues row 16 and has no label, so an empty cell holds its place.
        if (aRow <= 16)
        {
            rules.addChild(rules.label(s(RULE_LABELS[aRow - 1]), indented ? INDENT * u : 0));
        }
        else
        {
            rules.addChild(nullptr);
        }
        rules.addChild(std::move(aControl));
        rules.addChild(std::move(aText));
    };
    auto toggle = [](bool aSelected, std::function<void()> aChanged = {})
    {
        auto made = std::make_shared<ToggleSwitch>(aSelected);
        // A toggle that nothing depends on gets no handler; calling an empty std::function would
        // throw.
        if (aChanged)
        {
            made->setOnChange([changed = std::move(aChanged)](ToggleSwitch&) { changed(); });
        }
        return made;
    };
    auto slider = [](int aMinimum, int aMaximum, int aValue, int aStep, std::function<void()> aChanged)
    {
        auto made = std::make_shared<Slider>(aMinimum, aMaximum, aValue, aStep);
        made->setOnChange([changed = std::move(aChanged)](Slider&) { changed(); });
        return made;
    };
    // The texts passed in are the extremes the label has to hold, such as "20" for a deal slider
    // that ends at 20.
    auto valueText = [](std::vector<std::string> aFit)
    {
        auto made = std::make_shared<Label>();
        made->setWordWrap(false);
        made->fit(std::move(aFit));
        return made;
    };
    Controls& c = mControls;
    switch (aStep)
    {
    case 0:
        c.deal = slider(1, 20, game.deal(), 1, [this] { showSliderTexts(); });
        c.dealText = valueText({"20"});
        ruleRow(1, c.deal, c.dealText);
        c.spare = toggle(game.spare());
        ruleRow(2, c.spare);
        return false;
    case 1:
        // A stored count of 6 or more starts at the unlimited stop, while 3 starts at 3. The
        // widest plain number beside the slider is therefore 5.
        c.draws = slider(1, UNLIMITED_STOP, std::min(game.more(), UNLIMITED_STOP), 1, [this] { drawsChanged(); });
        c.drawsText = valueText({s(UNLIMITED), "5"});
        ruleRow(3, c.draws, c.drawsText);
        // The switch shows the opposite of pafd, and rules() negates it again when reading it
        // back.
        c.endsTurn = toggle(!game.pafd(), [this] { endsTurnChanged(); });
        ruleRow(4, c.endsTurn);
        c.must = toggle(game.must(), [this] { mustChanged(); });
        ruleRow(5, c.must);
        return false;
    case 2:
        c.jokers = toggle(game.hasJokers(), [this] { jokersChanged(); });
        ruleRow(6, c.jokers);
        c.repl = toggle(game.hasJokerRule(GameType::REPLACE), [this] { jokersChanged(); });
        ruleRow(7, c.repl);
        c.repnw = toggle(game.hasJokerRule(GameType::JOKER_REPNW));
        ruleRow(8, c.repnw);
        c.fix = toggle(game.hasJokerRule(GameType::JOKER_FIX));
        ruleRow(9, c.fix);
        c.reuse = toggle(game.hasJokerRule(GameType::JOKER_REUSE));
        ruleRow(10, c.reuse);
        return false;
    case 3:
        c.aces = toggle(game.acesBoth());
        ruleRow(11, c.aces);
        c.trade = toggle(game.trade());
        ruleRow(12, c.trade);
        return false;
    case 4:
        c.opening = toggle(game.hasFmin(), [this] { openingChanged(); });
        ruleRow(13, c.opening);
        c.minimum = slider(0, 60, minimumStart(game), 10, [this] { showSliderTexts(); });
        c.minimumText = valueText({s(NO_MINIMUM), "60"});
        ruleRow(14, c.minimum, c.minimumText);
        c.fman = toggle(game.fman());
        ruleRow(15, c.fman);
        return false;
    default:
        c.penalty = std::make_shared<DropDownButton>();
        c.penalty->setItems({s(PENALTY_DRAW), s(PENALTY_SKIP)});
        c.penalty->setLabelFollowsSelection(true);
        c.penalty->setPopupSide(Popup::LEFT);
        // A type with pdraw 3 starts as a draw penalty with the count at 3. With pdraw 0 the kind
        // is a skip, and the count slider below starts from pskip.
        c.penalty->setSelectedIndex(game.pdraw() > 0 ? DRAW : SKIP);
        c.penalty->setOnChange([this](DropDownButton&) { penaltyPicked(); });
        ruleRow(16, c.penalty);
        c.penaltyCount = slider(1, 5, game.pdraw() > 0 ? game.pdraw() : game.pskip(), 1, [this] { showSliderTexts(); });
        c.penaltyCountText = valueText({"5"});
        ruleRow(17, c.penaltyCount, c.penaltyCountText);
        // The dependent controls take their first enabled state here. openingChanged() also writes
        // the slider texts, which touches sliders and labels from several steps, so this has to
        // wait until the last of them exists.
        jokersChanged();
        openingChanged();
        return true;
    }
}

// Refreshes all four value texts at once, whichever slider moved, so every slider and label must
// already exist.
void GameTypeEditor::showSliderTexts()
{
    const Controls& c = mControls;
    c.dealText->setText(std::to_string(sliderValue(*c.deal)));
    const int draws = sliderValue(*c.draws);
    c.drawsText->setText(draws >= UNLIMITED_STOP ? s(UNLIMITED) : std::to_string(draws));
    const int minimum = sliderValue(*c.minimum);
    c.minimumText->setText(minimum == 0 ? s(NO_MINIMUM) : std::to_string(minimum));
    // The minimum means nothing without the opening rule, so its text disappears while the slider
    // itself is merely disabled.
    c.minimumText->setVisible(c.opening->selected());
    c.penaltyCountText->setText(std::to_string(sliderValue(*c.penaltyCount)));
}

// Moves the draws slider off the unlimited stop, from 6 to 5, and leaves lower values alone. It is
// the counterpart of drawsChanged(): a choice that cannot go with unlimited draws calls it to give
// up the unlimited setting instead.
void GameTypeEditor::capDraws()
{
    if (sliderValue(*mControls.draws) > UNLIMITED_STOP - 1)
    {
        mControls.draws->setValue(UNLIMITED_STOP - 1);
    }
    showSliderTexts();
}

// Unlimited draws: the last draw cannot end the turn, a player who can play must, and so the
// penalty is a skip.
void GameTypeEditor::drawsChanged()
{
    // Moving the slider back below 6 does not restore the earlier settings of these three
    // controls.
    if (sliderValue(*mControls.draws) >= UNLIMITED_STOP)
    {
        mControls.endsTurn->setSelected(false);
        mControls.must->setSelected(true);
        mControls.penalty->setSelectedIndex(SKIP);
    }
    showSliderTexts();
}

// A turn can end with the last draw only if there is a last draw, so switching this on limits the
// draws. Switching it off needs no other change.
void GameTypeEditor::endsTurnChanged()
{
    if (mControls.endsTurn->selected())
    {
        capDraws();
    }
}

// Must-play goes with a skip penalty, and giving it up rules out unlimited draws, so each
// direction adjusts a different control.
void GameTypeEditor::mustChanged()
{
    if (mControls.must->selected())
    {
        mControls.penalty->setSelectedIndex(SKIP);
    }
    else
    {
        capDraws();
    }
}

// A draw penalty needs a draw limit and no must-play, so picking it changes both. Picking the skip
// leaves the other controls as they are.
void GameTypeEditor::penaltyPicked()
{
    if (mControls.penalty->selectedIndex() == DRAW)
    {
        capDraws();
        mControls.must->setSelected(false);
    }
}

// Enabling has two levels: the replace switch needs jokers, and the three switches below it need
// both jokers and replace. Only the enabled state changes, so the selections are still there when
// jokers are switched on again.
void GameTypeEditor::jokersChanged()
{
    const bool jokers = mControls.jokers->selected();
    const bool replace = jokers && mControls.repl->selected();
    mControls.repl->setEnabled(jokers);
    mControls.repnw->setEnabled(replace);
    mControls.fix->setEnabled(replace);
    mControls.reuse->setEnabled(replace);
}

// Enables the minimum and fman controls along with the opening rule. The texts are refreshed as
// well, because the visibility of the minimum text depends on the same switch.
void GameTypeEditor::openingChanged()
{
    const bool opening = mControls.opening->selected();
    mControls.minimum->setEnabled(opening);
    mControls.fman->setEnabled(opening);
    showSliderTexts();
}

// Starts from a default GameType and not from a copy of the source, so a property that is not set
// below keeps its default. A rule added to the form has to be written here too, or saving would
// drop it.
GameType GameTypeEditor::rules(const std::string& aName) const
{
    const Controls& c = mControls;
    GameType made;
    made.setName(aName);
    made.setDeal(sliderValue(*c.deal));
    made.setSpare(c.spare->selected());
    const int draws = sliderValue(*c.draws);
    // The slider's 6 is a position and not a count, so it is stored as UNLIMITED_DRAWS; 4 is
    // stored as 4.
    made.setMore(draws >= UNLIMITED_STOP ? GameType::UNLIMITED_DRAWS : draws);
    made.setPafd(!c.endsTurn->selected());
    made.setMust(c.must->selected());
    GameType::Words jokers;
    // The table holds pointers to the shared pointers, which pairs each switch with its word
    // without copying ownership.
    const std::pair<const std::shared_ptr<ToggleSwitch>*, std::string_view> words[] = {
        {&c.jokers, GameType::JOKER_YES}, {&c.repl, GameType::REPLACE},  {&c.repnw, GameType::JOKER_REPNW},
        {&c.fix, GameType::JOKER_FIX},    {&c.reuse, GameType::JOKER_REUSE}};
    for (const auto& [control, word] : words)
    {
        if ((*control)->selected())
        {
            jokers.add(std::string(word));
        }
    }
    made.setJokers(jokers);
    made.setAces(std::string(c.aces->selected() ? GameType::ACES_BOTH : GameType::LOW));
    made.setTrade(c.trade->selected());
    if (c.opening->selected())
    {
        const int minimum = sliderValue(*c.minimum);
        // The else branch stores 0 for a type without an opening rule, so a slider at 0 has to
        // become FMIN_ANY to stay distinct from it. A slider at 20 is stored as 20.
        made.setFmin(minimum == 0 ? GameType::FMIN_ANY : minimum);
        made.setFman(c.fman->selected());
    }
    else
    {
        made.setFmin(0);
    }
    // The one slider serves both penalty kinds. Just the chosen kind is set, and the other keeps
    // the default of a new GameType.
    const int count = sliderValue(*c.penaltyCount);
    if (c.penalty->selectedIndex() == DRAW)
    {
        made.setPdraw(count);
    }
    else
    {
        made.setPskip(count);
    }
    return made;
}

// Both name checks come before anything is stored, so a refused save leaves the game types and the
// editor's values as they were.
void GameTypeEditor::save()
{
    const std::string name = trimmed(mName->text());
    if (name.empty())
    {
        refuse(MISSING_NAME);
        return;
    }
    // An existing name is allowed in one case: a user type saved under the name it already has.
    // For a built-in source this is false, so its own name counts as in use.
    const bool ownName = !mSource->builtin() && name == mSource->name();
    if (!ownName && mGameTypes.get(name))
    {
        refuse(NAME_IN_USE);
        return;
    }
    GameType made = rules(name);
    // Saving a user type under its own name with every rule as it was stores nothing, so its
    // tables keep their games and statistics.
    const bool unchanged = ownName && made.serialize().serialize() == mSource->serialize().serialize();
    if (!unchanged)
    {
        // The type is moved away here, so the callback below gets the separate name string.
        mGameTypes.add(std::move(made));
    }
    mName->setActive(false);
    if (!unchanged && mOnSave)
    {
        mOnSave(name);
    }
    // Popping the view comes last, after the callback, and nothing here touches the editor's
    // members afterwards.
    if (auto* application = util::zarvogui::Application::application())
    {
        application->popView();
    }
}

// A modal message in the middle of the screen with one button that closes it, as Escape does;
// the editor keeps every value.
void GameTypeEditor::refuse(std::string_view aMessage)
{
    auto content = std::make_shared<rummi::FormGroup>();
    const double u = Widget::unit();
    content->setHorizontalPadding(u);
    content->setPaddingTop(u);
    content->setPaddingBottom(u);
    content->row(content->columns("&C"));
    auto message = content->label(s(aMessage));
    message->setWordWrap(false);
    content->addChild(message);
    content->row(content->columns("&C"), u);
    auto close = std::make_shared<Button>(s(CLOSE));
    content->addChild(close);
    mRefusal = std::make_shared<Popup>(content);
    mRefusal->setBaseColor(REFUSAL_COLOR);
    // The close button is part of the popup's content, so its handler holds the popup weakly; a
    // strong pointer would form a cycle. The editor's mRefusal is what keeps the popup alive.
    std::weak_ptr<Popup> shown = mRefusal;
    close->setOnClick(
        [shown](util::zarvogui::ButtonBase&)
        {
            if (auto popup = shown.lock())
            {
                popup->close();
            }
        });
    mRefusal->setOnClose(
        [this]
        {
            // Typing comes back only if the editor is still the active view, in keeping with the
            // activation handlers set in the constructor.
            if (active())
            {
                mName->setActive(true);
            }
        });
    // The name entry must not take keys while the message is up. The close handler above switches
    // it on again.
    mName->setActive(false);
    mRefusal->show();
}

} // namespace vuzadureza::tavrin::gui
