#pragma once

#include "platform/picture/Picture.h"
#include "vuzadureza/tavrin/util/zarvogui/Widget.h"

#include <memory>
#include <string>

namespace platform {
class PictureNode;
}

namespace vuzadureza::tavrin::gui {

// A picture shown at one given height or width, the other side in proportion, drawn with
// smoothing; its preferred size is the scaled picture's. An empty picture takes no room.
class ScaledPicture final : public util::zarvogui::Widget
{
public:
    enum class Side
    {
        HEIGHT,
        WIDTH
    };

    // aName is kept as the node's name, so tests can tell the pictures apart.
    ScaledPicture(platform::Picture aPicture, Side aSide, double aSize, std::string aName = {});

    double scale() const { return mScale; }
    const platform::PictureNode& node() const { return *mNode; }

    void measure() override;

private:
    std::shared_ptr<platform::PictureNode> mNode;
    double mScale = 0;
};

} // namespace vuzadureza::tavrin::gui
