#include "bsp/tk3904/per_second.h"

#include <cstring>

#include "bsp/clk/dfx_steps.h"
#include "bsp/clk/engine.h"
#include "bsp/drv/tk3904/registers.hpp"
#include "bsp/drv/tk3904/relay/registers.hpp"
#include "bsp/phy/88e1548_ptp.h"
#include "bsp/support/bits.hpp"
#include "bsp/support/byte_order.hpp"
#include "bsp/support/status.hpp"
#include "bsp/tk3904/relay.h"

using namespace bsp;

uint8_t *g_pTodBuffer;
uint8_t g_pTodBufferSize;
uint32_t g_u32OldNs;
uint32_t g_u32OldSec_Lo;
uint16_t g_u16OldSec_Hi;
uint32_t g_ulTODReadCount;
uint32_t g_ulTodErrorCount;
uint32_t g_ulLoadTimeFlag = 1;
uint32_t g_ulTodTest;
uint32_t g_ulLoadCaptureShow;

namespace {

constexpr uint32_t kNsPerSecond = 1'000'000'000;
constexpr uint32_t kKeptEarlierNs = 10'000'000;

/// The start of a CPLDTK3904_TOD_S, as numbers.
struct TimeOfDay {
    BigEndian<uint16_t> seconds_high;
    BigEndian<uint32_t> seconds_low;
    BigEndian<uint32_t> ns;
};
static_assert(sizeof(TimeOfDay) == offsetof(CPLDTK3904_TOD_S, CRC));

/// Keeps the time one second on, less 10 ms.
void keep(const TimeOfDay &time)
{
    const bool borrows = time.ns < kKeptEarlierNs;
    g_u32OldNs = time.ns + (borrows ? kNsPerSecond : 0) - kKeptEarlierNs;
    g_u32OldSec_Lo = time.seconds_low + (borrows ? 0 : 1);
    g_u16OldSec_Hi = time.seconds_high;
}

void load_time_read()
{
    if (g_ulLoadTimeFlag != 1) return;
    TimeOfDay time;
    std::memcpy(&time, g_pTodBuffer, sizeof time);
    keep(time);
    PHY88E1548_PTP_SetTaiTodLoadOnetime(time.ns, time.seconds_low, time.seconds_high);
}

void load_time_kept()
{
    ++g_u32OldSec_Lo;
    if (g_ulLoadTimeFlag == 1)
        PHY88E1548_PTP_SetTaiTodLoadOnetime(g_u32OldNs, g_u32OldSec_Lo, g_u16OldSec_Hi);
}

/// The judgement rewrites the engine's histories, which its task works on too.
void judge_time_lock()
{
    const CLK_SEM_DRV_FUNC_S mutex = g_stCLKCBBSemDrvFunc;
    if (mutex.pdrv_take_sem == nullptr || mutex.pdrv_give_sem == nullptr || mutex.pdrv_take_sem() != kOk)
        return;
    uint32_t unused = 0;
    CLK_DFx_GetTimeLockFlag(&unused);
    mutex.pdrv_give_sem();
}

}  // namespace

void TK3904_TOD_SecondProcess(void)
{
    if (g_pTodBuffer == nullptr) {
        g_pTodBuffer = CPLDTK3904Usr_ApiGetTodBuffer();
        g_pTodBufferSize = low_byte(CPLDTK3904Usr_ApiGetTodSize());
    }

    switch (CPLDTK3904Usr_GetTod(g_pTodBuffer)) {
        case CPLDTK3904_RET_OK:
            if (++g_ulTODReadCount == 1) return;
            load_time_read();
            break;
        case CPLDTK3904_RET_CRCERR:
            load_time_kept();
            ++g_ulTodErrorCount;
            break;
        default: return;
    }

    if (g_ulTodTest == 0) return;
    judge_time_lock();
    if (g_ulLoadCaptureShow == 1) PHY88E1548_PTP_GetLoadAndCapture();
}

uint32_t TK3904_T0B_SckOut_SecondProcess(void)
{
    constexpr uint32_t kOutputOff = 3;

    uint8_t slot_bits = 0;
    relay::read_cpld(relay::kSlotBits, slot_bits);

    uint32_t outputs = 0;
    for (uint32_t slot = 0; slot < tk3904::kT0BOutputs; ++slot) {
        if (has_bit(slot_bits, slot)) outputs |= kOutputOff << 2 * slot;
    }
    return tk3904::write_field(tk3904::kT0BSingleEndedOff, outputs);
}
