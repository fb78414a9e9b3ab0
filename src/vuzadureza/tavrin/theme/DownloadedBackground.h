#pragma once

#include "vuzadureza/tavrin/theme/TableBackground.h"

#include <memory>
#include <optional>

namespace vuzadureza::tavrin::theme {

class ThemeHost;

// A picture of the picture catalogue as a table background. It holds the full
// picture (for the table) and the thumbnail (for previews), each loaded when first
// wanted and kept until disposed. When the catalogue gives no picture, the load
// calls back all the same, saying that nothing came.
class DownloadedBackground : public TableBackground, public std::enable_shared_from_this<DownloadedBackground>
{
public:
    DownloadedBackground(std::string aName, ThemeHost& aHost);

    void load(const Loaded& aLoaded, int aId, bool aForPreview = false) override;
    std::shared_ptr<platform::Node> create(int aWidth, int aHeight, bool aPreview = false) override;
    void dispose() override;

    bool holds(bool aPreview) const { return (aPreview ? mPreview : mFull).has_value(); }

private:
    ThemeHost& mHost;
    std::optional<platform::Picture> mFull;
    std::optional<platform::Picture> mPreview;
};

} // namespace vuzadureza::tavrin::theme
