/*
 * Checks how a form group places header rows, shares its full-width rule, makes labels and looks
 * up texts. The fixture puts one group on a toolkit stage; a test adds rows and, where positions
 * matter, calls layOut() before reading them. The texts come through a pointer held statically by
 * FormGroup, so the test that installs one also takes it away again.
 */
#include "vuzadureza/tavrin/rummi/FormGroup.h"

#include "../util/zarvogui/ToolkitStage.h"
#include "vuzadureza/tavrin/rummi/LanguageTexts.h"

#include <gtest/gtest.h>

#include <map>

namespace vuzadureza::tavrin::rummi {
namespace {

using util::zarvogui::Label;
using util::zarvogui::ToolkitStage;
using util::zarvogui::Widget;

class TableTexts final : public LanguageTexts
{
public:
    std::string get(std::string_view aId) const override
    {
        // The map compares plain strings, so the view is copied into a string for the lookup.
        const auto it = texts.find(std::string(aId));
        return it != texts.end() ? it->second : std::string();
    }
    std::map<std::string, std::string> texts{{"hello", "Hello {0}, {1}"}, {"name", "Name"}};
};

class FormGroupTest : public ::testing::Test
{
protected:
    FormGroupTest()
    {
        stage.startUp();
        // An odd gap that is easy to recognise: it must appear above a normal header and be absent
        // above one with padding 0.
        group->setRowGap(7);
        stage.root().addChild(group);
    }

    void layOut()
    {
        // The preferred height is used by the layout call, so measuring comes first; the frames
        // then let the stage draw the result.
        group->measure();
        group->layout(400, group->preferredHeight());
        stage.frames();
    }

    ToolkitStage<> stage{400, 300};
    std::shared_ptr<FormGroup> group = std::make_shared<FormGroup>();
};

TEST_F(FormGroupTest, AHeaderWithoutTopPaddingSitsRightUnderThePreviousRow)
{
    group->row(group->fullRow());
    auto first = group->addCell(std::make_shared<Label>("first"));
    auto tight = group->addHeader("Tight", 0);
    auto spaced = group->addHeader("Spaced");
    layOut();
    EXPECT_TRUE(stage.snapshot("shell-form-group-headers"));
    EXPECT_DOUBLE_EQ(tight->y(), first->y() + first->layoutHeight());
    EXPECT_DOUBLE_EQ(spaced->y(), tight->y() + tight->layoutHeight() + 7);
    // The band spans the whole width, side paddings included.
    EXPECT_EQ(tight->x(), 0);
    EXPECT_EQ(tight->layoutWidth(), 400);
    EXPECT_EQ(tight->backgroundColor(), static_cast<int>(FormGroup::HEADER_COLOR));
    EXPECT_EQ(tight->color(), 0xFFFFFFu);
    EXPECT_TRUE(tight->bold());
    // The 0 passed to addHeader() removes the gap above the row, while the label keeps its own
    // inner padding of a quarter unit.
    EXPECT_EQ(tight->paddingTop(), Widget::pixelSize(Widget::unit() / 4));
}

TEST_F(FormGroupTest, TwoHeadersShareOneFullRowRule)
{
    const auto& rule = group->fullRow();
    // Compares addresses: both calls must hand out the same stored rule, not an equal new one.
    EXPECT_EQ(&group->fullRow(), &rule);
    group->addHeader("One");
    group->addHeader("Two");
    ASSERT_EQ(group->rows().size(), 2u);
    EXPECT_EQ(group->rows()[0].rule(), rule);
    EXPECT_EQ(group->rows()[1].rule(), rule);
    EXPECT_TRUE(rule->fullWidth());
}

TEST_F(FormGroupTest, LabelAddsNothingByItself)
{
    const std::size_t before = group->numChildren();
    auto made = group->label("alone", 12, true, true);
    EXPECT_EQ(group->numChildren(), before);
    // The label has no parent until the caller adds it, so it can still be placed in any row.
    EXPECT_EQ(made->parent(), nullptr);
    EXPECT_EQ(made->paddingLeft(), 12);
    EXPECT_TRUE(made->bold());
    EXPECT_TRUE(made->italic());
}

TEST_F(FormGroupTest, TextsComeFromTheInstalledLanguage)
{
    TableTexts texts;
    FormGroup::setTexts(&texts);
    EXPECT_EQ(FormGroup::s("hello", "Ann", 3), "Hello Ann, 3");
    // The colon is added by fieldLabel(); the language text is just "Name".
    EXPECT_EQ(FormGroup::fieldLabel("name"), "Name:");
    // The static pointer must be cleared before the local texts go out of scope, or later tests
    // would read a dead object. Without texts a lookup gives an empty string.
    FormGroup::setTexts(nullptr);
    EXPECT_EQ(FormGroup::s("name"), "");
}

} // namespace
} // namespace vuzadureza::tavrin::rummi
