/*
 * Supplies neutral fallbacks for a theme: backdrops are new empty containers, optional pieces are
 * null, and loading does nothing until a subclass overrides it. Sounds and the slot square already
 * work here: play turns a role into an asset name, and playSound asks the host for the setting and
 * the sound on each call. The host is borrowed or owned depending on the constructor, but is
 * reached through one reference either way.
 */
#include "vuzadureza/tavrin/theme/Theme.h"

#include "platform/display/Container.h"
#include "platform/display/PictureNode.h"
#include "platform/display/Shape.h"
#include "platform/sound/Sound.h"
#include "vuzadureza/tavrin/theme/DefaultTheme.h"
#include "vuzadureza/tavrin/theme/ThemeHost.h"
#include "vuzadureza/tavrin/theme/TurnHighlight.h"
#include "vuzadureza/tavrin/util/zarvogui/TextImage.h"

namespace vuzadureza::tavrin::theme {

// The host is only borrowed here, so it must outlive the theme.
Theme::Theme(ThemeHost& aHost) : mHost(aHost) {}

// mOwnedHost is declared before mHost, so it is filled when the reference binds to its object;
// swapping the two fields would break this. aHost must not be null.
Theme::Theme(std::unique_ptr<ThemeHost> aHost) : mOwnedHost(std::move(aHost)), mHost(*mOwnedHost) {}

Theme::~Theme() = default;

std::unique_ptr<Theme> Theme::create(int /*aType*/, ThemeHost& aHost)
{
    return std::make_unique<DefaultTheme>(aHost);
}

std::unique_ptr<Theme> Theme::create(int /*aType*/, std::unique_ptr<ThemeHost> aHost)
{
    return std::make_unique<DefaultTheme>(std::move(aHost));
}

std::vector<std::string> Theme::backgroundNames() const
{
    return {};
}

std::shared_ptr<platform::Node> Theme::sceneBackground(int /*aWidth*/, int /*aHeight*/)
{
    return platform::Container::create();
}

void Theme::apply() {}

std::shared_ptr<platform::Node> Theme::tableBackground(int /*aWidth*/, int /*aHeight*/)
{
    return platform::Container::create();
}

int Theme::tableColour() const
{
    return -1;
}

// The callback is dropped uncalled here, so only an override ever delivers a preview.
void Theme::loadPreview(const std::string& /*aName*/, int /*aWidth*/, int /*aHeight*/, Preview /*aPreview*/,
                        int /*aId*/)
{
}

std::shared_ptr<platform::Container> Theme::handBackground(int /*aWidth*/, int /*aHeight*/)
{
    return platform::Container::create();
}

std::shared_ptr<platform::Container> Theme::panelBackground(int /*aWidth*/, int /*aHeight*/)
{
    return platform::Container::create();
}

std::shared_ptr<platform::Node> Theme::areaBackground(int /*aWidth*/, int /*aHeight*/)
{
    return platform::Container::create();
}

std::shared_ptr<TurnHighlight> Theme::turnHighlight()
{
    return nullptr;
}

std::shared_ptr<platform::PictureNode> Theme::tradeMark()
{
    return nullptr;
}

std::shared_ptr<util::zarvogui::TextImage> Theme::labelFormat()
{
    return nullptr;
}

std::optional<int> Theme::playSound(std::string_view aName)
{
    if (!mHost.soundOn())
    {
        return std::nullopt;
    }
    const platform::Sound* sound = mHost.sound(aName);
    // No channel can mean sounds are off, the name has no sound, or play itself gave none.
    return sound ? sound->play() : std::nullopt;
}

std::shared_ptr<platform::Node> Theme::slotBackground()
{
    auto slot = platform::Shape::create();
    slot->graphics().beginFill(0x000000, 0.2);
    slot->graphics().drawRect(0, 0, 100, 100);
    slot->graphics().endFill();
    return slot;
}

void Theme::play(rummi::ThemeSound aSound)
{
    switch (aSound)
    {
    case rummi::ThemeSound::TURN:
        playSound(TURN);
        break;
    case rummi::ThemeSound::INVALID:
        playSound(INVALID);
        break;
    case rummi::ThemeSound::WON:
        playSound(SOUND_WON);
        break;
    case rummi::ThemeSound::LOST:
        playSound(SOUND_LOST);
        break;
    }
}

} // namespace vuzadureza::tavrin::theme
