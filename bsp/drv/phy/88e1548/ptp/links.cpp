// Installing, bringing up and switching the PTP links.
#include "bsp/drv/phy/88e1548/ptp/links.hpp"

#include <algorithm>
#include <array>

#include "bsp/drv/phy/88e1548/board/tables.hpp"
#include "bsp/drv/phy/88e1548/live_objects.hpp"
#include "bsp/phy/88e1548_ptp/one_step.h"

using namespace bsp;
using namespace bsp::phy1548;
using namespace bsp::phy1548::ptp;

// Starts with no links and null hooks. The zero link count makes PHY88E1548_PhyPtpUninit return at
// once and find_link give nullptr, so both work before the first PHY88E1548_PhyPtpInit.
PHY1548_PTP_APP_S g_stETH1548PTP = {"ETH1548PTP", {}, {}, nullptr};

namespace {

template <typename Item>
void release(Item *&array)
{
    // The null test keeps pfFree from being called while the hooks are still unset; clearing the
    // pointer makes a second release do nothing.
    if (array != nullptr) g_stETH1548PTP.stPara.pfFree(array);
    array = nullptr;
}

/// Replaces one of the record's arrays by a zeroed one; false when memory ran out.
template <typename Item>
bool renew(Item *&array, uint32_t count)
{
    release(array);
    array = static_cast<Item *>(g_stETH1548PTP.stPara.pfCalloc(count, sizeof(Item)));
    // Clears the array explicitly, so the result does not depend on the installed pfCalloc
    // returning zeroed memory.
    if (array != nullptr) g_stETH1548PTP.stPara.pfMemset(array, 0, count * uint32_t{sizeof(Item)});
    return array != nullptr;
}

/// Leaves the record without links when memory runs out.
bool install(const PHY1548_PTP_CFG_S &links)
{
    PHY1548_PTP_CFG_S &table = g_stETH1548PTP.st1548PtpCfg;
    // The count and the delete hook go in before the arrays, because PHY88E1548_PhyPtpUninit needs
    // both if the second allocation below fails.
    table.ulLinkNum = links.ulLinkNum;
    table.pFunPHY1548_PTP_Del = links.pFunPHY1548_PTP_Del;
    if (renew(table.pstLinkCfg, table.ulLinkNum)) {
        // The links are copied, so the caller's array may be a local one, as in
        // PHY88E1548_1588Init.
        g_stETH1548PTP.stPara.pfMemcpy(table.pstLinkCfg, links.pstLinkCfg,
                                       table.ulLinkNum * uint32_t{sizeof(PHY1548_PTP_LINK_CFG_S)});
        if (renew(g_stETH1548PTP.pstStatStru, table.ulLinkNum)) return true;
        // The link table is already filled here, so this also deletes the PTP objects of the new
        // links before it frees the table.
        PHY88E1548_PhyPtpUninit();
    }
    // Covers a failed first allocation, which would leave a count with no array behind it.
    table.ulLinkNum = 0;
    return false;
}

PHY1548_PTP_HANDLE create_board_object(uint32_t chip)
{
    // The adapter and the address can be locals because PHY88E1548_PTP_ConfigParse copies both
    // structures into the object.
    PHY1548_ADP_FUC_S adapter = kBoardAdapter;
    PHY1548_LINK_CFG_S address{chip, chip == 0 ? kChip0BaseAddress : g_usPhy2Addr};
    PHY1548_PTP_SDKCFG_S config{&address, &adapter};
    return PHY88E1548_PTP_Create(&kBoardMemory, &config);
}

}  // namespace

uint32_t PHY88E1548_1588Init()
{
    std::array<PHY1548_PTP_LINK_CFG_S, kLinkCount> links{};
    for (uint32_t chip = 0; chip < kChipCount; ++chip) {
        const PHY1548_PTP_HANDLE object = create_board_object(chip);
        if (object == 0) {
            print(PHY88E1548_DbgPrintOnBrd, "Index = %d PHY88E1548_PTP_Create faile\n", 0U);
            return PHY1548_PTP_RET_FAIL;
        }
        for (uint32_t port = 0; port < kPortsPerChip; ++port) {
            // Links are numbered chip by chip, and all links of a chip share one object. If
            // kPortsPerChip were 4, port 2 of chip 1 would be link 1 * 4 + 2 = 6. The enable flag
            // of 0 makes PHY88E1548_PTP_LinkInit bring the link up switched off.
            links[chip * kPortsPerChip + port] = {.hdM1548PTPObj = object,
                                                  .ulPortIndex = port,
                                                  .ulPtpEnableFlag = 0,
                                                  .ul1588Type = PHY1548_PTP_1588OCSLAVE,
                                                  .ulLineMedeaType = PHY1548_LINK_SDKCFG_LINE_COPPER};
        }
    }

    PHY1548_PTP_PARA_S para{PHY88E1548_Calloc, PHY88E1548_Free, PHY88E1548_Memset, PHY88E1548_Memcpy,
                            PHY88E1548_DbgPrintOnBrd};
    PHY1548_PTP_CFG_S config{kLinkCount, PHY88E1548_PTP_Del, links.data()};
    const uint32_t result = PHY88E1548_PhyPtpInit(&para, &config);
    if (result != kOk)
        print(PHY88E1548_DbgPrintOnBrd, "PHY88E1548_PhyPtpInit failed,the return code is %d\n", result);
    return result;
}

