#pragma once

namespace platform
{

// Key codes of key-down events. Letters arrive as their capital letter's code and digits as
// their character's code, whatever the modifiers.
namespace KeyCode
{

inline constexpr int BACKSPACE = 8;
inline constexpr int TAB = 9;
inline constexpr int ENTER = 13;
inline constexpr int SHIFT = 16;
inline constexpr int CONTROL = 17;
inline constexpr int ALT = 18;
inline constexpr int ESCAPE = 27;
inline constexpr int SPACE = 32;
inline constexpr int PAGE_UP = 33;
inline constexpr int PAGE_DOWN = 34;
inline constexpr int END = 35;
inline constexpr int HOME = 36;
inline constexpr int LEFT = 37;
inline constexpr int UP = 38;
inline constexpr int RIGHT = 39;
inline constexpr int DOWN = 40;
inline constexpr int INSERT = 45;
inline constexpr int DELETE = 46;
inline constexpr int DIGIT_0 = 48; // to 57
inline constexpr int A = 65;       // to 90
inline constexpr int F1 = 112;     // to F12 = 123
// The phone's back key.
inline constexpr int BACK = 16777238;

constexpr int letter(char aLetter)
{
    return aLetter >= 'a' && aLetter <= 'z' ? aLetter - 'a' + A : aLetter;
}

constexpr int function(int aNumber)
{
    return F1 + aNumber - 1;
}

} // namespace KeyCode

} // namespace platform
