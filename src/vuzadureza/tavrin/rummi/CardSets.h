#pragma once

#include "platform/picture/Picture.h"
#include "vuzadureza/tavrin/util/ImageLoader.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vuzadureza::tavrin::cards {
class Cardset;
}

namespace vuzadureza::tavrin::rummi {

// The registry of the eight built-in card and tile designs, in a fixed order with
// the default first: it makes the design object the scene draws every card with,
// and loads the small previews the settings screen and the design picker show.
// Fixed after construction; nothing is cached.
class CardSets
{
public:
    // The name of the first design, the default of the card-design setting.
    static constexpr std::string_view DEFAULT = "Classic";

    // Called with the design's name and its preview.
    using PreviewCallback = std::function<void(const std::string& aName, platform::Picture aPreview)>;

    // Previews are read from the application folder, or from the given one.
    explicit CardSets(util::ImageFolder aPreviewFolder = util::ImageFolder::APPLICATION);
    ~CardSets();
    CardSets(const CardSets&) = delete;
    CardSets& operator=(const CardSets&) = delete;

    // A copy of the names, in registration order.
    std::vector<std::string> names() const;
    // A new design object of that name, the first design for a name not registered;
    // its sheet starts loading at once and the object is returned before it arrives.
    std::unique_ptr<cards::Cardset> create(std::string_view aName) const;
    // The preview picture's file of that design (the first design for a name not registered).
    std::string previewName(std::string_view aName) const;
    // Loads the design's preview and, once it has arrived, calls back with a new
    // picture aWidth wide, as high as the preview's proportions give, on opaque
    // white, the preview drawn into it scaled with smoothing. Returns at once; a
    // preview that cannot be loaded never calls back.
    void loadPreview(std::string_view aName, double aWidth, PreviewCallback aCallback) const;

    // The preview scaled to aWidth on white (empty for a width or a picture that gives no size).
    static platform::Picture whitePreview(const platform::Picture& aLoaded, double aWidth);

private:
    struct Entry
    {
        std::string name;
        std::function<std::unique_ptr<cards::Cardset>()> make;
        std::string previewName;
    };

    const Entry& entry(std::string_view aName) const;

    util::ImageFolder mPreviewFolder;
    std::vector<Entry> mEntries;
};

} // namespace vuzadureza::tavrin::rummi
