// The processor's clock rates and the busy-waits that rest on them.
#include "bsp/os.h"
#include "bsp/os/platform/platform.hpp"
#include "bsp/support/bits.hpp"
#include "bsp/support/window.hpp"
#include "bsp/uio.h"

using namespace bsp;

namespace {

constexpr uint32_t kReferenceClockHz = 66'666'666;

constexpr uint32_t kPorpllsr = 0xE0000;
constexpr Bits kPlatformRatio{1, 5};  // plat_ratio
constexpr Bits kCore0Ratio{16, 21};   // e500_0_ratio: twice the core clock over the platform clock

// Reads the register anew on each call. Without a mapped window it gives 0, which makes both clock
// rates 0 as well.
uint32_t clock_ratios()
{
    const Window ccsbar(UIO_GetAddrbyDevName("ccsbar"));
    return ccsbar ? ccsbar.load_be32(kPorpllsr) : 0;
}

uint32_t platform_clock_hz(uint32_t ratios)
{
    // The field is five bits wide, so the product is at most 31 * 66,666,666 = 2,066,666,646 and
    // fits 32 bits.
    return kPlatformRatio.of(ratios) * kReferenceClockHz;
}

void busy_wait(uint32_t units, uint32_t units_per_second)
{
    if (units == 0) return;

    const uint64_t clock_hz = BSP_GetCpuClock();
    if (clock_hz != 0) {
        // Multiplying first keeps the precision, and two 32-bit factors cannot overflow 64 bits: 5
        // us at 799,999,992 Hz is 3,999,999,960 / 1,000,000 = 3999 cycles.
        platform::spin_cycles(clock_hz * units / units_per_second);
    } else {
        // The rate is unknown here, so the monotonic clock serves; a unit is 1 us or 1000 us.
        platform::spin_us(uint64_t{units} * (1'000'000 / units_per_second));
    }
}

}  // namespace

uint32_t BSP_GetCPUFreq()
{
    return platform_clock_hz(clock_ratios());
}

uint32_t BSP_GetCpuClock()
{
    const uint32_t ratios = clock_ratios();
    return kCore0Ratio.of(ratios) * platform_clock_hz(ratios) / 2;
}

void BSP_TimeBaseGet(uint32_t *upper, uint32_t *lower)
{
    // One reading supplies both halves, so a carry cannot fall between them.
    const uint64_t now = platform::time_base();
    if (upper != nullptr) *upper = static_cast<uint32_t>(now >> 32);
    if (lower != nullptr) *lower = static_cast<uint32_t>(now);
}

void BSP_usDelay(uint32_t usDelay)
{
    busy_wait(usDelay, 1'000'000);
}

void BSP_msDelay(uint32_t msDelay)
{
    busy_wait(msDelay, 1000);
}
