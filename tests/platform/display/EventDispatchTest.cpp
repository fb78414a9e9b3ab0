/*
 * Checks how events travel through the display tree, using a headless stage that takes injected
 * input and needs no window. Most tests build the same small tree, attach listeners that write to
 * a log or bump a counter, inject presses, moves or keys, and compare the result with an expected
 * sequence. Two tables cover stopping an event at each stage of its path and consuming a press at
 * the stage. Later tests cover clicks, coordinates, roll over, wheel, scoped listeners, stage
 * events and timers. Time moves only through the headless clock and frames, so the timing cases
 * are repeatable.
 */
#include "platform/display/Container.h"
#include "platform/display/KeyCode.h"
#include "platform/display/Stage.h"
#include "platform/window/HeadlessStage.h"

#include "platform/CaseName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform
{

namespace
{

// stage > outer > inner, inner drawing a 100 × 100 square at (10, 10).
struct Tree
{
    Tree()
    {
        outer = Container::create();
        inner = Container::create();
        inner->graphics().beginFill(0xFF0000);
        inner->graphics().drawRect(0, 0, 100, 100);
        // The square covers 10 to 110 both ways on the stage, so the presses at (50, 50) hit it.
        inner->setPosition(10, 10);
        outer->addChild(inner);
        headless.stage().addChild(outer);
    }

    // Records "name:phase" for every pointer-down listener it runs.
    void record(Node& aNode, const std::string& aName, ListenerPhase aPhase, int aPriority = 0,
                std::function<void(Event&)> aThen = {})
    {
        // The listener keeps this tree's address for the log, so a Tree must stay where it was
        // built while events are sent.
        aNode.addEventListener(EventType::POINTER_DOWN,
                               [this, aName, aThen](Event& e)
                               {
                                   // The phase comes from the event, not from how the listener was
                                   // registered: a bubble listener on the pressed node logs
                                   // "target".
                                   const char* phase = e.phase() == EventPhase::CAPTURING   ? "capture"
                                                       : e.phase() == EventPhase::AT_TARGET ? "target"
                                                                                            : "bubble";
                                   // Logged before the action runs, so a listener that stops the
                                   // event still appears in the log itself.
                                   log.push_back(aName + ":" + phase);
                                   if (aThen)
                                   {
                                       aThen(e);
                                   }
                               },
                               {aPhase, aPriority});
    }

    HeadlessStage headless;
    std::shared_ptr<Container> outer;
    std::shared_ptr<Container> inner;
    std::vector<std::string> log;
};

// One way of stopping a press, with the log it must leave. The place to stop is written as a log
// entry, such as "outer:capture"; an empty one matches no listener.
struct StopCase
{
    const char* name;
    // Where a listener stops the event, and how.
    std::string stopAt;
    enum Kind
    {
        NONE,
        STOP,
        STOP_IMMEDIATE
    } kind;
    std::vector<std::string> expected;

    // Lets gtest print the case by name in its messages.
    friend void PrintTo(const StopCase& aCase, std::ostream* aOut) { *aOut << aCase.name; }
};

class EventStopTest : public ::testing::TestWithParam<StopCase>
{
};

TEST_P(EventStopTest, CaptureTargetBubbleAndStopping)
{
    const StopCase& c = GetParam();
    Tree tree;
    // Gives the stopping action to the one listener whose label equals the case's stopAt. The
    // others get an empty function, which record() skips.
    const auto stopper = [&c](const std::string& aWhere) -> std::function<void(Event&)>
    {
        if (aWhere != c.stopAt)
        {
            return {};
        }
        return [kind = c.kind](Event& e)
        {
            if (kind == StopCase::STOP)
            {
                // Lets the remaining listeners on the same node finish before the event ends.
                e.stopPropagation();
            }
            else if (kind == StopCase::STOP_IMMEDIATE)
            {
                // Ends the event at once, so later listeners on the same node are skipped too.
                e.stopImmediatePropagation();
            }
        };
    };
    Stage& stage = tree.headless.stage();
    tree.record(stage, "stage", ListenerPhase::CAPTURE, 0, stopper("stage:capture"));
    tree.record(stage, "stage", ListenerPhase::BUBBLE, 0, stopper("stage:bubble"));
    tree.record(*tree.outer, "outer", ListenerPhase::CAPTURE, 0, stopper("outer:capture"));
    // The second listener on the node tells the two kinds of stop apart. Stopped at
    // "outer:capture", the log still gains "outer2:capture" after a plain stop, but not after an
    // immediate one.
    tree.record(*tree.outer, "outer2", ListenerPhase::CAPTURE);
    tree.record(*tree.outer, "outer", ListenerPhase::BUBBLE, 0, stopper("outer:bubble"));
    tree.record(*tree.inner, "inner", ListenerPhase::BUBBLE, 0, stopper("inner:target"));
    // Serves the same purpose at the target, after the listener named inner.
    tree.record(*tree.inner, "inner2", ListenerPhase::BUBBLE);
    // A capture listener on the target itself does not run at the target.
    tree.record(*tree.inner, "innerCapture", ListenerPhase::CAPTURE);

    tree.headless.press({50, 50});

    EXPECT_EQ(tree.log, c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, EventStopTest,
    ::testing::Values(StopCase{"no stop",
                               "",
                               StopCase::NONE,
                               {"stage:capture", "outer:capture", "outer2:capture", "inner:target",
                                "inner2:target", "outer:bubble", "stage:bubble"}},
                      StopCase{"stop in capture finishes the node",
                               "outer:capture",
                               StopCase::STOP,
                               {"stage:capture", "outer:capture", "outer2:capture"}},
                      StopCase{"stop immediate in capture",
                               "outer:capture",
                               StopCase::STOP_IMMEDIATE,
                               {"stage:capture", "outer:capture"}},
                      StopCase{"stop at target",
                               "inner:target",
                               StopCase::STOP,
                               {"stage:capture", "outer:capture", "outer2:capture", "inner:target",
                                "inner2:target"}},
                      StopCase{"stop immediate at target",
                               "inner:target",
                               StopCase::STOP_IMMEDIATE,
                               {"stage:capture", "outer:capture", "outer2:capture", "inner:target"}},
                      StopCase{"stop while bubbling",
                               "outer:bubble",
                               StopCase::STOP,
                               {"stage:capture", "outer:capture", "outer2:capture", "inner:target",
                                "inner2:target", "outer:bubble"}}),
    test::CaseNamer());

TEST(EventDispatchTest, HigherPriorityRunsFirstThenOrderOfAdding)
{
    Tree tree;
    Stage& stage = tree.headless.stage();
    // Added in the order -5, 0, 10, 0, so neither plain adding order nor its reverse gives the
    // expected log. The two listeners at 0 must keep their order, first before second.
    tree.record(stage, "low", ListenerPhase::CAPTURE, -5);
    tree.record(stage, "first", ListenerPhase::CAPTURE, 0);
    tree.record(stage, "high", ListenerPhase::CAPTURE, 10);
    tree.record(stage, "second", ListenerPhase::CAPTURE, 0);
    // Runs last despite its priority of 0 being above -5: priorities order listeners within one
    // node and phase, and the stage's capture phase comes before the target.
    tree.record(*tree.inner, "inner", ListenerPhase::BUBBLE);

    tree.headless.press({50, 50});

    EXPECT_EQ(tree.log, (std::vector<std::string>{"high:capture", "first:capture", "second:capture",
                                                  "low:capture", "inner:target"}));
}

// A press at one point, what the highest listener does with it, the log expected from the press,
// and the number of clicks the stage then hears.
struct RootPressCase
{
    const char* name;
    Point at;
    // What the priority-10 stage capture listener does with the press.
    enum Consume
    {
        NOTHING,
        SWALLOW, // stop immediately and prevent the default
        STOP,
        PREVENT_DEFAULT
    } consume;
    std::vector<std::string> expected;
    int clicks;

    friend void PrintTo(const RootPressCase& aCase, std::ostream* aOut) { *aOut << aCase.name; }
};

class RootPressTest : public ::testing::TestWithParam<RootPressCase>
{
};

// Display-level press listeners see every press once, in priority order, wherever it lands.
TEST_P(RootPressTest, StageCaptureListenersSeeEveryPressOnce)
{
    const RootPressCase& c = GetParam();
    Tree tree;
    Stage& stage = tree.headless.stage();
    int clicks = 0;
    // Hears clicks from both places: one on the child bubbles up to the stage, one on the bare
    // stage has the stage as its target.
    stage.addEventListener(EventType::CLICK, [&](Event&) { ++clicks; });
    tree.record(stage, "first", ListenerPhase::CAPTURE, 0);
    // Added after "first" but ahead of it by priority, so its action decides whether the rest of
    // the capture listeners run.
    tree.record(stage, "high", ListenerPhase::CAPTURE, 10,
                [kind = c.consume](Event& e)
                {
                    if (kind == RootPressCase::SWALLOW)
                    {
                        // Both calls belong to swallowing: stopping hides the press from the other
                        // listeners, preventing the default withholds the click.
                        e.stopImmediatePropagation();
                        e.preventDefault();
                    }
                    else if (kind == RootPressCase::STOP)
                    {
                        // On the bare stage the other capture listeners still run, but the stage's
                        // bubble listener, which would log "stage:target", does not.
                        e.stopPropagation();
                    }
                    else if (kind == RootPressCase::PREVENT_DEFAULT)
                    {
                        // The press goes on to every listener as usual; only the click count tells
                        // the difference.
                        e.preventDefault();
                    }
                });
    tree.record(stage, "second", ListenerPhase::CAPTURE, 0);
    // Logs "stage:bubble" for a press on the child and "stage:target" for one on the bare stage,
    // which shows where the press landed.
    tree.record(stage, "stage", ListenerPhase::BUBBLE);
    tree.record(*tree.inner, "inner", ListenerPhase::BUBBLE);

    // A press and a release at one point. The log records only the press, the counter only the
    // click that may follow.
    tree.headless.click(c.at);

    EXPECT_EQ(tree.log, c.expected);
    EXPECT_EQ(clicks, c.clicks);
}

// Inside the square's 10 to 110 range; the next point lies outside it, with no other node there.
constexpr Point ON_CHILD{50, 50};
constexpr Point BARE_STAGE{300, 300};

INSTANTIATE_TEST_SUITE_P(
    Table, RootPressTest,
    ::testing::Values(RootPressCase{"press on a child",
                                    ON_CHILD,
                                    RootPressCase::NOTHING,
                                    {"high:capture", "first:capture", "second:capture", "inner:target",
                                     "stage:bubble"},
                                    1},
                      RootPressCase{"press on the bare stage",
                                    BARE_STAGE,
                                    RootPressCase::NOTHING,
                                    {"high:capture", "first:capture", "second:capture", "stage:target"},
                                    1},
                      RootPressCase{"higher priority swallows a press on a child",
                                    ON_CHILD,
                                    RootPressCase::SWALLOW,
                                    {"high:capture"},
                                    0},
                      RootPressCase{"higher priority swallows a press on the bare stage",
                                    BARE_STAGE,
                                    RootPressCase::SWALLOW,
                                    {"high:capture"},
                                    0},
                      RootPressCase{"stop on the bare stage finishes the stage's capture listeners",
                                    BARE_STAGE,
                                    RootPressCase::STOP,
                                    {"high:capture", "first:capture", "second:capture"},
                                    0},
                      RootPressCase{"prevented default on the bare stage still travels but gives no click",
                                    BARE_STAGE,
                                    RootPressCase::PREVENT_DEFAULT,
                                    {"high:capture", "first:capture", "second:capture", "stage:target"},
                                    0}),
    test::CaseNamer());

TEST(EventDispatchTest, StageCaptureListenersHearReleasesOnTheBareStage)
{
    Tree tree;
    int releases = 0;
    // Runs although the release has the stage itself as its target. Capture listeners on other
    // nodes, such as innerCapture above, do not run at their own target.
    ScopedListener up(tree.headless.stage(), EventType::POINTER_UP, [&](Event&) { ++releases; },
                      {ListenerPhase::CAPTURE});
    tree.headless.press({50, 50});
    // Released far from the pressed square, so the event does not depend on the node that took the
    // press.
    tree.headless.release({300, 300});
    EXPECT_EQ(releases, 1);
}

TEST(EventDispatchTest, RootPressListenerCanSwallowThePressAndItsClick)
{
    Tree tree;
    int clicks = 0;
    int innerPresses = 0;
    tree.inner->addEventListener(EventType::CLICK, [&](Event&) { ++clicks; });
    tree.inner->addEventListener(EventType::POINTER_DOWN, [&](Event&) { ++innerPresses; });

    // Shows that both counters work before the swallowing listener is added; otherwise the later
    // unchanged counts would prove nothing.
    tree.headless.click({50, 50});
    EXPECT_EQ(clicks, 1);

    // The id is kept so that exactly this listener can be removed again below.
    const ListenerId swallow = tree.headless.stage().addEventListener(EventType::POINTER_DOWN,
                                                                      [](Event& e)
                                                                      {
                                                                          e.stopImmediatePropagation();
                                                                          e.preventDefault();
                                                                      },
                                                                      {ListenerPhase::CAPTURE, 100});
    tree.headless.click({50, 50});
    EXPECT_EQ(clicks, 1) << "no click after a swallowed press";
    // Still 1 from the first click: the stage's capture phase comes before the target, so the
    // square never saw the second press.
    EXPECT_EQ(innerPresses, 1);

    ASSERT_TRUE(tree.headless.stage().removeEventListener(swallow));
    tree.headless.click({50, 50});
    // Once the listener is gone the click returns, so the swallowed press left no lasting state
    // behind.
    EXPECT_EQ(clicks, 2);
}

TEST(EventDispatchTest, ClickNeedsPressAndReleaseOnTheSameNode)
{
    Tree tree;
    auto other = Container::create();
    other->graphics().beginFill(0x00FF00);
    // Covers 200 to 250 across and 0 to 50 down, clear of the inner square, so the release at
    // (220, 20) lands on this node.
    other->graphics().drawRect(200, 0, 50, 50);
    tree.headless.stage().addChild(other);
    int innerClicks = 0;
    int otherClicks = 0;
    int stageClicks = 0;
    tree.inner->addEventListener(EventType::CLICK, [&](Event&) { ++innerClicks; });
    other->addEventListener(EventType::CLICK, [&](Event&) { ++otherClicks; });
    tree.headless.stage().addEventListener(EventType::CLICK, [&](Event&) { ++stageClicks; });

    tree.headless.press({50, 50});
    tree.headless.release({220, 20});

    EXPECT_EQ(innerClicks, 0);
    EXPECT_EQ(otherClicks, 0);
    // The stage is an ancestor of both nodes, yet it gets no click either: the press and the
    // release have to share their target.
    EXPECT_EQ(stageClicks, 0);
}

TEST(EventDispatchTest, ClickCountAndModifiersAndRightButton)
{
    Tree tree;
    std::vector<int> counts;
    bool shift = false;
    int rightDowns = 0;
    int rightUps = 0;
    tree.inner->addEventListener(EventType::POINTER_DOWN,
                                 [&](Event& e)
                                 {
                                     // One entry for each press, so the vector also shows how many
                                     // presses reached this listener.
                                     counts.push_back(e.as<PointerEvent>().clickCount());
                                     shift = e.as<PointerEvent>().shiftKey();
                                 });
    tree.inner->addEventListener(EventType::RIGHT_DOWN, [&](Event&) { ++rightDowns; });
    tree.inner->addEventListener(EventType::RIGHT_UP, [&](Event&) { ++rightUps; });

    tree.headless.click({50, 50});
    tree.headless.clock().advance(200);
    // 200 ms later and one unit away still continues the series, giving a count of 2.
    tree.headless.click({51, 50}, SHIFT);
    tree.headless.clock().advance(600);
    // 600 ms later the series has lapsed and the count starts again at 1.
    tree.headless.click({51, 50});
    // The secondary button has its own event types: the two right counters rise to 1 while counts
    // keeps its three entries.
    tree.headless.press({50, 50}, PointerButton::SECONDARY);
    tree.headless.release({50, 50}, PointerButton::SECONDARY);

    EXPECT_EQ(counts, (std::vector<int>{1, 2, 1}));
    // The last primary press was made without Shift and overwrote the value from the second one.
    EXPECT_FALSE(shift);
    EXPECT_EQ(rightDowns, 1);
    EXPECT_EQ(rightUps, 1);
}

TEST(EventDispatchTest, LocalCoordinatesFollowTheCurrentNode)
{
    Tree tree;
    tree.outer->setPosition(100, 0);
    // The scale applies to the whole subtree, so on the stage the inner square now starts at (120,
    // 20) and is 200 wide.
    tree.outer->setScale(2);
    Point atInner;
    Point atOuter;
    tree.inner->addEventListener(EventType::POINTER_DOWN,
                                 [&](Event& e) { atInner = e.as<PointerEvent>().localPoint(); });
    tree.outer->addEventListener(EventType::POINTER_DOWN,
                                 [&](Event& e) { atOuter = e.as<PointerEvent>().localPoint(); });

    tree.headless.press({140, 60});

    // Undoes outer's placement: (140 - 100) / 2 = 20 and 60 / 2 = 30.
    EXPECT_EQ(atOuter, (Point{20, 30}));
    // Then takes off inner's own position of (10, 10), leaving (10, 20). Each listener reads the
    // point in its own node's space, though both handle the same press.
    EXPECT_EQ(atInner, (Point{10, 20}));
}

TEST(EventDispatchTest, RollOverAndOutFollowThePointerAndTheTree)
{
    Tree tree;
    std::vector<std::string> log;
    tree.outer->addEventListener(EventType::ROLL_OVER, [&](Event&) { log.push_back("outer over"); });
    tree.outer->addEventListener(EventType::ROLL_OUT, [&](Event&) { log.push_back("outer out"); });
    tree.inner->addEventListener(EventType::ROLL_OVER, [&](Event&) { log.push_back("inner over"); });
    tree.inner->addEventListener(EventType::ROLL_OUT, [&](Event&) { log.push_back("inner out"); });

    tree.headless.moveTo({50, 50});
    // Stays inside the square, so it must add nothing to the log.
    tree.headless.moveTo({60, 60});
    // Entering reports the ancestor first; leaving, checked below, reports the deepest node first.
    EXPECT_EQ(log, (std::vector<std::string>{"outer over", "inner over"}));

    // The square moves away under a resting pointer: the next frame notices.
    log.clear();
    // The square now starts at 300, and the pointer still rests at (60, 60). No pointer event is
    // sent, so the frame has to repeat the hit test.
    tree.inner->setX(300);
    tree.headless.runFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"inner out", "outer out"}));
}

