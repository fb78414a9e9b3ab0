/*
 * Checks a framed input whose text is edited in a separate platform entry, which lies on the stage
 * only while the input is active. shown() puts an input at (10, 30) inside a plain holder; a test
 * then activates it and types into the entry, and the accepted text comes back through text() and
 * onChange. Since the entry is a child of the stage and not of the input, its place has to be
 * carried over from the frame.
 */
#include "vuzadureza/tavrin/util/zarvogui/TextInput.h"

#include "ControlsFixture.h"

#include <gtest/gtest.h>

namespace vuzadureza::tavrin::util::zarvogui
{

namespace
{

class TextInputTest : public ControlsFixture
{
  protected:
    std::shared_ptr<TextInput> shown(const std::string& aText = {})
    {
        mHolder = std::make_shared<Widget>();
        auto input = std::make_shared<TextInput>(aText);
        mHolder->addChild(input);
        show(mHolder);
        input->measure();
        input->layout(input->preferredWidth(), input->preferredHeight());
        input->setPosition(10, 30);
        return input;
    }
    std::shared_ptr<Widget> mHolder;
};

} // namespace

// At 20 × 2 units the entry is 18 units wide, 1.5 units high, a quarter unit below the frame's top.
TEST_F(TextInputTest, FieldPlacementInsideTheFrame)
{
    auto input = shown("Name");
    EXPECT_EQ(input->entry().parent(), nullptr);
    input->setActive(true);
    // A repeated call must change nothing: the entry stays on the stage with its text. The second
    // setActive(false) below does the same for the way out.
    input->setActive(true);
    ASSERT_EQ(input->entry().parent(), &mStage.stage());
    EXPECT_EQ(input->entry().text(), "Name");
    // The frame is 20 units wide and the entry 18, which leaves one unit on each side; of the 2
    // units of height 1.5 are used, which leaves a quarter unit above and below.
    EXPECT_DOUBLE_EQ(input->entry().x(), 10 + u());
    EXPECT_DOUBLE_EQ(input->entry().y(), 30 + 0.25 * u());
    EXPECT_DOUBLE_EQ(input->entry().fieldWidth(), 18 * u());
    EXPECT_DOUBLE_EQ(input->entry().fieldHeight(), 1.5 * u());
    input->setActive(false);
    EXPECT_EQ(input->entry().parent(), nullptr);
    input->setActive(false);
}

TEST_F(TextInputTest, AnActiveEntryFollowsALayoutAtTheNextFrame)
{
    auto input = shown();
    input->setActive(true);
    input->setPosition(50, 80);
    // The size is unchanged, so what the entry has to pick up is the new position alone.
    input->layout(input->layoutWidth(), input->layoutHeight());
    EXPECT_DOUBLE_EQ(input->entry().x(), 10 + u()); // not within the frame of the layout
    frames(3);
    EXPECT_DOUBLE_EQ(input->entry().x(), 50 + u());
    EXPECT_DOUBLE_EQ(input->entry().y(), 80 + 0.25 * u());
}

TEST_F(TextInputTest, RefusedTextChangesNothing)
{
    auto input = shown("ab");
    int changes = 0;
    input->setOnChange([&] { ++changes; });
    input->setActive(true);
    // entry() gives out a const reference, so the test casts it away to type as a user would.
    auto& entry = const_cast<platform::TextEntry&>(input->entry());
    // The tab gets the whole string refused, not just itself: neither x nor y arrives, and
    // onChange stays silent.
    entry.type("x\ty");
    EXPECT_EQ(input->text(), "ab");
    EXPECT_EQ(changes, 0);
    entry.type("c");
    EXPECT_EQ(input->text(), "abc");
    EXPECT_EQ(changes, 1);
}

// One edit: the text typed over the selection from anchor to caret. Both positions count
// characters, not bytes: in the case with two-byte letters, position 3 is the end of a text of 5
// bytes.
struct LimitCase
{
    std::string start;
    std::size_t anchor;
    std::size_t caret;
    std::string typed;
    std::string result;
};

class TextInputLimitTest : public TextInputTest, public ::testing::WithParamInterface<LimitCase>
{
};

// A limit of five characters: what fits of typed or pasted text goes in, counted in characters, a
// selection making room for what replaces it.
TEST_P(TextInputLimitTest, TypedTextIsCutToTheCharactersThatFit)
{
    const LimitCase& c = GetParam();
    auto input = shown(c.start);
    input->setMaxChars(5);
    input->setActive(true);
    auto& entry = const_cast<platform::TextEntry&>(input->entry());
    entry.setSelection(c.anchor, c.caret);
    entry.type(c.typed);
    EXPECT_EQ(input->text(), c.result);
}

// With "ab" three characters are free, so "xyzw" typed at 1 goes in as "xyz". With "abcde" nothing
// is free, but replacing the three selected letters frees three, so "XYZW" goes in as "XYZ".
INSTANTIATE_TEST_SUITE_P(
    Cases, TextInputLimitTest,
    ::testing::Values(LimitCase{"", 0, 0, "abcdefgh", "abcde"}, LimitCase{"ab", 2, 2, "cd", "abcd"},
                      LimitCase{"abcde", 5, 5, "f", "abcde"}, LimitCase{"ab", 1, 1, "xyzw", "axyzb"},
                      LimitCase{"abcde", 1, 4, "XYZW", "aXYZe"},
                      // Two-byte letters are one character each and are never split.
                      LimitCase{"\xC3\xA9t\xC3\xA9", 3, 3, "\xC3\xA0\xC3\xA8\xC3\xAC",
                                "\xC3\xA9t\xC3\xA9\xC3\xA0\xC3\xA8"}));

TEST_F(TextInputTest, FrameWithAndWithoutBorder)
{
    auto input = shown();
    frames();
    // One pixel inside the frame's corner at (10, 30), so it shows the border if there is one. The
    // mask drops the alpha byte, as the colours are plain RGB.
    EXPECT_EQ(headless().pixel(11, 31) & 0xFFFFFF, Widget::sBorderColor);
    input->setBorder(false);
    frames();
    EXPECT_EQ(headless().pixel(11, 31) & 0xFFFFFF, 0xFFFFFFu);
}

} // namespace vuzadureza::tavrin::util::zarvogui
