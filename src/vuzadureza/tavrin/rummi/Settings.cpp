#include "vuzadureza/tavrin/rummi/Settings.h"

#include "vuzadureza/tavrin/rummi/CardSets.h"
#include "vuzadureza/tavrin/rummi/Storage.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vuzadureza::tavrin::rummi {

namespace {

int clampWhole(double aValue, int aLow, int aHigh, int aDefault)
{
    if (std::isnan(aValue))
    {
        return aDefault;
    }
    return static_cast<int>(std::clamp(std::trunc(aValue), static_cast<double>(aLow), static_cast<double>(aHigh)));
}

template <typename Value>
bool change(Value& aField, Value aValue)
{
    if (aField == aValue)
    {
        return false;
    }
    aField = std::move(aValue);
    return true;
}

template <typename Hook, typename... Arguments>
void run(const Hook& aHook, const Arguments&... aArguments)
{
    if (aHook)
    {
        aHook(aArguments...);
    }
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

double Settings::clampAnimationSpeed(double aValue)
{
    return std::isnan(aValue) ? 0 : std::clamp(aValue, MIN_ANIMATION_SPEED, MAX_ANIMATION_SPEED);
}

void Settings::stored()
{
    if (mStorage != nullptr)
    {
        mStorage->putSettings();
    }
}

void Settings::setHandSort(int aHandSort)
{
    if (change(mHandSort, clampHandSort(aHandSort)))
    {
        stored();
    }
}

void Settings::setAutoTidy(bool aAutoTidy)
{
    if (change(mAutoTidy, aAutoTidy))
    {
        stored();
    }
}

void Settings::setHintConfirmed(bool aHintConfirmed)
{
    if (change(mHintConfirmed, aHintConfirmed))
    {
        stored();
    }
}

void Settings::setSound(bool aSound)
{
    if (change(mSound, aSound))
    {
        stored();
    }
}

void Settings::setAnimationSpeed(double aAnimationSpeed)
{
    if (change(mAnimationSpeed, clampAnimationSpeed(aAnimationSpeed)))
    {
        stored();
    }
}

void Settings::setTableLayout(int aTableLayout)
{
    if (change(mTableLayout, clampTableLayout(aTableLayout)))
    {
        stored();
        run(mEffects.relayout);
    }
}

void Settings::setCardSetName(std::string aName)
{
    if (change(mCardSetName, std::move(aName)))
    {
        stored();
        run(mEffects.cardSet, mCardSetName);
    }
}

void Settings::setThemeName(std::string aName)
{
    if (change(mThemeName, std::move(aName)))
    {
        stored();
        run(mEffects.theme, mThemeName);
    }
}

void Settings::setTouch(bool aTouch)
{
    if (change(mTouch, aTouch))
    {
        stored();
        run(mEffects.touch, mTouch);
    }
}

void Settings::setLanguage(std::string aLanguage)
{
    if (change(mLanguage, std::move(aLanguage)))
    {
        stored();
        run(mEffects.language, mLanguage);
    }
}

void Settings::setSafeMargins(bool aSafeMargins)
{
    if (change(mSafeMargins, aSafeMargins))
    {
        stored();
        run(mEffects.relayout);
    }
}

void Settings::load(const util::Entity& aEntity)
{
    const util::EntityValue* handSort = aEntity.attribute(HAND_SORT_KEY);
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
    entity.setAttribute(SAFE_MARGINS_KEY, mSafeMargins ? "1" : "0");
    return entity;
}

} // namespace vuzadureza::tavrin::rummi