TEST(EventDispatchTest, WheelBubblesWithItsDelta)
{
    Tree tree;
    double delta = 0;
    // The listener sits on the parent while the wheel turns over the child, so the event has to
    // bubble to be heard.
    tree.outer->addEventListener(EventType::WHEEL, [&](Event& e) { delta = e.as<PointerEvent>().delta(); });
    tree.headless.stage().injectWheel({50, 50}, 3);
    EXPECT_EQ(delta, 3);
}

TEST(EventDispatchTest, StageListenersSeeMovesAndReleasesOutsideTheNodes)
{
    Tree tree;
    std::vector<Point> moves;
    int releases = 0;
    bool heldDuringMove = false;
    {
        // Both listeners end with this block, which the later move relies on.
        ScopedListener move(tree.headless.stage(), EventType::POINTER_MOVE,
                            [&](Event& e)
                            {
                                moves.push_back(e.as<PointerEvent>().stagePoint());
                                heldDuringMove = e.as<PointerEvent>().buttonDown();
                            });
        ScopedListener up(tree.headless.stage(), EventType::POINTER_UP, [&](Event&) { ++releases; });
        tree.headless.press({50, 50});
        // Over no node, and with the button still held from the press on the square.
        tree.headless.moveTo({500, 400});
        tree.headless.release({700, 500});
    }
    tree.headless.moveTo({10, 10});
    // One move from inside the block. Neither the release at a new point nor the move after the
    // block adds another.
    EXPECT_EQ(moves.size(), 1u) << "the scoped listener is gone";
    EXPECT_TRUE(heldDuringMove);
    EXPECT_EQ(releases, 1);
}

