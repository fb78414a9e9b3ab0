#pragma once

#include "vuzadureza/tavrin/rummi/FormView.h"
#include "vuzadureza/tavrin/rummi/GameType.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace vuzadureza::tavrin::util::zarvogui {
class Button;
class DropDownButton;
class Label;
class Popup;
class ScrollPane;
class Slider;
class TextInput;
class ToggleSwitch;
}
namespace vuzadureza::tavrin::rummi {
class GameTypes;
}

namespace vuzadureza::tavrin::gui {

// The screen on which the player makes a game type of their own: a name and one control per
// rule, starting from a source type (the one being edited, or the default built-in type). Some
// controls follow others as the player changes them (unlimited draws need must-play, a draw
// penalty needs a draw limit, sub-rules are enabled only under their rule). Save checks the
// name and stores a new type made from the controls; the source type itself never changes.
class GameTypeEditor : public rummi::FormView
{
public:
    // Called with the saved name after a save that stored a type.
    using OnSave = std::function<void(const std::string& aName)>;

    static constexpr std::string_view TITLE = "customize.title";
    static constexpr std::string_view NAME = "customize.name";
    static constexpr std::string_view SAVE = "customize.save";
    // The labels of rows 1 to 16, in row order.
    static constexpr std::string_view RULE_LABELS[] = {
        "customize.deal",    "customize.spare", "customize.draws", "customize.endsturn",
        "customize.must",    "customize.jokers", "customize.repl", "customize.repnw",
        "customize.fix",     "customize.reuse", "customize.aces",  "customize.trade",
        "customize.opening", "customize.fmin",  "customize.fman",  "customize.penalty"};
    static constexpr std::string_view UNLIMITED = "customize.unlimited";
    static constexpr std::string_view NO_MINIMUM = "none";
    static constexpr std::string_view PENALTY_DRAW = "customize.penalty.draw";
    static constexpr std::string_view PENALTY_SKIP = "customize.penalty.skip";
    static constexpr std::string_view MISSING_NAME = "customize.missingname";
    static constexpr std::string_view NAME_IN_USE = "customize.nameinuse";
    static constexpr std::string_view CLOSE = "customize.ok";

    // The longest name, in characters.
    static constexpr std::size_t MAX_NAME = 30;
    // The draws slider's end, which stands for unlimited draws.
    static constexpr int UNLIMITED_STOP = 6;
    static constexpr std::uint32_t REFUSAL_COLOR = 0xD50000;
    static constexpr std::uint32_t SEPARATOR_COLOR = 0x666666;
    static constexpr double INDENT = 4;

    // The penalty kinds, in the drop-down's order.
    enum Penalty
    {
        DRAW = 0,
        SKIP = 1
    };

    // The controls, top to bottom.
    struct Controls
    {
        std::shared_ptr<util::zarvogui::Slider> deal;
        std::shared_ptr<util::zarvogui::ToggleSwitch> spare;
        std::shared_ptr<util::zarvogui::Slider> draws;
        std::shared_ptr<util::zarvogui::ToggleSwitch> endsTurn;
        std::shared_ptr<util::zarvogui::ToggleSwitch> must;
        std::shared_ptr<util::zarvogui::ToggleSwitch> jokers;
        std::shared_ptr<util::zarvogui::ToggleSwitch> repl;
        std::shared_ptr<util::zarvogui::ToggleSwitch> repnw;
        std::shared_ptr<util::zarvogui::ToggleSwitch> fix;
        std::shared_ptr<util::zarvogui::ToggleSwitch> reuse;
        std::shared_ptr<util::zarvogui::ToggleSwitch> aces;
        std::shared_ptr<util::zarvogui::ToggleSwitch> trade;
        std::shared_ptr<util::zarvogui::ToggleSwitch> opening;
        std::shared_ptr<util::zarvogui::Slider> minimum;
        std::shared_ptr<util::zarvogui::ToggleSwitch> fman;
        std::shared_ptr<util::zarvogui::DropDownButton> penalty;
        std::shared_ptr<util::zarvogui::Slider> penaltyCount;
        // The value texts beside the sliders.
        std::shared_ptr<util::zarvogui::Label> dealText;
        std::shared_ptr<util::zarvogui::Label> drawsText;
        std::shared_ptr<util::zarvogui::Label> minimumText;
        std::shared_ptr<util::zarvogui::Label> penaltyCountText;
    };

    // Pushes a new editor; no game type means a new type made from the default one.
    static void show(std::shared_ptr<const rummi::GameType> aGame, OnSave aOnSave);

    // The source's name, a space and the first number from 2 that no game type has.
    static std::string freeName(const rummi::GameTypes& aGameTypes, const std::string& aName);

    // aTitleMargin moves the title bar down; aBottomMargin is the room below the form.
    GameTypeEditor(rummi::GameTypes& aGameTypes, std::shared_ptr<const rummi::GameType> aGame, OnSave aOnSave,
                   double aTitleMargin = 0, double aBottomMargin = util::zarvogui::Widget::unit());
    ~GameTypeEditor() override;

    // Checks the name and stores the type the controls give (the Save button).
    void save();
    // The game type the controls describe, under the given name.
    rummi::GameType rules(const std::string& aName) const;

    const rummi::GameType& source() const { return *mSource; }
    const Controls& controls() const { return mControls; }
    const std::shared_ptr<util::zarvogui::TextInput>& nameEntry() const { return mName; }
    const std::shared_ptr<util::zarvogui::Button>& saveButton() const { return mSave; }
    const std::shared_ptr<util::zarvogui::ScrollPane>& rulesPane() const { return mPane; }
    // The refusal being shown, or null.
    const std::shared_ptr<util::zarvogui::Popup>& refusal() const { return mRefusal; }

protected:
    bool buildStep(int aStep) override;

private:
    void refuse(std::string_view aMessage);
    void drawsChanged();
    void endsTurnChanged();
    void mustChanged();
    void penaltyPicked();
    void jokersChanged();
    void openingChanged();
    void capDraws();
    void showSliderTexts();

    rummi::GameTypes& mGameTypes;
    std::shared_ptr<const rummi::GameType> mSource;
    OnSave mOnSave;
    std::shared_ptr<util::zarvogui::TextInput> mName;
    std::shared_ptr<util::zarvogui::Button> mSave;
    std::shared_ptr<util::zarvogui::ScrollPane> mPane;
    std::shared_ptr<rummi::FormGroup> mRules;
    std::shared_ptr<util::zarvogui::ColumnRule> mRuleColumns;
    std::shared_ptr<util::zarvogui::Popup> mRefusal;
    Controls mControls;
};

} // namespace vuzadureza::tavrin::gui
