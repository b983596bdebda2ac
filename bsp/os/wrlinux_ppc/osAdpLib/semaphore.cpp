/*
 * Keeps pthread mutexes behind opaque handles: BSP_semBInit() creates one on the heap, and the
 * lock and unlock calls cast the handle back. A NULL handle fails.
 */
#include <pthread.h>

#include "bsp/os.h"
#include "bsp/os/platform/platform.hpp"
#include "bsp/support/buffer.hpp"
#include "bsp/support/status.hpp"

using namespace bsp;

int BSP_semBInit(void **MutexID, int /*initialState*/)
{
    if (MutexID == nullptr) return kFailed;

    Buffer<pthread_mutex_t> mutex(1);
    // If initialising fails, the Buffer still owns the memory and frees it on return; the caller
    // then gets NULL.
    const bool created = mutex && pthread_mutex_init(mutex.data(), nullptr) == 0;
    *MutexID = created ? mutex.release() : nullptr;
    return created ? kOk : kFailed;
}

int BSP_semLock(void *MutexID, int timeout)
{
    if (MutexID == nullptr) return kFailed;

    auto &mutex = *static_cast<pthread_mutex_t *>(MutexID);
    // A negative timeout waits without limit; otherwise it counts seconds.
    const int error =
        timeout < 0 ? platform::lock(mutex) : platform::lock_within(mutex, static_cast<uint32_t>(timeout));
    return error == 0 ? kOk : kFailed;
}

int BSP_semLockForever(void *MutexID)
{
    return BSP_semLock(MutexID, -1);
}

int BSP_semUnlock(void *MutexID)
{
    return MutexID != nullptr && platform::unlock(*static_cast<pthread_mutex_t *>(MutexID)) == 0 ? kOk
                                                                                                 : kFailed;
}
