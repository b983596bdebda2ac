#include "bsp/softint.h"

#include "bsp/support/bits.hpp"
#include "bsp/support/window.hpp"
#include "bsp/uio.h"

using namespace bsp;

void *g_u32CCSBAR;
uint32_t *gp_u32MSITriggerAddr;

namespace {

constexpr uint32_t kMsiir = 0x41740;
constexpr Bits kTarget{29, 31};
constexpr Bits kInterrupt{24, 28};

}  // namespace

void SOFTINT_UserInit(void)
{
    g_u32CCSBAR = UIO_GetAddrbyDevName("ccsbar");
    if (g_u32CCSBAR != nullptr)
        gp_u32MSITriggerAddr = static_cast<uint32_t *>(g_u32CCSBAR) + kMsiir / sizeof(uint32_t);
}

void SOFTINT_Trigger(uint32_t u32IntId, uint32_t u32CoreId)
{
    const Window msiir(gp_u32MSITriggerAddr);
    if (msiir) msiir.store_be32(0, kTarget.replaced(0U, u32CoreId) | kInterrupt.replaced(0U, u32IntId));
}
