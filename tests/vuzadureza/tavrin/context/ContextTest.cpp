#include "vuzadureza/tavrin/context/Context.h"

#include "vuzadureza/tavrin/context/TurnControl.h"
#include "vuzadureza/tavrin/position/Position.h"
#include "vuzadureza/tavrin/rummi/GameType.h"

#include <gtest/gtest.h>

namespace vuzadureza::tavrin::context {

namespace {
// A referee that remembers which context it was copied for.
class MarkedControl : public TurnControl
{
public:
    MarkedControl(Context& aContext, int aMark) : TurnControl(aContext), mark(aMark) {}
    std::unique_ptr<TurnControl> copyFor(Context& aContext) const override
    {
        return std::make_unique<MarkedControl>(aContext, mark);
    }
    Context& boundTo() const { return context(); }
    int mark;
};
} // namespace

TEST(ContextTest, CopiesShareTheGameTypeAndCopyTheRefereeAndPosition)
{
    Context original;
    auto rules = std::make_shared<rummi::GameType>();
    original.setGameType(rules);
    original.setTurnControl(std::make_unique<MarkedControl>(original, 7));

    Context copy(original);
    EXPECT_EQ(&copy.gameType(), rules.get());
    auto* control = dynamic_cast<MarkedControl*>(&copy.turnControl());
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->mark, 7);
    EXPECT_EQ(&control->boundTo(), &copy);
    EXPECT_NE(&copy.turnControl(), &original.turnControl());
    EXPECT_EQ(&copy.position().context(), &copy);
    EXPECT_EQ(&original.position().context(), &original);
}

TEST(ContextTest, APlainContextRecordsNoMessages)
{
    Context context;
    EXPECT_FALSE(context.explain(MoveMessageId::NO_FIT));
    EXPECT_FALSE(context.explain(MoveMessageId::OPEN_FIRST_POINTS, {30}));
    context.explainIfNone(MoveMessageId::NO_FIT);
    context.clearExplanation();
}

TEST(ContextTest, ANewContextHasTheDefaultRules)
{
    Context context;
    EXPECT_EQ(context.gameType().aces(), rummi::GameType::LOW);
    EXPECT_TRUE(context.gameType().hasJokers());
    EXPECT_THROW(context.setGameType(nullptr), std::invalid_argument);
}

} // namespace vuzadureza::tavrin::context
