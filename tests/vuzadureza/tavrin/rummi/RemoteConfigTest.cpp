/*
 * Exercises how a RemoteConfig fills itself from two sources: the stored section through toStorage
 * and fromStorage, and the JSON record through read and write. Absent data means different things
 * in the two: a stored section without attributes resets ttl to 0, while a record member that
 * can't be used leaves the default standing.
 */
#include "vuzadureza/tavrin/rummi/RemoteConfig.h"

#include <gtest/gtest.h>

namespace vuzadureza::tavrin::rummi
{

namespace
{

using json = nlohmann::json;

TEST(RemoteConfigTest, DefaultsBeforeAnyFetch)
{
    const RemoteConfig config;
    EXPECT_EQ(config.ttl, 432000);
    EXPECT_EQ(config.lastFetch, 0);
    EXPECT_EQ(config.latestVersion, std::string(Version::VERSION));
    EXPECT_FALSE(config.extra);
}

TEST(RemoteConfigTest, TheStoreSectionReadsBackTheSame)
{
    RemoteConfig config("rummi-desktop");
    config.ttl = 3600;
    config.reservedNumber = -7;
    config.reservedText1 = "one";
    config.latestVersion = "0.3.1";
    config.extra = json{{"k", {1, 2}}};
    config.lastFetch = 1'772'877'600;
    config.reservedText3 = "three";
    const util::Entity section = config.toStorage();
    // The id given to the constructor stays out of the section.
    EXPECT_EQ(section.attribute("id"), nullptr);
    EXPECT_EQ(section.getText("v"), "0.3.1");
    // Through the entity text, as the store file holds it.
    const util::Entity stored("backend:x{" + section.serialize().substr(section.serialize().find('{') + 1));
    RemoteConfig back;
    back.fromStorage(&stored);
    EXPECT_EQ(back.ttl, 3600);
    EXPECT_EQ(back.reservedNumber, -7);
    EXPECT_EQ(back.reservedText1, "one");
    EXPECT_FALSE(back.reservedText2);
    EXPECT_EQ(back.latestVersion, "0.3.1");
    EXPECT_EQ(back.extra, (json{{"k", {1, 2}}}));
    EXPECT_EQ(back.lastFetch, 1'772'877'600);
    EXPECT_EQ(back.reservedText3, "three");
}

TEST(RemoteConfigTest, MissingAttributesReadAsNothingFetched)
{
    util::Entity section;
    // This is not valid JSON, so extra has to come back empty instead of the parse error escaping.
    section.setAttribute("extra", "{broken");
    RemoteConfig config;
    config.fromStorage(&section);
    EXPECT_EQ(config.ttl, 0);
    EXPECT_EQ(config.lastFetch, 0);
    EXPECT_FALSE(config.latestVersion);
    EXPECT_FALSE(config.extra);
    RemoteConfig untouched;
    // A null section changes nothing, so ttl stays 432000 instead of dropping to 0 as above.
    untouched.fromStorage(nullptr);
    EXPECT_EQ(untouched.ttl, 432000);
}

TEST(RemoteConfigTest, WireMembersOfTheWrongTypeKeepTheirDefaults)
{
    struct Case
    {
        json record;
        std::int64_t ttl;
        std::optional<std::string> version;
    };
    // A negative ttl, a ttl given as text and one of 4294967296 (2^32) all fall back to 432000.
    const std::vector<Case> cases = {
        {{{"ttl", 60}, {"v", "1.0.0"}}, 60, "1.0.0"},
        {{{"ttl", "60"}, {"v", 100}}, 432000, std::string(Version::VERSION)},
        {{{"ttl", -5}, {"v", ""}}, 432000, std::nullopt},
        {{{"ttl", 1e12}, {"extra", "x"}}, 432000, std::string(Version::VERSION)},
        {{{"ttl", 4'294'967'296}, {"other", 1}}, 432000, std::string(Version::VERSION)},
    };
    for (const Case& each : cases)
    {
        RemoteConfig config;
        config.read(each.record);
        EXPECT_EQ(config.ttl, each.ttl) << each.record;
        EXPECT_EQ(config.latestVersion, each.version) << each.record;
        EXPECT_FALSE(config.extra) << each.record;
        // Comparing two outputs also covers the row whose version reads as none: if write lost
        // that state, the fresh record would keep its default version and differ.
        RemoteConfig again;
        again.read(config.write());
        EXPECT_EQ(again.write(), config.write()) << each.record;
    }
}

} // namespace

} // namespace vuzadureza::tavrin::rummi
