/*
 * Checks the text widgets: the size a label asks for, when it asks its parent for a new layout,
 * which fonts and colours it uses, and how text is sized as a picture or placed beside one.
 * Expected text widths come from the label's own field or from comparing two states, so they do
 * not rest on the measurements of a particular font. Sizes are read after a measure, except where
 * a test shows that none is needed.
 */
#include "vuzadureza/tavrin/util/zarvogui/Label.h"

#include "ControlsFixture.h"
#include "vuzadureza/tavrin/util/zarvogui/ImageLabel.h"
#include "vuzadureza/tavrin/util/zarvogui/TextImage.h"

#include <gtest/gtest.h>

namespace vuzadureza::tavrin::util::zarvogui
{

namespace
{

// Counts the invalidations that reach it from its children.
class CountingParent : public Widget
{
  public:
    // Passes the call on after counting it, so the widget still behaves as usual.
    void invalidate() override
    {
        ++mCount;
        Widget::invalidate();
    }
    int mCount = 0;
};

class LabelTest : public ControlsFixture
{
};

} // namespace

TEST_F(LabelTest, PreferredWidthIsOnePixelMoreThanTheText)
{
    Label label("Word");
    label.measure();
    EXPECT_EQ(label.preferredWidth(), label.field().fieldWidth() + 1);
    EXPECT_EQ(label.preferredHeight(), label.field().fieldHeight());
    label.setPadding(3);
    label.measure();
    // The one extra pixel plus a padding of 3 on both sides makes 1 + 2 * 3 = 7.
    EXPECT_EQ(label.preferredWidth(), label.field().fieldWidth() + 7);
}

TEST_F(LabelTest, FitListKeepsOneSize)
{
    Label label("7");
    // The label is made wide enough for the listed text, so going from "7" to "77" changes
    // nothing. A text longer than the listed one still widens it.
    label.fit({"7777"});
    label.measure();
    const double wide = label.preferredWidth();
    label.setText("77");
    label.measure();
    EXPECT_EQ(label.preferredWidth(), wide);
    label.setText("7777777");
    label.measure();
    EXPECT_GT(label.preferredWidth(), wide);
}

// A parent that gives a wrapping label too little height is asked once, not at every layout.
TEST_F(LabelTest, WrappingLabelAsksItsParentOnlyWhenItsSizeChanges)
{
    auto parent = std::make_shared<CountingParent>();
    auto label = std::make_shared<Label>("several words that need more than one line here");
    parent->addChild(label);
    show(parent);
    label->measure();
    const double lineHeight = label->preferredHeight();
    // Building and showing the tree may have invalidated the parent already, and only the calls
    // made by the layouts below are to count.
    parent->mCount = 0;
    // At 80 pixels the text wraps, which raises the preferred height above the height given here.
    // The parent hears of it once, while the label itself ends up valid.
    label->layout(80, lineHeight);
    EXPECT_GT(label->preferredHeight(), lineHeight);
    EXPECT_EQ(parent->mCount, 1);
    EXPECT_TRUE(label->valid());
    label->layout(80, lineHeight); // the same short height again: nothing new to ask
    EXPECT_EQ(parent->mCount, 1);
    label->layout(80, label->preferredHeight());
    EXPECT_EQ(parent->mCount, 1);

    Label oneLine("several words that need more than one line here");
    // Without wrapping, a narrow layout cannot add lines, so the preferred height stays as it was.
    oneLine.setWordWrap(false);
    oneLine.measure();
    const double height = oneLine.preferredHeight();
    oneLine.layout(80, height);
    EXPECT_EQ(oneLine.preferredHeight(), height);
}

TEST_F(LabelTest, ColourChangesInvalidateNothing)
{
    Label label("x");
    label.autoSize();
    label.setColor(0xFF0000);
    EXPECT_TRUE(label.valid());
    EXPECT_EQ(label.field().format().color, 0xFF0000u);
}

TEST_F(LabelTest, FontsFromTheClassDefaults)
{
    // The default fonts are static and shared with other tests, so they are saved here and put
    // back at the end. The checks between are EXPECTs, which carry on after a failure, so the
    // restoring lines are still reached.
    const std::string font = Label::sFont;
    const std::string boldFont = Label::sBoldFont;
    Label::sFont = "Regular Face";
    Label::sBoldFont = "Bold Face";
    Label::Style boldStyle;
    boldStyle.weight = Label::Weight::BOLD;
    Label bold("b", boldStyle);
    // A font named in the style wins over the bold default. The first label was made from the same
    // style object and must not follow this change.
    boldStyle.font = "Other";
    Label explicitFont("e", boldStyle);
    Label later("l");
    // Turning bold on later changes the weight but keeps the font chosen at construction.
    later.setBold(true);
    EXPECT_EQ(bold.font(), "Bold Face");
    EXPECT_EQ(explicitFont.font(), "Other");
    EXPECT_EQ(later.font(), "Regular Face");
    EXPECT_TRUE(later.bold());
    Label::sFont = font;
    Label::sBoldFont = boldFont;
}

TEST_F(LabelTest, BackgroundFillsTheLayoutRectangle)
{
    Label label("x");
    label.autoSize();
    EXPECT_TRUE(label.graphics().isEmpty());
    // A colour of 0 is black and is drawn; it does not stand for no background.
    label.setBackgroundColor(0);
    EXPECT_FALSE(label.graphics().isEmpty());
}

TEST_F(LabelTest, TextImageCutsAtItsWidthLimitAndAutoFits)
{
    TextImage image("A text that is long enough");
    // The limit is cut to whole pixels, from 50.7 to 50.
    image.setMaxWidth(50.7);
    image.measure();
    ASSERT_NE(image.picture(), nullptr);
    EXPECT_EQ(image.picture()->picture().width(), 50);
    EXPECT_EQ(image.preferredWidth(), 50);

    TextImage empty("");
    empty.measure();
    EXPECT_EQ(empty.picture(), nullptr);
    EXPECT_EQ(empty.preferredWidth(), 0);

    TextImage fitting("a");
    // With auto fit the preferred width is current without a call to measure. The manual image
    // below keeps its old width after setText.
    fitting.setAutoFit(true);
    const double narrow = fitting.preferredWidth();
    fitting.setText("a much longer text");
    EXPECT_GT(fitting.preferredWidth(), narrow);
    TextImage manual("a");
    manual.measure();
    const double before = manual.preferredWidth();
    manual.setText("a much longer text");
    EXPECT_EQ(manual.preferredWidth(), before);
}

TEST_F(LabelTest, ImageLabelPlacesTextBesideThePicture)
{
    auto picture = platform::Container::create();
    picture->graphics().beginFill(0);
    picture->graphics().drawRect(0, 0, 40, 30);
    picture->graphics().endFill();
    ImageLabel label("Text", picture, ImageLabel::TEXT_RIGHT);
    EXPECT_EQ(label.gap(), u());
    label.measure();
    label.layout(label.preferredWidth(), label.preferredHeight());
    EXPECT_EQ(picture->x(), 0);
    EXPECT_EQ(label.textLabel().x(), 40 + u());
    label.setGap(0);
    label.measure();
    label.layout(label.preferredWidth(), label.preferredHeight());
    EXPECT_EQ(label.textLabel().x(), 40);
    // NaN brings back the default gap, which depends on the placement: a whole unit beside the
    // picture, half a unit below it. The value 0 cannot do this, because it is a gap in its own
    // right.
    label.setGap(std::nan(""));
    label.setTextPlacement(ImageLabel::TEXT_BELOW);
    EXPECT_EQ(label.gap(), 0.5 * u());
}

} // namespace vuzadureza::tavrin::util::zarvogui
