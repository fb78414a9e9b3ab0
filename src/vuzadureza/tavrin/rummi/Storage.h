#pragma once

#include "platform/files/Folder.h"
#include "vuzadureza/tavrin/rummi/GameTypeStorage.h"
#include "vuzadureza/tavrin/util/Entity.h"
#include "vuzadureza/tavrin/util/zarvogui/SchedulerHandle.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace vuzadureza::tavrin::rummi {

class GameTypes;
class Settings;
class TableList;

// The whole persistent state in one file of the storage folder: a root entity
// whose attributes are the store version ("v") and the keyed sections of their
// owners (settings, user game types, tables, zoom, tips, records, named values).
//
// Signed form: "=" and then the raw DEFLATE of the 32-digit MD5 of salt + the
// file's full path + the entity text, followed by that text. The path signed is
// the canonical one (links and dot parts resolved), so the same file reached
// through another spelling of its folder still reads; a digest over the path as
// the environment spells it, as older stores have, is accepted too. A file that
// does not start with "=" is the older plain form, the entity text alone, taken
// only when it is valid UTF-8 and reads as entity text to its end.
//
// A store file that is a symbolic link is read and written through the link: the
// new file is written in the folder of the link's target and replaces the target.
//
// The file is read once (load, restore) and rewritten whole by save: at once for
// the user's game types, at the end of the frame for everything else, so one
// frame's changes give one write. Writes replace the file in one step.
//
// A file that is there but cannot be used (unreadable, broken compression, too
// large, a digest that does not match, text that does not parse) reads as an
// empty store and is never overwritten: the first save moves it aside under a
// name with the date and time; when that fails, nothing is saved for the run.
// A plain store without a version, whose tables start-up drops, is kept aside
// the same way under V1_SUFFIX. Leftovers of writes cut off (a crash, a full
// disk) are removed when the store is loaded.
class Storage final : public GameTypeStorage
{
public:
    static constexpr std::string_view FILE_NAME = "rummi.store";
    // Mixed into every digest to tell our own files; never changes.
    static constexpr std::string_view SALT = "vzt-rummi/store:4f1c9a";
    // Largest inflated content (digest and text) that is read.
    static constexpr std::size_t MAX_INFLATED = 16 * 1024 * 1024;
    // Where a damaged store is kept: the file name, this and the date and time (UTC).
    static constexpr std::string_view DAMAGED_SUFFIX = ".damaged-";
    // Where a version-1 store is kept before it is first replaced.
    static constexpr std::string_view V1_SUFFIX = ".v1-";
    // Names tried for it within one second ("-2", "-3", ... after the first).
    static constexpr int KEEP_TRIES = 10;

    static constexpr std::string_view VERSION_KEY = "v";
    static constexpr std::string_view SETTINGS_KEY = "settings";
    static constexpr std::string_view GAME_TYPES_KEY = "games";
    static constexpr std::string_view TABLES_KEY = "tables";
    static constexpr std::string_view ZOOM_KEY = "zoom";
    static constexpr std::string_view TIPS_KEY = "tips";
    static constexpr std::string_view RATING_KEY = "rating";
    static constexpr std::string_view BACKEND_KEY = "backend";
    static constexpr std::string_view VALUE_PREFIX = "value.";

    // The store file in that folder; nothing is read yet.
    explicit Storage(platform::Folder aFolder = platform::Folder::storage());
    ~Storage() override;
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;

    // The owners whose sections restore hands out and the accessors read.
    void setSettings(Settings* aSettings) { mSettings = aSettings; }
    void setGameTypes(GameTypes* aGameTypes) { mGameTypes = aGameTypes; }
    void setTableList(TableList* aTables) { mTables = aTables; }

    // Reads the file into the root entity and sets the store version: 0 without a
    // usable file, 1 for a digest that does not match or a plain file without "v",
    // else the stored number.
    void load();
    // Hands the sections to their owners (settings, built-in then user game types,
    // tables), with the owners' own saves off, then prunes the tables.
    void restore();
    // Writes the whole file now; false when it was not written.
    bool save();
    // One save at the end of the current frame, however often asked.
    void saveLater();
    // A change has been put into the store that no save has written yet.
    bool changed() const { return mChanged; }
    // Writes the file now when a change waits (the program's end); false when one was not written.
    bool saveIfChanged() { return !mChanged || save(); }

