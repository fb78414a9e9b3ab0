/*
 * Chooses, loads and swaps the table background and draws the panels, marks and labels that go
 * with it. apply and loadPreview turn a name into a background, start its load and finish in a
 * callback, which can run before load returns or much later. A finished apply goes through
 * makeCurrent, the one place after construction that replaces mCurrent. That pointer is set from
 * the constructor on, so the methods use it without a null test.
 */
#include "vuzadureza/tavrin/theme/DefaultTheme.h"

#include "platform/display/Container.h"
#include "platform/display/Filter.h"
#include "platform/display/PictureNode.h"
#include "platform/display/Renderer.h"
#include "platform/display/Shape.h"
#include "vuzadureza/tavrin/theme/DownloadedBackground.h"
#include "vuzadureza/tavrin/theme/ThemeHost.h"
#include "vuzadureza/tavrin/theme/TintedBackground.h"
#include "vuzadureza/tavrin/theme/TurnHighlight.h"
#include "vuzadureza/tavrin/util/zarvogui/TextImage.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace vuzadureza::tavrin::theme {

namespace {

// One closed outline filled in the marker's colour.
void fillOutline(platform::Graphics& aGraphics, std::initializer_list<std::pair<double, double>> aPoints)
{
    aGraphics.beginFill(DefaultTheme::HIGHLIGHT_COLOUR);
    // The list must not be empty, as its first point is read here. The loop then draws a line of
    // no length to that same point.
    aGraphics.moveTo(aPoints.begin()->first, aPoints.begin()->second);
    for (const auto& [x, y] : aPoints)
    {
        aGraphics.lineTo(x, y);
    }
    aGraphics.endFill();
}

// Until the trade marker is among the shipped pictures: two arrows, one each way.
platform::Picture drawTradeStandIn()
{
    constexpr int SIDE = 64;
    auto arrows = platform::Shape::create();
    fillOutline(arrows->graphics(), {{8, 14}, {40, 14}, {40, 4}, {58, 22}, {40, 40}, {40, 30}, {8, 30}, {8, 14}});
    // The first arrow mirrored and moved down: each point (x, y) becomes (64 - x, y + 24), so the
    // tip at (58, 22) lands at (6, 46).
    fillOutline(arrows->graphics(), {{56, 38}, {24, 38}, {24, 28}, {6, 46}, {24, 64}, {24, 54}, {56, 54}, {56, 38}});
    platform::Picture picture = platform::Picture::create(SIDE, SIDE);
    auto holder = platform::Container::create();
    holder->addChild(arrows);
    // If no picture could be made, the empty one is returned, and tradeMark tries again on its
    // next call.
    if (!picture.isEmpty())
    {
        platform::Renderer::drawInto(picture, *holder);
    }
    return picture;
}

} // namespace

DefaultTheme::DefaultTheme(ThemeHost& aHost) : Theme(aHost)
{
    makeBuiltIn();
}

DefaultTheme::DefaultTheme(std::unique_ptr<ThemeHost> aHost) : Theme(std::move(aHost))
{
    makeBuiltIn();
}

void DefaultTheme::makeBuiltIn()
{
    for (const BuiltIn& builtIn : BUILT_IN)
    {
        mBuiltIn.push_back(std::make_shared<TintedBackground>(std::string(builtIn.name), std::string(builtIn.texture),
                                                              builtIn.tint, host()));
    }
    // Gives the table a background to ask before the first apply has finished.
    mCurrent = mBuiltIn.front();
}

DefaultTheme::~DefaultTheme() = default;

std::vector<std::string> DefaultTheme::backgroundNames() const
{
    std::vector<std::string> names;
    for (const auto& background : mBuiltIn)
    {
        names.push_back(background->name());
    }
    // Catalogue names follow the built-in ones. The list is a temporary of this loop, so its
    // strings can be moved out.
    for (std::string& name : host().catalogueNames())
    {
        names.push_back(std::move(name));
    }
    return names;
}

std::shared_ptr<TableBackground> DefaultTheme::resolve(const std::string& aName) const
{
    // Built-in names win over equal catalogue names. A built-in background is one shared object,
    // while a catalogue name gives a new object on each call, so two results for the same name can
    // differ as pointers.
    for (const auto& background : mBuiltIn)
    {
        if (background->name() == aName)
        {
            return background;
        }
    }
    const std::vector<std::string> catalogue = host().catalogueNames();
    if (std::ranges::find(catalogue, aName) != catalogue.end())
    {
        return std::make_shared<DownloadedBackground>(aName, host());
    }
    return mBuiltIn.front();
}

void DefaultTheme::makeCurrent(const std::shared_ptr<TableBackground>& aBackground)
{
    // Compares objects, not names. Applying the current built-in again must not dispose it, but
    // applying the same catalogue picture again swaps in the new object and disposes the old one.
    if (aBackground != mCurrent)
    {
        mCurrent->dispose();
        mCurrent = aBackground;
    }
    // Both calls come after the swap, so anything they ask of the theme is answered from the new
    // background, and they run even when nothing was swapped.
    host().fitScene();
    host().backgroundReady();
}

void DefaultTheme::apply()
{
    // Taken before the load starts, since the load may answer at once. If applies 1 and 2 overlap,
    // the answer to load 1 finds mApplies at 2 and is dropped.
    const int generation = ++mApplies;
    const std::shared_ptr<TableBackground> background = resolve(host().themeName());
    const std::weak_ptr<bool> alive = mAlive;
    background->load(
        [this, alive, generation, background](int, TableBackground&, bool aLoaded)
        {
            // Has to be the first test: everything after it reads members through this.
            if (alive.expired())
            {
                return;
            }
            if (generation != mApplies)
            {
                // A newer apply has begun: this load no longer counts.
                if (background != mCurrent)
                {
                    background->dispose();
                }
                return;
            }
            if (aLoaded)
            {
                makeCurrent(background);
                return;
            }
            if (background != mCurrent)
            {
                background->dispose();
            }
            makeCurrent(mBuiltIn.front());
        },
        0, false);
}

