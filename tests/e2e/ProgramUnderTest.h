/*
 * Launches a program as a child process and turns the text report it writes into values a test can
 * compare. The constructor of ProgramUnderTest passes the report path on the command line, and
 * report() rereads that file on each call and hands its text to Report::parse. The free functions
 * below work on such a parsed snapshot, reducing cards and melds to sorted lists so that order
 * does not matter. The child's end is recorded once in mStatus, which running(), waitForExit() and
 * killHard() all consult before touching the process.
 */
#pragma once

// The real program as a child process with a data and configuration home of its own, and the
// report it writes once per frame, read back into its parts.

#include "ChildProgram.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>


namespace e2e {

namespace fs = std::filesystem;

struct Box
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    // Integer division rounds an odd size down: x 10 and width 5 give 12, which is still inside
    // the box.
    int centerX() const { return x + width / 2; }
    int centerY() const { return y + height / 2; }
    // The right and bottom edges are outside: x 10 and width 5 cover 10 to 14. A box of zero width
    // or height contains no point.
    bool contains(int aX, int aY) const { return aX >= x && aY >= y && aX < x + width && aY < y + height; }
};

struct NodeLine
{
    std::string name;
    Box box;
    std::string text;
};

struct CardLine
{
    std::string code;
    std::string place;
    Box box;
    // The hint's glow in hundredths: above 0 while it shows.
    int glow = -1;
    bool selected = false;
};

// One frame's report.
struct Report
{
    // Stays -1 until a frame line is read, which is what valid() tests.
    long frame = -1;
    bool starting = false;
    std::map<std::string, int> game;
    std::vector<NodeLine> nodes;
    std::string hand;
    std::vector<std::string> hands;
    std::vector<std::string> table;
    std::string stock;
    // Kept as reported, commas between slots included; allCards() strips them.
    std::string spares;
    std::string held;
    std::vector<CardLine> cards;

    bool valid() const { return frame >= 0; }
    // A missing key gives the default, so with -1 it can be told apart from a reported 0. has()
    // passes 0 instead, which makes missing and zero both false.
    int value(const std::string& aKey, int aDefault = -1) const
    {
        const auto found = game.find(aKey);
        return found == game.end() ? aDefault : found->second;
    }
    bool has(const std::string& aKey) const { return value(aKey, 0) != 0; }
    // The newest shown node of that name.
    std::optional<NodeLine> node(const std::string& aName) const
    {
        // parse() appends nodes in report order, so searching from the back finds the last one
        // when a name occurs more than once.
        for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        {
            if (it->name == aName)
            {
                return *it;
            }
        }
        return std::nullopt;
    }
    std::vector<NodeLine> nodesStartingWith(const std::string& aPrefix) const
    {
        std::vector<NodeLine> found;
        for (const NodeLine& line : nodes)
        {
            // Searching backwards from position 0 can match only at the start, which makes this a
            // prefix test. An empty prefix matches every node.
            if (line.name.rfind(aPrefix, 0) == 0)
            {
                found.push_back(line);
            }
        }
        return found;
    }
    std::vector<CardLine> cardsIn(const std::string& aPlace) const
    {
        std::vector<CardLine> found;
        for (const CardLine& card : cards)
        {
            if (card.place == aPlace)
            {
                found.push_back(card);
            }
        }
        return found;
    }
    std::optional<CardLine> card(const std::string& aCode, const std::string& aPlace) const
    {
        for (const CardLine& card : cards)
        {
            if (card.code == aCode && card.place == aPlace)
            {
                return card;
            }
        }
        return std::nullopt;
    }

