// Makes the ten table textures, the panel texture and the four sounds of the game
// into <asset folder>, and a contact sheet of the tinted tables and the panel into
// the test output folder. The output is the same on every run.
//
//   rummi_tableart <asset folder> <test output folder>

#include "Sheet.h"
#include "Sound.h"
#include "Textures.h"

#include <cairo.h>

#include <exception>
#include <filesystem>
#include <iostream>

int main(int aArgc, char** aArgv)
{
    using namespace tableart;
    if (aArgc != 3)
    {
        std::cerr << "usage: rummi_tableart ASSET_DIR TEST_OUTPUT_DIR\n";
        return 2;
    }
    try
    {
        const std::filesystem::path assets = aArgv[1];
        const std::filesystem::path contact = aArgv[2];
        std::filesystem::create_directories(assets);
        std::filesystem::create_directories(contact);
        const std::vector<Texture> textures = tableTextures();
        for (const Texture& texture : textures)
        {
            cairo_surface_t* surface = greySurface(texture.picture);
            writePng(surface, (assets / (texture.name + ".png")).string());
            cairo_surface_destroy(surface);
        }
        const Grey panel = panelTexture();
        cairo_surface_t* panelSurface = greySurface(panel);
        writePng(panelSurface, (assets / "table-panel.png").string());
        cairo_surface_destroy(panelSurface);
        for (const Sound& sound : sounds())
        {
            writeWav(sound, (assets / (sound.name + ".wav")).string());
        }
        cairo_surface_t* sheet = contactSheet(textures, panel);
        writePng(sheet, (contact / "tables-contact.png").string());
        cairo_surface_destroy(sheet);
    }
    catch (const std::exception& error)
    {
        std::cerr << "rummi_tableart: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