std::shared_ptr<platform::Node> DefaultTheme::tableBackground(int aWidth, int aHeight)
{
    // A background with nothing to show returns null; the caller gets an empty container instead.
    std::shared_ptr<platform::Node> node = mCurrent->create(aWidth, aHeight);
    return node ? node : platform::Container::create();
}

int DefaultTheme::tableColour() const
{
    return mCurrent->averageColour();
}

void DefaultTheme::loadPreview(const std::string& aName, int aWidth, int aHeight, Preview aPreview, int aId)
{
    // Previewing the current background uses the object already in place, so no second one is made
    // for the same name.
    const std::shared_ptr<TableBackground> background = aName == mCurrent->name() ? mCurrent : resolve(aName);
    const std::weak_ptr<bool> alive = mAlive;
    background->load(
        [this, alive, background, aWidth, aHeight, preview = std::move(aPreview)](int aLoadedId, TableBackground&,
                                                                                  bool aLoaded)
        {
            if (alive.expired())
            {
                return;
            }
            // The node has to be made before the dispose below, which drops the pictures that
            // create reads.
            std::shared_ptr<platform::Node> node = aLoaded ? background->create(aWidth, aHeight, true) : nullptr;
            if (!node)
            {
                node = platform::Container::create();
            }
            // Compared when the load answers, not when it began, so a background that has become
            // current in the meantime keeps its pictures.
            if (background != mCurrent)
            {
                background->dispose();
            }
            // A failed load is reported too, with its id and an empty container, so the receiver
            // is not left waiting.
            if (preview)
            {
                preview(aLoadedId, node);
            }
        },
        aId, true);
}

std::shared_ptr<platform::Node> DefaultTheme::sceneBackground(int aWidth, int aHeight)
{
    auto scene = platform::Shape::create();
    scene->graphics().beginFill(0x000000);
    scene->graphics().drawRect(0, 0, aWidth, aHeight);
    scene->graphics().endFill();
    return scene;
}

std::shared_ptr<platform::Container> DefaultTheme::panel(int aWidth, int aHeight)
{
    auto base = platform::Container::create();
    // The gradient runs from the top edge (0) to the bottom edge (255).
    const platform::Matrix downward{0, static_cast<double>(aHeight), static_cast<double>(aWidth), 0, 0, 0};
    base->graphics().beginGradientFill(platform::GradientType::LINEAR, {{PANEL_TOP, 1, 0}, {PANEL_BOTTOM, 1, 255}},
                                       downward);
    base->graphics().drawRect(0, 0, aWidth, aHeight);
    base->graphics().endFill();
    auto texture = platform::Container::create();
    // Without a usable texture the layer stays unpainted and the panel shows the plain gradient.
    if (const platform::Picture* picture = host().picture(PANEL_TEXTURE); picture && !picture->isEmpty())
    {
        texture->graphics().beginBitmapFill(*picture);
        texture->graphics().drawRect(0, 0, aWidth, aHeight);
        texture->graphics().endFill();
    }
    // Every pixel becomes a warm brown of its brightness: (0.2 × (R + G + B) + 50,
    // 0.2 × (R + G + B) + 30, 0), its alpha kept.
    platform::ColorMatrixFilter brown;
    // A pixel of (200, 150, 100) has the sum 450, which gives 90 and so (140, 120, 0). White gives
    // (203, 183, 0), so no channel passes 255.
    brown.matrix = {0.2, 0.2, 0.2, 0, 50, 0.2, 0.2, 0.2, 0, 30, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0};
    texture->setFilters({brown});
    texture->setAlpha(0.3);
    // The texture lies over the whole panel and must not take mouse input.
    texture->setMouseEnabled(false);
    base->addChild(texture);
    return base;
}

std::shared_ptr<platform::Container> DefaultTheme::handBackground(int aWidth, int aHeight)
{
    return panel(aWidth, aHeight);
}

std::shared_ptr<platform::Container> DefaultTheme::panelBackground(int aWidth, int aHeight)
{
    return panel(aWidth, aHeight);
}

std::shared_ptr<platform::Node> DefaultTheme::areaBackground(int aWidth, int aHeight)
{
    return panel(aWidth, aHeight);
}

std::shared_ptr<TurnHighlight> DefaultTheme::turnHighlight()
{
    // The scheduler is passed as a function, so it is looked up when wanted and not fixed here.
    // The function holds this, so it must not be called once the theme is gone.
    return std::make_shared<TurnHighlight>(HIGHLIGHT_COLOUR,
                                           [this]() -> util::zarvogui::Scheduler& { return host().scheduler(); });
}

std::shared_ptr<platform::PictureNode> DefaultTheme::tradeMark()
{
    const platform::Picture* picture = host().picture(TRADE_MARK);
    if (picture == nullptr || picture->isEmpty())
    {
        if (mTradeStandIn.isEmpty())
        {
            mTradeStandIn = drawTradeStandIn();
        }
        picture = &mTradeStandIn;
    }
    return platform::PictureNode::create(*picture, platform::Smoothing::SMOOTH);
}

std::shared_ptr<util::zarvogui::TextImage> DefaultTheme::labelFormat()
{
    util::zarvogui::TextImage::Style style;
    style.color = HIGHLIGHT_COLOUR;
    style.size = LABEL_SIZE;
    return std::make_shared<util::zarvogui::TextImage>(std::string(), style);
}

} // namespace vuzadureza::tavrin::theme
