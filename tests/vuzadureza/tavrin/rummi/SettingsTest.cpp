/*
 * Tests the settings record alone and tied to a Storage. Alone, it is loaded from entity text and
 * saved again, which shows how absent, malformed and out-of-range values are read. Tied to a
 * store, a setter that changes something puts the record into the store and runs the matching
 * effect, but the file is written only together with another change to the store. The expected
 * values rest on the defaults passed in by defaults().
 */
#include "vuzadureza/tavrin/rummi/Settings.h"

#include "../util/ScratchFolder.h"

#include "vuzadureza/tavrin/rummi/CardSets.h"
#include "vuzadureza/tavrin/rummi/Storage.h"
#include "vuzadureza/tavrin/util/zarvogui/Application.h"
#include "vuzadureza/tavrin/util/zarvogui/Scheduler.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace vuzadureza::tavrin::rummi {
namespace {

// Touch and safe margins are both on here, so a test that finds them off knows that something
// switched them.
Settings::Defaults defaults()
{
    return {"Nederlands", true, true, "Baize"};
}

// A new record that read that settings section.
Settings restored(const std::string& aSection)
{
    // With a null store the record works by itself, and no change is passed on.
    Settings settings(nullptr, defaults());
    settings.load(util::Entity(aSection));
    return settings;
}

TEST(SettingsTest, ANewRecordHoldsTheDefaults)
{
    const Settings settings(nullptr, defaults());
    EXPECT_EQ(settings.handSort(), Settings::HAND_SORT_SUIT);
    EXPECT_FALSE(settings.autoTidy());
    EXPECT_FALSE(settings.hintConfirmed());
    EXPECT_TRUE(settings.sound());
    EXPECT_EQ(settings.animationSpeed(), 0);
    EXPECT_EQ(settings.tableLayout(), Settings::LAYOUT_TOP);
    EXPECT_EQ(settings.cardSetName(), CardSets::DEFAULT);
    EXPECT_EQ(settings.themeName(), "Baize");
    EXPECT_TRUE(settings.touch());
    EXPECT_EQ(settings.language(), "Nederlands");
    EXPECT_TRUE(settings.safeMargins());
}

// One section text with a check on the record read from it; what and section appear only in the
// failure message.
struct LoadCase
{
    std::string section;
    std::function<bool(const Settings&)> holds;
    std::string what;
};

TEST(SettingsTest, ASectionIsReadAndBroughtIntoRange)
{
    using S = Settings;
    // Keys fall into two groups. Without its key, a flag such as sound or touch reads as off, and
    // the hand order as 0; language, card set and safe margins keep their current values. Numbers
    // are brought into range: a hand order of 7 becomes 2, a layout of 9 becomes 3 and a speed of
    // -1000 becomes -10. Text in place of a number gives 1, 0 and 0 for the three.
    const std::vector<LoadCase> cases{
        {"{}", [](const S& s) { return s.handSort() == 0 && !s.sound(); }, "no keys: free order, sound off"},
        {"{handsort;}", [](const S& s) { return s.handSort() == 1; }, "hand order as a set flag"},
        {"{handsort=2;sound;}", [](const S& s) { return s.handSort() == 2 && s.sound(); }, "by value, sound on"},
        {"{handsort=7;}", [](const S& s) { return s.handSort() == 2; }, "hand order above range"},
        {"{handsort=-3;}", [](const S& s) { return s.handSort() == 0; }, "hand order below range"},
        {"{handsort=abc;}", [](const S& s) { return s.handSort() == 1; }, "hand order no number"},
        {"{layout=9;}", [](const S& s) { return s.tableLayout() == 3; }, "layout above range"},
        {"{layout=-1;}", [](const S& s) { return s.tableLayout() == 0; }, "layout below range"},
        {"{layout=x;}", [](const S& s) { return s.tableLayout() == 0; }, "layout no number"},
        {"{layout=2;}", [](const S& s) { return s.tableLayout() == 2; }, "layout right"},
        {"{speed=-1000;}", [](const S& s) { return s.animationSpeed() == -10; }, "speed far below"},
        {"{speed=1000;}", [](const S& s) { return s.animationSpeed() == 10; }, "speed far above"},
        {"{speed=fast;}", [](const S& s) { return s.animationSpeed() == 0; }, "speed no number"},
        {"{speed=-2.5;}", [](const S& s) { return s.animationSpeed() == -2.5; }, "speed in range"},
        {"{safe=1;}", [](const S& s) { return s.safeMargins(); }, "safe margins 1 reads on"},
        {"{safe=0;}", [](const S& s) { return !s.safeMargins(); }, "safe margins 0 reads off"},
        {"{}", [](const S& s) { return s.safeMargins() && s.language() == "Nederlands"; },
         "missing safe margins and language keep the current values"},
        {"{cards=Night;theme=Slate;language=Catal\xC3\xA0;tidy;hintok;touch;}",
         [](const S& s)
         {
             return s.cardSetName() == "Night" && s.themeName() == "Slate" && s.language() == "Catal\xC3\xA0" &&
                    s.autoTidy() && s.hintConfirmed() && s.touch();
         },
         "texts and flags"},
        {"{}", [](const S& s) { return !s.touch() && s.cardSetName() == CardSets::DEFAULT; },
         "touch off without its flag, the design kept"},
    };
    for (const LoadCase& c : cases)
    {
        EXPECT_TRUE(c.holds(restored(c.section))) << c.what << ": " << c.section;
    }
}

TEST(SettingsTest, SaveWritesEveryFieldAndReadsBackTheSame)
{
    Settings settings(nullptr, defaults());
    // Values unlike the defaults, so that a field lost on the way would show up in the comparison
    // below.
    settings.setHandSort(2);
    settings.setAutoTidy(true);
    settings.setSound(false);
    settings.setAnimationSpeed(-4);
    settings.setTableLayout(1);
    settings.setCardSetName("Night");
    settings.setSafeMargins(false);
    const util::Entity saved = settings.save();
    // In memory the sound key exists with a false flag, but the written text leaves it out. A
    // missing key reads back as off, so nothing is lost.
    EXPECT_EQ(saved.attribute(Settings::SOUND_KEY)->flag(), false);
    EXPECT_EQ(util::Entity(saved.serialize()).attribute(Settings::SOUND_KEY), nullptr)
        << "sound off is written as no sound key";
    // Safe margins can't be left out in the same way: a missing key would keep the current value,
    // so off has to be written as 0.
    EXPECT_EQ(saved.getText(Settings::SAFE_MARGINS_KEY), "0");

    Settings read(nullptr, defaults());
    read.load(util::Entity(saved.serialize()));
    // The texts are compared, not the entities, because the entity in memory still holds the false
    // sound flag that the text drops.
    EXPECT_EQ(read.save().serialize(), saved.serialize());
}

// A store and a record that know each other: the record gets the store's address when it is built,
// so storage is declared first, and the store is given the record in the constructor.
struct SettingsInStore : ::testing::Test
{
    util::ScratchFolder scratch;
    Storage storage;
    Settings settings{&storage, defaults()};
    std::vector<std::string> effects;