TEST(EventDispatchTest, AddedAndRemovedReachTheWholeSubtree)
{
    HeadlessStage headless;
    auto parent = Container::create();
    auto child = Container::create();
    parent->addChild(child);
    std::vector<std::string> log;
    parent->addEventListener(EventType::ADDED_TO_STAGE, [&](Event&) { log.push_back("parent added"); });
    child->addEventListener(EventType::ADDED_TO_STAGE, [&](Event&) { log.push_back("child added"); });
    child->addEventListener(EventType::REMOVED_FROM_STAGE,
                            [&](Event& e)
                            {
                                // Asks the target while the event runs: the child must still reach
                                // its stage during the removal event, so that listeners can clean
                                // up through it.
                                log.push_back(std::string("child removed, on stage: ") +
                                              (e.target()->stage() != nullptr ? "yes" : "no"));
                            });

    headless.stage().addChild(parent);
    headless.stage().removeChild(*parent);
    auto offStage = Container::create();
    // Gaining a parent that is not on a stage must not send the added event, so the log ends with
    // the removal.
    offStage->addChild(parent);

    // The parent hears of the adding before its child. It has no removal listener, so only the
    // child's removal is logged.
    EXPECT_EQ(log, (std::vector<std::string>{"parent added", "child added", "child removed, on stage: yes"}));
}

