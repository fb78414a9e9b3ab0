#pragma once

#include "platform/picture/Picture.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {
class Container;
class Node;
struct ColorTransform;
}

namespace vuzadureza::tavrin::theme {

// A named table background that loads what it needs and draws itself at any
// size. The base needs no loading and draws nothing.
class TableBackground
{
public:
    // Called once a load is done: the id given to load, the background, and
    // whether what was wanted is there (false: the catalogue gave no picture).
    using Loaded = std::function<void(int aId, TableBackground& aBackground, bool aLoaded)>;

    // Pictures of this many pixels or more on a side, or of 0 or less, are not made.
    static constexpr int MAX_SIDE = 10000;

    explicit TableBackground(std::string aName);
    virtual ~TableBackground();
    TableBackground(const TableBackground&) = delete;
    TableBackground& operator=(const TableBackground&) = delete;

    const std::string& name() const { return mName; }
    // The mean colour of what it draws as 0xRRGGBB; -1 until worked out.
    int averageColour() const { return mAverageColour; }

    // Makes available what the wanted use needs, then calls back; at once when
    // nothing has to be loaded.
    virtual void load(const Loaded& aLoaded, int aId, bool aForPreview = false);
    // A new display object filling (0, 0) to (width, height), or null.
    virtual std::shared_ptr<platform::Node> create(int aWidth, int aHeight, bool aPreview = false);
    // Frees the pictures it holds; it can be loaded again later.
    virtual void dispose();

    // The mean colour of a picture under a colour transform, as 0xRRGGBB; -1 for a
    // picture with nothing opaque in it.
    static int meanColour(const platform::Picture& aPicture, const platform::ColorTransform& aTransform);
    // The picture scaled to cover the rectangle, centred and cropped, drawn smoothed
    // into a picture of exactly that size; an empty container for a side of 0 or
    // less, or of MAX_SIDE or more.
    static std::shared_ptr<platform::Container> coverPicture(const platform::Picture& aPicture, int aWidth,
                                                             int aHeight);

protected:
    void setAverageColour(int aColour) { mAverageColour = aColour; }

private:
    std::string mName;
    int mAverageColour = -1;
};

} // namespace vuzadureza::tavrin::theme