    SettingsInStore()
    {
        storage.setSettings(&settings);
        storage.load();
        // The effects are given by position: relayout, card set, theme, touch, language. They are
        // set after the load, so the list starts empty and holds only what a test causes.
        settings.setEffects({[this] { effects.push_back("relayout"); },
                             [this](const std::string& aName) { effects.push_back("cards " + aName); },
                             [this](const std::string& aName) { effects.push_back("theme " + aName); },
                             [this](bool aTouch) { effects.push_back(aTouch ? "touch on" : "touch off"); },
                             [this](const std::string& aName) { effects.push_back("language " + aName); }});
    }
};

TEST_F(SettingsInStore, AChangePutsTheRecordIntoTheStoreAndRunsItsEffectButWritesNothing)
{
    settings.setTableLayout(2);
    settings.setCardSetName("Night");
    settings.setThemeName("Slate");
    settings.setTouch(false);
    settings.setLanguage("Espa\xC3\xB1ol");
    settings.setSafeMargins(false);
    settings.setSound(false);
    // Safe margins share the relayout effect with the table layout, which is why it appears twice.
    // Sound has no effect, so seven changes give six entries.
    EXPECT_EQ(effects, (std::vector<std::string>{"relayout", "cards Night", "theme Slate", "touch off",
                                                 "language Espa\xC3\xB1ol", "relayout"}));
    ASSERT_NE(storage.root().getEntity(Storage::SETTINGS_KEY), nullptr);
    EXPECT_EQ(*storage.root().getEntity(Storage::SETTINGS_KEY), settings.save());

    // Ending a frame by hand gives a scheduled save its chance to run; the count of 0 shows that
    // none was waiting.
    util::zarvogui::Application::scheduler().onExitFrame();
    EXPECT_EQ(storage.writeCount(), 0) << "a settings change alone writes nothing";

    // The zoom change does lead to a save, and the settings already in the store go out with it.
    // The second store proves this by reading them back.
    storage.setZoomIndex(3);
    util::zarvogui::Application::scheduler().onExitFrame();
    Storage again;
    Settings read(&again, defaults());
    again.setSettings(&read);
    again.load();
    // Loading only fills the store; restore hands the section on to the record.
    again.restore();
    EXPECT_EQ(read.tableLayout(), 2);
    EXPECT_FALSE(read.sound());
}

TEST_F(SettingsInStore, SettingTheCurrentValueStoresNothingAndRunsNoEffect)
{
    // These are the values the record already holds, so each setter returns without creating a
    // settings section.
    settings.setTableLayout(0);
    settings.setSafeMargins(true);
    settings.setLanguage("Nederlands");
    EXPECT_TRUE(effects.empty());
    EXPECT_EQ(storage.root().getEntity(Storage::SETTINGS_KEY), nullptr);
}

TEST_F(SettingsInStore, SettersBringValuesIntoRange)
{
    // Setters apply the same limits as a load: -1000 becomes -10, 5 becomes 2 and -2 becomes 0.
    settings.setAnimationSpeed(-1000);
    settings.setHandSort(5);
    settings.setTableLayout(-2);
    EXPECT_EQ(settings.animationSpeed(), -10);
    EXPECT_EQ(settings.handSort(), 2);
    EXPECT_EQ(settings.tableLayout(), 0);
}

TEST_F(SettingsInStore, AStoreWithoutASettingsSectionKeepsTheDefaults)
{
    // A missing section is not treated as an empty one, which would turn the sound off and set the
    // hand order to 0.
    storage.restore();
    EXPECT_EQ(settings.handSort(), Settings::HAND_SORT_SUIT);
    EXPECT_TRUE(settings.sound());
}

} // namespace
} // namespace vuzadureza::tavrin::rummi
