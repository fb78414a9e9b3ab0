/*
 * Keeps the user's settings within range and passes changes on to the store and the application. A
 * setter clamps its value where a range applies, then hands it to update(), which drops unchanged
 * values and otherwise assigns the field, puts the record into the store and runs the matching
 * effect. load() writes the fields directly, so reading a store neither writes back nor triggers
 * effects. save() produces the entity under the same keys that load() reads.
 */
#include "vuzadureza/tavrin/rummi/Settings.h"

#include "vuzadureza/tavrin/rummi/CardSets.h"
#include "vuzadureza/tavrin/rummi/Storage.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>

namespace vuzadureza::tavrin::rummi {

namespace {

// Drops the fraction first, then clamps while still a double, because converting an out-of-range
// double to int is undefined. With the range 0 to 2, 1.9 gives 1, 7 gives 2 and -3.5 gives 0.
int clampWhole(double aValue, int aLow, int aHigh, int aDefault)
{
    // NaN would pass through std::clamp unchanged and reach the cast, so it is caught here.
    if (std::isnan(aValue))
    {
        return aDefault;
    }
    return static_cast<int>(std::clamp(std::trunc(aValue), static_cast<double>(aLow), static_cast<double>(aHigh)));
}

} // namespace

Settings::Settings(Storage* aStorage, Defaults aDefaults)
    : mStorage(aStorage), mCardSetName(CardSets::DEFAULT), mThemeName(std::move(aDefaults.themeName)),
      mTouch(aDefaults.touch), mLanguage(std::move(aDefaults.language)), mSafeMargins(aDefaults.safeMargins)
{
}

Settings::Settings(Storage* aStorage) : Settings(aStorage, Defaults()) {}

int Settings::clampHandSort(double aValue)
{
    return clampWhole(aValue, HAND_SORT_FREE, HAND_SORT_VALUE, HAND_SORT_SUIT);
}

int Settings::clampTableLayout(double aValue)
{
    return clampWhole(aValue, LAYOUT_TOP, LAYOUT_BOTTOM, LAYOUT_TOP);
}

// Fractions are kept, unlike the whole-number settings: 2.5 stays 2.5 and 40 becomes 10. NaN gives
// 0, the normal speed.
double Settings::clampAnimationSpeed(double aValue)
{
    return std::isnan(aValue) ? 0 : std::clamp(aValue, MIN_ANIMATION_SPEED, MAX_ANIMATION_SPEED);
}

template <typename Value, typename Effect>
void Settings::update(Value& aField, Value aValue, const Effect& aEffect)
{
    // The comparison uses the clamped value: setting hand sort 9 while it is 2 clamps to 2 and
    // ends here, with no store write or effect.
    if (aField == aValue)
    {
        return;
    }
    // The field changes before the store and the effect are called, so both find the new value in
    // the record.
    aField = std::move(aValue);
    if (mStorage != nullptr)
    {
        mStorage->putSettings();
    }
    // The effect's type picks the branch at compile time: a hook without arguments is called
    // plainly, one with an argument gets the new field value, and the default nullptr compiles to
    // nothing. An empty hook is skipped, as calling an empty std::function throws.
    if constexpr (std::is_invocable_v<Effect>)
    {
        if (aEffect)
        {
            aEffect();
        }
    }
    else if constexpr (!std::is_same_v<Effect, std::nullptr_t>)
    {
        if (aEffect)
        {
            aEffect(aField);
        }
    }
}

void Settings::setHandSort(int aHandSort)
{
    update(mHandSort, clampHandSort(aHandSort));
}

void Settings::setAutoTidy(bool aAutoTidy)
{
    update(mAutoTidy, aAutoTidy);
}

void Settings::setHintConfirmed(bool aHintConfirmed)
{
    update(mHintConfirmed, aHintConfirmed);
}

void Settings::setSound(bool aSound)
{
    update(mSound, aSound);
}

void Settings::setAnimationSpeed(double aAnimationSpeed)
{
    update(mAnimationSpeed, clampAnimationSpeed(aAnimationSpeed));
}

void Settings::setTableLayout(int aTableLayout)
{
    update(mTableLayout, clampTableLayout(aTableLayout), mEffects.relayout);
}

void Settings::setCardSetName(std::string aName)
{
    update(mCardSetName, std::move(aName), mEffects.cardSet);
}

void Settings::setThemeName(std::string aName)
{
    update(mThemeName, std::move(aName), mEffects.theme);
}

void Settings::setTouch(bool aTouch)
{
    update(mTouch, aTouch, mEffects.touch);
}

void Settings::setLanguage(std::string aLanguage)
{
    update(mLanguage, std::move(aLanguage), mEffects.language);
}

void Settings::setSafeMargins(bool aSafeMargins)
{
    update(mSafeMargins, aSafeMargins, mEffects.relayout);
}

void Settings::load(const util::Entity& aEntity)
{
    const util::EntityValue* handSort = aEntity.attribute(HAND_SORT_KEY);
    // Hand sort may be stored as a flag instead of a number: true reads as by suit, false as free.
    // A missing or empty attribute also reads as free, not as the suit order a new record starts
    // with.
    if (handSort != nullptr && handSort->kind() == util::EntityValue::Kind::FLAG)
    {
        mHandSort = handSort->flag() ? HAND_SORT_SUIT : HAND_SORT_FREE;
    }
    else if (handSort != nullptr && !handSort->isEmpty())
    {
        mHandSort = clampHandSort(aEntity.getNumber(HAND_SORT_KEY));
    }
    else
    {
        mHandSort = HAND_SORT_FREE;
    }
    mAutoTidy = aEntity.getBoolean(AUTO_TIDY_KEY);
    mHintConfirmed = aEntity.getBoolean(HINT_CONFIRMED_KEY);
    mSound = aEntity.getBoolean(SOUND_KEY);
    mTouch = aEntity.getBoolean(TOUCH_KEY);
    // Speed and layout keep their current value when the attribute is missing.
    if (aEntity.attribute(ANIMATION_SPEED_KEY) != nullptr)
    {
        mAnimationSpeed = clampAnimationSpeed(aEntity.getNumber(ANIMATION_SPEED_KEY, mAnimationSpeed));
    }
    if (aEntity.attribute(TABLE_LAYOUT_KEY) != nullptr)
    {
        mTableLayout = clampTableLayout(aEntity.getNumber(TABLE_LAYOUT_KEY, mTableLayout));
    }
    mCardSetName = aEntity.getText(CARD_SET_KEY, mCardSetName);
    mThemeName = aEntity.getText(THEME_KEY, mThemeName);
    mLanguage = aEntity.getText(LANGUAGE_KEY, mLanguage);
    const std::string safe = aEntity.getText(SAFE_MARGINS_KEY);
    // Any text but "1" or "0", including a missing attribute, leaves the value set at
    // construction, which comes from the running system.
    if (safe == "1" || safe == "0")
    {
        mSafeMargins = safe == "1";
    }
}

util::Entity Settings::save() const
{
    util::Entity entity;
    entity.setAttribute(HAND_SORT_KEY, mHandSort);
    entity.setAttribute(AUTO_TIDY_KEY, mAutoTidy);
    entity.setAttribute(HINT_CONFIRMED_KEY, mHintConfirmed);
    entity.setAttribute(SOUND_KEY, mSound);
    entity.setAttribute(ANIMATION_SPEED_KEY, mAnimationSpeed);
    entity.setAttribute(TABLE_LAYOUT_KEY, mTableLayout);
    entity.setAttribute(CARD_SET_KEY, mCardSetName);
    entity.setAttribute(THEME_KEY, mThemeName);
    entity.setAttribute(TOUCH_KEY, mTouch);
    entity.setAttribute(LANGUAGE_KEY, mLanguage);
    // Written as text because load() compares it with "1" and "0".
    entity.setAttribute(SAFE_MARGINS_KEY, mSafeMargins ? "1" : "0");
    return entity;
}

} // namespace vuzadureza::tavrin::rummi
