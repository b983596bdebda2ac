// The map from the host's logical ports to links, and their PTP states.
#include "bsp/drv/phy/88e1548/report.hpp"
#include "bsp/phy/88e1548_adapter.h"
#include "bsp/phy/88e1548_board.h"
#include "bsp/phy/88e1548_ptp.h"

using namespace bsp;
using namespace bsp::phy1548;

namespace {

constexpr uint32_t kOwnSlot = 0;
constexpr uint32_t kEnd = 0xFFFFFFFF;

constexpr PHY1548_LOGIC_TO_PHY_S row(uint32_t slot, uint32_t port, uint32_t link)
{
    return {slot, 0, port, slot, 0, link, 0};
}

PHY1548_LOGIC_TO_PHY_S *find_row(uint32_t slot, uint32_t chip, uint32_t port)
{
    for (PHY1548_LOGIC_TO_PHY_S &entry : g_stLogicToPhyTable) {
        if (entry.ulLogicSlotNum == kEnd) break;
        if (entry.ulLogicSlotNum == slot && entry.ulLogicChipNum == chip && entry.ulLogicPortNum == port)
            return &entry;
    }
    return nullptr;
}

}  // namespace

// clang-format off
PHY1548_LOGIC_TO_PHY_S g_stLogicToPhyTable[] = {
    row(0, 0, 7), row(0, 1, 6), row(0, 2, 5), row(0, 3, 4), row(0, 4, 3), row(0, 5, 2), row(0, 6, 1), row(0, 7, 0),
    row(1, 0, 0), row(1, 1, 1), row(1, 2, 2), row(1, 3, 3), row(1, 4, 4), row(1, 5, 5), row(1, 6, 6), row(1, 7, 7),
    row(3, 0, 0), row(3, 1, 1), row(3, 2, 2), row(3, 3, 3), row(3, 4, 4), row(3, 5, 5), row(3, 6, 6), row(3, 7, 7),
    {kEnd, kEnd, kEnd, kEnd, kEnd, kEnd, kEnd},
};
// clang-format on

uint32_t PHY88E1548_GetPhyPortInfoByLogicPortInfo(uint32_t ulLogicSlotNum, uint32_t ulLogicChipNum,
                                                  uint32_t ulLogicPortNum, uint32_t *pulPhySlotNum,
                                                  uint32_t *pulPhyChipNum, uint32_t *pulPhyPortNum,
                                                  uint32_t *pulPtpEnable)
{
    if (pulPhySlotNum == nullptr || pulPhyChipNum == nullptr || pulPhyPortNum == nullptr ||
        pulPtpEnable == nullptr)
        return PHY1548_RET_PARANULL;
    const PHY1548_LOGIC_TO_PHY_S *entry = find_row(ulLogicSlotNum, ulLogicChipNum, ulLogicPortNum);
    if (entry == nullptr) return kFailed;
    *pulPhySlotNum = entry->ulPhySlotNum;
    *pulPhyChipNum = entry->ulPhyChipNum;
    *pulPhyPortNum = entry->ulPhyPortNum;
    *pulPtpEnable = entry->ulPtpEnableState;
    return kOk;
}

uint32_t PHY88E1548_SetPhyPortInfoByLogicPortInfo(uint32_t ulLogicSlotNum, uint32_t ulLogicChipNum,
                                                  uint32_t ulLogicPortNum, uint32_t ulPhySlotNum,
                                                  uint32_t ulPhyChipNum, uint32_t ulPhyPortNum,
                                                  uint32_t ulPtpEnable)
{
    if (ulPtpEnable > 1) return PHY1548_RET_PARAERR;
    PHY1548_LOGIC_TO_PHY_S *entry = find_row(ulLogicSlotNum, ulLogicChipNum, ulLogicPortNum);
    if (entry == nullptr) {
        print(PHY88E1548_DbgPrintOnBrd, "%s: No Phy info map logicSlot[%d] logicChip[%d] logicPort[%d] \r\n",
              __func__, ulLogicSlotNum, ulLogicChipNum, ulLogicPortNum);
        return kFailed;
    }
    *entry = {ulLogicSlotNum, ulLogicChipNum, ulLogicPortNum, ulPhySlotNum,
              ulPhyChipNum,   ulPhyPortNum,   ulPtpEnable};
    return kOk;
}

uint32_t PHY88E1548_UpdatePortInfoMapTable(uint32_t ulLogicSlotNum, uint32_t ulLogicChipNum,
                                           uint32_t ulLogicPortNum, uint32_t ulEnable)
{
    if (ulEnable > 1) return PHY1548_RET_PARAERR;
    PHY1548_LOGIC_TO_PHY_S *entry = find_row(ulLogicSlotNum, ulLogicChipNum, ulLogicPortNum);
    if (entry == nullptr) return kFailed;
    entry->ulPtpEnableState = ulEnable;
    return kOk;
}

uint32_t PHY88E1548_SetPtpEnable(uint32_t ulLogicSlotNum, uint32_t ulLogicChipNum, uint32_t ulLogicPortNum,
                                 uint32_t ulEnable)
{
    if (ulEnable > 1 || ulLogicSlotNum != kOwnSlot) return PHY1548_RET_PARAERR;
    PHY1548_LOGIC_TO_PHY_S *entry = find_row(ulLogicSlotNum, ulLogicChipNum, ulLogicPortNum);
    if (entry == nullptr) return kFailed;
    if (const uint32_t failure = PHY88E1548_PTP_FucEnable(entry->ulPhyPortNum, ulEnable)) return failure;
    entry->ulPtpEnableState = ulEnable;
    return kOk;
}

uint32_t PHY88E1548_GetPtpEnable(uint32_t ulLogicSlotNum, uint32_t ulLogicChipNum, uint32_t ulLogicPortNum,
                                 uint32_t *pulEnable)
{
    uint32_t unused = 0;
    return PHY88E1548_GetPhyPortInfoByLogicPortInfo(ulLogicSlotNum, ulLogicChipNum, ulLogicPortNum, &unused,
                                                    &unused, &unused, pulEnable);
}
