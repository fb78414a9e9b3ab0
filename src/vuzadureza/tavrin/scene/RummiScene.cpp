/*
 * Joins the application to the game scene in both directions: calls from the game view and the
 * live context go on to the scene, and the scene's questions about cards, settings and theme go
 * back to the application. The calls to the scene pass through built(), so whichever comes first
 * makes the drag controller and the scene. The answers to the scene do not pass through it, which
 * lets the scene ask for them while it is still being constructed. They are read from the
 * application at each call, so a changed setting or theme shows at the next question.
 */
#include "vuzadureza/tavrin/scene/RummiScene.h"

#include "vuzadureza/tavrin/rummi/AssetManager.h"
#include "vuzadureza/tavrin/rummi/GameView.h"
#include "vuzadureza/tavrin/rummi/Pictures.h"
#include "vuzadureza/tavrin/rummi/Rummi.h"
#include "vuzadureza/tavrin/rummi/Settings.h"
#include "vuzadureza/tavrin/rummi/Updater.h"
#include "vuzadureza/tavrin/scene/DragController.h"
#include "vuzadureza/tavrin/scene/DragView.h"
#include "vuzadureza/tavrin/scene/CardView.h"
#include "vuzadureza/tavrin/scene/GameScene.h"
#include "vuzadureza/tavrin/scene/HintDisplay.h"
#include "vuzadureza/tavrin/scene/RummiPanels.h"
#include "vuzadureza/tavrin/scene/TableView.h"
#include "vuzadureza/tavrin/theme/Theme.h"
#include "vuzadureza/tavrin/util/Log.h"
#include "vuzadureza/tavrin/util/zarvogui/Application.h"

#include <algorithm>
#include <cmath>

