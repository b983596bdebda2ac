#include <pthread.h>

#include <cstring>

#include "bsp/os.h"
#include "bsp/os/platform/platform.hpp"
#include "bsp/support/status.hpp"

using namespace bsp;

int BSP_taskCreate(const char * /*name*/, void *taskId, void *(*start_routine)(void *), void *arg)
{
    constexpr size_t kStackBytes = 0x20000;
    if (taskId == nullptr || start_routine == nullptr) return kFailed;

    pthread_t thread{};
    if (!platform::start_detached_thread(thread, kStackBytes, start_routine, arg)) return kFailed;
    std::memcpy(taskId, &thread, sizeof thread);
    return kOk;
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