    // The first word of each line selects how the rest is read; blank lines and unknown kinds are
    // skipped. Node, card, hands and table lines add to their lists, while a repeated single value
    // such as stock replaces the earlier one. Empty text gives a default Report, for which valid()
    // is false.
    static Report parse(const std::string& aText)
    {
        Report report;
        std::istringstream lines(aText);
        std::string line;
        while (std::getline(lines, line))
        {
            std::istringstream words(line);
            std::string kind;
            words >> kind;
            if (kind == "frame")
            {
                words >> report.frame;
            }
            else if (kind == "game")
            {
                std::string pair;
                while (words >> pair)
                {
                    // A word without an equals sign marks the game as starting, whatever the word
                    // is. Otherwise "round=3" stores 3 under "round"; the part after the sign must
                    // begin with a number, since std::stoi throws if it does not.
                    const std::size_t equals = pair.find('=');
                    if (equals == std::string::npos)
                    {
                        report.starting = true;
                        continue;
                    }
                    report.game[pair.substr(0, equals)] = std::stoi(pair.substr(equals + 1));
                }
            }
            else if (kind == "node")
            {
                NodeLine node;
                words >> node.name >> node.box.x >> node.box.y >> node.box.width >> node.box.height;
                // The text may contain spaces, so the remainder is taken whole instead of word by
                // word. From " text=New game" the marker is found at 1, and the text starts 5
                // characters later, at 6.
                std::string rest;
                std::getline(words, rest);
                const std::size_t text = rest.find("text=");
                if (text != std::string::npos)
                {
                    node.text = rest.substr(text + 5);
                }
                report.nodes.push_back(node);
            }
            else if (kind == "hand")
            {
                words >> report.hand;
            }
            else if (kind == "hands")
            {
                std::string all;
                words >> all;
                std::string one;
                std::istringstream seats(all);
                // An empty part between commas is kept, so later hands hold their position:
                // "1112,,1314" gives three entries, the second empty.
                while (std::getline(seats, one, ','))
                {
                    report.hands.push_back(one);
                }
            }
            else if (kind == "table")
            {
                std::string meld;
                while (words >> meld)
                {
                    report.table.push_back(meld);
                }
            }
            else if (kind == "stock")
            {
                words >> report.stock;
            }
            else if (kind == "spares")
            {
                words >> report.spares;
            }
            else if (kind == "held")
            {
                words >> report.held;
            }
            else if (kind == "card")
            {
                CardLine card;
                std::string glow;
                std::string selected;
                words >> card.code >> card.place >> card.box.x >> card.box.y >> card.box.width >> card.box.height >>
                    glow >> selected;
                // "glow=35" gives 35; a missing or differently labelled word gives -1, the same as
                // the field's default.
                card.glow = glow.rfind("glow=", 0) == 0 ? std::stoi(glow.substr(5)) : -1;
                card.selected = selected == "selected=1";
                report.cards.push_back(card);
            }
        }
        return report;
    }
};

// Two-digit card codes of a text, one each.
inline std::vector<std::string> split(const std::string& aCodes)
{
    std::vector<std::string> codes;
    // Comparing i + 1 with the size avoids subtracting from an unsigned zero on empty text. An odd
    // last character is dropped: "12345" gives "12" and "34".
    for (std::size_t i = 0; i + 1 < aCodes.size(); i += 2)
    {
        codes.push_back(aCodes.substr(i, 2));
    }
    return codes;
}

// Takes its list by value, so the caller's own order is left alone.
inline std::vector<std::string> sorted(std::vector<std::string> aCodes)
{
    std::sort(aCodes.begin(), aCodes.end());
    return aCodes;
}

// Every card of the game once: the hands, the table, the stock, the spare slots and what is held.
inline std::vector<std::string> allCards(const Report& aReport)
{
    // Duplicates are not removed, so a card reported in two places appears twice and a comparison
    // with another list shows it.
    std::vector<std::string> all;
    const auto add = [&all](const std::string& aCodes)
    {
        const std::vector<std::string> codes = split(aCodes);
        all.insert(all.end(), codes.begin(), codes.end());
    };
    for (const std::string& hand : aReport.hands)
    {
        add(hand);
    }
    for (const std::string& meld : aReport.table)
    {
        add(meld);
    }
    add(aReport.stock);
    std::string spares = aReport.spares;
    // split() cuts at fixed pairs, so commas must go first: "12,34" would otherwise give "12" and
    // ",3".
    spares.erase(std::remove(spares.begin(), spares.end(), ','), spares.end());
    add(spares);
    add(aReport.held);
    return sorted(all);
}

