#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Node;
struct Rectangle;
class Stage;
}

namespace vuzadureza::tavrin::rummi {

// What the program tells a test that drives it from outside, through its window: once per frame
// it writes a small text file with the stage rectangles of the nodes that views published by
// name, and the lines of the sections the program adds (the game's cards). Views publish their
// buttons with one line each; without a report (the normal run) publishing keeps nothing.
//
// The file is written whole and renamed into place, so a reader never sees half a frame.
class FrameReport
{
public:
    explicit FrameReport(std::filesystem::path aFile);
    ~FrameReport();
    FrameReport(const FrameReport&) = delete;
    FrameReport& operator=(const FrameReport&) = delete;

    // The report of this run, or null when none is kept.
    static FrameReport* current();

    // Names aNode in the report while it lives and is shown on the stage (spaces in the name
    // become underscores). A name may be published again for a newer node; the report lists
    // every shown node of that name.
    static void publish(std::string aName, const std::shared_ptr<platform::Node>& aNode);

    // A writer of more lines, called at every write.
    void addSection(std::function<void(std::string& aOut)> aSection);

    // The report's text for the stage now: "frame N", then one line per shown named node,
    // "node NAME X Y WIDTH HEIGHT" in stage pixels (with "text=..." for a text or a label),
    // then the sections' lines.
    std::string text(const platform::Stage& aStage);
    // Writes the text to the file; a failed write is logged once.
    void write(const platform::Stage& aStage);

    const std::filesystem::path& file() const { return mFile; }

    // A stage rectangle as the report gives it: "X Y WIDTH HEIGHT" in whole pixels.
    static std::string rectangle(const platform::Rectangle& aBox);

private:
    struct Entry
    {
        std::string name;
        std::weak_ptr<platform::Node> node;
    };

    std::filesystem::path mFile;
    std::vector<Entry> mEntries;
    std::vector<std::function<void(std::string&)>> mSections;
    bool mFailed = false;
};

} // namespace vuzadureza::tavrin::rummi
