#include "vuzadureza/tavrin/util/zarvogui/StageScrollGuard.h"

namespace vuzadureza::tavrin::util::zarvogui
{

StageScrollGuard::StageScrollGuard(platform::Node& aOwner, ScrollPane::ScrollGuard aGuard,
                                   std::function<void()> aOnLeave)
    : mGuard(std::make_shared<ScrollPane::ScrollGuard>(std::move(aGuard)))
{
    mAdded = platform::ScopedListener(aOwner, platform::EventType::ADDED_TO_STAGE,
                                      [this, &aOwner](platform::Event&)
                                      { mPane = ScrollPane::registerGuard(aOwner, mGuard); });
    mRemoved = platform::ScopedListener(aOwner, platform::EventType::REMOVED_FROM_STAGE,
                                        [this, onLeave = std::move(aOnLeave)](platform::Event&)
                                        {
                                            if (std::shared_ptr<ScrollPane> pane = mPane.lock())
                                            {
                                                pane->removeScrollGuard(mGuard);
                                            }
                                            mPane.reset();
                                            if (onLeave)
                                            {
                                                onLeave();
                                            }
                                        });
}

} // namespace vuzadureza::tavrin::util::zarvogui
