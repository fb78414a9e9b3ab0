#pragma once

#include "platform/display/Container.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/PictureNode.h"
#include "platform/display/Shape.h"
#include "platform/picture/Picture.h"

#include <memory>

namespace platform
{
class Stage;
} // namespace platform

namespace vuzadureza::tavrin::util::zarvogui
{

// The picture shown while the program starts, before the application root exists and until the first
// screen opens. It puts its nodes straight onto the stage: a background in the picture's corner colour over
// the whole display, and the picture scaled to fit, centred, its aspect kept. The program's own splash
// supplies the picture.
class ZarvoSplashScreen
{
  public:
    ZarvoSplashScreen();
    virtual ~ZarvoSplashScreen();
    ZarvoSplashScreen(const ZarvoSplashScreen&) = delete;
    ZarvoSplashScreen& operator=(const ZarvoSplashScreen&) = delete;

    // Shows the splash on the stage and fits it again at every resize.
    void show(platform::Stage& aStage);
    // Takes it off again and releases the picture; a second hide does nothing.
    void hide();
    bool shown() const { return mBackground->stage() != nullptr; }

    // The nodes, for tests.
    const platform::Shape& background() const { return *mBackground; }
    const platform::Container& holder() const { return *mHolder; }

  protected:
    // The picture to show; none here.
    virtual platform::Picture picture();

  private:
    void fit();

    platform::Picture mPicture;
    std::shared_ptr<platform::Shape> mBackground;
    std::shared_ptr<platform::Container> mHolder;
    std::shared_ptr<platform::PictureNode> mPictureNode;
    platform::ScopedListener mResizeListener;
    std::uint32_t mColor = 0;
};

} // namespace vuzadureza::tavrin::util::zarvogui
