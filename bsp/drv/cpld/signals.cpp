// Master election, power, ports and DSP flags.
#include <iterator>

#include "bsp/drv/cpld/access.hpp"
#include "bsp/support/status.hpp"

using namespace bsp;
using namespace bsp::cpld;

namespace {

constexpr uint32_t kSlotId = 0x94;
constexpr Bits kSlotIdBits{0, 5};
constexpr Signal kElectionEnable{0x95, 0};
constexpr Signal kClaimMaster{0x96, 0};
constexpr Signal kIsMaster{0x97, 0};
constexpr Signal kPeerIsMaster{0x97, 4};

constexpr uint32_t kPowerCheckHigh = 0xA1;
constexpr uint32_t kPowerCheckLow = 0xA2;
constexpr Signal kPoePowerIn{kPowerCheckLow, 1};
constexpr Signal kPowerPresent[] = {
    {kPowerCheckLow, 2}, {kPowerCheckHigh, 0}, {kPowerCheckHigh, 1}, {kPowerCheckHigh, 2}};

constexpr Signal kUsbPowerIsOff{0xA7, 0};
constexpr Signal kUsbPowerOff{0xA8, 1};

constexpr Signal kAuxInputs[] = {{0xA9, 0}, {0xA9, 1}};
constexpr Signal kAuxDtr{0xA9, 4};
constexpr Signal kWanUartEnable{0xB8, 4};

constexpr uint32_t kDspCount = 3;
constexpr uint32_t kDspActive = 0xD0;
constexpr uint32_t kDspAcknowledge = 0xD1;

}  // namespace

uint32_t CPLDDRV_SetBoardMastEnalbe(uint32_t ulEnable)
{
    direct.set(kElectionEnable, ulEnable != 0);
    return kOk;
}

uint32_t CPLDDRV_SetBoardMaster(uint32_t ulIsMaster)
{
    direct.set(kClaimMaster, ulIsMaster != 0);
    return kOk;
}

uint32_t CPLDDRV_GetBoardMaster(void)
{
    return direct.test(kIsMaster);
}

uint32_t CPLDDRV_GetPeerBoardMasterState(void)
{
    return direct.test(kPeerIsMaster);
}

uint32_t CPLDDRV_SetSlotID(uint32_t ulSlotID)
{
    direct.write(kSlotId, low_byte(kSlotIdBits.of(ulSlotID)));
    return kOk;
}

uint32_t CPLDDRV_GetPowerCheck(uint16_t *pu16CheckVal)
{
    if (pu16CheckVal == nullptr) return kFailed;
    const uint8_t high = direct.read(kPowerCheckHigh);
    *pu16CheckVal = join_bytes(high, direct.read(kPowerCheckLow));
    return kOk;
}

uint32_t CPLDDRV_GetPowerState(uint32_t ulPowerIndex)
{
    return status_of(ulPowerIndex < std::size(kPowerPresent) && direct.test(kPowerPresent[ulPowerIndex]));
}

uint32_t CPLDDRV_GetPoePowerState(void)
{
    return direct.test(kPoePowerIn);
}

uint32_t CPLDDRV_SetUSBPowerON(uint32_t ulPowerOn)
{
    // The control register takes its other bits from the status register.
    const uint8_t status = direct.read(kUsbPowerIsOff.reg);
    direct.write(kUsbPowerOff.reg, with_bit(status, kUsbPowerOff.bit, ulPowerOn != 1));
    return kOk;
}

uint32_t CPLDDRV_GetUSBPowerState(void)
{
    return !direct.test(kUsbPowerIsOff);
}

uint32_t CPLDDRV_GetAUXInputState(uint32_t ulCmdIndex, uint8_t *pucVal)
{
    if (ulCmdIndex >= std::size(kAuxInputs) || pucVal == nullptr) return kFailed;
    *pucVal = direct.test(kAuxInputs[ulCmdIndex]);
    return kOk;
}

uint32_t CPLDDRV_SetAUXDtr(uint32_t ulReady)
{
    direct.set(kAuxDtr, ulReady != 0);
    return kOk;
}

uint32_t CPLDDRV_SetWanUART(uint32_t ulEnable)
{
    direct.set(kWanUartEnable, ulEnable != 0);
    return kOk;
}

uint32_t CPLDDRV_GetDSPActiveState(uint32_t ulDimmNum, uint8_t *pucDetectData)
{
    if (ulDimmNum >= kDspCount || pucDetectData == nullptr) return kFailed;
    *pucDetectData = direct.test({kDspActive, ulDimmNum});
    direct.set({kDspAcknowledge, ulDimmNum}, true);
    return kOk;
}
