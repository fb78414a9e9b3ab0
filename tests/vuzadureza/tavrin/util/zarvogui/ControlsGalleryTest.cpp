// Every control in its looks (idle, hover, pressed, selected, disabled) on a titled view with a scrolling
// body and a scrolling list, at two unit sizes, written as PNGs for people to look at
// (build/test-output/controls/), with a few probes of what must hold.
#include "ToolkitStage.h"
#include "platform/display/Event.h"
#include "platform/display/Renderer.h"
#include "vuzadureza/tavrin/util/zarvogui/ArrowScrollBar.h"
#include "vuzadureza/tavrin/util/zarvogui/Button.h"
#include "vuzadureza/tavrin/util/zarvogui/DropDownButton.h"
#include "vuzadureza/tavrin/util/zarvogui/IconButton.h"
#include "vuzadureza/tavrin/util/zarvogui/ImageLabel.h"
#include "vuzadureza/tavrin/util/zarvogui/Label.h"
#include "vuzadureza/tavrin/util/zarvogui/LinkButton.h"
#include "vuzadureza/tavrin/util/zarvogui/ListBox.h"
#include "vuzadureza/tavrin/util/zarvogui/ListRow.h"
#include "vuzadureza/tavrin/util/zarvogui/MouseScroller.h"
#include "vuzadureza/tavrin/util/zarvogui/Slider.h"
#include "vuzadureza/tavrin/util/zarvogui/TextImage.h"
#include "vuzadureza/tavrin/util/zarvogui/TextInput.h"
#include "vuzadureza/tavrin/util/zarvogui/ToggleSwitch.h"
#include "vuzadureza/tavrin/util/zarvogui/TouchScroller.h"
#include "vuzadureza/tavrin/util/zarvogui/View.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vuzadureza::tavrin::util::zarvogui
{

namespace
{

// Rows of widgets, each row left to right at the widgets' preferred sizes, a unit apart and centred in the
// row's height.
class Sheet : public Widget
{
  public:
    // Each widget becomes a child, so that it is displayed, and is also kept in its row, because
    // the child list alone does not tell where a row ends. The children are added before the move,
    // which empties aRow.
    void addRow(std::vector<std::shared_ptr<Widget>> aRow)
    {
        for (const auto& widget : aRow)
        {
            addChild(widget);
        }
        mRows.push_back(std::move(aRow));
    }

    // Every row starts with one unit and adds one after each widget, so there is a margin at both
    // ends. Widgets 50 and 30 wide at a unit of 16 give 16 + 66 + 46 = 128. The widest row sets
    // the width, and the heights add up in the same way. Without rows the size is 0 by one unit.
    void measure() override
    {
        const double u = unit();
        double width = 0;
        double height = u;
        for (const auto& row : mRows)
        {
            double rowWidth = u;
            double rowHeight = 0;
            for (const auto& widget : row)
            {
                widget->measure();
                rowWidth += widget->preferredWidth() + u;
                rowHeight = std::max(rowHeight, widget->preferredHeight());
            }
            width = std::max(width, rowWidth);
            height += rowHeight + u;
        }
        setPreferredSize(width, height);
    }

    // Goes over each row twice, since the centring needs the row's height and that is known only
    // once all its widgets are laid out. The given size is recorded but does not move or stretch
    // the rows.
    void layout(double aWidth, double aHeight) override
    {
        validate(aWidth, aHeight);
        const double u = unit();
        double y = u;
        for (const auto& row : mRows)
        {
            double rowHeight = 0;
            for (const auto& widget : row)
            {
                measureAndLayout(*widget, widget->preferredWidth(), widget->preferredHeight());
                // Reads the laid out height and not the preferred one, as a widget may end up at
                // another size than it was offered.
                rowHeight = std::max(rowHeight, widget->layoutHeight());
            }
            // Centred in the row's height, so a caption stands level with its controls.
            double x = u;
            for (const auto& widget : row)
            {
                // In a row 40 high, a widget 16 high is moved down by (40 - 16) / 2 = 12.
                widget->setPosition(x, y + (rowHeight - widget->layoutHeight()) / 2);
                x += widget->layoutWidth() + u;
            }
            y += rowHeight + u;
        }
    }

  private:
    std::vector<std::vector<std::shared_ptr<Widget>>> mRows;
};

// A back arrow drawn as a picture, standing in for the application's asset.
platform::Picture arrowPicture()
{
    auto shape = platform::Container::create();
    platform::Graphics& g = shape->graphics();
    g.beginFill(0x3C7698);
    g.moveTo(4, 32);
    g.lineTo(32, 6);
    g.lineTo(32, 22);
    g.lineTo(60, 22);
    g.lineTo(60, 42);
    g.lineTo(32, 42);
    g.lineTo(32, 58);
    g.lineTo(4, 32);
    g.endFill();
    // The fill value 0 leaves the picture transparent around the arrow, so a button's or label's
    // background shows through.
    platform::Picture picture = platform::Picture::create(64, 64, 0);
    platform::Renderer::drawInto(picture, *shape);
    return picture;
}

// Sends the event straight to the widget instead of moving the stage's pointer. One pointer can be
// over only one place, while the gallery needs many buttons in the hover look at the same time.
void hover(Widget& aWidget)
{
    platform::PointerEvent over(platform::EventType::ROLL_OVER, {0, 0}, platform::NO_MODIFIER);
    aWidget.dispatchToSelf(over);
}

// No release follows, so the button stays pressed for the snapshot. As with hover(), the event
// bypasses the stage's pointer, which lets several buttons be held at once.
void press(Widget& aWidget)
{
    platform::PointerEvent down(platform::EventType::POINTER_DOWN, {0, 0}, platform::NO_MODIFIER);
    down.setButtonDown(true);
    aWidget.dispatchToSelf(down);
}

std::shared_ptr<Label> caption(const std::string& aText)
{
    Label::Style style;
    style.sizeFactor = 0.8;
    style.color = 0x555555;
    auto label = std::make_shared<Label>(aText, style);
    // Without wrapping, the caption stays on one line and takes its full text width in the row.
    label->setWordWrap(false);
    return label;
}

// The looks of one kind of button, made by aMake, with a caption in front.
std::vector<std::shared_ptr<Widget>>
looks(const std::string& aCaption,
      const std::function<std::shared_ptr<ButtonBase>(const std::string&)>& aMake,
      std::vector<std::shared_ptr<ButtonBase>>& aPressed)
{
    std::vector<std::shared_ptr<Widget>> row{caption(aCaption)};
    auto idle = aMake("Idle");
    auto hovered = aMake("Hover");
    auto pressed = aMake("Pressed");
    auto selected = aMake("Selected");
    auto disabled = aMake("Disabled");
    // Selected and disabled are lasting properties and are set here. Hover and pressed come from
    // events, which the test sends once the view is on the stage.
    selected->setSelected(true);
    disabled->setEnabled(false);
    row.insert(row.end(), {idle, hovered, pressed, selected, disabled});
    // The order matters to the caller: each row appends its pressed button and then its hovered
    // one, so even indices are to be pressed and odd ones only hovered.
    aPressed.push_back(pressed);
    aPressed.push_back(hovered);
    return row;
}

// The handles a test needs after building, to send events, scroll or probe. The other controls are
// reachable only through the view's tree.
struct Gallery
{
    std::shared_ptr<View> view;
    std::shared_ptr<ListBox> list;
    std::shared_ptr<TextInput> input;
    std::vector<std::shared_ptr<ButtonBase>> toTouch;
    std::shared_ptr<DropDownButton> dropDown;
};

// Builds the whole view without touching a stage. Some sizes are taken from Widget::unit() while
// building, so the unit has to be set before the call; a later change would leave the list height,
// paddings and picture scale at the old unit. The tests also choose the pane kind and the picture
// lookup first.
Gallery makeGallery()
{
    Gallery gallery;
    auto sheet = std::make_shared<Sheet>();
    std::vector<std::shared_ptr<ButtonBase>> touched;
    auto light = [](const std::string& aText)
    {
        auto button = std::make_shared<Button>(aText);
        button->setBaseColor(0xDDDDDD);
        return std::static_pointer_cast<ButtonBase>(button);
    };
    auto grey = [](const std::string& aText)
    {
        auto button = std::make_shared<Button>(aText);
        button->setBaseColor(0x808080);
        return std::static_pointer_cast<ButtonBase>(button);
    };
    auto accent = [](const std::string& aText)
    {
        auto button = std::make_shared<Button>(aText);
        button->setBaseColor(0x0288D1);
        return std::static_pointer_cast<ButtonBase>(button);
    };
    auto link = [](const std::string& aText)
    { return std::static_pointer_cast<ButtonBase>(std::make_shared<LinkButton>(aText)); };
    // The text is ignored, so all five icon buttons show the same picture and differ only in their
    // state.
    auto icon = [](const std::string&)
    { return std::static_pointer_cast<ButtonBase>(std::make_shared<IconButton>("back")); };
    sheet->addRow(looks("0xDDDDDD", light, touched));
    sheet->addRow(looks("0x808080", grey, touched));
    sheet->addRow(looks("accent", accent, touched));
    sheet->addRow(looks("links", link, touched));
    sheet->addRow(looks("icons", icon, touched));
    gallery.toTouch = touched;

    auto off = std::make_shared<ToggleSwitch>(false);
    auto on = std::make_shared<ToggleSwitch>(true);
    auto offDisabled = std::make_shared<ToggleSwitch>(false);
    auto onDisabled = std::make_shared<ToggleSwitch>(true);
    offDisabled->setEnabled(false);
    onDisabled->setEnabled(false);
    sheet->addRow({caption("switches"), off, on, offDisabled, onDisabled});

    auto low = std::make_shared<Slider>(0, 10, 0, 1);
    auto high = std::make_shared<Slider>(0, 10, 7, 1);
    auto disabledSlider = std::make_shared<Slider>(0, 10, 4, 1);
    disabledSlider->setEnabled(false);
    sheet->addRow({caption("sliders"), low, high});
    sheet->addRow({caption(""), disabledSlider});

    gallery.input = std::make_shared<TextInput>("My game type");
    auto inactive = std::make_shared<TextInput>("not shown while inactive");
    auto borderless = std::make_shared<TextInput>();
    borderless->setBorder(false);
    borderless->setBackgroundColor(0xE0E0E0);
    sheet->addRow({caption("text input"), gallery.input, inactive});
    sheet->addRow({caption(""), borderless});

    gallery.list = std::make_shared<ListBox>();
    std::vector<ListItem> items;
    // Thirty rows are far more than fit into the height of 8 units set below, which forces the
    // list to scroll.
    for (int i = 1; i <= 30; ++i)
    {
        items.emplace_back("Table " + std::to_string(i) + " - rummy with jokers");
    }
    gallery.list->setItems(items);
    gallery.list->setSelectedIndex(0);
    // The preferred width is valid only after measuring. It is kept as it is, and just the height
    // is cut down.
    gallery.list->measure();
    gallery.list->setSize(gallery.list->preferredWidth(), 8 * Widget::unit());
    auto checked = std::make_shared<ListBox>();
    checked->setCheckMarks(true);
    checked->setItems({std::string("Suit order"), std::string("Value order"), std::string("As dealt")});
    checked->setSelectedIndex(0);
    auto multi = std::make_shared<ListBox>();
    multi->setMultiSelect(true);
    multi->setItems({std::string("Ada"), std::string("Bram"), std::string("Cleo"), std::string("Dirk")});
    // Two rows that are not neighbours show that a multiple selection need not be a range.
    multi->setSelectedIndices({0, 2});
    auto dropDown = std::make_shared<DropDownButton>("Turn timer");
    gallery.dropDown = dropDown;
    dropDown->setLabelFollowsSelection(true);
    dropDown->setPopupSide(Popup::BELOW);
    dropDown->setItems({std::string("off"), std::string("30 s"), std::string("60 s")});
    sheet->addRow({caption("lists"), gallery.list, checked, multi, dropDown});

    Label::Style wrapping;
    auto paragraph = std::make_shared<Label>(
        "A label that wraps: it asks its parent for the height its text needs at the width it was given.");
    paragraph->setBackgroundColor(0xFFF3C4);
    paragraph->setPadding(Widget::unit() / 4);
    auto banded = std::make_shared<Label>("Header band");
    banded->setBackgroundColor(0x3C7698);
    banded->setColor(0xFFFFFF);
    banded->setBold(true);
    banded->setPadding(Widget::unit() / 4);
    auto picture = std::make_shared<platform::PictureNode>(arrowPicture(), platform::Smoothing::SMOOTH);
    // The picture is 64 pixels wide, so this makes it two units wide: at a unit of 16 the scale is
    // 32 / 64 = 0.5.
    picture->setScale(Widget::unit() * 2 / 64);
    auto imageLabel = std::make_shared<ImageLabel>("Beside", picture, ImageLabel::TEXT_RIGHT);
    TextImage::Style imageStyle;
    imageStyle.size = Widget::unit() * 1.2;
    imageStyle.color = 0xAA2222;
    imageStyle.bold = true;
    auto textImage = std::make_shared<TextImage>("Text picture", imageStyle);
    sheet->addRow({caption("labels"), banded, imageLabel, textImage});
    sheet->addRow({caption(""), paragraph});

    gallery.view = std::make_shared<View>("Controls", View::Scrolling::YES, sheet);
    return gallery;
}

// The parameter is the unit size in pixels.
class ControlsGalleryTest : public ::testing::TestWithParam<int>
{
};

} // namespace

TEST_P(ControlsGalleryTest, EveryControlInItsLooks)
{
    const int unitSize = GetParam();
    // The stage is measured in units, so both runs show the same section of the sheet: 992 × 704
    // pixels at a unit of 16 and 1736 × 1232 at 28.
    const int width = unitSize * 62;
    const int height = unitSize * 44;
    ToolkitStage<> stage(width, height);
    stage.startUp();
    Widget::setUnit(unitSize);
    // Must come before the gallery is built, because the panes have to get mouse scrollers: the
    // casts to MouseScroller& further down throw for any other kind.
    ScrollPane::setTouch(false);
    IconButton::setPictureLookup([](const std::string&) { return arrowPicture(); });

    auto below = std::make_shared<View>("Below", View::Scrolling::NO);
    stage.root().setRootView(below);
    Gallery gallery = makeGallery();
    stage.root().pushView(gallery.view);
    stage.frames(40);
    // Stops the test here if the pushed view is not on top, as everything below acts on that view.
    ASSERT_EQ(stage.root().topView(), gallery.view.get());

    for (const auto& button : gallery.toTouch)
    {
        // The buttons to be pressed are hovered too, like under a real pointer, which is over a
        // button before it presses it.
        hover(*button);
    }
    // Every other touched button is the pressed one of its row: its press shows after 0.2 s in the pane.
    for (std::size_t i = 0; i < gallery.toTouch.size(); i += 2)
    {
        press(*gallery.toTouch[i]);
    }
    gallery.list->rowAt(2)->setPressed(true); // fully in view, apart from the selected row
    gallery.input->setActive(true);
    // These frames have to outlast the press delay, or the pressed buttons would still be in the
    // hover look.
    stage.frames(20);
    EXPECT_EQ(gallery.toTouch[0]->state(), ButtonBase::SELECTED);
    EXPECT_EQ(gallery.toTouch[1]->state(), ButtonBase::HOVER);
    // The unit is part of the name, so the two runs do not overwrite each other's picture.
    EXPECT_TRUE(stage.snapshot("controls-unit-" + std::to_string(unitSize)));

    // The list box shows a vertical bar and never a horizontal one.
    auto& listScroller = dynamic_cast<MouseScroller&>(gallery.list->pane().scroller());
    EXPECT_TRUE(listScroller.verticalBar().visible());
    EXPECT_FALSE(listScroller.horizontalBar().visible());
    // The view's body scrolls: the sheet is taller than the display.
    auto& bodyScroller = dynamic_cast<MouseScroller&>(gallery.view->scrollPane()->scroller());
    EXPECT_TRUE(bodyScroller.verticalBar().visible());
    EXPECT_FALSE(bodyScroller.horizontalBar().visible());

    gallery.input->setActive(false);
    // A position far beyond any sheet height asks for the very bottom without computing where it
    // is.
    gallery.view->scrollPane()->setScrollY(1e9);
    // Index 29 is the last of the 30 items.
    gallery.list->scrollToIndex(29);
    stage.frames(2);
    EXPECT_TRUE(stage.snapshot("controls-unit-" + std::to_string(unitSize) + "-scrolled"));
    // The lookup is static and would otherwise stay in force for tests that run later in the same
    // process.
    IconButton::setPictureLookup({});
}

// Touch mode: the body dragged past its top shows the rubber band and the thin indicator; a drop-down's list
// opens in a popup.
TEST(ControlsGalleryTouchTest, DraggedBodyAndOpenDropDown)
{
    ToolkitStage<> stage(16 * 62, 16 * 44, FormFactor::MOBILE);
    stage.startUp();
    Widget::setUnit(16);
    // The kind was chosen by an earlier test's first pane; a phone's root is always in touch mode.
    ScrollPane::setTouch(stage.root().touch());
    // Checked before building, since the cast to TouchScroller& below depends on the panes being
    // made in touch mode.
    ASSERT_TRUE(ScrollPane::touch());
    IconButton::setPictureLookup([](const std::string&) { return arrowPicture(); });
    Gallery gallery = makeGallery();
    stage.root().setRootView(gallery.view);
    stage.frames(3);
    platform::HeadlessStage& headless = stage.headless();
    headless.press({500, 300});
    headless.moveTo({500, 250});
    // The pointer has now gone up by 150 pixels in two steps, which pulls the content up and makes
    // scrollY positive. The release comes only after the snapshot, so the picture shows the drag
    // in progress.
    headless.moveTo({500, 150});
    stage.frames(2);
    EXPECT_GT(gallery.view->scrollPane()->scrollY(), 0);
    auto& scroller = dynamic_cast<TouchScroller&>(gallery.view->scrollPane()->scroller());
    EXPECT_TRUE(scroller.verticalIndicator().visible());
    EXPECT_TRUE(stage.snapshot("controls-touch-dragged"));
    headless.release({500, 150});
    // Gives the movement left after the release time to run out, so that the scroller is back in
    // IDLE and the next scroll position is not disturbed.
    stage.frames(120);
    EXPECT_EQ(scroller.state(), TouchScroller::IDLE);

    // Back to the top, with frames to apply it, before the button's bounds are read: they are
    // taken on the stage and change with the scroll position.
    gallery.view->scrollPane()->setScrollY(0);
    stage.frames(2);
    // Bounds relative to the stage are in the same coordinates as the headless pointer, so the
    // centre computed from them can be clicked directly.
    const platform::Rectangle button = gallery.dropDown->bounds(stage.stage());
    headless.click({button.x + button.width / 2, button.y + button.height / 2});
    stage.frames(30);
    // Ends the test if no popup was made, as the next line dereferences it.
    ASSERT_NE(gallery.dropDown->popup(), nullptr);
    EXPECT_TRUE(gallery.dropDown->popup()->shown());
    EXPECT_TRUE(stage.snapshot("controls-touch-drop-down"));
    IconButton::setPictureLookup({});
}

// Runs the gallery at two units, so a size that fails to follow the unit stands out when the two
// sets of pictures are compared.
INSTANTIATE_TEST_SUITE_P(Units, ControlsGalleryTest, ::testing::Values(16, 28));

} // namespace vuzadureza::tavrin::util::zarvogui
