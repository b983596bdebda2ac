// The device file of a bus, which stays open for the life of the process. The bus's row keeps the
// descriptor, and a value below 1 means "not open".
#pragma once

#include "bsp/support/file.hpp"

namespace bsp {

/// Opens the file unless it is open. False, with the descriptor unchanged, when that fails.
inline bool open_bus_file(int &descriptor, const char *path)
{
    if (descriptor > 0) return true;
    if (path == nullptr) return false;

    File file = File::open(path, O_RDWR);
    // A host that has closed its standard input is handed 0, which a row cannot hold.
    const int opened = file.descriptor() == 0 ? File::open(path, O_RDWR).release() : file.release();
    if (opened < 0) return false;
    descriptor = opened;
    return true;
}

/// False when the driver refuses. Without an open file no request is made: it would go to standard input.
inline bool bus_request(int descriptor, uint32_t request, void *record)
{
    return descriptor > 0 && platform::ioctl(descriptor, request, record) >= 0;
}

}  // namespace bsp
