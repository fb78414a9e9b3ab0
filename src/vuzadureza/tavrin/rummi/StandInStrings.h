#pragma once

#include "vuzadureza/tavrin/rummi/LanguageTexts.h"

namespace vuzadureza::tavrin::rummi {

// Until the language files are read: every id reads as the empty text.
class StandInStrings final : public LanguageTexts
{
public:
    std::string get(std::string_view /*aId*/) const override { return {}; }
};

} // namespace vuzadureza::tavrin::rummi
