// The frame around every host operation.
#pragma once

#include <cstdint>

#include "bsp/clk/engine.h"
#include "bsp/drv/tk3904/CLKCBB_CPU/frame/print.hpp"

namespace bsp::clk {

/// Runs `body` under the engine mutex and returns its code, unless the mutex fails. `no_table_line` is
/// printed, at `level`, when the semaphore table is missing.
template <typename Body>
uint32_t with_engine_locked(const char *no_table_line, Body body, Level level = kFailures)
{
    const CLK_SEM_DRV_FUNC_S table = g_stCLKCBBSemDrvFunc;
    if (table.pdrv_take_sem == nullptr || table.pdrv_give_sem == nullptr) {
        return fail(kNoSemTable, no_table_line, level);
    }
    if (table.pdrv_take_sem() != kOk) return fail(kTakeFailed, "pdrv take sem FAIL \n");
    const uint32_t code = body();
    if (table.pdrv_give_sem() != kOk) return fail(kGiveFailed, "pdrv give sem FAIL \n");
    return code;
}

}  // namespace bsp::clk
