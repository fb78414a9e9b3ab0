#pragma once

#include "vuzadureza/tavrin/gui/ScreenKit.h"
#include "vuzadureza/tavrin/rummi/FormView.h"
#include "vuzadureza/tavrin/rummi/GameType.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vuzadureza::tavrin::rummi {
class GameTypes;
class Rummi;
}

namespace vuzadureza::tavrin::gui {

// The rules of one game type in words and example pictures. The text is put together from
// language texts chosen by the type's rule values, section by section: the deal, melds, the
// opening, the turn, the end of the game, jokers, spare slots, trading and the penalty. The
// texts of a section run on as one paragraph up to the next heading or picture row.
class RulesView : public rummi::FormView
{
public:
    using PictureSource = ScreenKit::PictureSource;

    // The title, with the game type's name as {0}; the game info screen's rules heading too.
    static constexpr std::string_view TITLE = "rulesview.title";
    // A number of cards: one, or {0} of them; passed on as another text's argument.
    static constexpr std::string_view CARD_ONE = "rulesview.card.one";
    static constexpr std::string_view CARD_MANY = "rulesview.card.many";
    // Between the texts of one paragraph; a code constant, since the language files drop
    // blanks at the ends of a text.
    static constexpr std::string_view SEPARATOR = " ";
    static constexpr double PICTURE_HEIGHT = 3.5;
    static constexpr double HEADING_SIZE = 1.1;

    // The ids of heading n (1 to 9) and text n (1 to 33).
    static std::string headingId(int aNumber);
    static std::string textId(int aNumber);

    // Pushes a rules screen for the named game type; without a name, for the game type of the
    // table being played, else the default game type.
    static void show(std::optional<std::string> aGameName = std::nullopt);
    // The rules of the named game type, built at once, as a form group for another screen.
    static std::shared_ptr<rummi::FormGroup> createRulesGroup(std::string_view aGameName);

    // The game type of a name, or of the table being played when there is none. A name that no
    // type has (a type deleted while its table is still the current one), or no name and no
    // table, gives the default game type; a missing default gives the default rules under that name.
    static std::shared_ptr<const rummi::GameType> resolve(const rummi::Rummi& aRummi,
                                                          const std::optional<std::string>& aGameName);
    static std::shared_ptr<const rummi::GameType> resolve(const rummi::GameTypes& aGameTypes,
                                                          std::string_view aGameName);

    // aTitleMargin moves the title bar down (the notch margin when safe margins are on).
    RulesView(std::shared_ptr<const rummi::GameType> aGame, PictureSource aPictures, double aTitleMargin = 0);
    ~RulesView() override;

    const rummi::GameType& gameType() const { return *mGame; }
    // Builds the rules now and hands the group over, taken off the view.
    std::shared_ptr<rummi::FormGroup> takeGroup();

protected:
    bool buildStep(int aStep) override;

private:
    void buildRules();
    void addText(int aNumber, const std::optional<std::string>& aArgument = std::nullopt);
    void flush();
    void heading(int aNumber);
    void pictureRow(std::initializer_list<int> aPictures);
    std::string cardCount(int aCount) const;

    std::shared_ptr<const rummi::GameType> mGame;
    PictureSource mPictures;
    std::shared_ptr<util::zarvogui::ColumnRule> mTextRule;
    std::shared_ptr<util::zarvogui::ColumnRule> mPictureRule;
    std::string mParagraph;
    bool mBuilt = false;
};

} // namespace vuzadureza::tavrin::gui