TEST(EventDispatchTest, FrameResizeActivationAndKeysReachTheStage)
{
    HeadlessStage headless(200, 100);
    Stage& stage = headless.stage();
    std::vector<std::string> log;
    stage.addEventListener(EventType::ENTER_FRAME, [&](Event&) { log.push_back("enter"); });
    stage.addEventListener(EventType::EXIT_FRAME, [&](Event&) { log.push_back("exit"); });
    stage.addEventListener(EventType::RESIZE,
                           [&](Event&)
                           {
                               // Reads the size from the stage itself, which must therefore be
                               // updated before the event is sent.
                               log.push_back("resize " + std::to_string(stage.stageWidth()) + "x" +
                                             std::to_string(stage.stageHeight()));
                           });
    stage.addEventListener(EventType::DEACTIVATE, [&](Event&) { log.push_back("deactivate"); });
    stage.addEventListener(EventType::ACTIVATE, [&](Event&) { log.push_back("activate"); });
    stage.addEventListener(EventType::KEY_DOWN,
                           [&](Event& e)
                           {
                               const auto& key = e.as<KeyEvent>();
                               log.push_back("key " + std::to_string(key.keyCode()) +
                                             (key.ctrlKey() ? " ctrl" : ""));
                               if (key.keyCode() == KeyCode::BACK)
                               {
                                   // Only this key is refused, so the two results below show that
                                   // injectKeyDown reports the outcome of its own event.
                                   e.preventDefault();
                               }
                           });

    headless.runFrames(1);
    stage.injectResize(300, 150);
    stage.injectActivation(Activation::INACTIVE);
    // Repeats the state the stage is already in; only a change sends an event, so "deactivate" is
    // logged once.
    stage.injectActivation(Activation::INACTIVE);
    stage.injectActivation(Activation::ACTIVE);
    const bool escapePrevented = stage.injectKeyDown(KeyCode::ESCAPE);
    const bool backPrevented = stage.injectKeyDown(KeyCode::BACK);
    // A lower case letter gives the code of its capital, 90 for Z, and the modifier travels with
    // the event.
    stage.injectKeyDown(KeyCode::letter('z'), CONTROL);

    EXPECT_FALSE(escapePrevented);
    EXPECT_TRUE(backPrevented);
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "exit", "resize 300x150", "deactivate", "activate",
                                             "key 27", "key 16777238", "key 90 ctrl"}));
}

