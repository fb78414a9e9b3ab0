/*
 * Turns the rule values of a game type into rows of headings, paragraphs and pictures. Texts are
 * collected in a pending paragraph and become a label only when it is flushed, which headings and
 * picture rows do before adding their own row. The same build serves a screen, where it runs as a
 * build step, and a group handed to another screen; a flag keeps it from running twice.
 */
#include "vuzadureza/tavrin/gui/RulesView.h"

#include "vuzadureza/tavrin/context/GameContext.h"
#include "vuzadureza/tavrin/context/SavedTable.h"
#include "vuzadureza/tavrin/gui/ScaledPicture.h"
#include "vuzadureza/tavrin/gui/ScreenKit.h"
#include "vuzadureza/tavrin/rummi/GameTypes.h"
#include "vuzadureza/tavrin/rummi/Pictures.h"
#include "vuzadureza/tavrin/rummi/Rummi.h"
#include "vuzadureza/tavrin/rummi/Table.h"
#include "vuzadureza/tavrin/util/Log.h"

namespace vuzadureza::tavrin::gui {

using rummi::GameType;
using util::zarvogui::Widget;

// The numbers used in buildRules() are part of the language text ids, so heading 3 is looked up as
// "rulesview.heading.3". Renumbering a section means renaming its texts.
std::string RulesView::headingId(int aNumber)
{
    return "rulesview.heading." + std::to_string(aNumber);
}

std::string RulesView::textId(int aNumber)
{
    return "rulesview.text." + std::to_string(aNumber);
}

void RulesView::show(std::optional<std::string> aGameName)
{
    rummi::Rummi* rummi = rummi::Rummi::instance();
    if (rummi == nullptr)
    {
        return;
    }
    rummi->pushView(std::make_shared<RulesView>(resolve(*rummi, aGameName), ScreenKit::pictures(*rummi),
                                               ScreenKit::titleMargin(*rummi)));
}

std::shared_ptr<rummi::FormGroup> RulesView::createRulesGroup(std::string_view aGameName)
{
    rummi::Rummi* rummi = rummi::Rummi::instance();
    if (rummi == nullptr)
    {
        return std::make_shared<rummi::FormGroup>();
    }
    // The view is only a temporary builder here: the group is taken off it and outlives it. The
    // game type is looked up by name alone, without regard to the table being played.
    RulesView rules(resolve(rummi->gameTypes(), aGameName), ScreenKit::pictures(*rummi));
    return rules.takeGroup();
}

std::shared_ptr<const GameType> RulesView::resolve(const rummi::Rummi& aRummi,
                                                   const std::optional<std::string>& aGameName)
{
    if (aGameName)
    {
        return resolve(aRummi.gameTypes(), *aGameName);
    }
    const context::SavedTable* table = aRummi.context().currentTable();
    // Without a current table the default game's name goes through the same lookup as any other
    // name.
    return resolve(aRummi.gameTypes(), table != nullptr ? table->gameName() : rummi::Table::DEFAULT_GAME);
}

std::shared_ptr<const GameType> RulesView::resolve(const rummi::GameTypes& aGameTypes, std::string_view aGameName)
{
    if (std::shared_ptr<const GameType> found = aGameTypes.get(aGameName))
    {
        return found;
    }
    util::Log::info("rules: no game type \"" + std::string(aGameName) + "\", the default game type is shown");
    return ScreenKit::defaultGameType(aGameTypes);
}

// The title reads the name from aGame before the pointer is moved into mGame, as the base class is
// initialized first.
RulesView::RulesView(std::shared_ptr<const GameType> aGame, PictureSource aPictures, double aTitleMargin)
    : FormView(s(TITLE, aGame->name()), true, aTitleMargin), mGame(std::move(aGame)), mPictures(std::move(aPictures))
{
    // Rows get no general gap; headings and picture rows ask for their own space above when they
    // are added.
    group().setRowGap(0);
    mTextRule = columns("&");
    mPictureRule = columns("*, 1u#, *");
}

RulesView::~RulesView() = default;

std::shared_ptr<rummi::FormGroup> RulesView::takeGroup()
{
    buildRules();
    // This reference keeps the group alive when it is removed from its parent and after the view
    // is gone.
    auto taken = std::dynamic_pointer_cast<rummi::FormGroup>(group().shared_from_this());
    taken->removeFromParent();
    return taken;
}

// Step 0 adds the rows and returns false, as there is more to do; the following step caches the
// finished children and returns true.
bool RulesView::buildStep(int aStep)
{
    if (aStep == 0)
    {
        buildRules();
        return false;
    }
    group().cacheChildren(true);
    return true;
}

std::string RulesView::cardCount(int aCount) const
{
    // Only exactly 1 takes the singular text. Any other count, 0 included, is put into the plural
    // one.
    return aCount == 1 ? s(CARD_ONE) : s(CARD_MANY, aCount);
}

void RulesView::addText(int aNumber, const std::optional<std::string>& aArgument)
{
    const std::string text = aArgument ? s(textId(aNumber), *aArgument) : s(textId(aNumber));
    // The separator goes between texts only, so a paragraph never starts with a blank.
    if (!mParagraph.empty())
    {
        mParagraph += SEPARATOR;
    }
    mParagraph += text;
}

void RulesView::flush()
{
    if (mParagraph.empty())
    {
        return;
    }
    row(mTextRule);
    addChild(label(mParagraph));
    mParagraph.clear();
}

void RulesView::heading(int aNumber)
{
    // Without this the pending text of the section before would end up below the new heading.
    flush();
    row(mTextRule, Widget::unit());
    addChild(label(s(headingId(aNumber)), 0, true, false, false, -1, HEADING_SIZE));
}

void RulesView::pictureRow(std::initializer_list<int> aPictures)
{
    flush();
    row(mPictureRule, Widget::pixelSize(Widget::unit() / 4));
    for (int number : aPictures)
    {
        // Picture numbers count from 1 and the table from 0, so picture 3 is entry 2; at() throws
        // for a number outside the table. Without a picture source the row is still built, with
        // empty pictures under their names.
        const std::string_view name = rummi::Pictures::RULES.at(static_cast<std::size_t>(number - 1));
        platform::Picture picture = mPictures ? mPictures(name) : platform::Picture();
        addChild(std::make_shared<ScaledPicture>(std::move(picture), ScaledPicture::Side::HEIGHT,
                                                 PICTURE_HEIGHT * Widget::unit(), std::string(name)));
    }
}

// The sections in their order; a section whose condition fails is left out whole.
void RulesView::buildRules()
{
    if (mBuilt)
    {
        return;
    }
    mBuilt = true;
    const GameType& game = *mGame;

    heading(1);
    addText(1, cardCount(game.deal()));

    heading(2);
    for (int text = 2; text <= 5; ++text)
    {
        addText(text);
    }
    flush();
    pictureRow({1, 2});
    pictureRow({3});
    addText(6);
    addText(7);
    if (game.aces() == GameType::ACES_BOTH)
    {
        addText(8);
    }

    if (game.hasFmin())
    {
        heading(3);
        addText(9);
        // The amount is named only when fmin() lies above FMIN_ANY, whereas one of the texts 11
        // and 12 follows in either case.
        if (game.fmin() > GameType::FMIN_ANY)
        {
            addText(10, std::to_string(game.fmin()));
        }
        addText(game.fman() ? 11 : 12);
    }

    heading(4);
    // Any value from UNLIMITED_DRAWS upwards counts as unlimited. Below it the number is spelled
    // out: a value of 1 gives texts 14 and then 15 or 16, each with the singular card text.
    if (game.more() >= GameType::UNLIMITED_DRAWS)
    {
        addText(13);
    }
    else
    {
        addText(14, cardCount(game.more()));
        addText(game.pafd() ? 15 : 16, cardCount(game.more()));
    }
    if (game.must())
    {
        addText(17);
    }

    heading(5);
    addText(18);
    addText(19);

    if (game.hasJokers())
    {
        heading(6);
        addText(20);
        addText(21);
        // Ends the paragraph before the pictures, so the texts for the joker rules start a new one
        // below them. Each rule is tested by itself, so several of the texts 22 to 25 can appear
        // together.
        flush();
        pictureRow({4, 5});
        if (game.hasJokerRule(GameType::REPLACE))
        {
            addText(22);
        }
        if (game.hasJokerRule(GameType::JOKER_REPNW))
        {
            addText(23);
        }
        if (game.hasJokerRule(GameType::JOKER_FIX))
        {
            addText(24);
        }
        if (game.hasJokerRule(GameType::JOKER_REUSE))
        {
            addText(25);
        }
        addText(26);
    }

    if (game.spare())
    {
        heading(7);
        addText(27);
        addText(28);
        addText(29);
    }

    if (game.trade())
    {
        heading(8);
        addText(30);
        addText(31);
    }

    heading(9);
    // A penalty value of 0 leaves its text out, so no sentence speaks of zero.
    if (game.pdraw() > 0)
    {
        addText(32, std::to_string(game.pdraw()));
    }
    if (game.pskip() > 0)
    {
        addText(33, std::to_string(game.pskip()));
    }
    // No heading or picture row follows to flush the last paragraph, so without this call the
    // penalty texts would never be shown.
    flush();
}

} // namespace vuzadureza::tavrin::gui
