/*
 * Checks the text report that describes what a frame shows: a frame line, one line for each
 * visible published node, then the added sections. Nodes are published through a static call that
 * reaches the live report, and text() works out their places on the stage at the moment it is
 * called. The tests build small display trees, change visibility or parents between calls, and
 * compare the lines. The last test writes the report to disk and reads it back.
 */
#include "vuzadureza/tavrin/rummi/FrameReport.h"

#include "platform/display/Container.h"
#include "platform/display/Shape.h"
#include "platform/text/TextNode.h"
#include "platform/window/HeadlessStage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace vuzadureza::tavrin::rummi {
namespace {

// The rectangle is drawn at the shape's own origin and moved by its position, so the reported
// place comes from the display tree and not from the drawing.
std::shared_ptr<platform::Shape> box(double aX, double aY, double aWidth, double aHeight)
{
    auto shape = platform::Shape::create();
    shape->graphics().beginFill(0x336699);
    shape->graphics().drawRect(0, 0, aWidth, aHeight);
    shape->graphics().endFill();
    shape->setPosition(aX, aY);
    return shape;
}

TEST(FrameReportTest, WithoutAReportPublishingKeepsNothing)
{
    // Holds as long as no report is alive; the other tests keep theirs as locals that end with the
    // test.
    ASSERT_EQ(FrameReport::current(), nullptr);
    platform::HeadlessStage headless(200, 100);
    auto button = box(10, 10, 20, 20);
    headless.stage().addChild(button);
    // Published before a report exists, the node is dropped rather than kept for the report made
    // next.
    FrameReport::publish("early", button);
    FrameReport report("unused.txt");
    EXPECT_EQ(report.text(headless.stage()).find("early"), std::string::npos);
}

TEST(FrameReportTest, ListsShownNodesInStagePixels)
{
    platform::HeadlessStage headless(400, 300);
    FrameReport report("unused.txt");
    auto panel = platform::Container::create();
    panel->setPosition(100, 50);
    panel->setScale(2);
    headless.stage().addChild(panel);
    auto button = box(10, 5, 30, 10);
    panel->addChild(button);
    // The space in the name becomes an underscore in the output, so the fields of a node line can
    // be split at spaces.
    FrameReport::publish("play button", button);
    auto label = platform::TextNode::create();
    // The line break must come out as a space, because each node takes one line of the report.
    label->setText("two\nlines");
    panel->addChild(label);
    FrameReport::publish("label", label);
    auto hidden = box(0, 0, 5, 5);
    hidden->setVisible(false);
    panel->addChild(hidden);
    FrameReport::publish("hidden", hidden);
    // Published but never added to the stage, so it has no place to report.
    auto offStage = box(0, 0, 5, 5);
    FrameReport::publish("off stage", offStage);
    headless.runFrames();

    const std::string text = report.text(headless.stage());
    EXPECT_TRUE(text.starts_with("frame ")) << text;
    // (100 + 2 × 10, 50 + 2 × 5), 60 by 20: the scale of the panel counts.
    EXPECT_NE(text.find("node play_button 120 60 60 20\n"), std::string::npos) << text;
    EXPECT_NE(text.find("node label "), std::string::npos) << text;
    EXPECT_NE(text.find(" text=two lines\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("hidden"), std::string::npos) << text;
    EXPECT_EQ(text.find("off_stage"), std::string::npos) << text;

    // Hiding a container hides what is inside it; a node that is gone leaves the report.
    panel->setVisible(false);
    EXPECT_EQ(report.text(headless.stage()).find("play_button"), std::string::npos);
    // Shown again before the removal; otherwise the hidden panel alone would explain why the
    // button is absent.
    panel->setVisible(true);
    panel->removeChild(*button);
    button.reset();
    EXPECT_EQ(report.text(headless.stage()).find("play_button"), std::string::npos);
}

TEST(FrameReportTest, SectionsFollowTheNodesAndTheFileIsWrittenWhole)
{
    const std::filesystem::path folder = std::filesystem::path(RUMMI_TEST_OUTPUT_DIR) / "scratch" / "frame-report";
    // Clears what an earlier run left, so the test cannot read an old report.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    platform::HeadlessStage headless(100, 100);
    FrameReport report(folder / "report.txt");
    // A section appends to the text it is given and brings its own line break.
    report.addSection([](std::string& aOut) { aOut += "hand 0102\n"; });
    headless.runFrames();
    report.write(headless.stage());
    std::ifstream in(folder / "report.txt");
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(written, "frame " + std::to_string(headless.stage().frameCount()) + "\nhand 0102\n");
    // No file with the added ending .new may remain beside the finished report.
    EXPECT_FALSE(std::filesystem::exists(folder / "report.txt.new"));

    // A folder that is not there: the write fails, is logged, and the game goes on.
    FrameReport lost(folder / "missing" / "report.txt");
    lost.write(headless.stage());
    // A failed write must not create the folder either.
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
}

} // namespace
} // namespace vuzadureza::tavrin::rummi
