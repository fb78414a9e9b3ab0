#pragma once

#include <string>

namespace platform
{

// Where a text entry copies to and pastes from. The system's clipboard by default; tests give
// entries a fake.
class TextClipboard
{
  public:
    virtual ~TextClipboard() = default;

    // UTF-8; empty when the clipboard holds no text.
    virtual std::string text() const = 0;
    virtual void setText(const std::string& aText) = 0;

    // The system's clipboard (needs the window's display to be open).
    static TextClipboard& system();
};

} // namespace platform
