// Looking at PHY registers.
#include "bsp/board_info.h"
#include "bsp/commands.h"
#include "bsp/common/cmd/refuse.hpp"
#include "bsp/smi.h"

using namespace bsp;

namespace {

constexpr uint16_t kPageSelect = 22;
constexpr int kPages = 256;
constexpr uint16_t kDumpedRegisters = 30;

constexpr struct {
    uint32_t board_type;
    uint32_t phys;
} kPhyCounts[] = {{3, 3},   {64, 3},  {67, 1},  {101, 4}, {157, 4}, {158, 4}, {169, 4},
                  {184, 8}, {185, 8}, {186, 8}, {776, 8}, {777, 8}, {778, 8}};

}  // namespace

uint32_t PhyCmd_GetPhyMaxNum()
{
    const uint32_t board_type = BDIF_GetBoardType();
    for (const auto &row : kPhyCounts) {
        if (row.board_type == board_type) return row.phys;
    }
    return 0;
}

uint32_t PhyCmd_ReadReg(uint32_t u32Id, uint16_t u16Reg, uint16_t u16Page, uint16_t *pValue)
{
    if (pValue == nullptr) return kFailed;

    const uint32_t result = SMIBUS_WriteReg(u32Id, kPageSelect, u16Page);
    return result != kOk ? result : SMIBUS_ReadReg(u32Id, u16Reg, pValue);
}

uint32_t PhyCmd_DumpModule(int iId, int ipage)
{
    const auto id = static_cast<uint32_t>(iId);
    if (id >= PhyCmd_GetPhyMaxNum() || ipage < 0 || ipage >= kPages) {
        return refuse("\r\nPhyCmd_DumpModule:para error\r\n");
    }

    DRV_Printf("\r\nPage[%02d]:", ipage);
    for (uint16_t reg = 0; reg < kDumpedRegisters; ++reg) {
        uint16_t value = 0;
        if (PhyCmd_ReadReg(id, reg, static_cast<uint16_t>(ipage), &value) != kOk) {
            DRV_Printf("\r\nRead id 0x%x page:0x%x FAIL\r\n", iId, ipage);
            return kFailed;
        }
        DRV_Printf("\r\nValue[%02d] = 0x%.4hx", reg, value);
    }
    return kOk;
}

uint32_t BSP_PhyReadReg(uint32_t /*u32Id*/, uint16_t /*u16Reg*/, uint16_t /*u16Page*/, uint16_t * /*pValue*/)
{
    return kOk;
}

uint32_t BSP_PhyWriteReg(uint32_t /*u32Id*/, uint16_t /*u16Reg*/, uint16_t /*u16Page*/, uint16_t /*u16Value*/)
{
    return kOk;
}

uint32_t BSPCMD_PhyDumpReg(int /*iId*/, int /*ipage*/)
{
    return kOk;
}

uint32_t BSPCMD_DumpSmiReg(uint32_t /*ulDevId*/, uint16_t /*u16StartReg*/, uint16_t /*u16RegNum*/)
{
    return kOk;
}
