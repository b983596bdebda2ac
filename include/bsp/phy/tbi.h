/** @file
 *  The processor's TBI PHYs. Their links are fixed at 1000 Mb/s, full duplex. */
#ifndef BSP_PHY_TBI_H
#define BSP_PHY_TBI_H

#include "bsp/phy/driver.h"
#include "bsp/types.h"

BSP_BEGIN_DECLS

BSP_API extern const BSP_Phy_Driver g_stPPCTbiPhyDrv;

/** Resets the PHY into its fixed mode. @return the OR of its three transfers' results. */
BSP_API uint32_t TBIPHY_PHYInit(uint32_t u32Id, uint32_t u32PortID);

/** These do nothing and return 0. The link query leaves its output as it was. */
BSP_API uint32_t TBIPHY_PHYRestart(uint32_t u32Id);
BSP_API uint32_t TBIPHY_GetLinkStatus(uint32_t u32Id, uint32_t u32PortID, uint32_t *pu32Status);
BSP_API uint32_t TBIPHY_SetPortEnable(uint32_t u32Id, uint32_t u32PortID, uint32_t u32Mode);
BSP_API uint32_t TBIPHY_SetDuplexMode(uint32_t u32Id, uint32_t u32PortID, uint32_t u32Mode);
BSP_API uint32_t TBIPHY_SetSpeed(uint32_t u32Id, uint32_t u32PortID, uint32_t u32Mode);
BSP_API uint32_t TBIPHY_SetAutoNegotiation(uint32_t u32Id, uint32_t u32PortID, uint32_t u32Mode);

BSP_END_DECLS

#endif
