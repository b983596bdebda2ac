// The host's way to the registers through the MDIO bus layer.
#include <cstdio>

#include "bsp/chip_reset.h"
#include "bsp/drv/phy/88e1548/registers.hpp"
#include "bsp/os.h"
#include "bsp/phy/88e1548_smi.h"
#include "bsp/smi.h"
#include "bsp/support/status.hpp"

using namespace bsp;
using namespace bsp::phy1548;

PFUNC1548PHY_Read_test g_p1548Read = nullptr;
PFUNC1548PHY_Write_test g_p1548Write = nullptr;

namespace {

constexpr uint32_t kResetDelayUnitMs = 10;

bool is_bound()
{
    return g_p1548Read != nullptr && g_p1548Write != nullptr;
}

uint32_t read_page(uint32_t device, uint8_t mmd, uint16_t &page)
{
    return g_p1548Read(device, mmd, window_address(0, kPageRegister), &page);
}

}  // namespace

void PHY88E1548_PHYDRV_Init_So(void)
{
    PHY88E1548_PHYDRV_Init_Temp(SMI45BUS_ReadReg, SMI45BUS_WriteReg);
}

uint32_t PHY88E1548_PHYDRV_Init_Temp(PFUNC1548PHY_Read_test pRead, PFUNC1548PHY_Write_test pWrite)
{
    if (pRead == nullptr || pWrite == nullptr) {
        puts(" Init 88E1548P PHY Driver fail \r");
        return kFailed;
    }
    g_p1548Read = pRead;
    g_p1548Write = pWrite;
    return kOk;
}

uint32_t PHY88E1548_ReadRegTemp(uint32_t u32DevId, uint8_t u8Devad, uint16_t u16Reg, uint16_t /*u16Page*/,
                                uint16_t *pValue)
{
    if (!is_bound()) {
        puts("Uninit PHY Driver operation fail\r");
        return kFailed;
    }
    if (pValue == nullptr) return kFailed;
    uint16_t page = 0;
    if (const uint32_t failure = read_page(u32DevId, u8Devad, page)) return failure;
    return g_p1548Read(u32DevId, u8Devad, window_address(page, u16Reg), pValue);
}

uint32_t PHY88E1548_WriteRegTemp(uint32_t u32DevId, uint8_t u8Devad, uint16_t u16Reg, uint16_t /*u16Page*/,
                                 uint16_t u16Value)
{
    if (!is_bound()) {
        puts("Uninit PHY Driver operation\r");
        return kFailed;
    }
    uint16_t page = 0;
    if (const uint32_t failure = read_page(u32DevId, u8Devad, page)) return failure;
    return g_p1548Write(u32DevId, u8Devad, window_address(page, u16Reg), u16Value);
}

uint32_t PHY88E1548_PHYReset(uint32_t u32ChipId, uint32_t u32TaskDelay)
{
    BSPRST_SetChipResetDelay(u32TaskDelay);
    const uint32_t result = BSPRST_ChipReset(u32ChipId);
    BSP_taskDelay(u32TaskDelay * kResetDelayUnitMs);
    return result;
}
