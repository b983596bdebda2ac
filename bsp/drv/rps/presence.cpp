// What the CPLD knows about the supply.
#include "bsp/drv/cpld/access.hpp"
#include "bsp/drv/i2c_bus/i2c_chip.hpp"
#include "bsp/drv/rps/debug.hpp"

using namespace bsp;
using namespace bsp::rps;

uint32_t g_u32RPSIicDevId = I2cChip::kNone;
RPS_ISR_PRESENT_HOOK g_pfRPSIsrPresent = nullptr;
uint8_t g_ucRPSIntTest = 0;
uint32_t g_u32RPSDbgSwitch = 0;

namespace {

constexpr cpld::Signal kAbsent{0x60, 6};
constexpr cpld::Signal kMainBoardPower{0xA2, 1};
constexpr cpld::Signal kSupplyPower{0xA2, 2};
constexpr uint32_t kPresenceInterrupt = 203;

}  // namespace

uint32_t RPS_Init()
{
    if (I2CBUS_FindDeviceIdByName("rps_mcu", &g_u32RPSIicDevId) != kOk) return kFailed;
    CPLD_IntConnect(kPresenceInterrupt, RPS_Isr_Present, 0);
    CPLD_EnableInt(kPresenceInterrupt);
    return kOk;
}

uint32_t RPS_GetPresent(uint8_t *pucPresent)
{
    return deliver(pucPresent, cpld::via_table.test(kAbsent));
}

uint32_t RPS_GetMPUPowerStatus()
{
    return cpld::via_table.test(kMainBoardPower) ? 1 : 0;
}

uint32_t RPS_GetRPSPowerStatus()
{
    return cpld::via_table.test(kSupplyPower) ? 1 : 0;
}

void RPS_Isr_PresentHookReg(RPS_ISR_PRESENT_HOOK pfHook)
{
    g_pfRPSIsrPresent = pfHook;
}

void RPS_Isr_Present(uint32_t /*ulParam*/)
{
    const uint8_t absent = is_present() ? 0 : 1;
    if (g_pfRPSIsrPresent != nullptr) g_pfRPSIsrPresent(absent);
    ++g_ucRPSIntTest;
}

void RPS_Isr_PowerStatus()
{
    if (is_present()) {
        RPS_GetMPUPowerStatus();
    } else {
        pin_debug("\r\n[RPS_Isr_PowerStatus] RPS is not present, Can not report MPU power status");
    }
}
