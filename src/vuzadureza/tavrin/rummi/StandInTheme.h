#pragma once

#include "vuzadureza/tavrin/rummi/ThemeService.h"

#include <functional>

namespace vuzadureza::tavrin::rummi {

// Until the theme exists: no background to load, so applying it reports the
// start-up gate's theme part at once; no sounds.
class StandInTheme final : public ThemeService
{
public:
    explicit StandInTheme(std::function<void()> aBackgroundReady) : mBackgroundReady(std::move(aBackgroundReady)) {}

    void apply() override { mBackgroundReady(); }
    void play(ThemeSound /*aSound*/) override {}

private:
    std::function<void()> mBackgroundReady;
};

} // namespace vuzadureza::tavrin::rummi
