/*
 * Builds the whole application in a scratch folder and plays it by injecting input into a headless
 * stage. The constructor installs the random source, storage and platform, then brings the
 * application up with one table to play. run() repeats randomEvent() and check(), and at intervals
 * idle(); the frames these let pass go through frames(), which also follows turns and pauses in
 * noteTurn(). Faults travel as text, and an empty string means none. The game's chances and the
 * player's choices come from separate generators, both derived from the one seed.
 */
#pragma once

// Random play through the running game's own scene: the application on a headless stage, with
// its real game view, menu bar, main menu, dialogs and computer opponents, fed seeded random
// presses, moves, releases and keys on every part of the game, in pointer or touch mode. After
// every event it checks that no card is lost or doubled, that the card views show what the
// parts hold, and from time to time that the game, left alone, goes on.
//
// Shared by the scene's test program and by the long-run tool under bench/; it needs no test
// framework.

#include "platform/display/Container.h"
#include "platform/display/KeyCode.h"
#include "platform/files/Folder.h"
#include "platform/window/HeadlessStage.h"
#include "vuzadureza/Platform.h"
#include "vuzadureza/tavrin/cards/CardId.h"
#include "vuzadureza/tavrin/cards/Cardset.h"
#include "vuzadureza/tavrin/cards/CardsetHost.h"
#include "vuzadureza/tavrin/context/GameContext.h"
#include "vuzadureza/tavrin/gui/MainMenu.h"
#include "vuzadureza/tavrin/meld/HeldMeld.h"
#include "vuzadureza/tavrin/position/Hand.h"
#include "vuzadureza/tavrin/position/Position.h"
#include "vuzadureza/tavrin/position/SpareSlot.h"
#include "vuzadureza/tavrin/position/Stock.h"
#include "vuzadureza/tavrin/position/TableMeld.h"
#include "vuzadureza/tavrin/position/Tabletop.h"
#include "vuzadureza/tavrin/rummi/FrameReport.h"
#include "vuzadureza/tavrin/rummi/GameType.h"
#include "vuzadureza/tavrin/rummi/GameView.h"
#include "vuzadureza/tavrin/rummi/Rummi.h"
#include "vuzadureza/tavrin/rummi/Settings.h"
#include "vuzadureza/tavrin/rummi/Table.h"
#include "vuzadureza/tavrin/rummi/TableList.h"
#include "vuzadureza/tavrin/rummi/ThemeService.h"
#include "vuzadureza/tavrin/scene/CardView.h"
#include "vuzadureza/tavrin/scene/DragController.h"
#include "vuzadureza/tavrin/scene/DragView.h"
#include "vuzadureza/tavrin/scene/GameScene.h"
#include "vuzadureza/tavrin/scene/HandView.h"
#include "vuzadureza/tavrin/scene/OpponentView.h"
#include "vuzadureza/tavrin/scene/RummiScene.h"
#include "vuzadureza/tavrin/scene/SpareSlotView.h"
#include "vuzadureza/tavrin/scene/StockArea.h"
#include "vuzadureza/tavrin/scene/StockPanel.h"
#include "vuzadureza/tavrin/scene/StockView.h"
#include "vuzadureza/tavrin/scene/TableView.h"
#include "vuzadureza/tavrin/util/Random.h"
#include "vuzadureza/tavrin/util/zarvogui/Application.h"
#include "vuzadureza/tavrin/util/zarvogui/Popup.h"
#include "vuzadureza/tavrin/util/zarvogui/ZarvoSplashScreen.h"