TEST(EventDispatchTest, ListenerRemovedDuringDispatchIsNotCalled)
{
    Tree tree;
    int second = 0;
    ListenerId secondId = 0;
    // Runs first because listeners of equal priority keep their order of adding. It captures
    // secondId by reference, so it sees the value assigned on the next statement rather than the
    // initial 0.
    tree.inner->addEventListener(EventType::POINTER_DOWN,
                                 [&](Event&) { tree.inner->removeEventListener(secondId); });
    secondId = tree.inner->addEventListener(EventType::POINTER_DOWN, [&](Event&) { ++second; });
    tree.headless.press({50, 50});
    // The removal takes effect within the running dispatch, even though the second listener was in
    // place when the press began.
    EXPECT_EQ(second, 0);
}

TEST(EventDispatchTest, StageTimersFireAtTheFirstFrameAtOrAfterTheirTime)
{
    HeadlessStage headless;
    std::vector<int> fired;
    Timers& timers = headless.stage().timers();
    timers.start(40, [&] { fired.push_back(1); });
    // Due before the first frame ends, so only the cancel below can keep 2 out of the list.
    const Timers::TimerId cancelled = timers.start(10, [&] { fired.push_back(2); });
    // Even a delay of 0 waits for a frame instead of running inside start().
    timers.start(0, [&] { fired.push_back(3); });
    timers.cancel(cancelled);

    headless.runFrames(1); // 17 ms
    EXPECT_EQ(fired, (std::vector<int>{3}));
    headless.runFrames(2); // 50 ms
    // The 40 ms timer was not yet due at 17 ms and has run by 50 ms. It was started first but
    // fires last, so the due time decides and not the order of starting.
    EXPECT_EQ(fired, (std::vector<int>{3, 1}));
}

} // namespace

} // namespace platform
