// Renders a busy card table headless, frame after frame, and reports how long a frame takes:
// a textured, tinted background, 150 cached card pictures (a few scaled, a few half
// transparent, a few flying), 30 texts, and a masked area whose content scrolls, all drawn in
// full every frame.
//
//   rummi-render-bench --width 1920 --height 1080 --frames 300 [--png FILE]
//
// The last line is "render: frame_ms_median=X frame_ms_p95=Y".
//
// With --scene it runs the program itself on the headless stage instead (its theme, card
// design, game scene with its panels, and menu bar) in a crowded game of four seats: a dozen
// table melds, a full hand, a computer seat's pulsing highlight, a running turn timer, a row of
// cards flying between two opponents and one card dragged across the table. Its last line is
// "scene: frame_ms_median=X frame_ms_p95=Y". The first-run tips are stored as shown, so no
// bubble covers the game; the run fails if a modal popup is open or the game is not in front
// during the timed frames, or if the flying row did not move.

#include "platform/display/Container.h"
#include "platform/display/PictureNode.h"
#include "platform/display/Renderer.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/TextNode.h"
#include "platform/window/HeadlessStage.h"
#include "vuzadureza/Main.h"
#include "vuzadureza/tavrin/gui/TipManager.h"
#include "vuzadureza/tavrin/cards/CardId.h"
#include "vuzadureza/tavrin/cards/FaceId.h"
#include "vuzadureza/tavrin/context/GameContext.h"
#include "vuzadureza/tavrin/position/Hand.h"
#include "vuzadureza/tavrin/position/Position.h"
#include "vuzadureza/tavrin/rummi/GameView.h"
#include "vuzadureza/tavrin/rummi/Rummi.h"
#include "vuzadureza/tavrin/rummi/Storage.h"
#include "vuzadureza/tavrin/rummi/Table.h"
#include "vuzadureza/tavrin/rummi/TableList.h"
#include "vuzadureza/tavrin/scene/CardView.h"
#include "vuzadureza/tavrin/scene/DragView.h"
#include "vuzadureza/tavrin/scene/GameScene.h"
#include "vuzadureza/tavrin/scene/RummiScene.h"
#include "vuzadureza/tavrin/scene/SceneCardFlight.h"
#include "vuzadureza/tavrin/util/Entity.h"
#include "vuzadureza/tavrin/util/EntityValue.h"
#include "vuzadureza/tavrin/util/Random.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace
{

using namespace platform;
namespace util = vuzadureza::tavrin::util;

constexpr int CARD_WIDTH = 96;
constexpr int CARD_HEIGHT = 144;

// A card face: a white rounded card with a coloured pip pattern and a corner value.
Picture cardPicture(int aIndex)
{
    static const std::uint32_t SUITS[] = {0xC62828, 0x1565C0, 0x2E7D32, 0x212121};
    auto card = Container::create();
    LineStyle border;
    border.thickness = 1;
    border.color = 0x777777;
    card->graphics().lineStyle(border);
    card->graphics().beginFill(0xFFFFFF);
    card->graphics().drawRoundRect(0.5, 0.5, CARD_WIDTH - 1, CARD_HEIGHT - 1, 12);
    card->graphics().endFill();
    card->graphics().noLine();
    const std::uint32_t color = SUITS[aIndex % 4];
    const int value = aIndex % 13 + 1;
    for (int i = 0; i < value; ++i)
    {
        card->graphics().beginFill(color);
        card->graphics().drawCircle(28 + (i % 3) * 20, 36 + (i / 3) * 22, 7);
    }
    TextFormat format;
    format.size = 18;
    format.bold = true;
    format.color = color;
    auto corner = TextNode::create(std::to_string(value), format);
    corner->setPosition(4, 2);
    card->addChild(corner);
    Picture picture = Picture::create(CARD_WIDTH, CARD_HEIGHT);
    Renderer::drawInto(picture, *card);
    return picture;
}

Picture feltTexture()
{
    util::Random random(7);
    Picture texture = Picture::create(64, 64);
    for (int y = 0; y < 64; ++y)
    {
        for (int x = 0; x < 64; ++x)
        {
            const auto v = static_cast<std::uint32_t>(100 + random.next() * 60);
            texture.setPixel(x, y, 0xFF000000 | (v << 16) | (v << 8) | v);
        }
    }
    return texture;
}

struct Options
{
    int width = 1920;
    int height = 1080;
    int frames = 300;
    std::string png;
    bool scene = false;
};

Options parse(int aArgc, char** aArgv)
{
    Options options;
    for (int i = 1; i < aArgc; ++i)
    {
        const std::string key = aArgv[i];
        if (key == "--scene")
        {
            options.scene = true;
            continue;
        }
        if (i + 1 >= aArgc)
        {
            break;
        }
        const std::string value = aArgv[++i];
        if (key == "--width")
        {
            options.width = std::max(64, std::stoi(value));
        }
        else if (key == "--height")
        {
            options.height = std::max(64, std::stoi(value));
        }
        else if (key == "--frames")
        {
            options.frames = std::max(1, std::stoi(value));
        }
        else if (key == "--png")
        {
            options.png = value;
        }
    }
    return options;
}

double percentile(std::vector<double> aValues, double aShare)
{
    std::sort(aValues.begin(), aValues.end());
    const auto index = static_cast<std::size_t>(std::ceil(aShare * static_cast<double>(aValues.size()))) - 1;
    return aValues[std::min(index, aValues.size() - 1)];
}

void report(const char* aName, const std::vector<double>& aMillis)
{
    // The first frame fills every cache; the steady state is what the budget is for.
    std::vector<double> steady(aMillis.begin() + (aMillis.size() > 1 ? 1 : 0), aMillis.end());
    std::printf("first frame: %.2f ms\n", aMillis.front());
    std::printf("%s: frame_ms_median=%.3f frame_ms_p95=%.3f\n", aName, percentile(steady, 0.5),
                percentile(steady, 0.95));
}

// The program's own scene in a crowded game (defined below main).
int sceneBench(const Options& aOptions);

} // namespace

