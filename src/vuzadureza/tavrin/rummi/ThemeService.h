#pragma once

namespace vuzadureza::tavrin::rummi {

// The sounds of the theme.
enum class ThemeSound
{
    TURN,
    INVALID,
    WON,
    LOST
};

// What the application needs of the theme: applying the table background the
// settings name (which reports the start-up gate's theme part once the
// background is ready) and playing its sounds. The theme implements it.
class ThemeService
{
public:
    virtual ~ThemeService() = default;

    virtual void apply() = 0;
    virtual void play(ThemeSound aSound) = 0;
};

} // namespace vuzadureza::tavrin::rummi
