/*
 * Checks how system facts are read: languages from environment variables, the system and processor
 * names, library versions, and the answers given when no display is open. The language test passes
 * its own lookup function, so the real environment plays no part.
 */
#include "platform/system/SystemInfo.h"

#include "platform/system/Clipboard.h"

#include <gtest/gtest.h>

#include <iterator>
#include <map>

namespace platform {

namespace {

TEST(SystemInfoTest, PreferredLanguagesFollowTheEnvironment)
{
    using Environment = std::map<std::string, std::string>;
    struct Case
    {
        Environment environment;
        std::vector<std::string> languages;
    };
    // LC_ALL wins over LC_MESSAGES, which wins over LANG. The LANGUAGE list comes before that
    // locale, which is appended. Encoding and modifier are cut and the underscore becomes a dash;
    // "fr::en_US:fr" with LANG en_US gives fr, en-US, as gaps and repeats drop out.
    const Case cases[] = {
        {{}, {}},
        {{{"LANG", "C.UTF-8"}}, {}},
        {{{"LANG", "POSIX"}, {"LANGUAGE", "de"}}, {}}, // the plain locale ignores LANGUAGE
        {{{"LANG", "nl_BE.UTF-8"}}, {"nl-BE"}},
        {{{"LANG", "de_DE.UTF-8@euro"}}, {"de-DE"}},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "de_DE:nl_BE"}}, {"de-DE", "nl-BE", "en-US"}},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "fr::en_US:fr"}}, {"fr", "en-US"}},
        {{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "ca_ES.UTF-8"}}, {"ca-ES"}},
        {{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "ca_ES"}, {"LC_ALL", "es_ES"}}, {"es-ES"}},
        {{{"LANG", "pt_BR.UTF-8"}, {"LC_ALL", ""}}, {"pt-BR"}},
    };
    for (const Case& c : cases)
    {
        const auto lookUp = [&c](const char* aName) -> const char*
        {
            const auto found = c.environment.find(aName);
            // Follows getenv: a null pointer for an unset name. The returned text stays valid
            // because the map outlives the call.
            return found == c.environment.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(SystemInfo::preferredLanguages(lookUp), c.languages);
    }
}

TEST(SystemInfoTest, NamesTheSystemAndTheProcessor)
{
    EXPECT_EQ(SystemInfo::osName(), "Linux");
#if defined(__x86_64__)
    EXPECT_EQ(SystemInfo::architecture(), "x86_64");
#elif defined(__aarch64__)
    EXPECT_EQ(SystemInfo::architecture(), "aarch64");
#endif
}

TEST(SystemInfoTest, RuntimeTextsNameTheCompilerAndTheLibraries)
{
    const std::vector<LibraryVersion> libraries = SystemInfo::libraries();
    const char* names[] = {"SDL2", "SDL2_image", "SDL2_mixer", "cairo", "pango", "libcurl", "zlib"};
    // Stops the test on a different count, so names[i] below stays within its array; the order
    // matters too.
    ASSERT_EQ(libraries.size(), std::size(names));
    const std::string version = SystemInfo::runtimeVersion();
    for (std::size_t i = 0; i < libraries.size(); ++i)
    {
        EXPECT_EQ(libraries[i].name, names[i]);
        EXPECT_FALSE(libraries[i].version.empty());
        EXPECT_NE(version.find(", " + libraries[i].name + " " + libraries[i].version), std::string::npos)
            << version;
    }
#if defined(__clang__)
    // Clang is tested first because it defines __GNUC__ as well.
    EXPECT_EQ(SystemInfo::runtimeMaker(), "Clang");
#elif defined(__GNUC__)
    EXPECT_EQ(SystemInfo::runtimeMaker(), "GCC");
    // rfind with position 0 matches at the start only, so version 13 must begin the text with
    // "13.".
    EXPECT_EQ(version.rfind(std::to_string(__GNUC__) + ".", 0), 0u) << version;
#endif
}

TEST(SystemInfoTest, WithoutADisplayTheScreenFactsAreAbsent)
{
    // Nothing here initialises SDL video, so these calls must cope without it and not open a
    // display themselves.
    EXPECT_EQ(SystemInfo::screen(), std::nullopt);
    EXPECT_FALSE(SystemInfo::touchScreen());
    EXPECT_FALSE(Clipboard::setText("x"));
    EXPECT_EQ(Clipboard::text(), "");
}

} // namespace

} // namespace platform
