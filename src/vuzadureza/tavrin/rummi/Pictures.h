#pragma once

#include <array>
#include <string_view>

namespace vuzadureza::tavrin::rummi
{

// The names of the pictures that ship with the game, as the asset manager knows them: a name is a file
// name without its extension. Every picture here is one PNG file of that name in the media folder of the
// application folder, drawn by tools/pictures at build time; the application icon is a file of its own in
// the application folder. The screens, the menu bar and the scene ask for pictures by these names only.
//
// Every picture's shape lies in its alpha channel on a transparent ground: a pressed icon button turns all
// its pixels black and keeps their alpha.
struct Pictures
{
    // The folder of the application folder whose files the asset manager queues at start.
    static constexpr std::string_view FOLDER = "media";
    // The extension of every picture file there.
    static constexpr std::string_view EXTENSION = ".png";

    // The application icon: the asset manager's picture (its own file in the application folder, named
    // like the program) and, at fixed sizes, the icon files of the installed program.
    static constexpr std::string_view APP_ICON = "rummi";
    static constexpr std::string_view APP_ICON_FILE = "rummi.png";
    static constexpr std::array<int, 8> APP_ICON_SIZES{16, 24, 32, 48, 64, 128, 256, 512};

    // Icon buttons, dark on transparent, shown 1.5 units square on white or light grey rows.
    static constexpr std::string_view SETTINGS = "settings";
    static constexpr std::string_view HELP = "help";
    static constexpr std::string_view ABOUT = "about";
    static constexpr std::string_view INFO = "info";
    static constexpr std::string_view RESTART = "restart";
    static constexpr std::string_view DELETE = "delete";
    static constexpr std::string_view EDIT = "edit";
    // The back button of every titled screen; the toolkit asks for it by this name.
    static constexpr std::string_view BACK = "back";
    // The play mark of a table whose game is running, 2.5 units wide.
    static constexpr std::string_view PLAY = "play";

    // The menu bar's pictures, light on transparent for the black bar: the six bar buttons, then the
    // six buttons of the More popup, each in its order.
    static constexpr std::string_view BAR_MAIN_MENU = "bar-menu";
    static constexpr std::string_view BAR_UNDO = "bar-undo";
    static constexpr std::string_view BAR_REDO = "bar-redo";
    static constexpr std::string_view BAR_TIDY = "bar-tidy";
    static constexpr std::string_view BAR_ZOOM = "bar-zoom";
    static constexpr std::string_view BAR_MORE = "bar-more";
    static constexpr std::string_view BAR_SORT = "bar-sort";
    static constexpr std::string_view BAR_GAME_INFO = "bar-info";
    static constexpr std::string_view BAR_HINT = "bar-hint";
    static constexpr std::string_view BAR_SETTINGS = "bar-settings";
    static constexpr std::string_view BAR_HELP = "bar-help";
    static constexpr std::string_view BAR_TILE_SIZE = "bar-tilesize";

    // Scene icons: the pinned-row button's icon, and the open-hand icon and trade marker of the
    // opponents' panels.
    static constexpr std::string_view PINNED_ROW = "pinned-row";
    static constexpr std::string_view OPEN_HAND = "open-hand";
    static constexpr std::string_view TRADE_MARK = "trade-mark";

    // The rules screen's pictures 1 to 5, 3.5 units high: a run, a set, a table of melds, a joker in a
    // run, a joker in a set.
    static constexpr std::array<std::string_view, 5> RULES{"rules-run", "rules-set", "rules-table",
                                                           "rules-joker-run", "rules-joker-set"};

    // The help screen's pictures of items 1 to 7, 2.5 units high: the hand, the controls, the stock, the
    // turn timer (light, on its black toolbar tile), the spare slots, trading, the table's pinned row and
    // overview. Items 8 to 19 show the menu bar's pictures.
    static constexpr std::array<std::string_view, 7> HELP_ITEMS{
        "help-hand", "help-controls", "help-stock", "help-timer", "help-spare", "help-trade", "help-table"};

    // The results dialog's button that shows the whole table: a table top with rows of cards.
    static constexpr std::string_view SHOW_TABLE = "showtable";

    // The about dialog's logo, 6 units wide on the dialog's cream.
    static constexpr std::string_view LOGO = "logo";

    // The avatars of the sixteen roster entries, by roster id (the roster names them too).
    static constexpr std::array<std::string_view, 16> AVATARS{
        "bot0", "bot1", "bot2",  "bot3",  "bot4",  "bot5",  "bot6",  "bot7",
        "bot8", "bot9", "bot10", "bot11", "bot12", "bot13", "bot14", "bot15"};

    // The groups above, for the asset build and the checks on what it draws.
    static constexpr std::array<std::string_view, 9> ICON_BUTTONS{SETTINGS, HELP, ABOUT, INFO, RESTART,
                                                                  DELETE,   EDIT, BACK,  PLAY};
    static constexpr std::array<std::string_view, 12> MENU_BAR{
        BAR_MAIN_MENU, BAR_UNDO,      BAR_REDO, BAR_TIDY,     BAR_ZOOM, BAR_MORE,
        BAR_SORT,      BAR_GAME_INFO, BAR_HINT, BAR_SETTINGS, BAR_HELP, BAR_TILE_SIZE};
    static constexpr std::array<std::string_view, 3> SCENE_ICONS{PINNED_ROW, OPEN_HAND, TRADE_MARK};
};

} // namespace vuzadureza::tavrin::rummi
