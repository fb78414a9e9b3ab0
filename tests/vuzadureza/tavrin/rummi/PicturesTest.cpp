/*
 * Checks the game's pictures both as files and as the screens draw them. The fixture loads the
 * built media folder and the application icon once for the whole suite, and tests take copies by
 * name to check names, sizes, shapes, corners and pressed silhouettes. Other tests read the
 * embedded splash and the installed icons, and run the picture tool again to compare its output
 * with the built files. The last tests lay pictures out on a Sheet, which writes a PNG for people
 * and then checks by itself that the pictures registered with it really show. IconButton's lookup
 * and Widget's unit are static, so a test that sets them sets them back at its end.
 */
#include "vuzadureza/tavrin/rummi/Pictures.h"

#include "platform/GameFonts.h"
#include "platform/display/Container.h"
#include "platform/display/Filter.h"
#include "platform/display/PictureNode.h"
#include "platform/display/Renderer.h"
#include "platform/picture/PictureCodec.h"
#include "platform/picture/PictureLoader.h"
#include "platform/sound/Audio.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/TextNode.h"
#include "vuzadureza/tavrin/rummi/AssetManager.h"
#include "vuzadureza/tavrin/rummi/Roster.h"
#include "vuzadureza/tavrin/theme/DefaultTheme.h"
#include "vuzadureza/tavrin/util/zarvogui/IconButton.h"
#include "vuzadureza/tavrin/util/zarvogui/View.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace vuzadureza::embedded
{
// The splash is compiled into the program as encoded bytes, so it does not come from the folder
// the fixture loads. The extern is needed because a const at namespace scope otherwise has
// internal linkage.
extern const std::string_view kSplashPicture;
}

namespace vuzadureza::tavrin::rummi
{

namespace
{

namespace fs = std::filesystem;
using platform::Picture;
using util::zarvogui::IconButton;
using util::zarvogui::Widget;

// Set by the build. The media folder and the icon file lie below it, and the tool's new output is
// compared with it by relative path.
const fs::path APPLICATION_FOLDER = RUMMI_ASSET_DIR;

// The built media folder and the application icon, queued and loaded once through the asset manager as
// the application does at start.
class PicturesTest : public ::testing::Test
{
  protected:
    // Runs once before the first test, when no fixture object exists yet, so everything it makes
    // is kept in static pointers.
    static void SetUpTestSuite()
    {
        sAudio = new platform::Audio;
        sAssets = new AssetManager(*sAudio);
        sFiles = new std::vector<std::string>;
        const fs::path folder = APPLICATION_FOLDER / Pictures::FOLDER;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        {
            // Only the stem is kept, as pictures and sounds are asked for by name without an
            // extension.
            sFiles->push_back(entry.path().stem().string());
        }
        sAssets->addFolder(folder);
        // The icon lies outside the media folder, so it is queued by itself and is not among
        // sFiles.
        sAssets->addImage(std::string(Pictures::APP_ICON), APPLICATION_FOLDER / Pictures::APP_ICON_FILE);
        sAssets->loadQueue();
        // Each round hands out finished loads. The bound makes a load that never finishes fail the
        // assertion below instead of hanging the suite.
        for (int i = 0; i < 1000 && !sAssets->ready(); ++i)
        {
            platform::PictureLoader::deliverPending();
        }
        ASSERT_TRUE(sAssets->ready());
    }
    static void TearDownTestSuite()
    {
        // The asset manager was built on the audio object, so it is deleted before it.
        delete sFiles;
        delete sAssets;
        delete sAudio;
    }

    // An empty picture means there is none of that name, so check isEmpty() before dividing by its
    // size or reading a pixel.
    static Picture picture(std::string_view aName) { return sAssets->copyImage(aName); }

    // Each picture name the screens, the menu bar and the scene ask for.
    static std::vector<std::string_view> namesAskedFor()
    {
        // A new group of pictures in Pictures must be added here as well; otherwise its files are
        // reported as asked for by nothing.
        std::vector<std::string_view> names;
        names.insert(names.end(), Pictures::ICON_BUTTONS.begin(), Pictures::ICON_BUTTONS.end());
        names.insert(names.end(), Pictures::MENU_BAR.begin(), Pictures::MENU_BAR.end());
        names.insert(names.end(), Pictures::SCENE_ICONS.begin(), Pictures::SCENE_ICONS.end());
        names.insert(names.end(), Pictures::RULES.begin(), Pictures::RULES.end());
        names.insert(names.end(), Pictures::HELP_ITEMS.begin(), Pictures::HELP_ITEMS.end());
        names.insert(names.end(), Pictures::AVATARS.begin(), Pictures::AVATARS.end());
        names.push_back(Pictures::LOGO);
        names.push_back(Pictures::SHOW_TABLE);
        names.push_back(Pictures::APP_ICON);
        return names;
    }

    // The theme's textures and sounds, made by the table tool into the same folder.
    static std::set<std::string> themeFiles()
    {
        // Used in two places: to allow these names in the media folder, and to leave them out of
        // the count when the picture tool's output is compared. Being a set, it counts a texture
        // shared by two backgrounds once.
        std::set<std::string> names;
        for (const theme::DefaultTheme::BuiltIn& background : theme::DefaultTheme::BUILT_IN)
        {
            names.emplace(background.texture);
        }
        for (std::string_view name : {theme::DefaultTheme::PANEL_TEXTURE, theme::Theme::TURN, theme::Theme::SOUND_WON,
                                      theme::Theme::SOUND_LOST, theme::Theme::INVALID})
        {
            names.emplace(name);
        }
        return names;
    }

