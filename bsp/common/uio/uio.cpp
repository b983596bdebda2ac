#include "bsp/uio.h"

#include <cstdio>
#include <cstring>

#include "bsp/board_config.h"
#include "bsp/os.h"
#include "bsp/support/file.hpp"

using namespace bsp;

uint32_t g_ulmemPageSize = 4096;

namespace {

constexpr int kMapsPerDevice = 10;

/// Maps the windows that one device carries and returns the first that is left for the next device.
UIO_DEV_S *map_windows(const File &device, UIO_DEV_S *window)
{
    for (int map = 0; map < kMapsPerDevice && window->pcUioDevName != nullptr; ++map, ++window) {
        window->pUserMapAddr =
            platform::map(device.descriptor(), window->ulSize, int64_t{g_ulmemPageSize} * map);
        if (window->pUserMapAddr == nullptr) BSP_debugPrint(0, 0, "\r\nUIO_UsrInit(%d) mmap error\r\n", map);
    }
    return window;
}

}  // namespace

void UIO_UsrInit()
{
    const char **names = nullptr;
    UIO_DEV_S *window = nullptr;
    BCDB_GetUioConfig(&names, &window);
    if (names == nullptr || window == nullptr) return;

    for (int number = 0; names[number] != nullptr; ++number) {
        char path[40] = {};
        snprintf(path, sizeof path, "/dev/uio%d", number);
        const File device = File::open(path, O_RDWR | O_SYNC);
        if (!device) {
            BSP_debugPrint(0, 0, "\r\nUIO_UsrInit open uio_dev[%d] error\r\n", number);
            return;
        }
        window = map_windows(device, window);
    }
}

void *UIO_GetAddrbyDevName(const char *pUioDevname)
{
    const char **names = nullptr;
    UIO_DEV_S *window = nullptr;
    BCDB_GetUioConfig(&names, &window);
    if (pUioDevname == nullptr || window == nullptr) return nullptr;

    for (; window->pcUioDevName != nullptr; ++window) {
        if (std::strcmp(window->pcUioDevName, pUioDevname) == 0) return window->pUserMapAddr;
    }
    return nullptr;
}
