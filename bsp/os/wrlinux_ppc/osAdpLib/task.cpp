#include <pthread.h>

#include "bsp/os.h"
#include "bsp/os/platform/platform.hpp"
#include "bsp/support/status.hpp"

using namespace bsp;

int BSP_taskCreate(const char * /*name*/, void *taskId, void *(*start_routine)(void *), void *arg)
{
    constexpr size_t kStackBytes = 0x20000;
    if (taskId == nullptr || start_routine == nullptr) return kFailed;

    // Not through a copy: the task may run, and look at its handle, before the creation returns.
    auto &thread = *static_cast<pthread_t *>(taskId);
    return platform::start_detached_thread(thread, kStackBytes, start_routine, arg) ? kOk : kFailed;
}

int BSP_taskSetName(const char *pTaskName)
{
    return pTaskName != nullptr && platform::name_this_thread(pTaskName) ? kOk : kFailed;
}

intptr_t BSP_taskIdSelf()
{
    return static_cast<intptr_t>(pthread_self());
}

int BSP_taskDelay(uint32_t msDelay)
{
    platform::sleep_us(uint64_t{msDelay} * 1000);
    return kOk;
}
