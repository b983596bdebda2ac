// What an object gets from the operating system: memory, delays, locks and print.
#include <cstdio>

#include "bsp/host.h"
#include "bsp/os.h"
#include "bsp/os/platform/platform.hpp"
#include "bsp/phy/88e1548_adapter.h"
#include "bsp/support/status.hpp"

using namespace bsp;

void *PHY88E1548_Calloc(uint32_t ulNum, uint32_t ulSize)
{
    uint32_t bytes = 0;
    if (__builtin_mul_overflow(ulNum, ulSize, &bytes)) return nullptr;
    return PHY88E1548_Memset(BSP_malloc(bytes, 0), 0, bytes);
}

void PHY88E1548_Free(void *ptr)
{
    BSP_free(ptr);
}

void *PHY88E1548_Memset(void *pBuf, int iCh, uint32_t ulCount)
{
    if (pBuf != nullptr) memset_s(pBuf, ulCount, iCh, ulCount);
    return pBuf;
}

void *PHY88E1548_Memcpy(void *pDst, const void *pSrc, uint32_t ulCount)
{
    if (pDst != nullptr && pSrc != nullptr) memcpy_s(pDst, ulCount, pSrc, ulCount);
    return pDst;
}

uint32_t PHY88E1548_DelayMs(uint32_t ulMs)
{
    BSP_taskDelay(ulMs);
    return kOk;
}

void PHY88E1548_DbgPrintOnBrd(uint32_t /*ulLabel*/, uint32_t /*enLvlMap*/, const char *pucFmt, intptr_t iArg1,
                              intptr_t iArg2, intptr_t iArg3, intptr_t iArg4)
{
    // An integer argument fills a whole register or stack slot, so "%d" finds its low 32 bits.
    if (pucFmt != nullptr) printf(pucFmt, iArg1, iArg2, iArg3, iArg4);
}

uint32_t PHY88E1548_MutexLock(uint32_t /*ulLinkNum*/)
{
    return kOk;
}

uint32_t PHY88E1548_MutexUnLock(uint32_t /*ulLinkNum*/)
{
    return kOk;
}

uint32_t PHY88E1548_InitMutexLock(pthread_mutex_t *pMutex, const pthread_mutexattr_t *pMutexAttr)
{
    if (pMutex != nullptr) pthread_mutex_init(pMutex, pMutexAttr);
    return kOk;
}

uint32_t PHY88E1548_RWMutexLock(pthread_mutex_t *pMutex)
{
    if (pMutex != nullptr) platform::lock(*pMutex);
    return kOk;
}

uint32_t PHY88E1548_RWMutexUnLock(pthread_mutex_t *pMutex)
{
    if (pMutex != nullptr) platform::unlock(*pMutex);
    return kOk;
}