    // Unless restoring: the tables section becomes TableList::save, saved at the end of the frame.
    void saveTables();
    // Unless restoring: the user game types section becomes GameTypes::save, saved at once.
    void saveGameTypes() override;
    // Unless restoring: the settings section becomes Settings::save; nothing is written.
    void putSettings();

    int zoomIndex(int aDefault) const;
    void setZoomIndex(int aZoomIndex);
    int shownTips() const;
    void setShownTips(int aTips);
    std::optional<util::Entity> ratingRecord() const { return record(RATING_KEY); }
    void setRatingRecord(util::Entity aRating) { setRecord(RATING_KEY, std::move(aRating)); }
    std::optional<util::Entity> backendRecord() const { return record(BACKEND_KEY); }
    void setBackendRecord(util::Entity aBackend) { setRecord(BACKEND_KEY, std::move(aBackend)); }

    double version() const { return mVersion; }
    // A different value is stored under "v" and saved at the end of the frame.
    void setVersion(double aVersion);

    // The value stored under the prefix and the name; aDefault when there is none,
    // or it is false, zero or empty.
    util::EntityValue getValue(std::string_view aName, util::EntityValue aDefault = {}) const;
    // Stores a value; nothing is written.
    void setValue(std::string_view aName, util::EntityValue aValue);

    const util::Entity& root() const { return mRoot; }
    const platform::Folder& folder() const { return mFolder; }
    bool restoring() const { return mRestoring; }
    // False once a damaged store could not be moved aside: nothing is written this run.
    bool savingEnabled() const { return mSavingEnabled; }
    // The name under which the damaged store was kept, once it was moved aside.
    const std::optional<std::string>& keptName() const { return mKeptName; }
    // Files written this run, for diagnostics and tests.
    int writeCount() const { return mWrites; }

    // What the bytes of a store file at that full path hold: the root entity and
    // the store version, or, for bytes that cannot be used, an empty root and why.
    struct Reading
    {
        util::Entity root;
        double version = 0;
        std::optional<std::string> damage;
    };
    // aOtherPath, when not empty, is a second spelling of the path whose digest is
    // accepted too.
    static Reading read(std::string_view aBytes, std::string_view aPath, std::string_view aOtherPath = {});
    // The bounds of the entity reader for store text: a text past them is damaged.
    static util::Entity::Limits readingLimits();

    // The signed form of an entity text for a file at that full path.
    static std::string sign(std::string_view aText, std::string_view aPath);
    // The digest of salt + path + text.
    static std::string digest(std::string_view aText, std::string_view aPath);

private:
    // The nested entity under a key, and storing one (saved at the end of the frame).
    std::optional<util::Entity> record(std::string_view aKey) const;
    void setRecord(std::string_view aKey, util::Entity aRecord);
    // Moves the file read aside under that suffix; false when it could not be.
    bool keepAside(std::string_view aSuffix);
    // Where the file lies: through a link, its target's folder and name.
    void locate();
    // The file's path as the folder names it, and its canonical path (resolved once
    // per location, not on every save).
    std::string pathText() const;
    const std::string& canonicalPathText() const;

    platform::Folder mFolder;
    // The folder and name the file is read from and written to.
    platform::Folder mFileFolder;
    std::string mFileName;
    // canonicalPathText's answer for mFileFolder and mFileName, once asked.
    mutable std::optional<std::string> mCanonicalPath;
    util::Entity mRoot;
    double mVersion = 0;
    bool mRestoring = false;
    bool mDamaged = false;
    // A version-1 store, to be kept aside before the first save replaces it.
    bool mOldVersion = false;
    bool mSavingEnabled = true;
    std::optional<std::string> mKeptName;
    int mWrites = 0;
    bool mChanged = false;
    Settings* mSettings = nullptr;
    GameTypes* mGameTypes = nullptr;
    TableList* mTables = nullptr;
    util::zarvogui::SchedulerCall mSaveCall;
};

} // namespace vuzadureza::tavrin::rummi
