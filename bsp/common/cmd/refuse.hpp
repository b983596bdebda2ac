#pragma once

#include "bsp/host.h"
#include "bsp/support/status.hpp"

namespace bsp {

/// Ends a debug command with an explanation on the host's console.
inline uint32_t refuse(const char *explanation)
{
    DRV_Printf("%s", explanation);
    return kFailed;
}

}  // namespace bsp
