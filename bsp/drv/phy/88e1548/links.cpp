// The table of links, through which the host finds a port's chip and operations.
#include <algorithm>
#include <utility>

#include "bsp/drv/phy/88e1548/live_objects.hpp"
#include "bsp/drv/phy/88e1548/report.hpp"
#include "bsp/phy/88e1548_object.h"
#include "bsp/support/status.hpp"

using namespace bsp;
using namespace bsp::phy1548;

PHY1548_CBB_S g_stETHPHYCBB = {"ETHPHYCBB", {}, nullptr};

namespace {

constexpr uint32_t kNoPort = 0xFFFFFFFF;

void delete_each_chip_once(const PHY1548_CBB_LINK_S *links, uint32_t count)
{
    for (const PHY1548_CBB_LINK_S *link = links; link != links + count; ++link) {
        const bool seen =
            std::any_of(links, link, [&](const auto &earlier) { return earlier.hdChip == link->hdChip; });
        if (link->hdChip != 0 && !seen && link->PHY1548_Del != nullptr) link->PHY1548_Del(link->hdChip);
    }
}

}  // namespace

uint32_t PHY88E1548_CBBInit(PHY1548_CBB_PARA_S *pstPara, PHY1548_CBB_LINK_S *pstLinkCfg)
{
    if (!has_memory_functions(pstPara) || pstLinkCfg == nullptr) return PHY1548_RET_PARANULL;
    PHY1548_CBB_PARA_S &para = g_stETHPHYCBB.stPara;
    if (para.ulLinkNum != 0) PHY88E1548_CBBUninit();
    para = *pstPara;
    if (g_stETHPHYCBB.pstLinkCfg != nullptr) return kOk;

    auto *links = static_cast<PHY1548_CBB_LINK_S *>(para.pfCalloc(para.ulLinkNum, sizeof *pstLinkCfg));
    if (links == nullptr) {
        para.ulLinkNum = 0;
        return PHY1548_RET_HANDLEERR;
    }
    const uint32_t bytes = para.ulLinkNum * uint32_t{sizeof *links};
    para.pfMemset(links, 0, bytes);
    para.pfMemcpy(links, pstLinkCfg, bytes);
    g_stETHPHYCBB.pstLinkCfg = links;
    return kOk;
}

uint32_t PHY88E1548_CBBUninit(void)
{
    PHY1548_CBB_PARA_S &para = g_stETHPHYCBB.stPara;
    PHY1548_CBB_LINK_S *&links = g_stETHPHYCBB.pstLinkCfg;
    if (links != nullptr) delete_each_chip_once(links, para.ulLinkNum);
    para.ulLinkNum = 0;
    if (links != nullptr && para.pfFree != nullptr) para.pfFree(std::exchange(links, nullptr));
    return kOk;
}

uint32_t PHY88E1548_GainHandleAndFuncTbl(uint32_t ulLinkNum, uint32_t ulMode, PHY1548_FUNC_S **pstFun,
                                         PHY1548_CBB_HANDLE *hdMvlPhy, uint32_t *pulPortIndex)
{
    const PHY1548_CBB_PARA_S &para = g_stETHPHYCBB.stPara;
    if (ulLinkNum >= para.ulLinkNum || g_stETHPHYCBB.pstLinkCfg == nullptr || pstFun == nullptr ||
        hdMvlPhy == nullptr || pulPortIndex == nullptr) {
        print_wrong_parameter(para.PHY1548_DbgPrint);
        return PHY1548_RET_PARANULL;
    }
    const PHY1548_CBB_LINK_S &link = g_stETHPHYCBB.pstLinkCfg[ulLinkNum];
    const uint32_t port = ulMode == 0 ? link.ulLinePortIndex : link.ulSysPortIndex;
    *hdMvlPhy = link.hdChip;
    *pulPortIndex = port;
    if (port == kNoPort || link.PHY1548_GainFuncTbl == nullptr || link.hdChip == 0) return kOk;

    const uint32_t result = link.PHY1548_GainFuncTbl(link.hdChip, port, pstFun);
    return result == kOk ? kOk : print_failure(para.PHY1548_DbgPrint, result);
}
