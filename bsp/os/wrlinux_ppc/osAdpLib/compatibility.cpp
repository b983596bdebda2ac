// Calls that hosts on other operating systems need and that have nothing to do in Linux user space.
#include "bsp/os.h"

int BSP_taskDelete(void * /*pTid*/)
{
    return 0;
}

int BSP_taskSuspend(void * /*pTid*/)
{
    return 0;
}

int BSP_taskResume(void * /*pTid*/)
{
    return 0;
}

int BSP_taskLock()
{
    return 0;
}

int BSP_taskUnlock()
{
    return 0;
}

int32_t BSP_intLock()
{
    return 0;
}

void BSP_intUnLock(int32_t /*flag*/) {}

int BSP_cacheFlush(int /*cacheType*/, intptr_t /*addr*/, int /*len*/)
{
    return 0;
}

intptr_t BSP_logicAddr(intptr_t /*addr*/)
{
    return 0;
}
