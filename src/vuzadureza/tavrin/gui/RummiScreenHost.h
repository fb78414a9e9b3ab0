#pragma once

#include "vuzadureza/tavrin/gui/ScreenHost.h"

#include <memory>

namespace vuzadureza::tavrin::rummi {
class Rummi;
}

namespace vuzadureza::tavrin::gui {

// The screens' host in the running game: the application's settings, language
// service, card-design registry, theme, asset manager, store file and scene,
// the platform adaptor and the system's facts.
class RummiScreenHost final : public ScreenHost
{
public:
    explicit RummiScreenHost(rummi::Rummi& aRummi) : mRummi(aRummi) {}

    // The host of the running application (which must exist).
    static std::shared_ptr<ScreenHost> current();

    rummi::Settings& settings() override;
    rummi::Strings& strings() override;
    rummi::CardSets& cardSets() override;
    theme::Theme* theme() override;
    bool desktop() const override;
    bool fingerTouchScreen() const override;
    SystemFacts systemFacts() const override;
    platform::Picture picture(std::string_view aName) const override;
    void saveStore() override;
    bool anyTipShown() const override;
    void resetTips() override;
    void applyHandSort() override;

private:
    rummi::Rummi& mRummi;
};

} // namespace vuzadureza::tavrin::gui