// The table as a sorted list of melds, each with its codes sorted, for comparing two tables.
inline std::vector<std::string> tableShape(const Report& aReport)
{
    // Table entries "3412" and "2111" become "1234" and "1121", then sort to "1121", "1234".
    // Moving a meld or reordering its cards therefore leaves the result unchanged.
    std::vector<std::string> melds;
    for (const std::string& meld : aReport.table)
    {
        std::string joined;
        for (const std::string& code : sorted(split(meld)))
        {
            joined += code;
        }
        melds.push_back(joined);
    }
    return sorted(melds);
}

// The program started as a child with its own homes, its output in files of its folder.
class ProgramUnderTest
{
public:
    ProgramUnderTest(const fs::path& aProgram, const fs::path& aHome, const std::vector<std::string>& aArguments,
                     const std::string& aRunName)
        : mReport(aHome / (aRunName + "-report.txt")), mLog(aHome / (aRunName + "-log.txt"))
    {
        // A report left by an earlier run of the same name must go before the start, or report()
        // could return its old frame as if it came from this child.
        fs::remove(mReport);
        std::vector<std::string> arguments = aArguments;
        arguments.push_back("--report");
        arguments.push_back(mReport.string());
        mPid = vuzadureza::spawnWithHomes(aProgram, arguments, aHome, mLog, mLog);
    }

    ~ProgramUnderTest()
    {
        // running() also collects a child that has already ended, so only one not yet collected is
        // killed.
        if (running())
        {
            killHard();
        }
    }

    // A copy would hold the same process id, and its destructor would kill the child while the
    // other object still used it.
    ProgramUnderTest(const ProgramUnderTest&) = delete;
    ProgramUnderTest& operator=(const ProgramUnderTest&) = delete;

    int pid() const { return mPid; }
    bool started() const { return mPid > 0; }

    // Not a pure query: the call that finds the child ended also collects its status. Later calls
    // must stop at mStatus, because a process can be collected only once and its id may then be
    // reused.
    bool running()
    {
        if (mPid <= 0 || mStatus)
        {
            return false;
        }
        int status = 0;
        if (waitpid(mPid, &status, WNOHANG) == mPid)
        {
            mStatus = status;
            return false;
        }
        return true;
    }

    // Waits for the program to end by itself; its exit code, or none when it did not end in time
    // or ended by a signal.
    std::optional<int> waitForExit(std::chrono::milliseconds aTimeout)
    {
        const auto deadline = std::chrono::steady_clock::now() + aTimeout;
        // Polls every 20 milliseconds, so it may return slightly after the timeout. A child still
        // alive then is left running, and a zero timeout still checks once.
        while (running() && std::chrono::steady_clock::now() < deadline)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (!mStatus || !WIFEXITED(*mStatus))
        {
            return std::nullopt;
        }
        return WEXITSTATUS(*mStatus);
    }

    // Ends it at once, as a crash or a power cut would: no exit code, nothing flushed.
    void killHard()
    {
        if (mPid > 0 && !mStatus)
        {
            kill(mPid, SIGKILL);
            int status = 0;
            // SIGKILL cannot be caught, so this blocking wait is for the child's end; it also
            // keeps a zombie from remaining. waitForExit() then returns none for a child ended by
            // the signal.
            waitpid(mPid, &status, 0);
            mStatus = status;
        }
    }

    Report report() const
    {
        // A file that does not exist yet reads as empty text, giving a Report that is not valid,
        // so this can be polled before the first frame is written.
        std::ifstream in(mReport);
        return Report::parse(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    }

    std::string log() const
    {
        std::ifstream in(mLog);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    fs::path mReport;
    fs::path mLog;
    pid_t mPid = -1;
    // The raw status from waitpid, empty until the child has been collected. It is not the exit
    // code itself and needs the WIFEXITED and WEXITSTATUS macros to read.
    std::optional<int> mStatus;
};

} // namespace e2e
