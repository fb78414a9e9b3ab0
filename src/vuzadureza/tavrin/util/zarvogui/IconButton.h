#pragma once

#include "platform/display/PictureNode.h"
#include "platform/picture/Picture.h"
#include "vuzadureza/tavrin/util/zarvogui/ButtonBase.h"

#include <functional>
#include <memory>
#include <string>

namespace vuzadureza::tavrin::util::zarvogui
{

// A square button that shows one named picture and turns into a black silhouette while pressed. The view's
// back button is one; list rows and icon rows use them for small commands. The pictures come through a
// lookup that the application installs (its asset manager); without one, or for an unknown name, the
// button keeps its invisible square and logs the name once.
class IconButton : public ButtonBase
{
  public:
    // Answers the loaded picture of a name, or an empty picture.
    using PictureLookup = std::function<platform::Picture(const std::string& aName)>;
    static void setPictureLookup(PictureLookup aLookup);

    // aWidth 0 or less means 1.5 units. The picture is scaled to that width, its proportions kept.
    explicit IconButton(const std::string& aAssetName, double aWidth = -1);
    ~IconButton() override;

    // Enlarges the area that takes presses around the picture; later calls resize the same area.
    void extendHitArea(double aTop, double aRight, double aBottom, double aLeft);
    const std::shared_ptr<platform::PictureNode>& picture() const { return mPicture; }

    // The picture's displayed size.
    void measure() override;

  protected:
    // A black silhouette while SELECTED; no filter otherwise (disabled looks like idle).
    void draw() override;

  private:
    static PictureLookup sLookup;

    double mWidth;
    std::shared_ptr<platform::PictureNode> mPicture;
    std::shared_ptr<platform::Container> mExtraHitArea;
};

} // namespace vuzadureza::tavrin::util::zarvogui
