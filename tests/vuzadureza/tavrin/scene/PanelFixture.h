/*
 * Builds a game scene whose panels are the program's own classes, while what they ask of the
 * application is answered from plain fields that a test can set or read. The scene fixture calls
 * back while it is being built, and that callback first points the host at the theme and the
 * scheduler, then creates the panels. The card flights are hooked up last, once the scene fixture
 * is complete. Several lambdas keep the fixture's address, so it must stay where it was built.
 */
#pragma once

// The game scene of SceneFixture with the real stock panel, opponent panels and card flights,
// and a panel host that keeps what the panels ask of the application: texts by their ids,
// plain backgrounds, a real pulsing turn highlight on the game view's scheduler, the calls to
// stop a hint and the cards-flying flag.

#include "vuzadureza/tavrin/scene/SceneFixture.h"

#include "vuzadureza/tavrin/scene/OpponentView.h"
#include "vuzadureza/tavrin/scene/PanelHost.h"
#include "vuzadureza/tavrin/scene/SceneCardFlight.h"
#include "vuzadureza/tavrin/scene/StockPanel.h"
#include "vuzadureza/tavrin/theme/Theme.h"
#include "vuzadureza/tavrin/theme/TurnHighlight.h"
#include "vuzadureza/tavrin/util/zarvogui/TextImage.h"

#include <cmath>
#include <optional>

namespace vuzadureza::tavrin::scene::testing
{

class FakePanelHost final : public PanelHost
{
  public:
    // Not owned, and null until the fixture sets it. The plain turn highlight dereferences it, so
    // a host used by itself needs one first.
    util::zarvogui::Scheduler* scheduler = nullptr;
    int animation = 0;
    bool flying = false;
    int flagRaised = 0;
    int hintStops = 0;
    int invalidSounds = 0;
    // The open-hand icon and the pictures of players, by name; empty when none.
    std::map<std::string, platform::Picture, std::less<>> pictures;

    // Returns the id in brackets, so a test can tell which text was asked for without any language
    // file.
    std::string text(std::string_view aId) const override { return "[" + std::string(aId) + "]"; }
    std::string format(std::string_view aId, int aArgument) const override
    {
        return "[" + std::string(aId) + " " + std::to_string(aArgument) + "]";
    }
    // The game's own looks when a test gives a theme; plain ones otherwise.
    theme::Theme* shownTheme = nullptr;

    std::shared_ptr<platform::Node> areaBackground(double aWidth, double aHeight) override
    {
        if (shownTheme)
        {
            // The theme takes whole pixels; rounding up keeps the background from falling short of
            // the area, so a width of 240.2 asks for 241.
            return shownTheme->areaBackground(static_cast<int>(std::ceil(aWidth)), static_cast<int>(std::ceil(aHeight)));
        }
        return filled(aWidth, aHeight, 0x37474F);
    }
    std::shared_ptr<platform::Node> slotBackground() override
    {
        // The slot looks the same with or without a theme.
        auto slot = platform::Shape::create();
        slot->graphics().beginFill(0x000000, 0.2);
        slot->graphics().drawRect(0, 0, 100, 100);
        slot->graphics().endFill();
        return slot;
    }
    std::shared_ptr<theme::TurnHighlight> turnHighlight() override
    {
        if (shownTheme)
        {
            return shownTheme->turnHighlight();
        }
        return std::make_shared<theme::TurnHighlight>(0xFFFF00,
                                                      [this]() -> util::zarvogui::Scheduler& { return *scheduler; });
    }
    std::shared_ptr<platform::Node> tradeMark() override
    {
        if (shownTheme)
        {
            return shownTheme->tradeMark();
        }
        platform::Picture mark = platform::Picture::create(40, 20, 0xFFFFD54F);
        return platform::PictureNode::create(mark, platform::Smoothing::SMOOTH);
    }
    std::shared_ptr<util::zarvogui::TextImage> label() override
    {
        if (shownTheme)
        {
            return shownTheme->labelFormat();
        }
        util::zarvogui::TextImage::Style style;
        style.color = 0xFFFF88;
        return std::make_shared<util::zarvogui::TextImage>(std::string(), style);
    }
    platform::Picture picture(std::string_view aName) const override
    {
        // The map's transparent comparison finds a string_view without building a string.
        const auto found = pictures.find(aName);
        // An unknown name is no error: the caller gets an empty picture.
        return found != pictures.end() ? found->second : platform::Picture{};
    }
    void playInvalidSound() override { ++invalidSounds; }
    void stopHint() override { ++hintStops; }
    void setCardsFlying(bool aFlying) override
    {
        // Counts only the changes from lowered to raised, so true, true, false, true adds 2. It
        // has to run before the flag is overwritten below.
        flagRaised += aFlying && !flying ? 1 : 0;
        flying = aFlying;
    }
    bool cardsFlying() const override { return flying; }
    int animationSpeed() const override { return animation; }
};

// A 40 x 40 picture, so that the open-hand icon's place is easy to read.
inline platform::Picture squarePicture(std::uint32_t aColour)
{
    return platform::Picture::create(40, 40, aColour);
}

struct PanelFixture
{
    // Without a theme the host gives its plain looks. A theme is kept as a bare pointer, so it
    // must outlive the fixture.
    explicit PanelFixture(int aWidth = 1000, int aHeight = 600,
                          SceneFixture::Arranger aArranger = SceneFixture::Arranger::FAKE,
                          const SceneFixture::ThinkerMaker& aThinker = {}, theme::Theme* aTheme = nullptr)
        : f(aWidth, aHeight, aArranger,
            [this, aTheme](GameScene::Parts& aParts, SceneFixture& aFixture)
            {
                // Theme, scheduler and icon are set before any panel is created, so a panel may
                // ask for them in its constructor.
                panels.shownTheme = aTheme;
                aFixture.host.shownTheme = aTheme;
                panels.scheduler = &aFixture.host.gameViewScheduler;
                panels.pictures["open-hand"] = squarePicture(0xFF8BC34A);
                aParts.stock = std::make_unique<StockPanel>(aFixture.live, aFixture.host, panels, aFixture.drag);
                for (std::unique_ptr<OpponentPart>& opponent : aParts.opponents)
                {
                    opponent = std::make_unique<OpponentView>(aFixture.live, aFixture.host, panels, aFixture.drag);
                }
            },
            aThinker)
    {
        // Done in the body because the flights are declared after the scene fixture and do not
        // exist while it is being built.
        f.chosenFlights.use = &flights;
    }

    // The cast to a reference throws std::bad_cast if the scene holds another kind of panel, which
    // ends the test instead of passing quietly.
    StockPanel& stock() const { return dynamic_cast<StockPanel&>(f.scene->stockPanel()); }
    OpponentView& opponent(int aIndex) const { return dynamic_cast<OpponentView&>(f.scene->opponent(aIndex)); }

    // The order of these three members matters. The host comes first because building the scene
    // fixture already uses it, and since members are destroyed in reverse, it also outlives the
    // panels and flights that refer to it.
    FakePanelHost panels;
    SceneFixture f;
    // The scene is fetched anew at each use through the lambda rather than stored.
    SceneCardFlights flights{[this]() -> GameScene& { return *f.scene; }, panels};
};

} // namespace vuzadureza::tavrin::scene::testing