    static platform::Audio* sAudio;
    static AssetManager* sAssets;
    static std::vector<std::string>* sFiles;
};

platform::Audio* PicturesTest::sAudio = nullptr;
AssetManager* PicturesTest::sAssets = nullptr;
std::vector<std::string>* PicturesTest::sFiles = nullptr;

// For 0xFF336699 this gives 255, opaque; for 0x00000000 it gives 0, fully transparent.
std::uint32_t alphaOf(std::uint32_t aArgb)
{
    return aArgb >> 24;
}

// A node drawn over a ground of one colour (0xAARRGGBB; transparent shows the node's own alpha).
Picture renderOn(const std::shared_ptr<platform::Node>& aNode, int aWidth, int aHeight, std::uint32_t aGround)
{
    auto root = platform::Container::create();
    root->addChild(aNode);
    Picture target = Picture::create(aWidth, aHeight, aGround);
    platform::Renderer::drawInto(target, *root);
    return target;
}

void writeSheet(const Picture& aSheet, const std::string& aName)
{
    // A failed ASSERT leaves only this helper, so the caller still goes on to its own checks.
    ASSERT_TRUE(platform::PictureCodec::writePng(aSheet, fs::path(RUMMI_TEST_OUTPUT_DIR) / aName));
}

TEST_F(PicturesTest, EveryNameTheCodeAsksForIsAPictureOfTheBuiltFolder)
{
    // The check goes both ways: each name asked for must load, and each file must be asked for.
    // Dropping the last use of a picture without dropping its file fails just as a missing file
    // does.
    std::vector<std::string> asked;
    for (std::string_view name : namesAskedFor())
    {
        asked.emplace_back(name);
    }
    // The roster and the toolkit name their pictures themselves.
    const Roster roster;
    for (int id = 0; id < Roster::SIZE; ++id)
    {
        asked.emplace_back(roster.opponent(id).avatar());
    }
    asked.emplace_back(util::zarvogui::View::BACK_PICTURE);
    for (const std::string& name : asked)
    {
        EXPECT_FALSE(picture(name).isEmpty()) << "no picture named \"" << name << "\"";
    }
    // Nothing else lies in the folder: each file there is one the code asks for, or one of the
    // theme's textures and sounds, which their own tool makes.
    std::set<std::string> known = themeFiles();
    known.insert(asked.begin(), asked.end());
    for (const std::string& name : *sFiles)
    {
        EXPECT_TRUE(known.contains(name)) << "\"" << name << "\" is asked for by nothing";
    }
}

TEST_F(PicturesTest, AvatarsAreTheRostersOwnAndAllDiffer)
{
    const Roster roster;
    for (int id = 0; id < Roster::SIZE; ++id)
    {
        // An opponent's id is also the index of the avatar, so AVATARS must stay in the roster's
        // order.
        EXPECT_EQ(roster.opponent(id).avatar(), Pictures::AVATARS[static_cast<std::size_t>(id)]);
    }
    // No two avatars have the same pixels in the middle of the face and the disc.
    std::set<std::vector<std::uint32_t>> seen;
    for (std::string_view name : Pictures::AVATARS)
    {
        const Picture avatar = picture(name);
        ASSERT_FALSE(avatar.isEmpty()) << name;
        std::vector<std::uint32_t> probe;
        // Takes about 8 by 8 samples spread over the whole picture. With a side of 160 the step is
        // 20, which gives 8, 28, 48 and so on up to 148.
        for (int y = 8; y < avatar.height(); y += avatar.height() / 8)
        {
            for (int x = 8; x < avatar.width(); x += avatar.width() / 8)
            {
                probe.push_back(avatar.pixel(x, y));
            }
        }
        // insert() reports false only when all samples equal those of an earlier avatar; one
        // differing pixel is enough to pass.
        EXPECT_TRUE(seen.insert(probe).second) << name << " looks like another avatar";
    }
}

// Largest size on screen, in pixels at the largest unit (38), of the side that the screens scale.
struct ShownSize
{
    // Names that are shown at the same size. A row sets one of the two sides and leaves the other
    // at 0.
    std::vector<std::string_view> names;
    double widthUnits; // 0: the height is the scaled side
    double heightUnits;
};

// Drawn at their largest size on screen, or a little more (up to twice that): smoothed
// scaling keeps them sharp at every smaller unit, and start-up decodes no more pixels than
// the screens can show.
TEST_F(PicturesTest, PicturesAreDrawnAtOneToTwoTimesTheirLargestSizeOnScreen)
{
    // An avatar 2.2 units wide covers 83.6 pixels at this unit, so its file may be 84 to 167
    // pixels wide.
    constexpr double UNIT = 38;
    // When a screen starts to show a picture larger, its row must grow too. The menu bar's entry
    // is the button less its margins: 2.5 - 0.25 - 2/6 is about 1.92 units, or 72.8 pixels at unit
    // 38.
    std::vector<ShownSize> table = {
        {{Pictures::AVATARS.begin(), Pictures::AVATARS.end()}, 2.2, 0},
        {{Pictures::SETTINGS, Pictures::HELP, Pictures::ABOUT, Pictures::INFO, Pictures::RESTART,
          Pictures::DELETE, Pictures::EDIT, Pictures::BACK},
         1.5,
         0},
        {{Pictures::PLAY}, 2.5, 0},
        {{Pictures::MENU_BAR.begin(), Pictures::MENU_BAR.end()}, 2.5 - 0.25 - 2.0 / 6, 0},
        {{Pictures::OPEN_HAND}, 1.25, 0},
        // Half the pinned-row button's height, which is about a card's (3.5 units).
        {{Pictures::PINNED_ROW}, 0, 1.75},
        {{Pictures::TRADE_MARK}, 0, 1.25},
        {{Pictures::RULES.begin(), Pictures::RULES.end()}, 0, 3.5},
        {{Pictures::HELP_ITEMS.begin(), Pictures::HELP_ITEMS.end()}, 0, 2.5},
        {{Pictures::LOGO}, 6, 0},
        {{Pictures::SHOW_TABLE}, 2, 0},
        {{Pictures::APP_ICON}, 2, 0},
    };
    for (const ShownSize& row : table)
    {
        for (std::string_view name : row.names)
        {
            const Picture drawn = picture(name);
            ASSERT_FALSE(drawn.isEmpty()) << name;
            const double shown = (row.widthUnits > 0 ? row.widthUnits : row.heightUnits) * UNIT;
            const double side = row.widthUnits > 0 ? drawn.width() : drawn.height();
            EXPECT_GE(side / shown, 1.0) << name;
            EXPECT_LE(side / shown, 2.0) << name;
        }
    }
}

TEST_F(PicturesTest, ShapesFitWhereTheScreensShowThem)
{
    for (std::string_view name : Pictures::RULES)
    {
        const Picture drawn = picture(name);
        ASSERT_FALSE(drawn.isEmpty()) << name;
        // At 3.5 units high, two pictures of ratio 3.1 take 21.7 of a phone's 22.5 units. The real
        // widths with their gaps are checked on the rules' contact sheet.
        EXPECT_LE(static_cast<double>(drawn.width()) / drawn.height(), 3.1)
            << name << ": two must fit on a phone";
    }
    for (std::string_view name : Pictures::HELP_ITEMS)
    {
        const Picture drawn = picture(name);
        ASSERT_FALSE(drawn.isEmpty()) << name;
        // The limits are reciprocals, 4/5 and 5/4, so a picture may be a quarter longer in either
        // direction.
        const double aspect = static_cast<double>(drawn.width()) / drawn.height();
        EXPECT_GE(aspect, 0.8) << name;
        EXPECT_LE(aspect, 1.25) << name;
    }
    // These pictures are given one size for both sides on screen, so one that is not square would
    // stick out of its place or leave part of it empty. The scene icons are left out, since some
    // are sized by height and others by width.
    std::vector<std::string_view> square(Pictures::ICON_BUTTONS.begin(), Pictures::ICON_BUTTONS.end());
    square.insert(square.end(), Pictures::MENU_BAR.begin(), Pictures::MENU_BAR.end());
    square.insert(square.end(), Pictures::AVATARS.begin(), Pictures::AVATARS.end());
    square.push_back(Pictures::APP_ICON);
    for (std::string_view name : square)
    {
        EXPECT_EQ(picture(name).width(), picture(name).height()) << name;
    }
}

TEST_F(PicturesTest, PicturesShowNoGroundOfTheirOwn)
{
    std::vector<std::string_view> names(Pictures::RULES.begin(), Pictures::RULES.end());
    names.insert(names.end(), Pictures::HELP_ITEMS.begin(), Pictures::HELP_ITEMS.end());
    names.push_back(Pictures::LOGO);
    for (std::string_view name : names)
    {
        const Picture drawn = picture(name);
        ASSERT_FALSE(drawn.isEmpty()) << name;
        const int w = drawn.width();
        const int h = drawn.height();
        // The last pixel of a side of w is w - 1. Naming the type in the first pair lets the
        // compiler deduce the list's type, so the others can be plain braces.
        for (auto [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}})
        {
            EXPECT_EQ(alphaOf(drawn.pixel(x, y)), 0u) << name << " at " << x << ", " << y;
        }
    }
}

// Pictures shown as icons: transparent corners, and a pressed button's silhouette covers the shape and
// leaves the rest of the square clear.
TEST_F(PicturesTest, IconsHaveTransparentCornersAndAPressedSilhouetteOfTheirShape)
{
    std::vector<std::string_view> icons(Pictures::ICON_BUTTONS.begin(), Pictures::ICON_BUTTONS.end());
    icons.insert(icons.end(), Pictures::MENU_BAR.begin(), Pictures::MENU_BAR.end());
    icons.insert(icons.end(), Pictures::SCENE_ICONS.begin(), Pictures::SCENE_ICONS.end());
    icons.insert(icons.end(), Pictures::AVATARS.begin(), Pictures::AVATARS.end());
    icons.push_back(Pictures::APP_ICON);
    // A button is made from a name alone and gets its picture through this lookup, so it must be
    // set before the loop. It and the unit below outlive the test, hence the two resets at the
    // end.
    IconButton::setPictureLookup([](const std::string& aName) { return picture(aName); });
    Widget::setUnit(38);
    for (std::string_view name : icons)
    {
        const Picture drawn = picture(name);
        ASSERT_FALSE(drawn.isEmpty()) << name;
        const int w = drawn.width();
        const int h = drawn.height();
        // The fifth point lies a fiftieth of the side in from the corner, such as (4, 4) in a
        // picture of 200 by 200, so clearing just the outermost corner pixels is not enough to
        // pass.
        for (auto [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}, {w / 50, h / 50}})
        {
            EXPECT_EQ(alphaOf(drawn.pixel(x, y)), 0u) << name << " at " << x << ", " << y;
        }

        // The real button, 1.5 units (57 pixels): idle over a transparent ground gives the shape as the
        // button scales it; pressed over white, that shape must be black and the rest stay white.
        auto idle = std::make_shared<IconButton>(std::string(name));
        const Picture shown = renderOn(idle, 57, 57, 0x00000000);
        auto button = std::make_shared<IconButton>(std::string(name));
        button->setSelected(true);
        const Picture pressed = renderOn(button, 57, 57, 0xFFFFFFFF);
        int black = 0;
        int shape = 0;
        int missed = 0;
        for (int y = 0; y < 57; ++y)
        {
            for (int x = 0; x < 57; ++x)
            {
                // The lowest byte, blue, is enough: the ground is white and the silhouette black,
                // so the result is a shade of grey. Values below 0x30 count as black, which leaves
                // out the lighter pixels of smoothed edges.
                const bool dark = (pressed.pixel(x, y) & 0xFF) < 0x30;
                black += dark ? 1 : 0;
                // Only almost opaque pixels count as the shape. Smoothed edges come out grey when
                // pressed and would be counted as missed.
                if (alphaOf(shown.pixel(x, y)) > 240)
                {
                    ++shape;
                    missed += dark ? 0 : 1;
                }
            }
        }
        // Of the button's 3249 pixels more than 162 must belong to the shape. Of those, one in
        // fifty may miss the silhouette, 20 for a shape of 1000. The black must stay under 2924
        // pixels, which a button turned wholly black would exceed.
        EXPECT_GT(shape, 57 * 57 / 20) << name << ": too little shape to press";
        EXPECT_LE(missed, shape / 50) << name << ": the silhouette does not cover the shape";
        EXPECT_LT(black, 57 * 57 * 9 / 10) << name << ": pressed into a black square";
    }
    IconButton::setPictureLookup({});
    Widget::setUnit(16);
}

