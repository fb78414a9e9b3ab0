#pragma once

#include "platform/picture/Picture.h"
#include "vuzadureza/tavrin/theme/Theme.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace vuzadureza::tavrin::theme {

class TableBackground;
class TintedBackground;

// The game's theme: ten built-in backgrounds (our textures under ten tints) and
// the pictures of the picture catalogue; the panels drawn as a warm gradient under
// a recoloured wood texture; our sounds.
//
// Applying always completes: a catalogue picture that cannot be had makes the first
// built-in background current (the setting stays as it is) and still reports the
// start-up gate's theme part. Of two applies that overlap, the later one wins: a
// load that completes after a newer apply has begun is dropped.
class DefaultTheme : public Theme
{
public:
    struct BuiltIn
    {
        std::string_view name;
        std::string_view texture;
        std::uint32_t tint;
    };
    static constexpr std::array<BuiltIn, 10> BUILT_IN = {{
        {DEFAULT_BACKGROUND, "table01", 0x007700},
        {"table02", "table02", 0x770000},
        {"table03", "table03", 0x000077},
        {"table04", "table04", 0x007777},
        {"table05", "table05", 0x770077},
        {"table06", "table06", 0x777700},
        {"table07", "table07", 0x994C00},
        {"table08", "table08", 0x88CCEE},
        {"table09", "table09", 0x88EE77},
        {"table10", "table10", 0xEE7777},
    }};
    static constexpr std::string_view PANEL_TEXTURE = "table-panel";
    static constexpr std::string_view TRADE_MARK = "trade-mark";
    // The turn highlight and the panel labels.
    static constexpr std::uint32_t HIGHLIGHT_COLOUR = 0xFFECB3;
    static constexpr double LABEL_SIZE = 30;
    static constexpr std::uint32_t PANEL_TOP = 0xCC7F00;
    static constexpr std::uint32_t PANEL_BOTTOM = 0x7F4C00;

    explicit DefaultTheme(ThemeHost& aHost);
    explicit DefaultTheme(std::unique_ptr<ThemeHost> aHost);
    ~DefaultTheme() override;

    std::vector<std::string> backgroundNames() const override;
    std::shared_ptr<platform::Node> sceneBackground(int aWidth, int aHeight) override;
    void apply() override;
    std::shared_ptr<platform::Node> tableBackground(int aWidth, int aHeight) override;
    int tableColour() const override;
    void loadPreview(const std::string& aName, int aWidth, int aHeight, Preview aPreview, int aId) override;
    std::shared_ptr<platform::Container> handBackground(int aWidth, int aHeight) override;
    std::shared_ptr<platform::Container> panelBackground(int aWidth, int aHeight) override;
    std::shared_ptr<platform::Node> areaBackground(int aWidth, int aHeight) override;
    std::shared_ptr<TurnHighlight> turnHighlight() override;
    std::shared_ptr<platform::PictureNode> tradeMark() override;
    std::shared_ptr<util::zarvogui::TextImage> labelFormat() override;

    const TableBackground& current() const { return *mCurrent; }

private:
    // A built-in background of the name, a new catalogue background, or the first built-in one.
    std::shared_ptr<TableBackground> resolve(const std::string& aName) const;
    void makeCurrent(const std::shared_ptr<TableBackground>& aBackground);
    std::shared_ptr<platform::Container> panel(int aWidth, int aHeight);
    void makeBuiltIn();

    std::vector<std::shared_ptr<TintedBackground>> mBuiltIn;
    std::shared_ptr<TableBackground> mCurrent;
    // Counts the applies; a load answers only for the newest.
    int mApplies = 0;
    // Loads that answer after the theme is gone find this expired.
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
    platform::Picture mTradeStandIn;
};

} // namespace vuzadureza::tavrin::theme