#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace vuzadureza::tavrin::scene::play
{

// One run: the seed, the number of events, the mode and the table played.
struct PlayOptions
{
    // Seeds the game's generator directly and the player's through a derived value, so the same
    // seed with the same options asks for the same run.
    std::uint64_t seed = 1;
    // With zero or less the loop in run() does not start and the result is empty.
    int events = 1000;
    bool touch = false;
    std::string gameType = "Quon Rummy";
    // The play code looks at seats 0 to 3 with the player in seat 0, so 1 to 3 opponents fit it.
    int opponents = 1;
    // The table's turn timer in seconds; 0 plays without one.
    int timeLimit = 0;
    // Every so many events the game is left alone until someone may act.
    int idleEvery = 40;
    // Writes each event and the scene's state after it to the error stream.
    bool trace = false;
};

// Cards of 60 x 84 points at zoom 1: a suit-coloured face with the value as a stripe of bars,
// a blue back; pictures that need no font.
class PlayCardset final : public cards::Cardset
{
  public:
    // There is nothing to load, since each picture is drawn when it is asked for.
    void load() override {}
    // Follows the current host's zoom, so a zoom of 1.5 gives 90 x 126. Without a host the zoom
    // counts as 1.
    util::Vec2 getSize() const override
    {
        const cards::CardsetHost* host = cards::CardsetHost::current();
        const double zoom = host != nullptr ? host->zoom() : 1;
        return {WIDTH * zoom, HEIGHT * zoom};
    }
    util::Vec2 getNaturalSize() const override { return {WIDTH, HEIGHT}; }
    // Draws a new picture at the natural size on each call; the zoom enters only through
    // getSize().
    platform::Picture getCardBitmap(const cards::CardId* aCard) const override
    {
        static const std::uint32_t SUITS[] = {0xFFC62828, 0xFF1565C0, 0xFF2E7D32, 0xFF212121, 0xFFEF6C00};
        platform::Picture picture = platform::Picture::create(WIDTH, HEIGHT, 0xFF9E9E9E);
        picture.fillRect({1, 1, WIDTH - 2, HEIGHT - 2}, 0xFFFFFDF5);
        // The clamp keeps the index inside the five colours for a suit value outside 0 to 4.
        const std::uint32_t colour = SUITS[std::clamp(aCard->suit(), 0, 4)];
        // Seven bars fill a row and the rest go to the next. A value of 13 gives 7 and 6 bars, the
        // last at x = 39, y = 18. A full row ends at x = 51, inside the card's 60. A joker gets
        // one bar whatever its value.
        for (int i = 0; i < (aCard->isJoker() ? 1 : aCard->value()); ++i)
        {
            picture.fillRect({4.0 + (i % 7) * 7, 6.0 + (i / 7) * 12, 5, 9}, colour);
        }
        picture.markDirty();
        return picture;
    }
    platform::Picture getBackBitmap() const override
    {
        platform::Picture picture = platform::Picture::create(WIDTH, HEIGHT, 0xFF0D47A1);
        picture.fillRect({5, 5, WIDTH - 10, HEIGHT - 10}, 0xFF1976D2);
        return picture;
    }

  private:
    static constexpr int WIDTH = 60;
    static constexpr int HEIGHT = 84;
};

// A desktop whose application folder holds no files.
class PlayPlatform final : public Platform
{
  public:
    explicit PlayPlatform(std::filesystem::path aFolder) : mFolder(std::move(aFolder)) {}
    // Stays false in touch mode too; touch is switched on through the application's settings
    // alone.
    bool isMobile() const override { return false; }
    platform::Folder appFolder() const override { return platform::Folder(mFolder); }

  private:
    std::filesystem::path mFolder;
};

// Takes the place of the real theme so that a run needs no theme files or sound. As apply()
// reports nothing, the ScenePlay constructor marks the theme ready itself.
class QuietTheme final : public rummi::ThemeService
{
  public:
    void apply() override {}
    void play(rummi::ThemeSound) override {}
};

// The game on a headless stage, and the random player that drives it.
class ScenePlay
{
  public:
    // The members are initialised in the order they are declared, not the order listed here. That
    // order matters: mOptions takes over the argument before mRandom reads its seed, and
    // prepared() creates the folders before mStorage and mPlatform point into them.
    ScenePlay(const std::filesystem::path& aFolder, PlayOptions aOptions)
        : mOptions(std::move(aOptions)), mRandom(mOptions.seed), mScopedRandom(mRandom),
          mFolder(prepared(aFolder)), mStorage(mFolder / "storage"),
          mPlatform(std::make_unique<PlayPlatform>(mFolder / "application")), mReport(mFolder / "report.txt")
    {
        // Only the theme and the card set are replaced; the application keeps its default for the
        // other parts.
        rummi::Rummi::Parts parts = rummi::Rummi::Parts::defaults();
        parts.theme = [](rummi::Rummi&) { return std::make_unique<QuietTheme>(); };
        parts.cardSet = [](const std::string&) { return std::make_unique<PlayCardset>(); };
        mRummi = std::make_shared<rummi::Rummi>(std::make_unique<util::zarvogui::ZarvoSplashScreen>(),
                                                std::move(parts));
        mHeadless.stage().addChild(mRummi);
        // The settings and the table list are used only after the view reports ready or ten frames
        // have passed.
        for (int i = 0; i < 10 && !(mRummi->readySet() & rummi::Rummi::READY_VIEW); ++i)
        {
            mHeadless.runFrames();
        }
        mRummi->settings().setTouch(mOptions.touch);
        std::vector<int> opponents;
        for (int i = 0; i < mOptions.opponents; ++i)
        {
            // Draws a bot id from 0 to 15 out of the game's generator, so another number of
            // opponents also shifts the chances the game draws later.
            opponents.push_back(static_cast<int>(mRandom.nextInt(16)));
        }
        mRummi->tableList().add(std::make_shared<rummi::Table>(mOptions.gameType, opponents, mOptions.timeLimit));
        // PlayCardset::load() and QuietTheme::apply() are empty and signal nothing, so both flags
        // are raised by hand, after the table is in the list.
        mRummi->markReady(rummi::Rummi::READY_THEME);
        mRummi->markReady(rummi::Rummi::READY_CARDS);
        // Gives the start-up time to settle before the first event. The loop above runs the stage
        // directly, so noteTurn() first looks at the game here.
        frames(60);
    }

    // The application leaves the stage and is released while the stage, storage, platform and
    // random source still exist; as members they are destroyed only after this body.
    ~ScenePlay()
    {
        mRummi->removeFromParent();
        mRummi.reset();
    }
    // The installed random source is tied to this object's own mRandom, so the player must stay
    // one object. Deleting the copies also rules out moves.
    ScenePlay(const ScenePlay&) = delete;
    ScenePlay& operator=(const ScenePlay&) = delete;

    // Plays the events; the first fault found, with the event that showed it, or empty.
    std::string run()
    {
        for (mEvent = 0; mEvent < mOptions.events; ++mEvent)
        {
            // Both are read before the event, because the event itself may pause the game or bring
            // up another screen. A pause that changes when the game was not on top at the start is
            // not put down to the player.
            const bool wasPaused = scene().paused();
            const bool wasOnTop = gameOnTop();
            const std::string done = randomEvent();
            // The player paused or resumed the game (a key, the pause button): that is the pause
            // the player expects until the main menu lifts it.
            if (wasOnTop && scene().paused() != wasPaused)
            {
                mPauseAsked = scene().paused();
            }
            mLog.push_back(done);
            // Drops the oldest line so that a fault report shows only the events shortly before
            // it.
            if (mLog.size() > 12)
            {
                mLog.erase(mLog.begin());
            }
            std::string fault = check();
            if (mOptions.trace)
            {
                // The queue field is a flag, 1 when actions wait and 0 when none do, not a length.
                std::fprintf(stderr, "%d %s | drag %d held %zu queue %d paused %d may %d turn %d stock %zu\n", mEvent,
                             done.c_str(), static_cast<int>(scene().dragController().state()),
                             scene().dragView().meld().cards().size(), scene().actions().isEmpty() ? 0 : 1,
                             scene().paused() ? 1 : 0, scene().mayAct() ? 1 : 0, live().turnSeat(),
                             live().position().stock().cards().size());
            }
            // With 40 the waits follow events 39, 79, 119 and so on. The test for a positive
            // interval comes first, so 0 switches waiting off without dividing by zero. A fault
            // already found skips the wait.
            if (fault.empty() && mOptions.idleEvery > 0 && mEvent % mOptions.idleEvery == mOptions.idleEvery - 1)
            {
                fault = idle();
            }
            // When tracing, a fault is printed and play goes on, so run() comes back empty and the
            // faults must be read from the error stream.
            if (!fault.empty() && mOptions.trace)
            {
                std::fprintf(stderr, "FAULT %d:%s\n", mEvent, fault.c_str());
                continue;
            }
            if (!fault.empty())
            {
                // The seed and event number lead the report, since with the same options they tell
                // where to look in a repeated run.
                std::ostringstream out;
                out << "seed " << mOptions.seed << " event " << mEvent << ": " << fault << "\n  after:";
                for (const std::string& line : mLog)
                {
                    out << "\n    " << line;
                }
                return out.str();
            }
        }
        return {};
    }

    // Counts changes from not running to running as seen between frames, including those during
    // the constructor's frames.
    int gamesStarted() const { return mGames; }
    int humanTurns() const { return mHumanTurns; }
    rummi::Rummi& rummi() const { return *mRummi; }
    // Looks the scene up anew on each call, so callers do not hold on to one the view has
    // replaced. The reference cast throws std::bad_cast if the view shows another kind of scene.
    GameScene& scene() const { return dynamic_cast<RummiScene&>(mRummi->scene()).scene(); }

  private:
    // Deletes the given folder with all its contents before creating the two empty subfolders, so
    // the caller must pass one that holds nothing worth keeping. It is static because it runs
    // while the members are still being initialised.
    static std::filesystem::path prepared(const std::filesystem::path& aFolder)
    {
        std::filesystem::remove_all(aFolder);
        std::filesystem::create_directories(aFolder / "storage");
        std::filesystem::create_directories(aFolder / "application");
        return aFolder;
    }

    context::GameContext& live() const { return mRummi->context(); }
    platform::Stage& stage() { return mHeadless.stage(); }
    // Tells only whether the game view is the top view. A modal popup is a separate matter, which
    // idle() tests on its own.
    bool gameOnTop() const { return mRummi->topView() == &mRummi->gameView(); }

    // Steps one frame at a time so that noteTurn() sees the state after each; a turn that began
    // and ended between two looks would not be counted.
    void frames(int aCount)
    {
        for (int i = 0; i < aCount; ++i)
        {
            mHeadless.runFrames();
            noteTurn();
        }
    }

    // Compares the state with that of the frame before and counts only the change, so a player's
    // turn that lasts 200 frames adds one to mHumanTurns.
    void noteTurn()
    {
        const bool running = live().isRunning();
        if (running && !mRunning)
        {
            ++mGames;
        }
        mRunning = running;
        // The turn counts only while a game runs, so a seat left over from a stopped game adds
        // nothing.
        const bool humans = running && live().isHumansTurn();
        if (humans && !mHumans)
        {
            ++mHumanTurns;
        }
        mHumans = humans;
        if (!gameOnTop())
        {
            // A screen over the game: the main menu lifts any pause when it is shown.
            if (mRummi->topView() != mLastTop && dynamic_cast<gui::MainMenu*>(mRummi->topView()) != nullptr)
            {
                mPauseAsked = false;
            }
        }
        // Must come after the comparison above, which clears the expected pause only in the frame
        // where the main menu comes to the top.
        mLastTop = mRummi->topView();
    }

    // All choices about input go through this and pick(), so they take nothing from the generator
    // the game draws on.
    double uniform() { return mChoices.next(); }
    // Gives an index from 0 to aCount - 1. Callers make sure the count is above zero before they
    // draw.
    int pick(int aCount) { return mChoices.nextInt(aCount); }

    // The rectangles of the report's named nodes on the stage now.
    std::multimap<std::string, platform::Rectangle> reported()
    {
        // A multimap keeps every node when several share a name.
        std::multimap<std::string, platform::Rectangle> found;
        std::istringstream lines(mReport.text(stage()));
        std::string line;
        while (std::getline(lines, line))
        {
            std::istringstream words(line);
            std::string kind;
            std::string name;
            platform::Rectangle box;
            // Reads lines of the form kind, name, x, y, width, height and skips those of another
            // kind or shape. Words are split at spaces, so a name with a space in it does not
            // parse; such nodes are found through named().
            if (words >> kind >> name >> box.x >> box.y >> box.width >> box.height && kind == "node")
            {
                found.emplace(name, box);
            }
        }
        return found;
    }

    static void namedNodes(const platform::Node& aNode, std::string_view aName,
                           std::vector<const platform::Node*>& aOut)
    {
        // A hidden node ends the search for its whole subtree, so a visible child of a hidden
        // parent is not offered.
        if (!aNode.visible())
        {
            return;
        }
        if (aNode.name() == aName)
        {
            aOut.push_back(&aNode);
        }
        // The search goes on below a match too, so nested nodes with the same name are all
        // collected.
        for (const std::shared_ptr<platform::Node>& child : aNode.childNodes())
        {
            namedNodes(*child, aName, aOut);
        }
    }

    // Stays in the inner 80 per cent of the box: from x = 20 with a width of 100, the point falls
    // between 30 and 110. The braces evaluate left to right, so x takes the first draw and y the
    // second.
    platform::Point inside(const platform::Rectangle& aBox)
    {
        return {aBox.x + aBox.width * (0.1 + 0.8 * uniform()), aBox.y + aBox.height * (0.1 + 0.8 * uniform())};
    }
    std::optional<platform::Point> insideNode(const platform::Node& aNode)
    {
        const platform::Rectangle box = aNode.bounds(stage());
        // An empty box has no point to press, and the missing point makes the event a plain wait
        // of one frame.
        if (box.isEmpty())
        {
            return std::nullopt;
        }
        return inside(box);
    }
    // Matches the name exactly, while reportedPoint() matches a prefix. If several visible nodes
    // carry the name, each is equally likely.
    std::optional<platform::Point> named(std::string_view aName)
    {
        std::vector<const platform::Node*> nodes;
        namedNodes(stage(), aName, nodes);
        if (nodes.empty())
        {
            return std::nullopt;
        }
        return insideNode(*nodes[static_cast<std::size_t>(pick(static_cast<int>(nodes.size())))]);
    }
    std::optional<platform::Point> reportedPoint(const std::string& aPrefix)
    {
        std::vector<std::pair<std::string, platform::Rectangle>> boxes;
        for (const auto& [name, box] : reported())
        {
            // The box must lie on the stage as a whole, so a row that is partly scrolled or
            // resized out of sight is not aimed at.
            const bool onStage = box.x >= 0 && box.y >= 0 && box.right() <= stage().stageWidth() && box.bottom() <= stage().stageHeight();
            // rfind() from position 0 is a test for the start of the name, so the prefix "menu."
            // accepts "menu.main-menu".
            if (name.rfind(aPrefix, 0) == 0 && !box.isEmpty() && onStage)
            {
                boxes.emplace_back(name, box);
            }
        }
        if (boxes.empty())
        {
            return std::nullopt;
        }
        const auto& [name, box] = boxes[static_cast<std::size_t>(pick(static_cast<int>(boxes.size())))];
        // Keeps the name that was really picked, so that the log can say more than the prefix
        // asked for.
        mReportedName = name;
        return inside(box);
    }

    std::optional<platform::Point> cardPoint(const std::vector<const cards::CardId*>& aCards)
    {
        if (aCards.empty())
        {
            return std::nullopt;
        }
        const CardView* view = scene().findCardView(aCards[static_cast<std::size_t>(pick(static_cast<int>(aCards.size())))]);
        // A card may have no view, or one that is off the stage at the moment; neither offers a
        // point.
        if (view == nullptr || view->stage() == nullptr)
        {
            return std::nullopt;
        }
        // The view's origin is taken as the middle of the card. With a width of 60 the point lies
        // up to 24 to either side of it.
        const platform::Point centre = view->localToGlobal({0, 0});
        const double w = view->width() * 0.4;
        const double h = view->height() * 0.4;
        return platform::Point{centre.x + (uniform() * 2 - 1) * w, centre.y + (uniform() * 2 - 1) * h};
    }

    // Where the next pointer event goes, and what it was aimed at.
    std::pair<std::string, std::optional<platform::Point>> target()
    {
        GameScene& shown = scene();
        const position::Position& position = live().position();
        // With another screen on top, 70 per cent of the events go to it, half of those to a table
        // row. The rest fall through to the choices below, so input meant for the game also
        // arrives while it is covered.
        if (!gameOnTop() && uniform() < 0.7)
        {
            // A screen over the game: its rows and buttons, mostly a table to play.
            static const char* const SCREENS[] = {"main.", "games.", "players."};
            return uniform() < 0.5 ? std::pair{std::string("table row"), reportedPoint("main.table")}
                                   : std::pair{std::string("screen"), reportedPoint(SCREENS[pick(3)])};
        }
        if (gameOnTop() && !live().hasSession() && uniform() < 0.5)
        {
            // No table open behind the menu bar: its main-menu button leads back to the tables.
            return {"menu bar", reportedPoint("menu.main-menu")};
        }
        // The limits are cumulative, and a branch's share is the difference from the limit before
        // it: 24 per cent for hand cards, 12 for table cards, and the last 17 for any point on the
        // stage.
        const double roll = uniform();
        if (roll < 0.24)
        {
            const auto hand = position.hand(0).cards();
            return {"hand card", cardPoint({hand.begin(), hand.end()})};
        }
        if (roll < 0.36)
        {
            // The cards of all melds go into one list, so a long meld is hit more often than a
            // short one.
            std::vector<const cards::CardId*> laid;
            for (const position::TableMeld* meld : position.tabletop().melds())
            {
                const auto cards = meld->cards();
                laid.insert(laid.end(), cards.begin(), cards.end());
            }
            return {"table card", cardPoint(laid)};
        }
        if (roll < 0.46)
        {
            return {"table", reportedPoint("table.pane")};
        }
        if (roll < 0.52)
        {
            return {"hand", reportedPoint("hand.pane")};
        }
        if (roll < 0.60)
        {
            const auto stock = position.stock().cards();
            std::vector<const cards::CardId*> cards(stock.begin(), stock.end());
            auto* panel = dynamic_cast<StockPanel*>(&shown.stockPanel());
            // Seven times in ten the aim is a single card. Without a StockPanel, with an empty
            // stock or with a view off the stage, the aim becomes the reported stock area.
            if (panel != nullptr && !cards.empty() && uniform() < 0.7)
            {
                const auto& views = panel->stock().view().cards();
                if (!views.empty())
                {
                    const CardView& view = *views[static_cast<std::size_t>(pick(static_cast<int>(views.size())))];
                    if (view.stage() != nullptr)
                    {
                        const platform::Point centre = view.localToGlobal({0, 0});
                        // Keeps close to the card's middle line across and spreads more along its
                        // height: on a card of 60 x 84, up to 9 sideways and 33.6 up or down.
                        return {"stock card", platform::Point{centre.x + (uniform() - 0.5) * view.width() * 0.3,
                                                              centre.y + (uniform() - 0.5) * view.height() * 0.8}};
                    }
                }
            }
            return {"stock", reportedPoint("stock")};
        }
        if (roll < 0.65)
        {
            return {"spare slot", named("spare slot " + std::to_string(pick(2)))};
        }
        if (roll < 0.69)
        {
            const int index = pick(3);
            auto* panel = dynamic_cast<OpponentView*>(&shown.opponent(index));
            // A panel that is missing or not shown still uses up the event, which is then logged
            // as nothing at the opponent panel.
            if (panel == nullptr || !panel->shown())
            {
                return {"opponent panel", std::nullopt};
            }
            const platform::Rectangle box = panel->stageBounds();
            return {"opponent panel", box.isEmpty() ? std::nullopt : std::optional(inside(box))};
        }
        if (roll < 0.71)
        {
            const platform::Rectangle box = shown.pinnedRowButtonBounds();
            return {"pinned-row button", box.isEmpty() ? std::nullopt : std::optional(inside(box))};
        }
        if (roll < 0.73)
        {
            return {"pause button", named("pause button")};
        }
        if (roll < 0.83)
        {
            // The menu bar's buttons, the main menu's rows, the results and the dialogs' buttons.
            const double which = uniform();
            // Splits this branch's 10 per cent again: 4.5 for the menu bar, 2 for table rows, 1.5
            // for the results and 2 for giving up.
            if (which < 0.45)
            {
                return {"menu bar", reportedPoint("menu.")};
            }
            if (which < 0.65)
            {
                return {"table row", reportedPoint("main.table")};
            }
            if (which < 0.8)
            {
                return {"results", reportedPoint("results.")};
            }
            return {"give up", named("give up")};
        }
        // This aim exists in any state of the game, and it reaches places that no name or card
        // leads to.
        return {"anywhere", platform::Point{uniform() * stage().stageWidth(), uniform() * stage().stageHeight()}};
    }

    // Gives Shift in 8 per cent of the calls, Control in 6 and none in the other 86; the two do
    // not come together.
    unsigned modifiers()
    {
        const double roll = uniform();
        return roll < 0.08 ? platform::SHIFT : roll < 0.14 ? platform::CONTROL : platform::NO_MODIFIER;
    }

    // Sends a key in 14 per cent of the calls, a resize in 1 and a pointer event in the rest. Each
    // path lets at least one frame pass before it returns the line for the log, so check() sees
    // the game after it has reacted.
    std::string randomEvent()
    {
        std::ostringstream out;
        const double roll = uniform();
        if (roll < 0.14)
        {
            static const std::pair<int, const char*> KEYS[] = {
                {platform::KeyCode::ENTER, "Enter"},   {platform::KeyCode::ESCAPE, "Escape"},
                {platform::KeyCode::function(4), "F4"}, {platform::KeyCode::function(5), "F5"},
                {platform::KeyCode::letter('p'), "P"},  {platform::KeyCode::letter('z'), "Ctrl+Z"},
                {platform::KeyCode::letter('y'), "Y"}};
            const auto& [code, name] = KEYS[pick(7)];
            // Only Z is sent with Control held, as its label says; the other keys go without a
            // modifier.
            stage().injectKeyDown(code, code == platform::KeyCode::letter('z') ? platform::CONTROL : platform::NO_MODIFIER);
            out << "key " << name;
            frames(1 + pick(3));
            return out.str();
        }
        if (roll < 0.15)
        {
            // Gives sizes from 900 x 560 to 1399 x 859.
            const int width = 900 + pick(500);
            const int height = 560 + pick(300);
            stage().injectResize(width, height);
            out << "resize " << width << "x" << height;
            frames(2);
            return out.str();
        }
        // Cleared first, because target() sets it only when the aim came from the report; a name
        // from an earlier event would otherwise end up in this one's log line.
        mReportedName.clear();
        auto [aim, point] = target();
        if (!mReportedName.empty())
        {
            aim += " " + mReportedName;
        }
        if (!point)
        {
            frames(1);
            return "nothing at " + aim;
        }
        // Half the events are full clicks, 18 per cent a press alone, 22 a move and 10 a release
        // alone. Drags arise from these pieces over several events, with checks and sometimes a
        // wait in between.
        const double kind = uniform();
        if (kind < 0.5)
        {
            const unsigned mods = modifiers();
            const platform::PointerButton button =
                uniform() < 0.08 ? platform::PointerButton::SECONDARY : platform::PointerButton::PRIMARY;
            // The pointer moves to the spot before the button goes down, and a frame runs before
            // the button comes up, so the game also spends a frame in the pressed state.
            stage().injectPointerMove(*point, mods);
            stage().injectPointerDown(*point, button, mods);
            frames(1);
            stage().injectPointerUp(*point, button, mods);
            out << "click";
            if (button == platform::PointerButton::SECONDARY)
            {
                out << " right";
            }
            if (mods != platform::NO_MODIFIER)
            {
                out << (mods == platform::SHIFT ? " shift" : " ctrl");
            }
        }
        else if (kind < 0.68)
        {
            // The button stays down when this event ends, so later moves carry on from the press.
            stage().injectPointerMove(*point);
            stage().injectPointerDown(*point);
            out << "press";
        }
        else if (kind < 0.9)
        {
            // Walks from the pointer's present place in three equal steps with a frame after each:
            // from x = 0 to 90 it stops at 30, 60 and 90, so a drag passes over what lies between.
            const platform::Point from = stage().pointer();
            for (int step = 1; step <= 3; ++step)
            {
                const double f = step / 3.0;
                stage().injectPointerMove({from.x + (point->x - from.x) * f, from.y + (point->y - from.y) * f});
                frames(1);
            }
            out << "move";
        }
        else
        {
            // This is sent whether or not a button is down, so releases without a press are tried
            // too.
            stage().injectPointerMove(*point);
            stage().injectPointerUp(*point);
            out << "release";
        }
        out << " " << aim << " at " << static_cast<int>(point->x) << "," << static_cast<int>(point->y);
        frames(1 + pick(2));
        return out.str();
    }

    // Everything that must hold after every event; empty when it does.
    std::string check()
    {
        std::ostringstream out;
        GameScene& shown = scene();
        const position::Position& position = live().position();
        const DragView& drag = shown.dragView();
        const auto stockCards = position.stock().cards();
        // Collects the cards from each place that can hold them: stock, spare slots, hands, melds,
        // the dragged row and the rows in flight. A new place for cards must be added here, or its
        // cards count as lost.
        std::vector<const cards::CardId*> all(stockCards.begin(), stockCards.end());
        for (int slot = 0; slot < 2; ++slot)
        {
            if (const cards::CardId* parked = position.spare(slot).card())
            {
                all.push_back(parked);
            }
        }
        // Goes through all four seats whatever the number of opponents; an empty hand adds
        // nothing.
        for (int seat = 0; seat < 4; ++seat)
        {
            const auto hand = position.hand(seat).cards();
            all.insert(all.end(), hand.begin(), hand.end());
        }
        for (const position::TableMeld* meld : position.tabletop().melds())
        {
            const auto cards = meld->cards();
            all.insert(all.end(), cards.begin(), cards.end());
        }
        // Taken before the held and flying cards are added, so the message can tell a loss in the
        // position from one on the way.
        const std::size_t placed = all.size();
        const auto held = drag.meld().cards();
        all.insert(all.end(), held.begin(), held.end());
        // The rows in flight hold the cards they carry.
        for (std::size_t i = 0; i < shown.overlayLayer().numChildren(); ++i)
        {
            const platform::Node* row = shown.overlayLayer().childAt(i);
            // The drag view lies in the same layer, but its cards were already added from its
            // meld; counting them again would report each as doubled.
            if (row == &drag)
            {
                continue;
            }
            for (const std::shared_ptr<platform::Node>& child : row->childNodes())
            {
                if (const auto* view = dynamic_cast<const CardView*>(child.get()))
                {
                    all.push_back(view->card());
                }
            }
        }
        // A closed table keeps the game saved at its last turn start; its live cards are gone.
        if (live().hasSession() && (placed > 0 || !all.empty()))
        {
            // The full deck has 104 cards, or 106 with its two jokers.
            const std::size_t expected = live().gameType().hasJokers() ? 106 : 104;
            const std::set<const cards::CardId*> distinct(all.begin(), all.end());
            // Cards are compared by address, so two equal cards of the double deck remain
            // distinct. The second test finds a loss hidden by a doubling: with one card lost and
            // another doubled the total is still 106, but only 105 are distinct.
            if (all.size() != expected || distinct.size() != all.size())
            {
                out << " " << all.size() << " cards (" << distinct.size() << " distinct, " << placed
                    << " in the position, " << held.size() << " held, " << shown.overlayLayer().numChildren() - 1
                    << " rows in flight) of " << expected << ";";
            }
        }
        // The carried row is carried: cards in the drag view only while a drag runs.
        if (!held.empty() && !shown.dragController().isDragging())
        {
            out << " " << held.size() << " cards left in the drag view with no drag;";
        }
        for (const std::shared_ptr<platform::Node>& child : drag.childNodes())
        {
            const auto* view = dynamic_cast<const CardView*>(child.get());
            // Children that are not cards are passed over; a card view must belong to a card the
            // carried row holds.
            if (view != nullptr && std::find(held.begin(), held.end(), view->card()) == held.end())
            {
                out << " the drag view shows " << view->card()->serialize() << ", which it does not hold;";
            }
        }
        // Each part shows the cards it holds.
        for (const cards::CardId* card : position.hand(0).cards())
        {
            const CardView* view = shown.hand().findCardView(card);
            // A missing view is a fault on any screen. Being off the stage is one only while the
            // game view is on top.
            if (view == nullptr)
            {
                out << " hand card " << card->serialize() << " has no view;";
            }
            else if (gameOnTop() && view->stage() == nullptr)
            {
                out << " hand card " << card->serialize() << " is not on the stage"
                    << (view->parent() != nullptr ? " (in " + view->parent()->name() + ")" : std::string()) << ";";
            }
        }
        for (const position::TableMeld* meld : position.tabletop().melds())
        {
            for (const cards::CardId* card : meld->cards())
            {
                const CardView* view = shown.table().findCardView(card);
                if (view == nullptr || (gameOnTop() && view->stage() == nullptr))
                {
                    out << " table card " << card->serialize() << " not shown;";
                }
            }
        }
        if (auto* panel = dynamic_cast<StockPanel*>(&shown.stockPanel()))
        {
            const StockView& fan = panel->stock().view();
            const auto stock = position.stock().cards();
            // The order must match as well as the cards. The sizes are compared first because
            // std::equal() is given no end for the fan and would read past a shorter one.
            if (fan.cards().size() != stock.size() ||
                !std::equal(stock.begin(), stock.end(), fan.cards().begin(),
                            [](const cards::CardId* aCard, const std::shared_ptr<CardView>& aView)
                            { return aView->card() == aCard; }))
            {
                out << " the stock view shows " << fan.cards().size() << " cards of " << stock.size() << ";";
            }
            for (const std::shared_ptr<CardView>& view : fan.cards())
            {
                // The list and the node tree are separate, so a view can still be listed in the
                // fan while it hangs under another parent.
                if (view->parent() != &fan)
                {
                    out << " stock card " << view->card()->serialize() << " is not in the fan;";
                }
            }
            if (panel->sparesShown())
            {
                for (int slot = 0; slot < 2; ++slot)
                {
                    // Two empty slots compare equal, as both give null.
                    if (panel->spare(slot).card() != position.spare(slot).card())
                    {
                        out << " spare slot " << slot << " shows another card;";
                    }
                }
            }
        }
        // mPauseAsked holds the pause the player's own input brought about; any other pause seen
        // with the game on top is a fault.
        if (gameOnTop() && shown.paused() && !mPauseAsked)
        {
            out << " the game is paused though the player did not pause it;";
        }
        return out.str();
    }

    // Leaves the game alone (resuming a pause the player asked for) until someone may act;
    // a fault when nothing moves for a minute of game time (or the game goes on for ten minutes
    // without the player's turn).
    std::string idle()
    {
        if (scene().paused() && mPauseAsked && gameOnTop())
        {
            // F5 toggles the pause, so it is sent only when the game is paused. The flag is then
            // read back instead of cleared, so a game that stays paused does not count as paused
            // by itself.
            stage().injectKeyDown(platform::KeyCode::function(5));
            mPauseAsked = scene().paused();
            // Logged like an event, so that the lines in a fault report hold all the input sent.
            mLog.push_back("key F5 (resume before waiting)");
        }
        // What the game shows moving: the seat in turn and where the cards lie.
        const auto signature = [this]
        {
            const position::Position& position = live().position();
            // Adding 1 to the seat keeps -1 from wrapping round in the unsigned type. Only counts
            // are compared, so an exchange that leaves all of them as they were does not register
            // as movement.
            std::vector<std::size_t> seen{static_cast<std::size_t>(live().turnSeat() + 1), position.stock().size(),
                                          position.tabletop().melds().size(), scene().overlayLayer().numChildren()};
            for (int seat = 0; seat < 4; ++seat)
            {
                seen.push_back(position.hand(seat).size());
            }
            return seen;
        };
        std::vector<std::size_t> last = signature();
        int still = 0;
        // Counts in frames, 3600 for a minute. Any change in the signature starts the still count
        // again, while the outer limit of 36000 goes on running.
        for (int frame = 0; frame < 36000 && still < 3600; ++frame)
        {
            const std::vector<std::size_t> now = signature();
            still = now == last ? still + 1 : 0;
            last = now;
            // Another screen now waits for the player, so there is nothing to wait for and no
            // fault to report.
            if (!gameOnTop())
            {
                return {};
            }
            const util::zarvogui::Application* application = util::zarvogui::Application::application();
            // An open modal popup waits for an answer that idle() does not give.
            if (application != nullptr && application->hasModalPopup())
            {
                return {};
            }
            // The wait ends when the player may act, or when no game runs and no actions are left.
            // The parts are checked again, because the frames in between moved cards without a
            // check.
            if (scene().mayAct() || (!live().isRunning() && scene().actions().isEmpty()))
            {
                return check();
            }
            frames(1);
        }
        // Both limits lead to this text, so the printed state has to tell a standstill from a game
        // that went on without the player's turn.
        std::ostringstream out;
        out << " nothing moves: running " << live().isRunning() << ", turn of seat " << live().turnSeat()
            << ", paused " << scene().paused() << ", inactive " << scene().inactive() << ", blocked "
            << live().blocked() << ", " << (scene().actions().isEmpty() ? "no actions queued" : "actions queued");
        return out.str();
    }

    // Must stay the first member, since the initialisers of mRandom and mChoices read the seed
    // from it.
    PlayOptions mOptions;
    util::Random mRandom;
    // Declared after mRandom, so the generator outlives its time as the installed source.
    util::ScopedRandom mScopedRandom;
    // The player's choices, apart from the game's own chances.
    util::Random mChoices{mOptions.seed * 7919 + 1};
    std::filesystem::path mFolder;
    platform::ScopedStorageFolder mStorage;
    ScopedPlatform mPlatform;
    rummi::FrameReport mReport;
    platform::HeadlessStage mHeadless{1280, 720};
    // Declared after the stage, storage and platform it runs on, so it could not outlive them even
    // without the destructor's explicit release.
    std::shared_ptr<rummi::Rummi> mRummi;
    int mEvent = 0;
    std::string mReportedName;
    std::vector<std::string> mLog;
    // True while a pause by the player is expected. run() sets it after an event, noteTurn()
    // clears it when the main menu appears, and idle() updates it after resuming.
    bool mPauseAsked = false;
    // This and mHumans hold the state at the last noteTurn(), against which the next frame is
    // compared.
    bool mRunning = false;
    bool mHumans = false;
    int mGames = 0;
    int mHumanTurns = 0;
    // Serves only for comparing addresses and is not followed, so it does no harm when the view it
    // names is gone.
    const util::zarvogui::View* mLastTop = nullptr;
};

} // namespace vuzadureza::tavrin::scene::play