uint32_t PHY88E1548_PhyPtpInit(PHY1548_PTP_PARA_S *pstPara, PHY1548_PTP_CFG_S *pst1548PTPCfg)
{
    // A null link array is accepted when the link count is 0.
    if (!has_memory_functions(pstPara) || pst1548PTPCfg == nullptr ||
        pst1548PTPCfg->pFunPHY1548_PTP_Del == nullptr ||
        (pst1548PTPCfg->pstLinkCfg == nullptr && pst1548PTPCfg->ulLinkNum != 0)) {
        return PHY1548_PTP_RET_PARANULL;
    }
    // Must come before stPara is replaced: the old arrays have to go back through the pfFree that
    // belongs to the pfCalloc they came from.
    PHY88E1548_PhyPtpUninit();
    g_stETH1548PTP.stPara = *pstPara;
    if (!install(*pst1548PTPCfg)) return PHY1548_PTP_RET_CALLOCFAIL;

    // Stops at the first link that fails; the record stays installed and later links are not
    // brought up.
    for (uint32_t link = 0; link < g_stETH1548PTP.st1548PtpCfg.ulLinkNum; ++link) {
        if (const uint32_t failure = reported(PHY88E1548_PTP_LinkInit(link))) return failure;
    }
    return kOk;
}

uint32_t PHY88E1548_PhyPtpUninit()
{
    const PHY1548_PTP_PARA_S &para = g_stETH1548PTP.stPara;
    PHY1548_PTP_CFG_S &table = g_stETH1548PTP.st1548PtpCfg;
    // Nothing installed counts as success, which lets PHY88E1548_PhyPtpInit call this
    // unconditionally.
    if (table.ulLinkNum == 0 || table.pstLinkCfg == nullptr) return kOk;
    if (para.pfCalloc == nullptr || para.pfMemset == nullptr || para.pfFree == nullptr)
        return PHY1548_PTP_RET_PARANULL;
    if (table.pFunPHY1548_PTP_Del == nullptr) return PHY1548_PTP_RET_FAIL;

    const std::span links(table.pstLinkCfg, table.ulLinkNum);
    for (size_t i = 0; i < links.size(); ++i) {
        const PHY1548_PTP_HANDLE object = links[i].hdM1548PTPObj;
        // Looks for the object among the links before this one, so a shared object is deleted
        // once. With links 0 to 3 on object A and 4 to 7 on object B, the delete hook runs at i =
        // 0 and i = 4.
        const bool seen =
            std::ranges::count(links.first(i), object, &PHY1548_PTP_LINK_CFG_S::hdM1548PTPObj) != 0;
        if (object == 0 || seen) continue;
        if (const uint32_t failure = reported(table.pFunPHY1548_PTP_Del(object))) return failure;
    }
    // Released after the loop, since the span above looks into this array.
    release(table.pstLinkCfg);
    release(g_stETH1548PTP.pstStatStru);
    table.ulLinkNum = 0;
    return kOk;
}

uint32_t PHY88E1548_PTP_LinkInit(uint32_t ulLinkNum)
{
    if (ulLinkNum >= g_stETH1548PTP.st1548PtpCfg.ulLinkNum) return wrong_parameter();
    const PHY1548_PTP_LINK_CFG_S *const link = find_link(ulLinkNum);
    if (link == nullptr || g_stETH1548PTP.pstStatStru == nullptr) return PHY1548_PTP_RET_PARANULL;
    g_stETH1548PTP.pstStatStru[ulLinkNum].ulSpeedStat = PHY1548_SPEED_1000;

    // Each step runs only if the one before it succeeded. A failure is printed where it occurs in
    // the steps below and again here and in PHY88E1548_PhyPtpInit, so one fault can give several
    // messages that trace the call chain.
    uint32_t result = PHY88E1548_PTP_CommonInit(link->hdM1548PTPObj, link->ulPortIndex);
    if (result == kOk) result = PHY88E1548_PTP_Init1588Config(ulLinkNum);
    if (result == kOk) result = PHY88E1548_PTP_FucEnable(ulLinkNum, link->ulPtpEnableFlag);
    if (result == kOk) result = PHY88E1548_PTP_MacSecInit(link->hdM1548PTPObj, link->ulPortIndex);
    return reported(result);
}

uint32_t PHY88E1548_PTP_Init1588Config(uint32_t ulLinkNum)
{
    const PHY1548_PTP_LINK_CFG_S *const link = find_link(ulLinkNum);
    if (link == nullptr) return wrong_parameter();
    const PHY1548_PTP_HANDLE object = link->hdM1548PTPObj;
    switch (link->ul1588Type) {
        case PHY1548_PTP_1588OCSLAVE:
            return reported(PHY88E1548_PTP_1588OcSlaveInit(object, link->ulPortIndex));
        case PHY1548_PTP_1588E2ETC: return reported(PHY88E1548_PTP_1588E2ETcInit(object, link->ulPortIndex));
        case PHY1548_PTP_1588P2PTC: return reported(PHY88E1548_PTP_1588P2PTcInit(object, link->ulPortIndex));
        default: return wrong_parameter();
    }
}

uint32_t PHY88E1548_PTP_FucEnable(uint32_t ulLinkNum, uint32_t ulEnable)
{
    PHY1548_PTP_LINK_CFG_S *const link = find_link(ulLinkNum);
    if (link == nullptr || ulEnable > 1) return wrong_parameter();
    const auto switch_blocks = ulEnable == 1 ? PHY88E1548_PTP_EnablePtp : PHY88E1548_PTP_DisablePtp;
    uint32_t result = switch_blocks(link->hdM1548PTPObj, link->ulPortIndex);
    // This step takes the link number, not the object and port: the chip driver finds its own
    // handle for the link.
    if (result == kOk) result = PHY88E1548_1588FunctionEnableAPI(ulLinkNum, ulEnable);
    // Stored after both switches succeed, so a failed call leaves the flag at its former value.
    if (result == kOk) link->ulPtpEnableFlag = ulEnable;
    return reported(result);
}
