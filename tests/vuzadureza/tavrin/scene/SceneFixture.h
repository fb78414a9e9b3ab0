/*
 * Builds a complete game scene around a real live context and lets a test play it step by step.
 * The fixture wires the scene to a host and a grid arranger whose public fields a test can read
 * and change, then hands scene, stage and client to the live context. A test usually calls
 * startGame first, then layOut to replace the dealt position with chosen cards, then uses tap, or
 * press, moveTo and release, to act on it. Nothing moves by itself: queued actions, card motion
 * and scheduled layouts advance only in frame, which the pointer helpers and runUntilIdle call.
 * Member order in the fixture matters, because later members are built from earlier ones.
 */
#pragma once

// The game scene on a headless stage, as the running game has it: the real live context with its
// turn engine, headless card flights and a computer opponent that only notes its turns; a card
// design of 50 x 70 pixel pictures that show their value; a grid arranger that keeps card places
// without repairing overlaps; and a host with plain coloured backgrounds. Frames move a manual
// clock on and drive the scene queue, the game view's actions and both schedulers; pictures are
// only rendered when a test asks for a pixel or a snapshot.

#include "vuzadureza/tavrin/context/LiveFixture.h"

#include "platform/window/HeadlessStage.h"
#include "vuzadureza/tavrin/cards/CardId.h"
#include "vuzadureza/tavrin/cards/Cardset.h"
#include "vuzadureza/tavrin/cards/FaceId.h"
#include "vuzadureza/tavrin/context/TurnControl.h"
#include "vuzadureza/tavrin/meld/Meld.h"
#include "vuzadureza/tavrin/position/Position.h"
#include "vuzadureza/tavrin/position/TableMeld.h"
#include "vuzadureza/tavrin/position/Tabletop.h"
#include "vuzadureza/tavrin/scene/CardView.h"
#include "vuzadureza/tavrin/scene/DragController.h"
#include "vuzadureza/tavrin/scene/DragView.h"
#include "vuzadureza/tavrin/scene/GameScene.h"
#include "vuzadureza/tavrin/scene/GridArranger.h"
#include "vuzadureza/tavrin/scene/SceneHost.h"
#include "vuzadureza/tavrin/theme/Theme.h"
#include "vuzadureza/tavrin/util/Entity.h"
#include "vuzadureza/tavrin/util/EntityValue.h"
#include "vuzadureza/tavrin/util/action/ActionSet.h"
#include "vuzadureza/tavrin/util/zarvogui/Application.h"
#include "vuzadureza/tavrin/util/zarvogui/Scheduler.h"
#include "vuzadureza/tavrin/util/zarvogui/ScrollPane.h"
#include "vuzadureza/tavrin/util/zarvogui/Widget.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vuzadureza::tavrin::scene::testing
{

using cards::CardId;
using cards::FaceId;

// The deck number tells two cards of one face apart: layOut's default opponent hand is card(3, 13,
// 1), which leaves card(3, 13) free for a test.
inline const CardId* card(int aSuit, int aValue, int aDeck = 0)
{
    return CardId::of(FaceId::of(aSuit, aValue), aDeck);
}

// Cards of 50 x 70 pixels (at a zoom of 1): a white face with a suit-coloured value and band,
// a blue back.
class FakeCardset final : public cards::Cardset
{
  public:
    // Scales getSize only; the pictures stay 50 x 70. At a zoom of 2 getSize gives 100 x 140, and
    // the host's zoom() reads this same field, so the two cannot disagree.
    double zoom = 1;

    void load() override {}
    util::Vec2 getSize() const override { return {50 * zoom, 70 * zoom}; }
    util::Vec2 getNaturalSize() const override { return {50, 70}; }
    platform::Picture getCardBitmap(const CardId* aCard) const override
    {
        static const std::uint32_t SUIT_COLOURS[] = {0xC62828, 0x1565C0, 0x2E7D32, 0x212121, 0xEF6C00};
        platform::Picture picture = platform::Picture::create(50, 70, 0xFF9E9E9E);
        picture.fillRect({1, 1, 48, 68}, 0xFFFFFDF5);
        // The clamp keeps the index inside the five colours: a suit below 0 takes the first
        // colour, one above 4 the last. Its upper limit has to follow the length of the table.
        const std::uint32_t colour = SUIT_COLOURS[std::clamp(aCard->suit(), 0, 4)];
        picture.fillRect({4, 56, 42, 10}, 0xFF000000 | colour);
        cairo_t* cairo = cairo_create(picture.mutableSurface());
        // Cairo wants each channel from 0 to 1, so 0xC6 becomes 198 / 255, about 0.78.
        cairo_set_source_rgb(cairo, ((colour >> 16) & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0,
                             (colour & 0xFF) / 255.0);
        cairo_select_font_face(cairo, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cairo, 26);
        const std::string text = aCard->isJoker() ? "J" : std::to_string(aCard->value());
        cairo_text_extents_t extents;
        cairo_text_extents(cairo, text.c_str(), &extents);
        // Centres the inked part of the text on x = 25. With a width of 14 and a bearing of 2 the
        // pen starts at 25 - 7 - 2 = 16, so the ink runs from 18 to 32. The 40 is the baseline,
        // which keeps the value above the band at y = 56.
        cairo_move_to(cairo, 25 - extents.width / 2 - extents.x_bearing, 40);
        cairo_show_text(cairo, text.c_str());
        cairo_destroy(cairo);
        // The text was drawn through cairo and not through the picture's own methods, so the
        // picture is told of the change once the drawing context is gone.
        picture.markDirty();
        return picture;
    }
    platform::Picture getBackBitmap() const override
    {
        platform::Picture picture = platform::Picture::create(50, 70, 0xFF0D47A1);
        picture.fillRect({5, 5, 40, 60}, 0xFF1976D2);
        return picture;
    }
};

// The colour is plain RGB with the opacity passed separately, unlike the picture fills above,
// which carry alpha in the top byte. Negative sizes become 0, so an area that is not laid out yet
// gives an empty rectangle.
inline std::shared_ptr<platform::Node> filled(double aWidth, double aHeight, std::uint32_t aColour)
{
    auto node = platform::Container::create();
    node->graphics().beginFill(aColour, 1);
    node->graphics().drawRect(0, 0, std::max(0.0, aWidth), std::max(0.0, aHeight));
    node->graphics().endFill();
    return node;
}

// The overrides read the public fields anew on every call, so a test can change a setting at any
// time; whether the scene notices at once depends on when it asks again.
class FakeSceneHost final : public SceneHost, public util::action::ActionExecutor
{
  public:
    FakeCardset cardset;
    int layout = 0;
    int sort = 0;
    bool touchMode = false;
    int colour = 0x335533;
    bool tidyMelds = false;
    util::action::ActionSet set;
    util::zarvogui::Scheduler gameViewScheduler;

    const cards::Cardset& cardSet() const override { return cardset; }
    double zoom() const override { return cardset.zoom; }
    int tableLayout() const override { return layout; }
    int handSort() const override { return sort; }
    bool touch() const override { return touchMode; }
    // The game's own backdrops when a test gives a theme; plain colours otherwise.
    theme::Theme* shownTheme = nullptr;

    // The theme is borrowed: whoever sets shownTheme keeps it alive while backgrounds are being
    // asked for.
    std::shared_ptr<platform::Node> sceneBackground(double aWidth, double aHeight) override
    {
        return shownTheme ? shownTheme->sceneBackground(pixels(aWidth), pixels(aHeight))
                          : filled(aWidth, aHeight, 0x1B2A1B);
    }
    std::shared_ptr<platform::Node> tableBackground(double aWidth, double aHeight) override
    {
        return shownTheme ? shownTheme->tableBackground(pixels(aWidth), pixels(aHeight))
                          : filled(aWidth, aHeight, 0x2E6B3A);
    }
    std::shared_ptr<platform::Node> handBackground(double aWidth, double aHeight) override
    {
        if (shownTheme)
        {
            return shownTheme->handBackground(pixels(aWidth), pixels(aHeight));
        }
        return filled(aWidth, aHeight, 0x6D4C2F);
    }
    std::shared_ptr<platform::Node> panelBackground(double aWidth, double aHeight) override
    {
        if (shownTheme)
        {
            return shownTheme->panelBackground(pixels(aWidth), pixels(aHeight));
        }
        return filled(aWidth, aHeight, 0x455A64);
    }
    // Rounds up so that a themed picture covers the whole area: 333.2 becomes 334, where 333 would
    // leave a thin strip bare.
    static int pixels(double aSize) { return static_cast<int>(std::ceil(aSize)); }
    int tableColour() const override { return colour; }
    bool autoTidy() const override { return tidyMelds; }
    platform::Picture pinnedRowIcon() override
    {
        // A transparent square with a white T: the bar spans x 4 to 28 and the stem x 13 to 19,
        // both centred on 16.
        platform::Picture icon = platform::Picture::create(32, 32, 0);
        icon.fillRect({4, 4, 24, 6}, 0xFFFFFFFF);
        icon.fillRect({13, 10, 6, 18}, 0xFFFFFFFF);
        return icon;
    }
    // The action is only queued here. It advances when the fixture's frame updates the set, and
    // runUntilIdle waits for the set to become empty.
    void executeAction(std::shared_ptr<util::action::Action> aAction) override
    {
        set.add(std::move(aAction));
    }
    util::zarvogui::Scheduler& scheduler() override { return gameViewScheduler; }
};

// Card places as the arranger keeps them, with a plain spot rule (the first free place of the
// topmost row that has room) and no overlap repair, so tests can put melds exactly where they
// want them.
class FakeGridArranger final : public GridArranger
{
  public:
    // The 1 x 1 start size has no room for a meld of two or more cards, so findSpot falls back to
    // row 50 until setGridSize has been called.
    util::Vec2 grid{1, 1};
    // Rows kept free at the top. reserveTopRow shifts only at 0 and releaseTopRow only at 1, so
    // calling either twice in a row moves the melds once.
    int reserved = 0;
    bool isTidied = false;
    // Counts the calls, as scatters does, so a test can check that the scene asked for a tidy
    // without looking at the places.
    int tidies = 0;
    int scatters = 0;

    void sync(position::Tabletop& aTable) override
    {
        // Rebuilds the meld list from the table and the card places. The first card decides: if it
        // lies at column 3, row 2, a meld of four takes columns 3 to 6 of that row, wherever its
        // other cards were before.
        mMelds.clear();
        util::OrderedMap<const CardId*, LiveScene::GridCell> kept;
        for (position::TableMeld* meld : aTable.melds())
        {
            const LiveScene::GridCell* first = mPlaces.get(meld->first());
            // findSpot sees only the melds already entered in this pass, so the order of the
            // table's melds affects where a new one lands.
            util::Vec2 at = first != nullptr ? util::Vec2(first->column, first->row) : findSpot(*meld);
            mMelds[meld->id()] = {at, meld->size()};
            for (int i = 0; i < meld->size(); ++i)
            {
                kept.put(meld->cardAt(i), {static_cast<int>(at.x()) + i, static_cast<int>(at.y())});
            }
        }
        // The new map holds only cards that are on the table now; a card that went back to a hand
        // loses its old place.
        mPlaces = kept;
        isTidied = false;
    }
    util::Vec2 getPosition(int aMeldId) const override
    {
        // An unknown id gives ZERO, which is also the place of a meld in the top left cell, so the
        // result alone does not show whether the meld exists.
        const auto found = mMelds.find(aMeldId);
        return found != mMelds.end() ? found->second.at : util::Vec2::ZERO;
    }
    util::Vec2 spotFor(const meld::Meld& aMeld) override
    {
        // Stores the cards at the spot as well, so that the next sync finds the first card there.
        // The meld list does not change until then, and a second call before that sync can return
        // the same spot.
        const util::Vec2 spot = findSpot(aMeld);
        placeAt(aMeld, spot);
        return spot;
    }
    void placeAt(const meld::Meld& aMeld, util::Vec2 aPos) override
    {
        // Writes card places only; getPosition and meldAt keep answering from the last sync.
        // Fractions are cut off, so column 2.7 becomes 2, and negative rows become 0, while
        // columns are not limited.
        isTidied = false;
        for (int i = 0; i < aMeld.size(); ++i)
        {
            mPlaces.put(aMeld.cardAt(i),
                        {static_cast<int>(aPos.x()) + i, std::max(0, static_cast<int>(aPos.y()))});
        }
    }
    int meldAt(util::Vec2 aPos, bool aFollowing) const override
    {
        for (const auto& [id, placed] : mMelds)
        {
            if (placed.at.y() != aPos.y())
            {
                continue;
            }
            // Finds the neighbour of a cell in its row. For the cell at column 4, aFollowing looks
            // for a meld that starts at column 5; otherwise for one that ends at column 3, such as
            // three cards from column 1, since 1 + 3 = 4.
            if (aFollowing ? placed.at.x() == aPos.x() + 1 : placed.at.x() + placed.size == aPos.x())
            {
                return id;
            }
        }
        // Zero stands for no neighbour.
        return 0;
    }
    bool setGridSize(position::Tabletop& /*aTable*/, util::Vec2 aSize) override
    {
        // Only records the size and reports a change; melds stay where they are, even past a new
        // right edge.
        const bool changed = !(aSize == grid);
        grid = aSize;
        return changed;
    }
    void reserveTopRow(position::Tabletop& aTable) override { shiftRows(aTable, reserved == 0 ? 1 : 0); }
    void releaseTopRow(position::Tabletop& aTable) override { shiftRows(aTable, reserved == 1 ? -1 : 0); }
    bool tidied() const override { return isTidied; }
    // Packs the melds row by row in the order of their ids, one free column between them.
    void tidy(position::Tabletop& aTable) override
    {
        ++tidies;
        int column = 0;
        int row = reserved;
        for (position::TableMeld* meld : aTable.melds())
        {
            // In a grid of 10 columns, melds of 4, 3 and 3 go to columns 0 and 5, and the third
            // wraps, since 9 + 3 is more than 10. The test for column > 0 lets a meld wider than
            // the grid stay at the start of its row instead of leaving an empty row above it.
            if (column > 0 && column + meld->size() > grid.x())
            {
                column = 0;
                ++row;
            }
            placeAt(*meld, {static_cast<double>(column), static_cast<double>(row)});
            column += meld->size() + 1;
        }
        sync(aTable);
        // Has to come last, because both placeAt and sync clear the flag.
        isTidied = true;
    }
    // Each meld one column to the right of where it lay.
    void scatter(position::Tabletop& aTable) override
    {
        ++scatters;
        for (position::TableMeld* meld : aTable.melds())
        {
            // Reads from the meld list, which placeAt leaves alone, so each meld moves exactly one
            // column from its place at the last sync.
            const util::Vec2 at = getPosition(meld->id());
            placeAt(*meld, {at.x() + 1, at.y()});
        }
        sync(aTable);
        isTidied = false;
    }
    Extract saveLayout() const override
    {
        Extract extract;
        extract.reservedRows = reserved;
        // The card places and the reserved rows are enough, since sync can derive the meld list
        // from them.
        extract.cells = mPlaces;
        return extract;
    }
    void restoreLayout(const Extract& aExtract) override
    {
        // The meld list still shows the places from before, so a sync has to follow before
        // positions or neighbours are asked for.
        mPlaces = aExtract.cells;
        reserved = aExtract.reservedRows;
    }
    bool hasReservedRows(const Extract& aExtract) const override { return aExtract.reservedRows > 0; }
    Layout serialize() const override
    {
        Layout layout;
        // One entry for each card, not for each meld; the number of reserved rows is not part of
        // this form, and deserialize leaves it as it is.
        for (std::size_t i = 0; i < mPlaces.size(); ++i)
        {
            layout.push_back({mPlaces.keyAt(i), mPlaces.valueAt(i)});
        }
        return layout;
    }
    void deserialize(const Layout& aLayout) override
    {
        // Old places are dropped first, so cards missing from the layout count as new at the next
        // sync.
        mPlaces = {};
        for (const LiveScene::LayoutEntry& entry : aLayout)
        {
            mPlaces.put(entry.card, entry.cell);
        }
    }

  private:
    // The first cell and length of a meld as of the last sync, which is the only writer of these
    // entries.
    struct Placed
    {
        util::Vec2 at;
        int size = 0;
    };

    util::Vec2 findSpot(const meld::Meld& aMeld) const
    {
        // Looks only to the right of the last meld in a row, never into gaps between melds. With
        // three cards at column 2, end is 2 + 3 + 1 = 6: in a grid of 10 a meld of four fits
        // exactly, and one of five goes on to the next row.
        for (int row = reserved; row < 50; ++row)
        {
            int end = 0;
            for (const auto& [id, placed] : mMelds)
            {
                if (placed.at.y() == row)
                {
                    end = std::max(end, static_cast<int>(placed.at.x()) + placed.size + 1);
                }
            }
            if (end + aMeld.size() <= grid.x())
            {
                return {static_cast<double>(end), static_cast<double>(row)};
            }
        }
        // Nothing fitted in rows up to 49. This place is used without checking what lies there
        // already.
        return {0, 50};
    }
    void shiftRows(position::Tabletop& aTable, int aBy)
    {
        if (aBy == 0)
        {
            return;
        }
        reserved += aBy;
        for (std::size_t i = 0; i < mPlaces.size(); ++i)
        {
            LiveScene::GridCell& cell = mPlaces.valueAt(i);
            // On a release, cards in row 0 stay there and are joined by those coming up from row
            // 1.
            cell.row = std::max(0, cell.row + aBy);
        }
        // Brings the meld list in line with the shifted cards; without it getPosition would still
        // give the old rows.
        sync(aTable);
    }

    using LiveScene = context::LiveScene;
    // The lasting record, from which sync derives mMelds. Being keyed by card, it keeps a meld's
    // place even when the meld returns under another id, as long as its first card is the same.
    util::OrderedMap<const CardId*, LiveScene::GridCell> mPlaces;
    std::map<int, Placed> mMelds;
};

// Sets the toolkit's shared unit for its own lifetime and then puts the former value back, so one
// test's unit does not leak into the next. Nested scopes have to end in reverse order. Copying is
// off because a copy would restore the unit a second time.
struct UnitScope
{
    explicit UnitScope(double aUnit) : previous(util::zarvogui::Widget::unit())
    {
        util::zarvogui::Widget::setUnit(aUnit);
    }
    ~UnitScope() { util::zarvogui::Widget::setUnit(previous); }
    UnitScope(const UnitScope&) = delete;
    UnitScope& operator=(const UnitScope&) = delete;
    double previous;
};

struct SceneFixture
{
    // With REAL the scene gets no arranger from the fixture beyond what the parts maker may set,
    // and the fixture's arranger pointer stays null, so tests that read it need FAKE.
    enum class Arranger
    {
        FAKE,
        REAL
    };

    // Gives the scene further parts (the panels) before it is made.
    using PartsMaker = std::function<void(GameScene::Parts&, SceneFixture&)>;
    // The computer opponent of the game client; none keeps the one that only notes its turns.
    using ThinkerMaker =
        std::function<std::unique_ptr<thinker::Thinker>(context::Context&, server::CurrentServer&)>;

    // Members are built in the order of their declaration, not in the order of this list: the
    // scene is made halfway through, the thinker later, once live and servers exist. The live
    // context is connected in the body, when everything it refers to has been built.
    explicit SceneFixture(int aWidth = 1000, int aHeight = 600, Arranger aArranger = Arranger::FAKE,
                          PartsMaker aParts = {}, const ThinkerMaker& aThinker = {})
        : headless(aWidth, aHeight), scene(makeScene(aArranger, aParts)),
          chosenThinker(aThinker ? aThinker(live, servers) : nullptr)
    {
        host.set.setActive(true);
        liveHost.type->setName("Test Rummy");
        live.initialize({*scene, liveHost, dialog, stage, client});
        headless.stage().addChild(scene);
        scene->resize(aWidth, aHeight);
    }

    // The stage would keep the scene alive past the live context it listens to.
    ~SceneFixture() { scene->removeFromParent(); }
    SceneFixture(const SceneFixture&) = delete;
    SceneFixture& operator=(const SceneFixture&) = delete;

    static std::shared_ptr<util::zarvogui::Application> makeRoot()
    {
        util::zarvogui::DeviceFacts facts;
        facts.formFactor = util::zarvogui::FormFactor::DESKTOP;
        facts.osName = "Linux";
        // Fixed whatever size the constructor gets; only the headless stage and the scene follow
        // that size.
        facts.screenWidth = 1000;
        facts.screenHeight = 600;
        facts.dpi = 96;
        return std::make_shared<util::zarvogui::Application>(facts);
    }

    std::shared_ptr<GameScene> makeScene(Arranger aArranger, const PartsMaker& aParts = {})
    {
        GameScene::Parts parts;
        if (aParts)
        {
            // Runs while the fixture is still being built, so a parts maker may use the members
            // declared up to arranger, but not the flights, stage, client or engine.
            aParts(parts, *this);
        }
        if (aArranger == Arranger::FAKE)
        {
            auto owned = std::make_unique<FakeGridArranger>();
            // The pointer is taken before ownership moves into the parts. It is valid only as long
            // as the arranger lives there, and a fake arranger replaces one that the parts maker
            // has set.
            arranger = owned.get();
            parts.arranger = std::move(owned);
        }
        return std::make_shared<GameScene>(live, host, drag, std::move(parts));
    }

    // Declared first and so destroyed last; its stage holds a reference to the scene as a child
    // until the destructor removes it.
    platform::HeadlessStage headless;
    // A toolkit root that is never shown: its scheduler, which the fixture drives, runs the
    // scroll panes' own layouts. It sets a unit of its own, so the unit comes after it.
    std::shared_ptr<util::zarvogui::Application> root = makeRoot();
    UnitScope unit{40};
    // The fixed seed makes whatever draws from this source repeat from run to run.
    util::Random random{7};
    util::ScopedRandom scopedRandom{random};
    context::GameContext live;
    FakeSceneHost host;
    context::testing::FakeHost liveHost;
    context::testing::FakeTimeUpDialog dialog;
    DragController drag{live, host};
    // Has to stay above scene: its initializer runs first, and makeScene then sets it. Declared
    // below, it would be reset to null.
    FakeGridArranger* arranger = nullptr;
    std::shared_ptr<GameScene> scene;
    server::HeadlessCardFlights flights{live};
    // The flights the stage makes: the headless ones unless a test gives the scene's own.
    struct ChosenFlights final : server::CardFlights
    {
        explicit ChosenFlights(server::CardFlights& aUse) : use(&aUse) {}
        // A pointer, so that a test can switch to another maker later; the change applies to
        // flights made from then on. The maker is not owned.
        server::CardFlights* use;
        std::shared_ptr<server::CardFlight> make(int aFacing) override { return use->make(aFacing); }
    } chosenFlights{flights};
    server::CurrentServer servers;
    context::testing::QuietGameOverHost overHost;
    server::Stage stage{live, *scene, host, chosenFlights, servers, overHost};
    server::FakeThinker thinker;
    // Stands before client, which picks its thinker while being built: this one if the test gave a
    // maker, otherwise the fake above.
    std::unique_ptr<thinker::Thinker> chosenThinker;
    server::GameClient client{stage, chosenThinker ? *chosenThinker : static_cast<thinker::Thinker&>(thinker)};
    server::ServerTurnEngine engine{live, servers, client};
    // Declared after the engine it points to, so it is gone before the engine is destroyed.
    util::ScopedPort<context::TurnEngine> installedEngine{&engine};
    context::testing::PlayersListenerScope players{live};
    context::testing::MemoryTable table{"Test Rummy", {2}};

    // One frame of aMillis: the clock, the game view's scheduler and the root one, the scene
    // queue and the game view's actions.
    void frame(std::int64_t aMillis = 16)
    {
        // The clock moves first, so everything in this frame sees the new time. Both schedulers
        // enter before the scene and the actions update and leave afterwards in reverse order, so
        // work they keep for the end of a frame sees the updated scene. The updates take seconds:
        // 16 ms is passed as 0.016.
        headless.clock().advance(aMillis);
        util::zarvogui::Application::scheduler().onEnterFrame();
        host.gameViewScheduler.onEnterFrame();
        scene->update(static_cast<double>(aMillis) / 1000.0);
        host.set.update(static_cast<double>(aMillis) / 1000.0);
        host.gameViewScheduler.onExitFrame();
        util::zarvogui::Application::scheduler().onExitFrame();
    }
    void frames(int aCount, std::int64_t aMillis = 16)
    {
        for (int i = 0; i < aCount; ++i)
        {
            frame(aMillis);
        }
    }
    bool runUntilIdle(int aMaxFrames = 3000)
    {
        for (int i = 0; i < aMaxFrames; ++i)
        {
            // Idle means that the scene queue and the host's actions are both empty; the
            // schedulers are not looked at. One more frame then runs, so that what the last action
            // left behind can settle. At the default limit it gives up after 3000 frames, or 48
            // seconds on the manual clock.
            if (scene->actions().isEmpty() && host.set.isEmpty())
            {
                frame();
                return true;
            }
            frame();
        }
        return false;
    }

    // A new game, the human (seat 0) first against one computer seat.
    void startGame(int aOpponents = 1, int aFirstSeat = 0)
    {
        live.setCurrentTable(&table);
        auto& local = servers.setServer(std::make_unique<server::LocalGameServer>(client));
        local.openTable(liveHost.type, std::make_shared<context::ServerPlayer>("Me"));
        for (int i = 0; i < aOpponents; ++i)
        {
            auto bot = std::make_shared<context::ServerPlayer>("Bot " + std::to_string(i + 1));
            // Computer players are numbered from 2: the first gets 2, the second 3.
            bot->setBotId(2 + i);
            local.addPlayer(bot);
        }
        local.startGame(aFirstSeat);
        // A failed ASSERT leaves only this function; the calling test goes on unless it checks for
        // the failure itself.
        ASSERT_TRUE(runUntilIdle());
        ASSERT_EQ(live.isHumansTurn(), aFirstSeat == 0);
    }

    // The human's opened hand, the table melds and the stock of a fresh turn; the scene re-reads it.
    void layOut(const std::vector<const CardId*>& aHand,
                const std::vector<std::vector<const CardId*>>& aMelds,
                const std::vector<const CardId*>& aStock = {card(3, 1), card(3, 2), card(3, 3)},
                const std::vector<const CardId*>& aOpponentHand = {card(3, 13, 1)})
    {
        // Built in the saved form and read back, so the position comes in through the game's own
        // deserializing. No card should appear twice: a test that uses card(3, 1), card(3, 2) or
        // card(3, 3) in a hand or meld needs to pass another stock.
        util::Entity saved;
        saved.setAttribute(position::Position::STOCK_KEY, CardId::serializeAll(aStock));
        // Four hands are written however many play; the last two hold no cards.
        saved.setAttribute(position::Position::HANDS_KEY,
                           util::EntityValue::List{"1/" + CardId::serializeAll(aHand),
                                                   "1/" + CardId::serializeAll(aOpponentHand), "1/", "1/"});
        util::EntityValue::List melds;
        for (const std::vector<const CardId*>& meld : aMelds)
        {
            melds.push_back(CardId::serializeAll(meld));
        }
        saved.setAttribute(position::Position::MELDS_KEY, melds);
        live.setPosition(position::Position::deserialize(live, saved));
        // The position object has been replaced, so the scene has to read it again before the turn
        // is restarted on it.
        scene->sync();
        if (live.isHumansTurn())
        {
            // A fresh referee reads the opened hand and the new loose cards.
            live.setTurn(live.turnSeat());
        }
        live.refreshUndo();
    }

    // A press and a release at one stage point, with a frame after each.
    void tap(platform::Point aPoint, platform::PointerButton aButton = platform::PointerButton::PRIMARY,
             unsigned aModifiers = platform::NO_MODIFIER)
    {
        // The frame between press and release lets the scene handle the press by itself before the
        // pointer comes up.
        headless.stage().injectPointerDown(aPoint, aButton, aModifiers);
        frame();
        headless.stage().injectPointerUp(aPoint, aButton, aModifiers);
        frame();
    }
    // Leaves the button down, so moveTo can drag from here until release ends it.
    void press(platform::Point aPoint, platform::PointerButton aButton = platform::PointerButton::PRIMARY,
               unsigned aModifiers = platform::NO_MODIFIER)
    {
        headless.stage().injectPointerDown(aPoint, aButton, aModifiers);
        frame();
    }
    void release(platform::Point aPoint, platform::PointerButton aButton = platform::PointerButton::PRIMARY,
                 unsigned aModifiers = platform::NO_MODIFIER)
    {
        headless.stage().injectPointerUp(aPoint, aButton, aModifiers);
        frame();
    }
    // Moves the pointer there in a few steps, a frame after each.
    void moveTo(platform::Point aPoint, int aSteps = 4)
    {
        // Starts from where the pointer is now. From x = 100 to 200 in four steps it visits 125,
        // 150, 175 and 200; with aSteps at 0 it does not move at all.
        const platform::Point from = headless.stage().pointer();
        for (int step = 1; step <= aSteps; ++step)
        {
            const double f = static_cast<double>(step) / aSteps;
            headless.stage().injectPointerMove(
                {from.x + (aPoint.x - from.x) * f, from.y + (aPoint.y - from.y) * f});
            frame();
        }
    }

    platform::Point stagePoint(const platform::Node& aNode, double aX = 0, double aY = 0) const
    {
        // The offset is in the node's own coordinates, so it is scaled and moved along with the
        // node.
        return aNode.localToGlobal({aX, aY});
    }
    // The centre of a card's view on the stage.
    platform::Point centreOf(const CardId* aCard) const
    {
        const CardView* view = scene->findCardView(aCard);
        // EXPECT notes the failure without stopping, so the null case still needs an answer: the
        // stage origin.
        EXPECT_NE(view, nullptr) << aCard->serialize();
        return view != nullptr ? view->localToGlobal({0, 0}) : platform::Point{};
    }
    std::vector<const CardId*> handCards() const
    {
        // Returns a copy, so a list taken before a move can be compared with one taken after it.
        const auto& cards = live.position().hand(0).cards();
        return {cards.begin(), cards.end()};
    }
    std::vector<std::vector<const CardId*>> tableMelds() const
    {
        std::vector<std::vector<const CardId*>> melds;
        for (position::TableMeld* meld : live.position().tabletop().melds())
        {
            melds.push_back(meld->cards());
        }
        return melds;
    }

    void snapshot(const std::string& aName)
    {
        // Frames do not draw, so the stage is rendered here first; otherwise the file would not
        // show the current state.
        headless.stage().render();
        const std::filesystem::path folder(RUMMI_TEST_OUTPUT_DIR);
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(headless.writePng(folder / (aName + ".png")));
    }
};

} // namespace vuzadureza::tavrin::scene::testing
