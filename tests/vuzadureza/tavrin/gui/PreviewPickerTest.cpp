/*
 * Checks how a picker loads its previews: one request at a time, only for rows near the visible
 * ones, and with no effect once the picker is gone. A picker made for the test stores each answer
 * callback in a list owned by the test, which then decides when a preview arrives. The length of
 * that list is therefore the number of requests made so far.
 */
#include "vuzadureza/tavrin/gui/PreviewPicker.h"

#include "ScreenStage.h"
#include "platform/display/PictureNode.h"
#include "vuzadureza/tavrin/gui/SettingsView.h"
#include "vuzadureza/tavrin/util/zarvogui/ScrollPane.h"

#include <gtest/gtest.h>

namespace vuzadureza::tavrin::gui {
namespace {

using testing::ScreenStage;

// A picker whose previews come when the test hands them over.
class HeldPicker final : public PreviewPicker
{
public:
    // The list of answers is held by reference and must outlive the picker, which lets the test
    // call an answer after the picker has been destroyed.
    HeldPicker(std::shared_ptr<ScreenHost> aHost, std::vector<std::string> aNames, std::vector<Answer>& aAnswers)
        : PreviewPicker(std::move(aHost), {}, "Held", "b", std::move(aNames), 0), mAnswers(aAnswers)
    {
        // Started here and not in the base constructor, because loading calls the virtual
        // requestPreview(), which needs this class and its mAnswers to be ready.
        startLoading();
    }
    std::vector<std::string> chosen;

protected:
    void requestPreview(const std::string&, Answer aAnswer) override { mAnswers.push_back(std::move(aAnswer)); }
    void choose(const std::string& aName) override { chosen.push_back(aName); }

private:
    std::vector<Answer>& mAnswers;
};

// Makes a new node on each call, so that no two buttons share one.
std::shared_ptr<platform::Node> preview()
{
    return platform::PictureNode::create(platform::Picture::create(150, 100, 0xFF3388CC));
}

TEST(PreviewPickerTest, OneRequestAtATimeAndAnAnswerAfterThePickerHasGoneIsDropped)
{
    ScreenStage stage;
    std::vector<PreviewPicker::Answer> answers;
    std::weak_ptr<platform::Node> gone;
    {
        // The block ends the test's own shared pointer. If it lived on, the weak pointer could not
        // expire.
        auto picker = std::make_shared<HeldPicker>(stage.shared(), std::vector<std::string>{"a", "b", "c"}, answers);
        gone = picker;
        stage.root().pushView(picker);
        stage.settle();
        ASSERT_EQ(answers.size(), 1U) << "one preview asked for";
        answers[0](preview());
        stage.frames(2);
        ASSERT_EQ(answers.size(), 2U) << "the next one a frame after the button was shown";
        ASSERT_EQ(picker->buttons().size(), 1U);
        EXPECT_TRUE(picker->buttons()[0]->visible());
        // The picker is closed while its second request is still unanswered.
        stage.root().popView();
        stage.settle();
    }
    ASSERT_TRUE(gone.expired()) << "the picker is discarded";
    // The preview asked for last arrives now (the address checker sees any use of the picker).
    answers[1](preview());
    stage.frames(3);
    EXPECT_EQ(answers.size(), 2U) << "nothing more is asked for";
}

TEST(PreviewPickerTest, OnlyRowsWithinAScreenOfTheVisibleOnesAreAskedFor)
{
    // The size is fixed because the number of rows asked for depends on the height of the view.
    ScreenStage stage(1280, 720);
    std::vector<PreviewPicker::Answer> answers;
    std::vector<std::string> names;
    for (int i = 0; i < 400; ++i)
    {
        // Counting from 1000 gives every name four digits, so order by text and order by number
        // agree.
        names.push_back("n" + std::to_string(1000 + i));
    }
    auto picker = std::make_shared<HeldPicker>(stage.shared(), names, answers);
    stage.root().pushView(picker);
    stage.settle();
    // Every preview comes at once, as from files already held.
    const auto answerAll = [&](int aFrames)
    {
        std::size_t answered = 0;
        for (int frame = 0; frame < aFrames; ++frame)
        {
            while (answered < answers.size())
            {
                answers[answered++](preview());
            }
            stage.frames();
        }
    };
    answerAll(300);
    // The later checks compare with this count, so they don't depend on how many buttons fit in a
    // row.
    const std::size_t first = answers.size();
    const auto& pane = picker->scrollPane();
    ASSERT_NE(pane, nullptr);
    EXPECT_GT(pane->contentHeight(), 2 * pane->viewHeight()) << "the rows fill the screen and one more";
    EXPECT_LT(first, 100U) << "a screen and a half of rows, not the whole list";
    answerAll(100);
    EXPECT_EQ(answers.size(), first) << "nothing more while the list is not scrolled";

    // The furthest scroll position: content 2000 high in a view of 600 gives 1400, which shows the
    // end of what is loaded so far.
    pane->setScrollY(pane->contentHeight() - pane->viewHeight());
    answerAll(300);
    EXPECT_GT(answers.size(), first) << "scrolling on asks for the next rows";
    EXPECT_LT(answers.size(), names.size());
}

} // namespace
} // namespace vuzadureza::tavrin::gui
