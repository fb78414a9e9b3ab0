/*
 * Builds the about box from top to bottom as rows of one form group, then wraps the group in a
 * scroll pane and the pane in a modal popup. Each row call sets the column rule for the children
 * added after it, so the order of the calls is the layout. Sizes are multiples of the widget unit,
 * and the texts come partly from the language's strings and partly from the class's constants.
 */
#include "vuzadureza/tavrin/gui/AboutDialog.h"

#include "platform/display/PictureNode.h"
#include "vuzadureza/Version.h"
#include "vuzadureza/tavrin/gui/RummiScreenHost.h"
#include "vuzadureza/tavrin/gui/ScreenHost.h"
#include "vuzadureza/tavrin/rummi/FormGroup.h"
#include "vuzadureza/tavrin/rummi/Pictures.h"
#include "vuzadureza/tavrin/rummi/Strings.h"
#include "vuzadureza/tavrin/util/zarvogui/Button.h"
#include "vuzadureza/tavrin/util/zarvogui/Label.h"
#include "vuzadureza/tavrin/util/zarvogui/Popup.h"
#include "vuzadureza/tavrin/util/zarvogui/ScrollPane.h"

#include <cmath>
#include <sstream>

namespace vuzadureza::tavrin::gui {

namespace {

using rummi::FormGroup;
using util::zarvogui::Button;
using util::zarvogui::GridRow;
using util::zarvogui::Popup;
using util::zarvogui::ScrollPane;
using util::zarvogui::Widget;

// Rounds to one decimal place and writes no trailing zero: 109.26 becomes 1092.6, then 1093, and
// reads 109.3, while 96.04 reads 96.
std::string number(double aValue)
{
    std::ostringstream text;
    text << std::round(aValue * 10) / 10;
    return text.str();
}

// The logo, 6 units wide, half a unit down in its cell.
std::shared_ptr<platform::Node> logo(const ScreenHost& aHost)
{
    auto holder = platform::Container::create();
    auto picture = platform::PictureNode::create(aHost.picture(rummi::Pictures::LOGO), platform::Smoothing::SMOOTH);
    // A picture without width is left unscaled, since the scale divides by the width. With a unit
    // of 20, a logo 480 wide gets 6 * 20 / 480 = 0.25.
    if (picture->picture().width() > 0)
    {
        picture->setScale(AboutDialog::LOGO_WIDTH * Widget::unit() / picture->picture().width());
    }
    picture->setY(Widget::unit() / 2);
    holder->addChild(picture);
    return holder;
}

} // namespace

void AboutDialog::show()
{
    // A screen host must be current by the time this is called.
    show(*RummiScreenHost::current());
}

std::shared_ptr<Popup> AboutDialog::show(ScreenHost& aHost)
{
    const double unit = Widget::unit();
    auto group = std::make_shared<FormGroup>();
    group->setHorizontalPadding(2 * unit);
    group->setPaddingBottom(unit / 2);
    const auto titleRule = group->columns("+!T, 1u#, &");
    const auto lineRule = group->columns("&*");
    const auto creditRule = group->columns("&");

    group->row(titleRule);
    group->addChild(logo(aHost));
    group->addChild(group->label(std::string(NAME), 0, true, false, false, TEXT_COLOR, NAME_SIZE));
    group->row(titleRule);
    // The null child fills the logo's place in this row, so that the version comes under the name.
    group->addChild(nullptr);
    group->addChild(group->label(FormGroup::s(VERSION_ID, Version::VERSION)));

    group->row(lineRule, unit, 0, GridRow::Clear::YES);
    group->addChild(group->label(std::string(NOTICE)));
    group->row(lineRule, 0, 0, GridRow::Clear::YES);
    group->addChild(group->label(FormGroup::s(TEXT_ID)));
    const std::string credit = aHost.strings().get(rummi::Strings::TRANSLATOR_ID);
    // A language without a credit gets no row at all, rather than an empty one.
    if (!credit.empty())
    {
        group->row(creditRule);
        group->addChild(group->label(credit, 0, false, true, false, TEXT_COLOR, FACT_SIZE));
    }

    auto close = std::make_shared<Button>(FormGroup::s(CLOSE_ID));
    close->setBaseColor(Button::sAccentColor);
    group->row(lineRule, unit);
    group->addChild(close);

    const SystemFacts facts = aHost.systemFacts();
    const std::string factLines[] = {
        FormGroup::fieldLabel(SYSTEM_ID) + " " + facts.osName + " " + facts.architecture,
        FormGroup::fieldLabel(SCREEN_ID) + " " + std::to_string(facts.screenWidth) + std::string(SIZE_SEPARATOR) +
            std::to_string(facts.screenHeight) + std::string(DENSITY_SEPARATOR) + number(facts.dpi) +
            std::string(DENSITY_SUFFIX),
        std::string(RUNTIME_PREFIX) + facts.runtimeMaker + " " + facts.runtimeVersion,
    };
    // A unit of space above the first, the row gap above the others.
    double space = unit;
    for (const std::string& line : factLines)
    {
        group->row(lineRule, space);
        group->addChild(group->label(line, 0, false, false, false, TEXT_COLOR, FACT_SIZE));
        space = -1;
    }

    auto pane = std::make_shared<ScrollPane>();
    pane->setFitWidth(true);
    pane->addChild(group);
    auto popup = std::make_shared<Popup>(pane);
    popup->setBackgroundColor(BACKGROUND);
    popup->setBaseColor(FRAME);
    // The popup holds the pane, and through it the group and this button. A shared pointer in the
    // button's handler would close that ring and keep the whole box alive after closing, so the
    // handler holds a weak one and does nothing once the popup is gone.
    std::weak_ptr<Popup> shown = popup;
    close->setOnClick(
        [shown](util::zarvogui::ButtonBase&)
        {
            if (auto open = shown.lock())
            {
                open->close();
            }
        });
    popup->show(Popup::Modality::MODAL);
    return popup;
}

} // namespace vuzadureza::tavrin::gui
