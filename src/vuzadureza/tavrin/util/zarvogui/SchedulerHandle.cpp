/*
 * Takes handles out of scheduler queues through the slots in their shared state, also when a
 * handle is destroyed.
 */
#include "vuzadureza/tavrin/util/zarvogui/SchedulerHandle.h"

#include "vuzadureza/tavrin/util/zarvogui/Scheduler.h"

namespace vuzadureza::tavrin::util::zarvogui {

bool SchedulerHandleBase::remove(SchedulerQueue aQueue)
{
    Scheduler* scheduler = this->scheduler(aQueue);
    return scheduler != nullptr && scheduler->unlink(aQueue, mState.get());
}

void SchedulerHandleBase::remove()
{
    for (std::size_t queue = 0; queue < SCHEDULER_QUEUE_COUNT; ++queue)
    {
        remove(static_cast<SchedulerQueue>(queue));
    }
}

SchedulerHandleBase::~SchedulerHandleBase()
{
    remove();
    // callEach() tests this on its copy of a queue, which remove() cannot reach.
    mState->alive = false;
}

} // namespace vuzadureza::tavrin::util::zarvogui
