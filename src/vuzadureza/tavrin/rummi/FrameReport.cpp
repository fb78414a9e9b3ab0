/*
 * Writes a plain-text snapshot of a frame: the named nodes on show with their bounds and texts,
 * then whatever the added sections append. Publishing is static and goes to the current report, so
 * callers need no reference to one and their calls do nothing when there is none. Nodes are held
 * weakly, so being listed does not keep them alive. Nothing is locked, which means publishing and
 * writing belong on one thread.
 */
#include "vuzadureza/tavrin/rummi/FrameReport.h"

#include "platform/display/Node.h"
#include "platform/display/Stage.h"
#include "platform/text/TextNode.h"
#include "vuzadureza/tavrin/util/Log.h"
#include "vuzadureza/tavrin/util/zarvogui/Label.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <system_error>

namespace vuzadureza::tavrin::rummi {

namespace {

FrameReport* sCurrent = nullptr;

// A node shows when it and every container above it are visible and it is on that stage.
bool shown(const platform::Node& aNode, const platform::Stage& aStage)
{
    if (aNode.stage() != &aStage)
    {
        return false;
    }
    // The walk starts at the node itself. An alpha of 0 hides everything below it, while a faint
    // 0.01 still counts as showing.
    for (const platform::Node* node = &aNode; node != nullptr; node = node->parent())
    {
        if (!node->visible() || node->alpha() <= 0)
        {
            return false;
        }
    }
    return true;
}

std::string whole(double aValue)
{
    // Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
    return std::to_string(static_cast<long long>(std::lround(aValue)));
}

// A text on one line: line breaks become spaces.
std::string oneLine(std::string aText)
{
    std::replace(aText.begin(), aText.end(), '\n', ' ');
    std::replace(aText.begin(), aText.end(), '\r', ' ');
    return aText;
}

} // namespace

std::string FrameReport::rectangle(const platform::Rectangle& aBox)
{
    // Each value is rounded on its own, so the sums can be off by one: x 0.5 and width 10.5 give 1
    // and 11, although the right edge lies at 11.
    return whole(aBox.x) + " " + whole(aBox.y) + " " + whole(aBox.width) + " " + whole(aBox.height);
}

FrameReport::FrameReport(std::filesystem::path aFile) : mFile(std::move(aFile))
{
    sCurrent = this;
}

FrameReport::~FrameReport()
{
    // A report made later may have taken over, and it must stay current when this one goes. The
    // earlier report is not restored when the later one is destroyed.
    if (sCurrent == this)
    {
        sCurrent = nullptr;
    }
}

FrameReport* FrameReport::current()
{
    return sCurrent;
}

void FrameReport::publish(std::string aName, const std::shared_ptr<platform::Node>& aNode)
{
    if (sCurrent == nullptr || aNode == nullptr)
    {
        return;
    }
    // Names are single words in the report.
    std::replace(aName.begin(), aName.end(), ' ', '_');
    // Names need not be unique: each call adds an entry, and entries are reported in the order
    // they were published.
    sCurrent->mEntries.push_back({std::move(aName), aNode});
}

void FrameReport::addSection(std::function<void(std::string&)> aSection)
{
    mSections.push_back(std::move(aSection));
}

std::string FrameReport::text(const platform::Stage& aStage)
{
    // Dropping dead entries first keeps the list from growing, and it is why the loop can
    // dereference the locked node without a test.
    std::erase_if(mEntries, [](const Entry& aEntry) { return aEntry.node.expired(); });
    std::string out = "frame " + std::to_string(aStage.frameCount()) + "\n";
    for (const Entry& entry : mEntries)
    {
        const std::shared_ptr<platform::Node> node = entry.node.lock();
        if (!shown(*node, aStage))
        {
            continue;
        }
        const platform::Rectangle box = node->bounds(aStage);
        out += "node " + entry.name + " " + rectangle(box);
        // The text comes last on the line because it may contain spaces, as in "node ok_button 10
        // 20 80 24 text=Next game".
        if (const auto* text = dynamic_cast<const platform::TextNode*>(node.get()))
        {
            out += " text=" + oneLine(text->text());
        }
        else if (const auto* label = dynamic_cast<const util::zarvogui::Label*>(node.get()))
        {
            out += " text=" + oneLine(label->text());
        }
        out += "\n";
    }
    for (const auto& section : mSections)
    {
        // A section writes straight into the report, so it must leave the earlier content alone
        // and end its own lines.
        section(out);
    }
    return out;
}

void FrameReport::write(const platform::Stage& aStage)
{
    const std::string report = text(aStage);
    // The report goes to a neighbouring file that is then renamed over the real one, so a reader
    // does not meet a half-written report.
    std::filesystem::path temporary = mFile;
    temporary += ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << report;
        // Closing flushes the buffered data, so a write error such as a full disk shows in the
        // stream's state before the test below. If it does, the rename is not tried and the
        // previous report stays in place.
        out.close();
        std::error_code error;
        if (out && (std::filesystem::rename(temporary, mFile, error), !error))
        {
            mFailed = false;
            return;
        }
    }
    // Only the first of a run of failures is logged, which keeps repeated writes from flooding the
    // log; a success clears the flag, so a later failure is logged again.
    if (!mFailed)
    {
        util::Log::error("report: cannot write " + mFile.string());
        mFailed = true;
    }
}

} // namespace vuzadureza::tavrin::rummi
