#pragma once

#include "platform/display/Container.h"
#include "platform/display/EventDispatcher.h"
#include "vuzadureza/tavrin/scene/HandArrangement.h"

#include <functional>
#include <memory>

namespace vuzadureza::tavrin::scene
{

// One button of the rack's gap menu: INSERT puts a gap before its slot, REMOVE takes the gap of
// its slot out. A magenta disc with a white outline and a white arrow or cross, at half alpha,
// blurred while pressed. A click is a release on the button after a press on it.
class GapButton : public platform::Container
{
  public:
    using Kind = HandArrangement::GapKind;
    using Clicked = std::function<void(Kind, int)>;

    GapButton(Kind aKind, int aIndex, double aWidth, Clicked aClicked);
    static std::shared_ptr<GapButton> create(Kind aKind, int aIndex, double aWidth, Clicked aClicked)
    {
        return std::make_shared<GapButton>(aKind, aIndex, aWidth, std::move(aClicked));
    }

    Kind type() const { return mKind; }
    int index() const { return mIndex; }
    double size() const { return mWidth; }

  private:
    void draw();
    void setPressed(bool aPressed);

    Kind mKind;
    int mIndex;
    double mWidth;
    Clicked mClicked;
    bool mPressed = false;
    platform::ScopedListener mDown;
    platform::ScopedListener mUp;
    platform::ScopedListener mOut;
};

} // namespace vuzadureza::tavrin::scene
