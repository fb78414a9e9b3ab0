#pragma once

#include "vuzadureza/tavrin/util/Entity.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace vuzadureza::tavrin::rummi {

class Storage;

// The user's settings record. Each setter that changes a value puts the whole
// record into the store's settings section at once (the file is written by the
// next save of any kind) and then runs the change's effect, a hook the
// application fills: laying the game view out again, the card design, the
// theme, the toolkit's touch mode or the language. Values read from the store
// are brought into range, so a damaged or hand-edited store cannot stall the game.
class Settings
{
public:
    static constexpr int HAND_SORT_FREE = 0;
    static constexpr int HAND_SORT_SUIT = 1;
    static constexpr int HAND_SORT_VALUE = 2;
    static constexpr int LAYOUT_TOP = 0;
    static constexpr int LAYOUT_LEFT = 1;
    static constexpr int LAYOUT_RIGHT = 2;
    static constexpr int LAYOUT_BOTTOM = 3;
    static constexpr double MIN_ANIMATION_SPEED = -10;
    static constexpr double MAX_ANIMATION_SPEED = 10;

    static constexpr std::string_view HAND_SORT_KEY = "handsort";
    static constexpr std::string_view AUTO_TIDY_KEY = "tidy";
    static constexpr std::string_view HINT_CONFIRMED_KEY = "hintok";
    static constexpr std::string_view SOUND_KEY = "sound";
    static constexpr std::string_view ANIMATION_SPEED_KEY = "speed";
    static constexpr std::string_view TABLE_LAYOUT_KEY = "layout";
    static constexpr std::string_view CARD_SET_KEY = "cards";
    static constexpr std::string_view THEME_KEY = "theme";
    static constexpr std::string_view TOUCH_KEY = "touch";
    static constexpr std::string_view LANGUAGE_KEY = "language";
    static constexpr std::string_view SAFE_MARGINS_KEY = "safe";

    // The defaults that come from the running system.
    struct Defaults
    {
        // The language the language service chose at start.
        std::string language = "English";
        // The toolkit's touch mode when the record is made.
        bool touch = false;
        // On when the toolkit reports a notched screen.
        bool safeMargins = false;
        // The theme's first built-in background.
        std::string themeName;
    };

    // What a change makes visible; each hook may be empty.
    struct Effects
    {
        // The game view places everything again (table layout, safe margins).
        std::function<void()> relayout;
        // The application's card design becomes the design of that name.
        std::function<void(const std::string&)> cardSet;
        // The theme applies the background of that name.
        std::function<void(const std::string&)> theme;
        // The toolkit's touch mode becomes the value (it stays on for phones).
        std::function<void(bool)> touch;
        // The application switches to the language of that display name.
        std::function<void(const std::string&)> language;
    };

    // The record with its defaults; a store to put it into, or none.
    Settings(Storage* aStorage, Defaults aDefaults);
    explicit Settings(Storage* aStorage = nullptr);

    void setEffects(Effects aEffects) { mEffects = std::move(aEffects); }

    int handSort() const { return mHandSort; }
    void setHandSort(int aHandSort);
    bool autoTidy() const { return mAutoTidy; }
    void setAutoTidy(bool aAutoTidy);
    bool hintConfirmed() const { return mHintConfirmed; }
    void setHintConfirmed(bool aHintConfirmed);
    bool sound() const { return mSound; }
    void setSound(bool aSound);
    // −10 to 10: card flights run 2.5^(value / 10) times faster.
    double animationSpeed() const { return mAnimationSpeed; }
    void setAnimationSpeed(double aAnimationSpeed);
    int tableLayout() const { return mTableLayout; }
    void setTableLayout(int aTableLayout);
    const std::string& cardSetName() const { return mCardSetName; }
    void setCardSetName(std::string aName);
    const std::string& themeName() const { return mThemeName; }
    void setThemeName(std::string aName);
    bool touch() const { return mTouch; }
    void setTouch(bool aTouch);
    const std::string& language() const { return mLanguage; }
    void setLanguage(std::string aLanguage);
    bool safeMargins() const { return mSafeMargins; }
    void setSafeMargins(bool aSafeMargins);

    // Reads every field from a settings section, without storing or effects.
    void load(const util::Entity& aEntity);
    // A new entity with every field, in the order above.
    util::Entity save() const;

    // The values brought into range; a value that is no number gives the default.
    static int clampHandSort(double aValue);
    static int clampTableLayout(double aValue);
    static double clampAnimationSpeed(double aValue);

private:
    // Stores a different value, puts the record into the store and runs the effect
    // (with the new value, when it takes one).
    template <typename Value, typename Effect = std::nullptr_t>
    void update(Value& aField, Value aValue, const Effect& aEffect = nullptr);

    Storage* mStorage;
    Effects mEffects;
    int mHandSort = HAND_SORT_SUIT;
    bool mAutoTidy = false;
    bool mHintConfirmed = false;
    bool mSound = true;
    double mAnimationSpeed = 0;
    int mTableLayout = LAYOUT_TOP;
    std::string mCardSetName;
    std::string mThemeName;
    bool mTouch;
    std::string mLanguage;
    bool mSafeMargins;
};

} // namespace vuzadureza::tavrin::rummi
