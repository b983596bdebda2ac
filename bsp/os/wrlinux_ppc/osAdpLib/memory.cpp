/*
 * Gives callers heap memory and addresses within the "bsp_para" window.
 */
#include "bsp/os.h"
#include "bsp/os/platform/platform.hpp"
#include "bsp/uio.h"

void *BSP_malloc(uint32_t nBytes, int /*flags*/)
{
    return nBytes == 0 ? nullptr : bsp::platform::allocate(nBytes);
}

void BSP_free(void *ptr)
{
    // Also takes what Buffer::release() handed out, but does not wipe it.
    bsp::platform::release(ptr);
}

void *BSP_getParaAddr(int offset)
{
    auto *window = static_cast<uint8_t *>(UIO_GetAddrbyDevName("bsp_para"));
    return window == nullptr ? nullptr : window + offset;
}