namespace vuzadureza::tavrin::scene
{

namespace
{

// Makes a container and not a bare shape because PinnedRowButton::place adds its icon to the panel
// background. Negative sizes become 0.
std::shared_ptr<platform::Node> filled(double aWidth, double aHeight, std::uint32_t aColour)
{
    auto node = platform::Container::create();
    node->graphics().beginFill(aColour, 1);
    node->graphics().drawRect(0, 0, std::max(0.0, aWidth), std::max(0.0, aHeight));
    node->graphics().endFill();
    return node;
}

// Rounds up to whole pixels and never below 0: 10.1 gives 11 and -3.2 gives 0.
int pixels(double aSize)
{
    return static_cast<int>(std::max(0.0, std::ceil(aSize)));
}

} // namespace

// Only the panel host is made here; the scene waits for the first call of built(), which needs the
// game view.
RummiScene::RummiScene(rummi::Rummi& aRummi) : mRummi(aRummi), mPanels(std::make_unique<RummiPanels>(aRummi)) {}

PanelHost& RummiScene::panels() const
{
    return *mPanels;
}

RummiScene::~RummiScene()
{
    if (mScene)
    {
        // The display tree may share ownership of the scene, so it is taken out of the tree before
        // this object lets go of it.
        mScene->removeFromParent();
    }
    // The scene goes before the drag controller, since it was constructed with a reference to it.
    mScene.reset();
    mDrag.reset();
}

// Returns the scene and makes it on the first call. It is const because queries such as busy() may
// come first, hence the mutable members. mScene is set only when the GameScene constructor has
// returned, so nothing that constructor runs may come back through here: it would start a second
// scene.
GameScene& RummiScene::built() const
{
    if (!mScene)
    {
        // The scene and the drag controller take a host they may change, which a const method
        // cannot give them without this cast.
        auto& self = const_cast<RummiScene&>(*this);
        // The order matters: the scene and its panels take the drag controller by reference, and
        // attach needs the finished scene.
        mDrag = std::make_unique<DragController>(mRummi.context(), self);
        mScene = std::make_shared<GameScene>(mRummi.context(), self, *mDrag, mPanels->parts(self, *mDrag));
        mDrag->setTouchListener(
            [this](CardView& aCard)
            {
                // The hint display is looked up at each touch, not when the listener is set. One
                // of another type is not told of the touch.
                if (auto* hints = dynamic_cast<HintDisplay*>(&mRummi.hintDisplay()))
                {
                    hints->touched(aCard);
                }
            });
        mDrag->attach(*mScene, mRummi.gameView());
    }
    return *mScene;
}

GameScene& RummiScene::scene()
{
    return built();
}

DragController& RummiScene::dragController()
{
    // Called for its effect: mDrag is null until the scene has been built.
    built();
    return *mDrag;
}

std::shared_ptr<platform::Node> RummiScene::display()
{
    return built().sharedNode();
}

void RummiScene::rezoom(double aWidth, double aHeight)
{
    built().rezoom(aWidth, aHeight);
}

void RummiScene::resize(double aWidth, double aHeight)
{
    built().resize(aWidth, aHeight);
}

void RummiScene::update(rummi::Updater& aContext)
{
    // The scene gets only the elapsed time, not the updater itself.
    built().update(aContext.elapsed());
}

bool RummiScene::busy() const
{
    return built().busy();
}

bool RummiScene::inactive() const
{
    return built().inactive();
}

void RummiScene::setInactive(bool aInactive)
{
    built().setInactive(aInactive);
}

void RummiScene::reskin()
{
    built().reskin();
}

void RummiScene::sync()
{
    built().sync();
}

void RummiScene::tidy(bool aAuto)
{
    built().tidy(aAuto);
}

bool RummiScene::mayAct() const
{
    return built().mayAct();
}

bool RummiScene::paused() const
{
    return built().paused();
}

void RummiScene::togglePinnedRow()
{
    TableView& table = built().table();
    table.setPinnedRow(!table.pinnedRow());
}

void RummiScene::toggleTimerPause()
{
    // The stock panel is asked first. Only when it reports that it did not take the toggle is the
    // pause of the whole scene switched.
    if (!built().stockPanel().togglePause())
    {
        built().setPaused(!built().paused());
    }
}

void RummiScene::resume()
{
    built().resume();
}

void RummiScene::clickStock()
{
    built().stockPanel().click();
}

void RummiScene::queueAction(std::shared_ptr<util::action::Action> aAction)
{
    // The action goes to the scene here, whereas executeAction hands one to the game view.
    built().queueAction(std::move(aAction));
}

void RummiScene::clearActions()
{
    built().clearActions();
}

void RummiScene::setGameType(const rummi::GameType& aGameType)
{
    built().setGameType(aGameType);
}

void RummiScene::updateMayAct()
{
    built().updateMayAct();
}

void RummiScene::setPlayersTurn(bool aPlayersTurn)
{
    built().setPlayersTurn(aPlayersTurn);
}

void RummiScene::setHandsOpen(bool aOpen)
{
    built().setHandsOpen(aOpen);
}

meld::HeldMeld* RummiScene::dragMeld()
{
    return built().dragMeld();
}

void RummiScene::clearDrag()
{
    built().clearDrag();
}

context::LiveScene::TableArrangement RummiScene::tableArrangement() const
{
    return built().tableArrangement();
}

void RummiScene::restoreTable(const TableArrangement& aArrangement)
{
    built().restoreTable(aArrangement);
}

context::LiveScene::TableLayout RummiScene::serializeLayout() const
{
    return built().serializeLayout();
}

void RummiScene::deserializeLayout(const TableLayout& aLayout)
{
    built().deserializeLayout(aLayout);
}

bool RummiScene::fitsGrid() const
{
    return built().fitsGrid();
}

std::string RummiScene::handOrder() const
{
    return built().handOrder();
}

void RummiScene::setHandOrder(std::string aOrder)
{
    built().setHandOrder(std::move(aOrder));
}

void RummiScene::startTimer(double aTotal)
{
    built().startTimer(aTotal);
}

void RummiScene::setTimerTime(double aRemaining, double aTotal)
{
    built().setTimerTime(aRemaining, aTotal);
}

void RummiScene::stopTimer()
{
    built().stopTimer();
}

const cards::Cardset& RummiScene::cardSet() const
{
    const cards::Cardset* design = mRummi.cardSet();
    // A caller that keeps this reference would still hold the blank cards after a design has
    // loaded, so it should be asked for again.
    return design != nullptr ? *design : mBlank;
}

double RummiScene::zoom() const
{
    return mRummi.zoom();
}

int RummiScene::tableLayout() const
{
    return mRummi.settings().tableLayout();
}

int RummiScene::handSort() const
{
    return mRummi.settings().handSort();
}

bool RummiScene::autoTidy() const
{
    return mRummi.autoTidy();
}

bool RummiScene::touch() const
{
    const util::zarvogui::Application* application = util::zarvogui::Application::application();
    // Without an application object the answer is no touch.
    return application != nullptr && application->touch();
}

theme::Theme* RummiScene::theme() const
{
    return dynamic_cast<theme::Theme*>(mRummi.theme());
}

std::shared_ptr<platform::Node> RummiScene::sceneBackground(double aWidth, double aHeight)
{
    if (theme::Theme* shown = theme())
    {
        // The theme gets whole pixels while the plain fill below takes the size as it is; the
        // other backgrounds do the same.
        return shown->sceneBackground(pixels(aWidth), pixels(aHeight));
    }
    return filled(aWidth, aHeight, 0x1B2A1B);
}

std::shared_ptr<platform::Node> RummiScene::tableBackground(double aWidth, double aHeight)
{
    if (theme::Theme* shown = theme())
    {
        return shown->tableBackground(pixels(aWidth), pixels(aHeight));
    }
    return filled(aWidth, aHeight, 0x1F6B35);
}

std::shared_ptr<platform::Node> RummiScene::handBackground(double aWidth, double aHeight)
{
    if (theme::Theme* shown = theme())
    {
        return shown->handBackground(pixels(aWidth), pixels(aHeight));
    }
    return filled(aWidth, aHeight, 0x5D4037);
}

std::shared_ptr<platform::Node> RummiScene::panelBackground(double aWidth, double aHeight)
{
    if (theme::Theme* shown = theme())
    {
        return shown->panelBackground(pixels(aWidth), pixels(aHeight));
    }
    return filled(aWidth, aHeight, 0x37474F);
}

int RummiScene::tableColour() const
{
    const theme::Theme* shown = theme();
    // Without a theme the result is -1, which no 0xRRGGBB colour can equal, even though
    // tableBackground then draws a plain colour.
    return shown != nullptr ? shown->tableColour() : -1;
}

platform::Picture RummiScene::pinnedRowIcon()
{
    platform::Picture icon = mRummi.assets().copyImage(rummi::Pictures::PINNED_ROW);
    if (icon.isEmpty())
    {
        // The asset did not load: a bar with a pin below it, drawn here, keeps the button usable.
        util::Log::warning("the pinned-row button has no picture \"" + std::string(rummi::Pictures::PINNED_ROW) +
                           "\"; it shows a drawn one");
        // The picture starts fully transparent. The bar ends where the pin begins, at 4 + 6 = 10,
        // so the two join. Its height of 32 also lets PinnedRowButton::place work out a scale,
        // which it skips for a picture of height 0.
        icon = platform::Picture::create(32, 32, 0);
        icon.fillRect({4, 4, 24, 6}, 0xFFFFFFFF);
        icon.fillRect({13, 10, 6, 18}, 0xFFFFFFFF);
    }
    return icon;
}

void RummiScene::executeAction(std::shared_ptr<util::action::Action> aAction)
{
    mRummi.gameView().executeAction(std::move(aAction));
}

util::zarvogui::Scheduler& RummiScene::scheduler()
{
    return mRummi.gameView().scheduler();
}

void RummiPointerInput::reset()
{
    // Going through dragController() means that a reset before the first use of the scene builds
    // it.
    mScene.dragController().clear();
}

} // namespace vuzadureza::tavrin::scene
