// Renders a busy card table headless, frame after frame, and reports how long a frame takes:
// a textured, tinted background, 150 cached card pictures (a few scaled, a few half
// transparent, a few flying), 30 texts, and a masked area whose content scrolls.
//
//   rummi-render-bench --width 1920 --height 1080 --frames 300 [--png FILE]
//
// The last line is "render: frame_ms_median=X frame_ms_p95=Y".

#include "platform/display/Container.h"
#include "platform/display/PictureNode.h"
#include "platform/display/Renderer.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/TextNode.h"
#include "platform/window/HeadlessStage.h"
#include "vuzadureza/tavrin/util/Random.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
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
};

Options parse(int aArgc, char** aArgv)
{
    Options options;
    for (int i = 1; i + 1 < aArgc; i += 2)
    {
        const std::string key = aArgv[i];
        const std::string value = aArgv[i + 1];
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

} // namespace

int main(int aArgc, char** aArgv)
{
    const Options options = parse(aArgc, aArgv);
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
    // The first frame fills every cache; the steady state is what the budget is for.
    std::vector<double> steady(millis.begin() + (millis.size() > 1 ? 1 : 0), millis.end());
    std::printf("first frame: %.2f ms\n", millis.front());
    std::printf("render: frame_ms_median=%.3f frame_ms_p95=%.3f\n", percentile(steady, 0.5),
                percentile(steady, 0.95));
    return 0;
}
