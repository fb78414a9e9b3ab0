#pragma once

#include <cstdint>
#include <string>

namespace platform
{

enum class TextAlign
{
    LEFT,
    CENTER,
    RIGHT,
    JUSTIFY
};

// How a text is drawn. The font is a family name: one of the game's own fonts (FontLibrary)
// or any font of the system; an empty name means the library's default family.
struct TextFormat
{
    std::string font;
    double size = 12; // pixels
    std::uint32_t color = 0x000000;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    TextAlign align = TextAlign::LEFT;

    friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

} // namespace platform
