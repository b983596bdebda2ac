#include <algorithm>

#include "bsp/os.h"
#include "bsp/phy/framework.h"
#include "bsp/support/status.hpp"

using namespace bsp;

BSPPHY_CFG *g_pstBspPhyCfg = nullptr;
uint32_t g_u32PhyMaxNum = 0;
uint32_t g_u32PhyMaxPort = 0;

uint32_t BSPPHY_Init(void *pDevCfg)
{
    if (pDevCfg == nullptr) return kFailed;

    uint32_t devices = 0;
    uint32_t ports = 0;
    for (const auto *row = static_cast<const SMI_DEV_S *>(pDevCfg); row->pName != nullptr; ++row) {
        ++devices;
        ports = std::max<uint32_t>(ports, row->ucPortNum);
    }
    const uint32_t count = devices * ports;
    if (count == 0) return kFailed;

    auto *records = static_cast<BSPPHY_CFG *>(BSP_malloc(count * uint32_t{sizeof(BSPPHY_CFG)}, 0));
    if (records == nullptr) return kFailed;
    std::fill_n(records, count, BSPPHY_CFG{});

    BSP_free(g_pstBspPhyCfg);
    g_pstBspPhyCfg = records;
    g_u32PhyMaxNum = devices;
    g_u32PhyMaxPort = ports;
    return kOk;
}

BSPPHY_CFG *BSPPHY_GetCfgData(uint32_t u32Id, uint32_t u32PortID)
{
    if (u32Id >= g_u32PhyMaxNum || u32PortID >= g_u32PhyMaxPort) return nullptr;
    return &g_pstBspPhyCfg[u32Id * g_u32PhyMaxPort + u32PortID];
}
