/*
 * Checks how ProgramOptions turns command-line arguments into settings, and that the printed usage
 * and the README name the same switches. Parsing gets the arguments without a program name and
 * hands back a value whose action, optional fields and error text the tests inspect. The agreement
 * check reduces two texts, the output of printUsage and one README section read from the source
 * tree, to sets of option names through one shared helper and compares them in both directions.
 */
#include "vuzadureza/DesktopProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace vuzadureza {
namespace {

using Action = ProgramOptions::Action;

TEST(ProgramOptionsTest, TestSwitchesTakeTheirValues)
{
    const ProgramOptions options =
        ProgramOptions::parse({"--seed", "29", "--size", "1200x760", "--report", "/tmp/r.txt", "--soak"});
    EXPECT_EQ(options.action, Action::RUN);
    // ASSERT ends the test here if the optional is empty, since the next line dereferences it.
    ASSERT_TRUE(options.seed);
    EXPECT_EQ(*options.seed, 29u);
    ASSERT_TRUE(options.size);
    EXPECT_EQ(options.size->first, 1200);
    EXPECT_EQ(options.size->second, 760);
    EXPECT_EQ(options.report, std::optional<std::string>("/tmp/r.txt"));
    EXPECT_TRUE(options.soak);
    EXPECT_FALSE(options.screenshot);

    const ProgramOptions plain = ProgramOptions::parse({});
    EXPECT_EQ(plain.action, Action::RUN);
    EXPECT_FALSE(plain.seed);
    EXPECT_FALSE(plain.size);
    EXPECT_FALSE(plain.report);
    EXPECT_FALSE(plain.soak);
}

TEST(ProgramOptionsTest, BadValuesAreUsageErrors)
{
    // Each inner list is one whole command line. Besides missing, signed, malformed and
    // overflowing values it holds well-formed sizes, 100x100 and 9000x800, that must be refused
    // for their magnitude. The last case gives a value to --soak, which takes none.
    const std::vector<std::vector<std::string>> cases = {
        {"--seed"},           {"--seed", "-3"},       {"--seed", "12x"},     {"--seed", "99999999999999999999999"},
        {"--size"},           {"--size", "1200"},     {"--size", "x760"},    {"--size", "100x100"},
        {"--size", "1200x"},  {"--size", "9000x800"}, {"--size", "12a0x760"}, {"--report"},
        {"--report", ""},     {"--soak", "yes"},
    };
    for (const std::vector<std::string>& arguments : cases)
    {
        std::string line;
        for (const std::string& argument : arguments)
        {
            line += argument + " ";
        }
        const ProgramOptions options = ProgramOptions::parse(arguments);
        EXPECT_EQ(options.action, Action::USAGE_ERROR) << line;
        EXPECT_FALSE(options.error.empty()) << line;
    }
}

TEST(ProgramOptionsTest, TheUsageNamesTheTestSwitches)
{
    std::ostringstream usage;
    ProgramOptions::printUsage(usage);
    for (const char* option : {"--seed N", "--size WxH", "--report FILE", "--soak", "--screenshot FILE"})
    {
        EXPECT_NE(usage.str().find(option), std::string::npos) << option;
    }
}

// The options named in a text: every "--word".
std::set<std::string> optionsIn(const std::string& aText)
{
    std::set<std::string> found;
    // A lower-case letter must follow the two dashes, so a Markdown rule such as "-----" doesn't
    // count as an option. "--size WxH" yields "--size", and the set folds repeated mentions into
    // one.
    const std::regex option("--[a-z][a-z-]*");
    for (auto it = std::sregex_iterator(aText.begin(), aText.end(), option); it != std::sregex_iterator(); ++it)
    {
        found.insert(it->str());
    }
    return found;
}

// The README's section of the program's options, from its heading to the next one.
std::string readmeOptions()
{
    std::ifstream file(std::filesystem::path(RUMMI_SOURCE_DIR) / "README.md");
    std::stringstream text;
    text << file.rdbuf();
    const std::string readme = text.str();
    const std::string heading = "## Options and test switches\n";
    const std::size_t start = readme.find(heading);
    // A README that can't be opened also ends here: its text stays empty, so the heading isn't
    // found.
    if (start == std::string::npos)
    {
        return {};
    }
    // The space after the two hashes keeps "###" subheadings inside the section. Without a later
    // "## " heading the section runs to the end of the text.
    const std::size_t end = readme.find("\n## ", start + heading.size());
    return readme.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

TEST(ProgramOptionsTest, TheReadmeNamesTheOptionsTheUsageLists)
{
    std::ostringstream usage;
    ProgramOptions::printUsage(usage);
    const std::set<std::string> listed = optionsIn(usage.str());
    // Without this check an empty set would let the first loop below pass without comparing
    // anything.
    ASSERT_TRUE(listed.contains("--help")) << usage.str();
    const std::string section = readmeOptions();
    ASSERT_FALSE(section.empty()) << "README.md has no section \"## Options and test switches\"";
    const std::set<std::string> named = optionsIn(section);
    for (const std::string& option : listed)
    {
        EXPECT_TRUE(named.contains(option))
            << option << ": rummi --help lists it, README.md's section \"Options and test switches\" does not";
    }
    // The reverse direction catches a switch that the README still names but the usage no longer
    // lists.
    for (const std::string& option : named)
    {
        EXPECT_TRUE(listed.contains(option))
            << option << ": README.md's section \"Options and test switches\" names it, rummi --help does not list it";
    }
}

} // namespace
} // namespace vuzadureza
