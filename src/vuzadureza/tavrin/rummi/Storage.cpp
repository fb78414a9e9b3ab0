/*
 * Holds the persistent state as one root entity that load fills, the setters change in place and
 * save writes out whole. load has to come before restore, which hands the sections to the owners
 * registered by then. read and sign mirror each other, and both depend on the canonical path, so
 * they must change together. load also records whether the file found has to be kept, and save
 * acts on that before its first write.
 */
#include "vuzadureza/tavrin/rummi/Storage.h"

#include "platform/text/Utf8.h"

#include "vuzadureza/tavrin/rummi/GameTypes.h"
#include "vuzadureza/tavrin/rummi/MD5.h"
#include "vuzadureza/tavrin/rummi/RawDeflate.h"
#include "vuzadureza/tavrin/rummi/Settings.h"
#include "vuzadureza/tavrin/rummi/TableList.h"
#include "vuzadureza/tavrin/util/Clock.h"
#include "vuzadureza/tavrin/util/Log.h"
#include "vuzadureza/tavrin/util/zarvogui/Application.h"
#include "vuzadureza/tavrin/util/zarvogui/Scheduler.h"

#include <cmath>
#include <ctime>
#include <filesystem>
#include <string>
#include <utility>

namespace vuzadureza::tavrin::rummi {

namespace {

constexpr char SIGNED_MARK = '=';
// Length of the digest in front of the text; read cuts the content here, so it must equal the
// length of what digest returns.
constexpr std::size_t DIGEST_SIZE = 32;

// "20261231-041328": the wall clock's date and time in UTC.
std::string stamp()
{
    // The wall clock counts milliseconds, time_t seconds.
    const std::time_t seconds = static_cast<std::time_t>(util::Clock::current().wallMillis() / 1000);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

} // namespace

// mFileFolder copies mFolder, not aFolder, which has been moved from by then; this relies on
// mFolder being declared first. The save call captures this, which is one reason a Storage must
// not be copied.
Storage::Storage(platform::Folder aFolder)
    : mFolder(std::move(aFolder)), mFileFolder(mFolder), mFileName(FILE_NAME), mSaveCall([this] { save(); })
{
}

Storage::~Storage() = default;

std::string Storage::pathText() const
{
    const auto path = mFolder.path(FILE_NAME);
    return path ? path->string() : std::string();
}

const std::string& Storage::canonicalPathText() const
{
    // Resolved on first use and kept until locate resets it, so digests within one run agree on
    // the path.
    if (!mCanonicalPath)
    {
        const auto path = mFileFolder.path(mFileName);
        std::error_code error;
        const std::filesystem::path canonical =
            path ? std::filesystem::weakly_canonical(*path, error) : std::filesystem::path();
        // Without a path the answer is empty; when resolving fails it is the path as spelled, so
        // signing still has a stable text to work with.
        mCanonicalPath = !path ? std::string() : error ? path->string() : canonical.string();
    }
    return *mCanonicalPath;
}

void Storage::locate()
{
    // The plain location is set first, so each early return below leaves a usable one, and the
    // cached path of an earlier location is dropped.
    mFileFolder = mFolder;
    mFileName = FILE_NAME;
    mCanonicalPath.reset();
    const auto path = mFolder.path(FILE_NAME);
    std::error_code error;
    if (!path || !std::filesystem::is_symlink(*path, error))
    {
        return;
    }
    // The link's target, every link on the way resolved; it need not exist yet.
    std::filesystem::path target = std::filesystem::read_symlink(*path, error);
    if (error)
    {
        return;
    }
    if (target.is_relative())
    {
        // A relative link counts from the folder that holds the link, not from the working
        // directory: in /a/b, a link to ../c/x.store leads to /a/c/x.store.
        target = path->parent_path() / target;
    }
    target = std::filesystem::weakly_canonical(target, error);
    if (error || !target.has_filename() || !target.has_parent_path())
    {
        return;
    }
    mFileFolder = platform::Folder(target.parent_path());
    mFileName = target.filename().string();
    util::Log::info("store file " + std::string(FILE_NAME) + " is a link; it is read and written at " +
                    target.string());
}

util::Entity::Limits Storage::readingLimits()
{
    util::Entity::Limits limits;
    limits.deepIsError = true;
    return limits;
}

std::string Storage::digest(std::string_view aText, std::string_view aPath)
{
    std::string signedText;
    signedText.reserve(SALT.size() + aPath.size() + aText.size());
    // The order salt, path, text is part of the file format: with another order, read would reject
    // the signed stores already written.
    signedText.append(SALT).append(aPath).append(aText);
    return MD5::hash(signedText);
}

std::string Storage::sign(std::string_view aText, std::string_view aPath)
{
    // The digest goes in front of the text and both are compressed together; only the mark stays
    // outside, so that read can tell the form from the first byte.
    std::string content = digest(aText, aPath);
    content.append(aText);
    std::string bytes(1, SIGNED_MARK);
    bytes += RawDeflate::compress(content);
    return bytes;
}

void Storage::load()
{
    // Everything read earlier is dropped first, so a missing file leaves an empty root and version
    // 0.
    mRoot = util::Entity();
    mVersion = 0;
    mDamaged = false;
    mOldVersion = false;
    locate();
    // Only one copy of the game writes here (it holds the folder's lock), so a
    // temporary file of the store is what a cut-off write left behind.
    mFileFolder.removeTemporaries(mFileName);
    if (!mFileFolder.exists(mFileName))
    {
        return;
    }
    const std::optional<std::string> bytes = mFileFolder.read(mFileName);
    // Asked after locate, which decides the folder and name this path is made from.
    const std::string canonical = canonicalPathText();
    const std::string given = pathText();
    // The second spelling is passed only when it differs, which spares read a digest it has
    // already compared.
    Reading reading = bytes ? read(*bytes, canonical, given != canonical ? given : std::string())
                            : Reading{{}, 0, "the file cannot be read"};
    // For a damaged file this root is empty, so the owners start without its sections while the
    // file itself stays in place until save.
    mRoot = std::move(reading.root);
    mVersion = reading.version;
    if (reading.damage)
    {
        mDamaged = true;
        util::Log::error("store file " + std::string(FILE_NAME) + " not used, it is kept: " + *reading.damage);
    }
    else if (mVersion == 1)
    {
        // Start-up drops the tables of a version-1 store: the file is kept first.
        mOldVersion = true;
        util::Log::warning("store file " + std::string(FILE_NAME) +
                           " is of version 1; it is kept before it is first replaced");
    }
}

Storage::Reading Storage::read(std::string_view aBytes, std::string_view aPath, std::string_view aOtherPath)
{
    Reading reading;
    if (aBytes.empty())
    {
        // Nothing to keep: reads as no store.
        return reading;
    }
    std::string text;
    if (aBytes.front() == SIGNED_MARK)
    {
        // The limit bounds the inflated size, so a small file cannot expand without end in memory.
        const std::optional<std::string> content = RawDeflate::inflate(aBytes.substr(1), MAX_INFLATED);
        if (!content)
        {
            reading.damage = "its compressed content is broken or larger than the limit";
            return reading;
        }
        // Content of exactly 32 bytes passes and gives an empty text.
        if (content->size() < DIGEST_SIZE)
        {
            reading.damage = "its content is shorter than a digest";
            return reading;
        }
        text = content->substr(DIGEST_SIZE);
        // The digest is made from the text just cut off and the path the file was found at, so a
        // copied file fails even when its text is intact. The second digest is computed only if
        // the first fails and another path was given.
        if (content->compare(0, DIGEST_SIZE, digest(text, aPath)) != 0 &&
            (aOtherPath.empty() || content->compare(0, DIGEST_SIZE, digest(text, aOtherPath)) != 0))
        {
            // Damage is set along with version 1, and load tests damage first, so such a file is
            // kept as damaged and not as an old version.
            reading.version = 1;
            reading.damage = "its digest does not match (a copy from elsewhere, or changed)";
            return reading;
        }
    }
    else if (aBytes.size() > MAX_INFLATED)
    {
        reading.damage = "its plain text is larger than the limit";
        return reading;
    }
    else if (!platform::utf8::isValid(aBytes))
    {
        // A damaged signed file (its first byte changed) is no plain store.
        reading.damage = "it is neither a signed store nor text";
        return reading;
    }
    else
    {
        text = aBytes;
    }
    // Empty input has returned above, so there is a first byte to look at.
    const bool plain = aBytes.front() != SIGNED_MARK;
    try
    {
        reading.root = util::Entity::read(text, readingLimits(), plain);
    }
    catch (const util::Entity::ParseError& error)
    {
        reading.damage = std::string("its text does not parse: ") + error.what();
        return reading;
    }
    // A text without a version counts as version 1, and so does one whose number is infinite or
    // not a number; version 0 is left to mean that no usable store was found.
    const double version = reading.root.getNumber(VERSION_KEY, 1);
    reading.version = std::isfinite(version) ? version : 1;
    return reading;
}

bool Storage::keepAside(std::string_view aSuffix)
{
    // The time has a resolution of one second, so a second file kept within that second finds the
    // name taken and gets "-2" at its end.
    const std::string base = mFileName + std::string(aSuffix) + stamp();
    std::string name = base;
    for (int copy = 2; mFileFolder.exists(name) && copy <= KEEP_TRIES; ++copy)
    {
        name = base + "-" + std::to_string(copy);
    }
    if (!mFileFolder.rename(mFileName, name))
    {
        return false;
    }
    // Both callers' suffixes are told apart here, so a third suffix would be logged as version-1.
    util::Log::warning(std::string(aSuffix == DAMAGED_SUFFIX ? "damaged" : "version-1") + " store file kept as " +
                       name);
    mKeptName = name;
    return true;
}

bool Storage::save()
{
    // Takes back a save still waiting for the end of the frame, since this one writes the same
    // state; otherwise the file would be written twice.
    mSaveCall.remove(util::zarvogui::SchedulerQueue::END_OF_FRAME);
    if (!mSavingEnabled)
    {
        return false;
    }
    if (mDamaged || mOldVersion)
    {
        // The file read may be gone since (the player moved it): nothing left to keep.
        if (mFileFolder.exists(mFileName) && !keepAside(mDamaged ? DAMAGED_SUFFIX : V1_SUFFIX))
        {
            // Never set back to true, so later saves return at the top and the file that could not
            // be moved stays untouched.
            mSavingEnabled = false;
            util::Log::error("the store file read could not be moved aside: nothing is saved in this run");
            return false;
        }
        // Cleared once the old file is moved or gone; from here on the file is this program's own
        // and later saves replace it directly.
        mDamaged = false;
        mOldVersion = false;
    }
    // Signed with the canonical path of the file written, the first one read compares on the next
    // load.
    if (!mFileFolder.write(mFileName, sign(mRoot.serialize(), canonicalPathText())))
    {
        util::Log::error("store file not written; the state in memory is written by the next save");
        return false;
    }
    ++mWrites;
    mChanged = false;
    return true;
}

void Storage::saveLater()
{
    // Set at once, so saveIfChanged also writes a change whose frame has not ended.
    mChanged = true;
    util::zarvogui::Application::scheduler().callLater(mSaveCall);
}

void Storage::restore()
{
    // While this is set, the owners' saves return early. Otherwise an owner that saves while
    // loading would replace its section with a half-restored one, perhaps the very section being
    // read.
    mRestoring = true;
    const util::Entity* settings = mRoot.getEntity(SETTINGS_KEY);
    if (mSettings != nullptr && settings != nullptr)
    {
        mSettings->load(*settings);
    }
    if (mGameTypes != nullptr)
    {
        // The built-in types are restored even when the store is empty, and before the user's own
        // section. The tables come last, when both sets of game types are in place.
        mGameTypes->restore(GameTypes::builtinRules(), GameTypes::Origin::BUILTIN);
        if (const util::Entity* section = mRoot.getEntity(GAME_TYPES_KEY))
        {
            mGameTypes->restore(*section, GameTypes::Origin::USER);
        }
    }
    const util::Entity* tables = mRoot.getEntity(TABLES_KEY);
    if (mTables != nullptr && tables != nullptr)
    {
        mTables->restore(*tables);
    }
    mRestoring = false;
    if (mTables != nullptr)
    {
        // Runs with the flag off again, so a saveTables that pruning leads to takes effect.
        mTables->prune();
    }
}

void Storage::saveTables()
{
    if (mRestoring || mTables == nullptr)
    {
        return;
    }
    // The section is rebuilt now and only the writing is put off, so table changes made after this
    // call need another one.
    mRoot.setAttribute(TABLES_KEY, mTables->save());
    saveLater();
}

void Storage::saveGameTypes()
{
    if (mRestoring || mGameTypes == nullptr)
    {
        return;
    }
    mRoot.setAttribute(GAME_TYPES_KEY, mGameTypes->save());
    save();
}

void Storage::putSettings()
{
    if (mRestoring || mSettings == nullptr)
    {
        return;
    }
    mRoot.setAttribute(SETTINGS_KEY, mSettings->save());
    // Only marked: the section reaches the disk with the next save of any kind, or through
    // saveIfChanged.
    mChanged = true;
}

int Storage::zoomIndex(int aDefault) const
{
    return mRoot.getInt(ZOOM_KEY, aDefault);
}

void Storage::setZoomIndex(int aZoomIndex)
{
    mRoot.setAttribute(ZOOM_KEY, aZoomIndex);
    saveLater();
}

int Storage::shownTips() const
{
    return mRoot.getInt(TIPS_KEY, 0);
}

void Storage::setShownTips(int aTips)
{
    mRoot.setAttribute(TIPS_KEY, aTips);
    saveLater();
}

std::optional<util::Entity> Storage::record(std::string_view aKey) const
{
    const util::Entity* record = mRoot.getEntity(aKey);
    // Returns a copy, so a caller may keep or change it without touching the root.
    return record != nullptr ? std::optional<util::Entity>(*record) : std::nullopt;
}

void Storage::setRecord(std::string_view aKey, util::Entity aRecord)
{
    mRoot.setAttribute(aKey, std::move(aRecord));
    saveLater();
}

void Storage::setVersion(double aVersion)
{
    // An equal version leaves the root alone and causes no write.
    if (aVersion == mVersion)
    {
        return;
    }
    mVersion = aVersion;
    mRoot.setAttribute(VERSION_KEY, aVersion);
    saveLater();
}

util::EntityValue Storage::getValue(std::string_view aName, util::EntityValue aDefault) const
{
    const std::string key = std::string(VALUE_PREFIX) + std::string(aName);
    util::EntityValue value = mRoot.getAttribute(key);
    // Zero counts as no value, whether held as a number or read back as its text.
    if (value.isEmpty() || ((value.isNumber() || value.text() != nullptr) && value.toText() == "0"))
    {
        return aDefault;
    }
    return value;
}

void Storage::setValue(std::string_view aName, util::EntityValue aValue)
{
    mRoot.setAttribute(std::string(VALUE_PREFIX) + std::string(aName), std::move(aValue));
    // No save is scheduled, so many values can be set in a row without a write of their own.
    mChanged = true;
}

} // namespace vuzadureza::tavrin::rummi
