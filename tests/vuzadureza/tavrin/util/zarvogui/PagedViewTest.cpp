/*
 * Drives a PagedView as the root view of a test stage and checks its page stack while slides run,
 * after they end and when another operation cuts in. The page list keeps pages that were covered,
 * while the page container holds what is on show: one page at rest, two at most during a slide.
 * Time passes only by running frames, so a check right after a push sees a slide just begun, and
 * one 40 frames later sees it finished.
 */
#include "vuzadureza/tavrin/util/zarvogui/PagedView.h"

#include "ControlsFixture.h"

#include <gtest/gtest.h>

namespace vuzadureza::tavrin::util::zarvogui
{

namespace
{

class PagedViewTest : public ControlsFixture
{
  protected:
    void SetUp() override
    {
        ControlsFixture::SetUp();
        mPaged = std::make_shared<PagedView>();
        mStage.root().setRootView(mPaged);
        frames(2);
    }
    std::shared_ptr<PagedView> mPaged;
};

} // namespace

TEST_F(PagedViewTest, FirstPageShowsAtOnceLaterOnesSlide)
{
    auto first = std::make_shared<Block>(10, 10);
    mPaged->pushPage(first);
    EXPECT_EQ(mPaged->pages().size(), 1u);
    EXPECT_FALSE(mPaged->sliding());
    EXPECT_EQ(first->x(), mPaged->margin());
    // The block asks for 10 by 10, but a page is stretched to the view: the 400 wide stage less
    // two units, the 300 high one less one.
    EXPECT_EQ(first->layoutWidth(), 400 - 2 * u());
    EXPECT_EQ(first->layoutHeight(), 300 - u());

    auto second = std::make_shared<Block>(10, 10);
    mPaged->pushPage(second);
    EXPECT_TRUE(mPaged->sliding());
    // Hidden for the first two steps of the slide.
    frames();
    EXPECT_FALSE(second->visible());
    frames();
    EXPECT_FALSE(second->visible());
    frames();
    EXPECT_TRUE(second->visible());
    EXPECT_LT(first->x(), mPaged->margin());
    frames(40); // 1 / 1.7 s is about 36 frames
    EXPECT_FALSE(mPaged->sliding());
    EXPECT_EQ(second->x(), mPaged->margin());
    // The covered page has left the container but stays in the page list, which lets a later back
    // bring it in again.
    EXPECT_EQ(first->parent(), nullptr);
}

TEST_F(PagedViewTest, BackGoesBackOnePageAtATime)
{
    for (int i = 0; i < 3; ++i)
    {
        mPaged->pushPage(std::make_shared<Block>(10, 10));
        frames(40);
    }
    EXPECT_EQ(mPaged->onBack(), View::BACK_HANDLED);
    frames(40);
    EXPECT_EQ(mPaged->onBack(), View::BACK_HANDLED);
    frames(40);
    // With one page left there is nothing to go back to, so the answer changes to BACK_CLOSE and
    // the page stays.
    EXPECT_EQ(mPaged->onBack(), View::BACK_CLOSE);
    EXPECT_EQ(mPaged->pages().size(), 1u);
    mPaged->popPage(); // one page: nothing
    EXPECT_EQ(mPaged->pages().size(), 1u);
}

TEST_F(PagedViewTest, ResetToFirstPageWithoutASlide)
{
    auto first = std::make_shared<Block>(10, 10);
    mPaged->pushPage(first);
    mPaged->pushPage(std::make_shared<Block>(10, 10));
    frames(40);
    // No frame runs after this call, so the checks below hold only if the swap is complete when it
    // returns.
    mPaged->resetToFirstPage();
    EXPECT_EQ(mPaged->pages().size(), 1u);
    EXPECT_EQ(first->parent(), &mPaged->pageContainer());
    EXPECT_EQ(mPaged->pageContainer().numChildren(), 1u);
    EXPECT_FALSE(mPaged->sliding());
}

// A page operation while a slide runs: the running slide ends at once, so the page container never holds
// more than the two pages a slide moves and no page is left hidden.
TEST_F(PagedViewTest, PageOperationDuringASlideFinishesThatSlideFirst)
{
    struct Case
    {
        const char* name;
        void (*operation)(PagedView&, std::shared_ptr<Block>);
        // Pages expected at the end: a push stacks the third page on the two before it, a set
        // replaces them.
        std::size_t pages;
    };
    const Case cases[] = {
        {"push", [](PagedView& aView, std::shared_ptr<Block> aPage) { aView.pushPage(aPage); }, 3},
        {"set", [](PagedView& aView, std::shared_ptr<Block> aPage) { aView.setPage(aPage); }, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto first = std::make_shared<Block>(10, 10);
        // Both cases share the view; setting one page here drops the stack the previous case left
        // behind.
        mPaged->setPage(first);
        frames(40);
        auto second = std::make_shared<Block>(10, 10);
        mPaged->pushPage(second);
        frames(5);
        ASSERT_TRUE(mPaged->sliding());
        auto third = std::make_shared<Block>(10, 10);
        c.operation(*mPaged, third);
        EXPECT_EQ(first->parent(), nullptr);
        EXPECT_LE(mPaged->pageContainer().numChildren(), 2u);
        frames(40);
        EXPECT_FALSE(mPaged->sliding());
        EXPECT_EQ(mPaged->pages().size(), c.pages);
        EXPECT_EQ(mPaged->pageContainer().numChildren(), 1u);
        EXPECT_EQ(third->parent(), &mPaged->pageContainer());
        EXPECT_TRUE(third->visible());
        EXPECT_EQ(third->x(), mPaged->margin());
        EXPECT_EQ(second->parent(), nullptr);
    }
}

TEST_F(PagedViewTest, PopDuringAPushSlideShowsThePreviousPage)
{
    auto first = std::make_shared<Block>(10, 10);
    mPaged->pushPage(first);
    mPaged->pushPage(std::make_shared<Block>(10, 10));
    frames(5);
    // Five frames into about 36, the pop must end the push and bring back the first page, visible
    // and at the margin rather than where the slide had moved it.
    mPaged->popPage();
    frames(40);
    EXPECT_EQ(mPaged->pages().size(), 1u);
    EXPECT_EQ(mPaged->pageContainer().numChildren(), 1u);
    EXPECT_EQ(first->parent(), &mPaged->pageContainer());
    EXPECT_TRUE(first->visible());
    EXPECT_EQ(first->x(), mPaged->margin());
}

} // namespace vuzadureza::tavrin::util::zarvogui