TEST_F(PicturesTest, TheEmbeddedSplashHasOneFlatBorderColour)
{
    const std::string_view bytes = embedded::kSplashPicture;
    // The cast views the same bytes as unsigned ones, without a copy, because decode() takes them
    // that way.
    const platform::PictureCodec::Result decoded =
        platform::PictureCodec::decode({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    ASSERT_FALSE(decoded.picture.isEmpty()) << decoded.error;
    const Picture& splash = decoded.picture;
    // The rest of the window is filled with this one pixel's colour, so the whole border must
    // equal it exactly, or a seam would show round the picture.
    const std::uint32_t corner = splash.pixel(0, 0);
    EXPECT_EQ(alphaOf(corner), 255u);
    const int w = splash.width();
    const int h = splash.height();
    for (int x = 0; x < w; ++x)
    {
        // Two pixels deep on each side, since smoothed scaling mixes neighbouring pixels at the
        // edge.
        for (int y : {0, 1, h - 2, h - 1})
        {
            ASSERT_EQ(splash.pixel(x, y), corner) << x << ", " << y;
        }
    }
    for (int y = 0; y < h; ++y)
    {
        for (int x : {0, 1, w - 2, w - 1})
        {
            ASSERT_EQ(splash.pixel(x, y), corner) << x << ", " << y;
        }
    }
    // Something is drawn in the middle.
    EXPECT_NE(splash.pixel(w / 2, h / 2 - h / 8), corner);
}

TEST_F(PicturesTest, InstalledIconFilesComeInEverySize)
{
    for (int size : Pictures::APP_ICON_SIZES)
    {
        const std::string edge = std::to_string(size);
        // For a size of 48 this is hicolor/48x48/apps/rummi.png, the layout in which Linux
        // desktops look for icons.
        const fs::path file =
            fs::path(RUMMI_ICON_DIR) / "hicolor" / (edge + "x" + edge) / "apps" / "rummi.png";
        platform::Picture loaded;
        platform::PictureLoader::load(file.parent_path(), file.filename().string(),
                                      [&loaded](Picture aPicture) { loaded = aPicture; });
        // The callback writes to a local by reference, so the pending loads are drained before the
        // variable is read or goes out of scope.
        while (platform::PictureLoader::pendingCount() > 0)
        {
            platform::PictureLoader::deliverPending();
        }
        ASSERT_FALSE(loaded.isEmpty()) << file;
        EXPECT_EQ(loaded.width(), size);
        EXPECT_EQ(loaded.height(), size);
        EXPECT_EQ(alphaOf(loaded.pixel(0, 0)), 0u) << size;
        EXPECT_EQ(alphaOf(loaded.pixel(size / 2, size / 2)), 255u) << size;
    }
}

// Reads a whole file; empty when it cannot.
std::string bytesOf(const fs::path& aFile)
{
    // Binary, because the contents are compared byte for byte and text mode may change line ends
    // on some platforms.
    std::ifstream in(aFile, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(PicturesTest, TheSameSourcesGiveTheSameFiles)
{
    // The process id keeps test runs at the same time apart. The folder is removed first, since
    // files left by an earlier run with the same id would be compared and counted too.
    const fs::path again = fs::temp_directory_path() / ("rummi-pictures-" + std::to_string(::getpid()));
    fs::remove_all(again);
    // The tool takes a folder for the assets, a folder for the icons, the splash file and then the
    // fonts. The paths are quoted so that spaces in them do not split the arguments.
    const std::string command = std::string("\"" RUMMI_PICTURE_TOOL "\" \"") + (again / "assets").string() +
                                "\" \"" + (again / "icons").string() + "\" \"" +
                                (again / "splash.png").string() + "\" " RUMMI_PICTURE_FONTS;
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    int compared = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(again / "assets"))
    {
        if (!entry.is_regular_file())
        {
            continue;
        }
        // A new file below "assets" is matched with the built file at the same relative path. If
        // there is none, bytesOf() gives an empty string and the comparison fails for a file with
        // content.
        const fs::path built = APPLICATION_FOLDER / fs::relative(entry.path(), again / "assets");
        EXPECT_EQ(bytesOf(entry.path()), bytesOf(built)) << built;
        ++compared;
    }
    // Every file of the media folder but the theme's, and the application icon.
    const std::set<std::string> theirs = themeFiles();
    const auto pictureFiles = std::count_if(sFiles->begin(), sFiles->end(),
                                            [&theirs](const std::string& aName) { return !theirs.contains(aName); });
    // The loop above would pass if the tool wrote nothing, so the number of files must match as
    // well. The one added is the application icon, which is not in sFiles.
    EXPECT_EQ(compared, static_cast<int>(pictureFiles) + 1);
    fs::remove_all(again);
}

// Contact sheets for people to judge: each picture at its sizes on screen, at units 16 and 38, on the
// ground it is shown on.
class Sheet
{
  public:
    // The fonts are set up here because caption() measures its text as soon as it makes it.
    Sheet() : mRoot(platform::Container::create()) { platform::test::useGameFonts(); }

    // A line saying what a row shows, its top at aY.
    void caption(const std::string& aText, double aX, double aY)
    {
        platform::TextFormat format;
        format.font = std::string(platform::FontLibrary::GAME_FONT);
        format.size = 14;
        format.bold = true;
        auto text = platform::TextNode::create(aText, format);
        // The measured size goes to add(), so a long caption widens the sheet and is not cut off.
        add(text, aX, aY, text->width(), text->height());
    }

    // A filled rectangle.
    void band(double aX, double aY, double aWidth, double aHeight, std::uint32_t aColor)
    {
        // Nodes are drawn in the order they are added, so a ground must be added before the
        // pictures that stand on it. It is not registered with mustShow(), so it stays in both
        // drawings that write() compares.
        auto rect = platform::Container::create();
        rect->graphics().beginFill(aColor);
        rect->graphics().drawRect(0, 0, aWidth, aHeight);
        rect->graphics().endFill();
        add(rect, aX, aY, aWidth, aHeight);
    }
    // The panels' warm brown, as the theme draws it without its texture.
    void panel(double aX, double aY, double aWidth, double aHeight)
    {
        auto rect = platform::Container::create();
        // The gradient box is turned by a quarter turn, so the colour changes down the panel and
        // not across it.
        rect->graphics().beginGradientFill(platform::GradientType::LINEAR,
                                           {{0xCC7F00, 1, 0}, {0x7F4C00, 1, 255}},
                                           platform::Matrix::gradientBox(aWidth, aHeight, 3.14159265 / 2));
        rect->graphics().drawRect(0, 0, aWidth, aHeight);
        rect->graphics().endFill();
        add(rect, aX, aY, aWidth, aHeight);
    }
    // A picture scaled to a width (or, with aWidth 0, to a height), smoothed; its displayed size.
    std::shared_ptr<platform::PictureNode> picture(const Picture& aPicture, double aX, double aY,
                                                   double aWidth, double aHeight = 0)
    {
        EXPECT_FALSE(aPicture.isEmpty()) << "a picture of row " << mShown.size() << " is missing";
        auto node = platform::PictureNode::create(aPicture, platform::Smoothing::SMOOTH);
        // A width above 0 wins over the height. For a missing picture the scale is 1, which avoids
        // dividing by zero, so the check above reports it and the rest of the sheet is still laid
        // out.
        const double scale = aPicture.isEmpty() ? 1
                             : aWidth > 0       ? aWidth / aPicture.width()
                                                : aHeight / aPicture.height();
        node->setScale(scale);
        add(node, aX, aY, aPicture.width() * scale, aPicture.height() * scale);
        mustShow("picture " + std::to_string(mShown.size()), node, aPicture.width() * scale,
                 aPicture.height() * scale);
        return node;
    }
    // The node must show something where it stands, unlike the sheet without it.
    void mustShow(const std::string& aWhat, std::shared_ptr<platform::Node> aNode, double aWidth, double aHeight)
    {
        // Only the size is stored. write() asks the node itself for its position, so a test may
        // move a node after registering it, as the scene sheet does with the pin.
        mShown.push_back({aWhat, std::move(aNode), aWidth, aHeight});
    }
    void add(const std::shared_ptr<platform::Node>& aNode, double aX, double aY, double aWidth,
             double aHeight)
    {
        // Whole pixels keep the edges from being smeared over two pixels, and let write() find the
        // same rectangle again.
        aNode->setPosition(std::round(aX), std::round(aY));
        mRoot->addChild(aNode);
        // The sheet only grows, and only here: a node moved later does not enlarge it, so its new
        // place must lie within something already added.
        mWidth = std::max(mWidth, aX + aWidth);
        mHeight = std::max(mHeight, aY + aHeight);
    }
    double height() const { return mHeight; }

    void write(const std::string& aName, std::uint32_t aGround = 0xFF9E9E9E)
    {
        // The 8 pixels leave the margin that the tests leave at the top and left, and take up what
        // add() rounds up.
        const int width = static_cast<int>(std::ceil(mWidth + 8));
        const int height = static_cast<int>(std::ceil(mHeight + 8));
        const Picture sheet = renderOn(mRoot, width, height, aGround);
        // Saved before the checks, so there is a sheet to look at even when one of them fails.
        writeSheet(sheet, aName);
        // The sheet drawn again without the pictures: each picture must change a good part of its place.
        for (const Shown& shown : mShown)
        {
            // Hiding all pictures at once means two drawings are enough, however many pictures
            // there are. They are made visible again afterwards, so the sheet ends as it began.
            shown.node->setVisible(false);
        }
        const Picture ground = renderOn(mRoot, width, height, aGround);
        for (const Shown& shown : mShown)
        {
            shown.node->setVisible(true);
        }
        for (const Shown& shown : mShown)
        {
            const int left = static_cast<int>(std::round(shown.node->x()));
            const int top = static_cast<int>(std::round(shown.node->y()));
            // Clipped to the sheet, because pixels outside it cannot be read.
            const int right = std::min(width, static_cast<int>(std::round(shown.node->x() + shown.width)));
            const int bottom = std::min(height, static_cast<int>(std::round(shown.node->y() + shown.height)));
            // An empty rectangle gets a message of its own here, and ends write() before the
            // remaining pictures are compared.
            ASSERT_LT(left, right) << shown.what << " of " << aName << " has no width";
            ASSERT_LT(top, bottom) << shown.what << " of " << aName << " has no height";
            int differing = 0;
            for (int y = top; y < bottom; ++y)
            {
                for (int x = left; x < right; ++x)
                {
                    differing += sheet.pixel(x, y) != ground.pixel(x, y) ? 1 : 0;
                }
            }
            // More than a twentieth of the place must differ: over 162 pixels for a button of 57
            // by 57. A black picture on a black tile differs nowhere, so this also finds pictures
            // drawn in the colour of their ground.
            EXPECT_GT(differing, (right - left) * (bottom - top) / 20)
                << shown.what << " of " << aName << " shows (almost) nothing";
        }
    }

  private:
    struct Shown
    {
        std::string what;
        std::shared_ptr<platform::Node> node;
        double width;
        double height;
    };
    std::vector<Shown> mShown;
    std::shared_ptr<platform::Container> mRoot;
    double mWidth = 0;
    double mHeight = 0;
};

constexpr double UNITS[] = {16, 38};

// A caption for the rows of one unit size.
std::string atUnit(double aUnit, const std::string& aWhat)
{
    return "unit " + std::to_string(static_cast<int>(aUnit)) + ": " + aWhat;
}

TEST_F(PicturesTest, ContactSheetOfTheIconButtonsIdleAndPressed)
{
    IconButton::setPictureLookup([](const std::string& aName) { return picture(aName); });
    Sheet sheet;
    double y = 8;
    for (double unit : UNITS)
    {
        // The buttons take their size from this static unit while the sums below use the local
        // one, so both must change together.
        Widget::setUnit(unit);
        sheet.caption(
            atUnit(unit, "each icon idle, then pressed; the play mark; on white and light grey rows"), 8, y);
        y += 22;
        for (std::uint32_t ground : {0xFFFFFFu, 0xE0E0E0u})
        {
            const double rowHeight = 3 * unit;
            // An icon takes 5 units, two places of 2 and a gap of 1, and the play mark 3.5. With
            // the first unit as margin, 45 units hold the play mark and eight other icons: 1 + 40
            // + 3.5 = 44.5.
            sheet.band(8, y, 45 * unit, rowHeight, ground);
            double x = 8 + unit;
            for (std::string_view name : Pictures::ICON_BUTTONS)
            {
                // The play mark is drawn as a bare picture, not as a button, at the 2.5 units of
                // the size table. The offset of 0.25 centres it in the row of 3 units, as 0.75
                // does for the buttons of 1.5.
                if (name == Pictures::PLAY)
                {
                    sheet.picture(picture(name), x, y + 0.25 * unit, 2.5 * unit);
                    x += 3.5 * unit;
                    continue;
                }
                for (bool pressed : {false, true})
                {
                    auto button = std::make_shared<IconButton>(std::string(name));
                    button->setSelected(pressed);
                    sheet.add(button, x, y + 0.75 * unit, 1.5 * unit, 1.5 * unit);
                    // add() only places a node, so the buttons have to be registered by hand;
                    // picture() does both.
                    sheet.mustShow(std::string(name) + (pressed ? " pressed" : " idle"), button, 1.5 * unit,
                                   1.5 * unit);
                    x += 2 * unit;
                }
                x += unit;
            }
            y += rowHeight + 4;
        }
        y += 8;
    }
    sheet.write("pictures-icon-buttons.png");
    IconButton::setPictureLookup({});
    Widget::setUnit(16);
}

TEST_F(PicturesTest, ContactSheetOfTheMenuBarIdleDisabledAndGlowing)
{
    Sheet sheet;
    double y = 8;
    for (double unit : UNITS)
    {
        // The bar's button size and margin at this unit.
        const double size = 2.5 * unit - std::ceil(0.25 * unit);
        const double margin = Widget::pixelSize(unit / 6);
        const double shown = size - 2 * margin;
        sheet.caption(atUnit(unit, "the bar idle, disabled, pressed (glowing); the help screen's tiles"), 8,
                      y);
        y += 22;
        // State 0 leaves the picture as it is, 1 halves its alpha and 2 adds the glow. write()
        // looks only at the picture's own rectangle, so glow outside it does not help a picture
        // pass.
        for (int state = 0; state < 3; ++state)
        {
            sheet.band(8, y, 12 * (size + 0.5 * unit) + unit, 2.5 * unit, 0x000000);
            double x = 8 + unit / 2;
            for (std::string_view name : Pictures::MENU_BAR)
            {
                auto node =
                    sheet.picture(picture(name), x + margin, y + std::ceil(0.12 * unit) + margin, shown);
                if (state == 1)
                {
                    node->setAlpha(0.5);
                }
                else if (state == 2)
                {
                    node->setFilters({platform::GlowFilter{0x44AAFF, 1, 30, 30}});
                }
                x += size + 0.5 * unit;
            }
            y += 2.5 * unit + 4;
        }
        // The help screen's black tiles: the menu-bar pictures and item 4's picture, 1.5 units high.
        double x = 8;
        // Index 3 is item 4 counted from one. It belongs on a black tile, so it is judged here
        // beside the menu-bar pictures.
        std::vector<std::string_view> tiles{Pictures::HELP_ITEMS[3]};
        tiles.insert(tiles.end(), Pictures::MENU_BAR.begin(), Pictures::MENU_BAR.end());
        for (std::string_view name : tiles)
        {
            sheet.band(x, y, 4 * unit, 2.5 * unit, 0x000000);
            // Both offsets centre a square picture of 1.5 units in its tile: (4 - 1.5) / 2 = 1.25
            // across and (2.5 - 1.5) / 2 = 0.5 down.
            sheet.picture(picture(name), x + 1.25 * unit, y + 0.5 * unit, 0, 1.5 * unit);
            x += 4.5 * unit;
        }
        y += 2.5 * unit + 16;
    }
    sheet.write("pictures-menu-bar.png", 0xFFFFFFFF);
}

TEST_F(PicturesTest, ContactSheetOfTheAvatarsInRowsAndOnPanels)
{
    Sheet sheet;
    double y = 8;
    for (double unit : UNITS)
    {
        // Main-menu rows (1.5 units) and the players page (2.2 units) on white; the opponents'
        // panels and the game info screen (1.5 units) on the panels' brown.
        sheet.caption(atUnit(unit, "1.5 and 2.2 units on white rows, 1.5 units on an opponent's panel"), 8,
                      y);
        y += 22;
        for (double width : {1.5, 2.2})
        {
            // Room for 16 avatars, each with a gap of half a unit. At unit 16 and width 1.5 they
            // stand 32 pixels apart, so the avatar of index 3 starts at 8 + 8 + 96 = 112.
            sheet.band(8, y, 16 * (width + 0.5) * unit + unit, (width + 1) * unit, 0xFFFFFF);
            for (std::size_t i = 0; i < Pictures::AVATARS.size(); ++i)
            {
                sheet.picture(picture(Pictures::AVATARS[i]), 8 + unit / 2 + i * (width + 0.5) * unit,
                              y + unit / 2, width * unit);
            }
            y += (width + 1) * unit + 4;
        }
        sheet.panel(8, y, 16 * 2 * unit + unit, 2.5 * unit);
        for (std::size_t i = 0; i < Pictures::AVATARS.size(); ++i)
        {
            sheet.picture(picture(Pictures::AVATARS[i]), 8 + unit / 2 + i * 2 * unit, y + 0.5 * unit,
                          1.5 * unit);
        }
        y += 2.5 * unit + 16;
    }
    sheet.write("pictures-avatars.png");
}

TEST_F(PicturesTest, ContactSheetOfTheSceneIcons)
{
    Sheet sheet;
    double y = 8;
    for (double unit : UNITS)
    {
        sheet.caption(
            atUnit(unit, "the pinned-row button; panels with the trade mark and the open-hand icon"), 8, y);
        y += 22;
        // The pinned-row button: a panel about a card high, its icon half as high at alpha 0.7.
        const double buttonHeight = 3.5 * unit;
        const double buttonWidth = 3.5 * unit;
        sheet.panel(8, y, buttonWidth, buttonHeight);
        // The pin's width is known only once it has been scaled to the height, so it is placed at
        // 0, 0 first and centred afterwards. The panel added before already covers its final
        // place, so the sheet is large enough.
        auto pin = sheet.picture(picture(Pictures::PINNED_ROW), 0, 0, 0, buttonHeight / 2);
        pin->setPosition(std::round(8 + (buttonWidth - pin->width()) / 2),
                         std::round(y + (buttonHeight - pin->height()) / 2));
        pin->setAlpha(0.7);
        // An opponent's panel with the trade mark, and one with the open-hand icon.
        double x = 8 + buttonWidth + unit;
        // The trade mark is scaled by its height and the open hand by its width, the same sides as
        // in the size table; hence the width of 0 for the first.
        for (std::string_view name : {Pictures::TRADE_MARK, Pictures::OPEN_HAND})
        {
            sheet.panel(x, y, 8 * unit, 4 * unit);
            sheet.picture(picture(Pictures::AVATARS[4]), x + 0.4 * unit, y + 2.3 * unit, 1.5 * unit);
            if (name == Pictures::TRADE_MARK)
            {
                sheet.picture(picture(name), x + 6.5 * unit, y + 0.8 * unit, 0, 1.25 * unit);
            }
            else
            {
                sheet.picture(picture(name), x + 6.25 * unit, y + 0.8 * unit, 1.25 * unit);
            }
            x += 9 * unit;
        }
        y += 4 * unit + 16;
    }
    sheet.write("pictures-scene-icons.png");
}

TEST_F(PicturesTest, ContactSheetOfTheRulesPicturesAtPhoneWidth)
{
    Sheet sheet;
    // The two units stand side by side here, so x carries over from one to the next while y starts
    // again at the top.
    double x = 8;
    for (double unit : UNITS)
    {
        // A phone is about 22.5 units wide; the screen's rows: pictures 1 and 2, 3, then 4 and 5.
        const double phone = 22.5 * unit;
        const double high = 3.5 * unit;
        sheet.caption(atUnit(unit, "a phone's width"), x, 8);
        // Three rows with half a unit above, between and below them: 3 * 3.5 + 4 * 0.5 = 12.5
        // units, the height of the white ground.
        sheet.band(x, 30, phone, 3 * high + 2 * unit, 0xFFFFFF);
        double y = 30 + unit / 2;
        for (const std::vector<std::size_t>& row : {std::vector<std::size_t>{0, 1}, {2}, {3, 4}})
        {
            double left = x + unit / 2;
            for (std::size_t index : row)
            {
                const auto node = sheet.picture(picture(Pictures::RULES[index]), left, y, 0, high);
                left += node->width() + unit / 2;
            }
            // After a row, left is half a unit past the last picture. Allowing the same half unit
            // means that the picture's right edge must lie within the phone: at unit 16 the limit
            // is 360 + 8 pixels.
            EXPECT_LE(left - x, phone + unit / 2)
                << "row of rules pictures wider than a phone at unit " << unit;
            y += high + unit / 2;
        }
        x += phone + 16;
    }
    sheet.write("pictures-rules.png");
}

TEST_F(PicturesTest, ContactSheetOfTheHelpItemsWithTheirTiles)
{
    Sheet sheet;
    double y = 8;
    for (double unit : UNITS)
    {
        sheet.caption(atUnit(unit, "items 1 to 7"), 8, y);
        y += 22;
        sheet.band(8, y, 7 * 5 * unit + unit, 3.5 * unit, 0xFFFFFF);
        double x = 8 + unit / 2;
        for (std::size_t i = 0; i < Pictures::HELP_ITEMS.size(); ++i)
        {
            // Item 4 stands on a black tile at 1.5 units high, as on the menu-bar sheet; the
            // others stand on the white band at their full 2.5 units.
            if (i == 3)
            {
                sheet.band(x, y + unit / 2, 4 * unit, 2.5 * unit, 0x000000);
                sheet.picture(picture(Pictures::HELP_ITEMS[i]), x + 1.25 * unit, y + unit, 0, 1.5 * unit);
            }
            else
            {
                sheet.picture(picture(Pictures::HELP_ITEMS[i]), x, y + unit / 2, 0, 2.5 * unit);
            }
            x += 5 * unit;
        }
        y += 3.5 * unit + 16;
    }
    sheet.write("pictures-help.png");
}

TEST_F(PicturesTest, ContactSheetOfTheLogoTheSplashAndTheApplicationIcon)
{
    Sheet sheet;
    double x = 8;
    for (double unit : UNITS)
    {
        sheet.band(x, 8, 8 * unit, 6 * unit, 0xFCF7D6);
        sheet.picture(picture(Pictures::LOGO), x + unit, 8 + unit, 6 * unit);
        x += 8 * unit + 16;
    }
    // The application icon at every installed size, on light and dark grounds, and the asset manager's
    // copy 2 units wide as the upgrade notice shows it.
    for (std::uint32_t ground : {0xFFFFFFu, 0x303030u})
    {
        // A fixed size in pixels, since the installed icons are drawn at their own size whatever
        // the unit. Each takes its size plus 8 pixels of the width, so a new large size may need a
        // wider ground.
        sheet.band(x, 8, 1160, 530, ground);
        double left = x + 8;
        for (int size : Pictures::APP_ICON_SIZES)
        {
            const std::string edge = std::to_string(size);
            const fs::path file = fs::path(RUMMI_ICON_DIR) / "hicolor" / (edge + "x" + edge) / "apps";
            Picture loaded;
            platform::PictureLoader::load(file, "rummi.png",
                                          [&loaded](Picture aPicture) { loaded = aPicture; });
            while (platform::PictureLoader::pendingCount() > 0)
            {
                platform::PictureLoader::deliverPending();
            }
            ASSERT_FALSE(loaded.isEmpty());
            auto node = platform::PictureNode::create(loaded);
            // Added without mustShow(), so write() does not check these icons; the assertion above
            // only makes sure that each one loaded.
            sheet.add(node, left, 16, size, size);
            left += size + 8;
        }
        // Two units wide at units 16 and 38, which is 32 and 76 pixels. The first ends at x + 40,
        // so the second starts 8 pixels further on.
        sheet.picture(picture(Pictures::APP_ICON), x + 8, 16 + 260, 2 * 16);
        sheet.picture(picture(Pictures::APP_ICON), x + 48, 16 + 260, 2 * 38);
        x += 1160 + 16;
    }
    // The splash screen at two window shapes, half size: the picture fitted and centred, the rest in the
    // colour of its top-left pixel.
    const std::string_view bytes = embedded::kSplashPicture;
    const Picture splash =
        platform::PictureCodec::decode({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()})
            .picture;
    ASSERT_FALSE(splash.isEmpty());
    // Below the taller of the two blocks above: 8 + 530 + 16 = 554.
    double y = 8 + std::max(8 * 38.0, 530.0) + 16;
    double left = 8;
    for (auto [width, height] : {std::pair{1280.0, 720.0}, {720.0, 1280.0}})
    {
        // The mask drops the alpha byte, because band() takes a plain 0xRRGGBB colour.
        sheet.band(left, y, width / 2, height / 2, splash.pixel(0, 0) & 0xFFFFFF);
        // The smaller ratio makes the whole picture fit. A splash of 1000 by 1000 in a window of
        // 1280 by 720 gets 0.72 / 2 = 0.36, so it is 360 pixels wide and stands 140 from the left
        // of the 640 drawn.
        const double scale = std::min(width / splash.width(), height / splash.height()) / 2;
        // The picture's border vanishes into the band of the same colour, so what passes the check
        // in write() is the drawing inside it.
        sheet.picture(splash, left + (width / 2 - splash.width() * scale) / 2,
                      y + (height / 2 - splash.height() * scale) / 2, splash.width() * scale);
        left += width / 2 + 16;
    }
    sheet.write("pictures-brand.png");
}

} // namespace

} // namespace vuzadureza::tavrin::rummi