int main(int aArgc, char** aArgv)
{
    const Options options = parse(aArgc, aArgv);
    if (options.scene)
    {
        return sceneBench(options);
    }
    FontLibrary::current().registerGameFonts(RUMMI_ASSET_DIR "/fonts");
    util::Random random(42);

    HeadlessStage headless(options.width, options.height);
    Stage& stage = headless.stage();
    const double w = options.width;
    const double h = options.height;

    // The background: a tiled texture under a tint, cached as one bitmap.
    auto back = Container::create();
    back->graphics().beginBitmapFill(feltTexture(), Matrix::scaling(1.07, 1.07), BitmapRepeat::REPEAT,
                                     Smoothing::SMOOTH);
    back->graphics().drawRect(0, 0, w, h);
    ColorTransform tint;
    tint.redMultiplier = 0.3 * 0.1;
    tint.greenMultiplier = 0.3 * 0.6;
    tint.blueMultiplier = 0.3 * 0.3;
    tint.redOffset = 0.7 * 255 * 0.1;
    tint.greenOffset = 0.7 * 255 * 0.5;
    tint.blueOffset = 0.7 * 255 * 0.25;
    back->setColorTransform(tint);
    back->setCacheAsBitmap(true);
    stage.addChild(back);

    std::vector<Picture> faces;
    for (int i = 0; i < 52; ++i)
    {
        faces.push_back(cardPicture(i));
    }
    const auto makeCard = [&](int aIndex)
    {
        auto view = Container::create();
        auto picture =
            PictureNode::create(faces[static_cast<std::size_t>(aIndex) % faces.size()], Smoothing::SMOOTH);
        picture->setPosition(-CARD_WIDTH / 2.0, -CARD_HEIGHT / 2.0);
        view->addChild(picture);
        view->setCacheAsBitmap(true);
        view->setScale(0.8);
        return view;
    };

    // The table: 100 cards in rows.
    auto table = Container::create();
    stage.addChild(table);
    std::vector<std::shared_ptr<Container>> cards;
    for (int i = 0; i < 100; ++i)
    {
        auto card = makeCard(i);
        card->setPosition(60 + (i % 20) * (w - 120) / 20, 70 + (i / 20) * (h * 0.55) / 5);
        if (i % 10 == 3)
        {
            card->setScale(1.1);
        }
        if (i % 10 == 7)
        {
            card->setAlpha(0.5);
        }
        table->addChild(card);
        cards.push_back(card);
    }

    // The hand: a masked strip of 40 cards that scrolls.
    auto hand = Container::create();
    hand->setPosition(0, h - CARD_HEIGHT);
    auto handContent = Container::create();
    for (int i = 0; i < 40; ++i)
    {
        auto card = makeCard(100 + i);
        card->setPosition(50 + i * 70, CARD_HEIGHT / 2.0);
        handContent->addChild(card);
    }
    auto handMask = Shape::create();
    handMask->graphics().beginFill(0xFFFFFF);
    handMask->graphics().drawRect(0, 0, w, CARD_HEIGHT);
    hand->addChild(handContent);
    hand->addChild(handMask);
    hand->setMask(handMask);
    stage.addChild(hand);

    // Ten cards in flight above everything.
    auto overlay = Container::create();
    stage.addChild(overlay);
    std::vector<std::shared_ptr<Container>> flying;
    for (int i = 0; i < 10; ++i)
    {
        auto card = makeCard(140 + i);
        overlay->addChild(card);
        flying.push_back(card);
    }

    // Thirty texts: names, counters, a toast.
    for (int i = 0; i < 30; ++i)
    {
        TextFormat format;
        format.size = 14 + (i % 4) * 4;
        format.color = i % 2 == 0 ? 0xFFFFFF : 0xFFECB3;
        format.bold = i % 3 == 0;
        auto text = TextNode::create(
            "Player " + std::to_string(i + 1) + ": " + std::to_string(i * 7) + " points", format);
        text->setPosition(20 + (i % 6) * (w - 200) / 6, h * 0.62 + (i / 6) * 30);
        stage.addChild(text);
    }

    std::vector<double> millis;
    millis.reserve(static_cast<std::size_t>(options.frames));
    for (int frame = 0; frame < options.frames; ++frame)
    {
        const double t = frame / 60.0;
        handContent->setX(-std::fmod(t * 120, 40 * 70 - w > 0 ? 40 * 70 - w : 1));
        for (std::size_t i = 0; i < flying.size(); ++i)
        {
            const double phase = t + static_cast<double>(i) * 0.3;
            flying[i]->setPosition(w * (0.5 + 0.4 * std::sin(phase)),
                                   h * (0.5 + 0.3 * std::cos(phase * 1.3)));
        }
        const auto start = std::chrono::steady_clock::now();
        headless.runFrames(1);
        const auto end = std::chrono::steady_clock::now();
        millis.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    if (!options.png.empty())
    {
        headless.writePng(options.png);
    }
    report("render", millis);
    return 0;
}

namespace
{

namespace tavrin = vuzadureza::tavrin;
using tavrin::cards::CardId;
using tavrin::cards::FaceId;

const CardId* cardOf(int aSuit, int aValue, int aDeck)
{
    return CardId::of(FaceId::of(aSuit, aValue), aDeck);
}

// A folder of our own for the store file and the services file, so that the run starts afresh
// and sends nothing.
std::string scratchFolder()
{
    char pattern[] = "/tmp/rummi-scene-bench-XXXXXX";
    const char* made = mkdtemp(pattern);
    return made != nullptr ? std::string(made) : std::string("/tmp");
}

// Two decks and two jokers: a dozen runs on the table, twenty cards in the human's hand,
// eight in each opponent's, the rest in the stock.
void crowd(tavrin::context::GameContext& aLive)
{
    using tavrin::position::Position;
    std::vector<std::string> melds;
    for (int suit = 0; suit < 4; ++suit)
    {
        for (const auto& [from, to] : {std::pair{1, 4}, std::pair{5, 8}, std::pair{9, 11}})
        {
            std::vector<const CardId*> run;
            for (int value = from; value <= to; ++value)
            {
                run.push_back(cardOf(suit, value, 0));
            }
            melds.push_back(CardId::serializeAll(run));
        }
    }
    std::vector<const CardId*> hand;
    std::array<std::vector<const CardId*>, 3> opponents;
    std::vector<const CardId*> stock{CardId::joker(0), CardId::joker(1)};
    for (int suit = 0; suit < 4; ++suit)
    {
        for (int value = 1; value <= 13; ++value)
        {
            if (value <= 5)
            {
                hand.push_back(cardOf(suit, value, 1));
            }
            else if (value <= 11)
            {
                opponents[static_cast<std::size_t>((suit * 6 + value - 6) % 3)].push_back(cardOf(suit, value, 1));
            }
            else
            {
                stock.push_back(cardOf(suit, value, 1));
                stock.push_back(cardOf(suit, value, 0));
            }
        }
    }
    tavrin::util::Entity saved;
    saved.setAttribute(Position::STOCK_KEY, CardId::serializeAll(stock));
    saved.setAttribute(Position::HANDS_KEY,
                       tavrin::util::EntityValue::List{"1/" + CardId::serializeAll(hand),
                                                       "1/" + CardId::serializeAll(opponents[0]),
                                                       "1/" + CardId::serializeAll(opponents[1]),
                                                       "1/" + CardId::serializeAll(opponents[2])});
    tavrin::util::EntityValue::List list(melds.begin(), melds.end());
    saved.setAttribute(Position::MELDS_KEY, list);
    aLive.setPosition(Position::deserialize(aLive, saved));
}

int sceneBench(const Options& aOptions)
{
    const std::string folder = scratchFolder();
    setenv("XDG_DATA_HOME", folder.c_str(), 1);
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    HeadlessStage headless(aOptions.width, aOptions.height);
    vuzadureza::Main program(headless.stage());
    auto& rummi = dynamic_cast<tavrin::rummi::Rummi&>(*headless.stage().childAt(0));
    for (int i = 0; i < 600 && !rummi.gateOpen(); ++i)
    {
        headless.runFrames(1);
    }
    if (!rummi.gateOpen())
    {
        std::fprintf(stderr, "scene bench: the program did not start\n");
        return 1;
    }

    // As a player who has seen every first-run tip: a modal bubble would keep the game view out of
    // front, so the scene's queue would stand still and no card would fly.
    int allTips = 0;
    for (int bit : tavrin::gui::TipManager::BITS)
    {
        allTips |= bit;
    }
    rummi.storage().setShownTips(allTips);

    // Four seats, the human first; the deal plays out until the human's turn.
    auto table = std::make_shared<tavrin::rummi::Table>(std::string(tavrin::rummi::Table::DEFAULT_GAME),
                                                        std::vector<int>{3, 5, 9});
    rummi.tableList().add(table);
    // As the main menu does: its view goes, the game view comes to the front.
    if (rummi.topView() != &rummi.gameView())
    {
        rummi.popView();
    }
    rummi.playTable(*table);
    tavrin::context::GameContext& live = rummi.context();
    auto* shown = dynamic_cast<tavrin::scene::RummiScene*>(&rummi.scene());
    if (shown == nullptr)
    {
        std::fprintf(stderr, "scene bench: the program shows no game scene\n");
        return 1;
    }
    tavrin::scene::GameScene& scene = shown->scene();
    for (int i = 0; i < 3000 && !(live.isRunning() && live.isHumansTurn() && scene.actions().isEmpty()); ++i)
    {
        headless.runFrames(1);
    }
    if (!live.isHumansTurn())
    {
        std::fprintf(stderr, "scene bench: the human's turn did not come (running %d, seat %d, queue %d)\n",
                     live.isRunning() ? 1 : 0, live.turnSeat(), scene.actions().isEmpty() ? 0 : 1);
        return 1;
    }

    // The crowded table; the highlight pulses on the first opponent, the timer runs.
    crowd(live);
    scene.sync();
    live.setTurn(1);
    constexpr double TURN_SECONDS = 90;
    scene.startTimer(TURN_SECONDS);

    // One card of the hand held over the table, as a drag shows it.
    const CardId* held = live.position().hand(0).cards().begin()[0];
    auto dragged = tavrin::scene::CardView::create(shown->scene().host(), held, 1);
    tavrin::scene::DragView& drag = scene.dragView();
    drag.add(dragged);
    dragged->setPosition(0, 0);
    drag.setVisible(true);

    // Rows of three cards fly between the first two opponents, one flight after the other.
    int flights = 0;
    std::shared_ptr<tavrin::scene::SceneCardFlight> flying;
    tavrin::scene::SceneCardFlights maker([&scene]() -> tavrin::scene::GameScene& { return scene; }, shown->panels());
    const auto queueFlight = [&]
    {
        const int from = 1 + flights % 2;
        const int to = 3 - from;
        std::shared_ptr<tavrin::server::CardFlight> flight = maker.make(tavrin::server::CardFlight::FACE_DOWN);
        int taken = 0;
        for (const CardId* card : live.position().hand(from).cards())
        {
            if (taken++ == 3)
            {
                break;
            }
            flight->fromHand(card, from);
        }
        flight->toHand(to).setSpeedFactor(3);
        flying = std::dynamic_pointer_cast<tavrin::scene::SceneCardFlight>(flight);
        scene.queueAction(flight);
        ++flights;
    };

    const double w = aOptions.width;
    const double h = aOptions.height;
    // A few frames settle the caches of the new table before the measuring starts.
    for (int i = 0; i < 30; ++i)
    {
        if (scene.actions().isEmpty())
        {
            queueFlight();
        }
        headless.runFrames(1);
    }
    // What must hold in every timed frame, checked outside the timing: no modal popup, the game in
    // front, and the flying row moving across the stage.
    int covered = 0;
    int moved = 0;
    // Where the row and each of its cards are on the stage: the row flies, its cards join and leave it.
    const auto rowPosition = [&]
    {
        std::vector<platform::Point> places;
        if (flying)
        {
            const platform::Container& row = flying->row();
            places.push_back(row.localToGlobal({0, 0}));
            for (std::size_t i = 0; i < row.numChildren(); ++i)
            {
                places.push_back(row.childAt(i)->localToGlobal({0, 0}));
            }
        }
        return places;
    };
    std::vector<double> millis;
    millis.reserve(static_cast<std::size_t>(aOptions.frames));
    for (int frame = 0; frame < aOptions.frames; ++frame)
    {
        const double t = frame / 60.0;
        if (scene.actions().isEmpty())
        {
            queueFlight();
        }
        const auto* before = flying.get();
        const std::vector<platform::Point> from = rowPosition();
        drag.move(w * (0.3 + 0.25 * std::sin(t)), h * (0.45 + 0.15 * std::cos(t * 1.3)));
        if (frame % 60 == 0)
        {
            scene.setTimerTime(TURN_SECONDS - t, TURN_SECONDS);
        }
        const auto start = std::chrono::steady_clock::now();
        headless.runFrames(1);
        const auto end = std::chrono::steady_clock::now();
        millis.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        if (rummi.hasModalPopup() || !rummi.gameInFront())
        {
            ++covered;
        }
        const std::vector<platform::Point> to = rowPosition();
        const auto same = [](const platform::Point& aOne, const platform::Point& aOther)
        { return aOne.x == aOther.x && aOne.y == aOther.y; };
        if (flying.get() == before && !std::equal(from.begin(), from.end(), to.begin(), to.end(), same))
        {
            ++moved;
        }
    }
    if (!aOptions.png.empty())
    {
        headless.writePng(aOptions.png);
    }
    std::printf("flights: %d moving_frames: %d of %d\n", flights, moved, aOptions.frames);
    report("scene", millis);
    if (covered > 0)
    {
        std::fprintf(stderr, "scene bench: a modal popup was open or the game not in front in %d of %d timed frames\n",
                     covered, aOptions.frames);
    }
    if (moved == 0)
    {
        std::fprintf(stderr, "scene bench: the cards in flight did not move during the timed frames\n");
    }
    return covered > 0 || moved == 0 ? 1 : 0;
}

} // namespace
