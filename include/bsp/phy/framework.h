/** @file
 *  Generic operations on the board's Ethernet PHYs. `u32Id` is an MDIO device id, and `u32PortID` a port of
 *  that device. No lock is taken: the host serialises the calls for one PHY.
 *
 *  An operation returns what the device's driver returns, or 1 for an unknown id or a device without a
 *  driver. Where the driver lacks the operation, the result is 0 and an output stays as it was. */
#ifndef BSP_PHY_FRAMEWORK_H
#define BSP_PHY_FRAMEWORK_H

#include "bsp/phy/driver.h"
#include "bsp/types.h"

BSP_BEGIN_DECLS

/** What the host keeps about a port. The library does not look at it. */
typedef struct {
    uint32_t u32Speed;
    uint32_t u32Duplex;
} BSPPHY_CFG;

/** The records, g_u32PhyMaxPort for each of g_u32PhyMaxNum devices; only BSPPHY_Init() sets these. */
BSP_API extern BSPPHY_CFG *g_pstBspPhyCfg;
BSP_API extern uint32_t g_u32PhyMaxNum;
BSP_API extern uint32_t g_u32PhyMaxPort;

/** Allocates zeroed records for `pDevCfg`, a list of SMI_DEV_S, and frees those of an earlier call.
 *  @return 0, or 1 for NULL, a list without ports or lack of memory; nothing changes then. */
BSP_API uint32_t BSPPHY_Init(void *pDevCfg);

/** @return a port's record, or NULL when there is none. */
BSP_API BSPPHY_CFG *BSPPHY_GetCfgData(uint32_t u32Id, uint32_t u32PortID);

/** Initialises a PHY. Unlike the others it returns 1 when the driver lacks the operation. */
BSP_API uint32_t BSPPHY_PhyInit(uint32_t u32Id, uint32_t u32PortID);

/** Resets a PHY through its control register. */
BSP_API uint32_t BSPPHY_Restart(uint32_t u32Id);

/** 1 while the link is up, else 0. */
BSP_API uint32_t BSPPHY_GetLinkStatus(uint32_t u32Id, uint32_t u32PortID, uint32_t *pu32Status);

/** 1 when the link has changed since the last query, else 0. */
BSP_API uint32_t BSPPHY_GetLinkChange(uint32_t u32Id, uint32_t u32PortID, uint32_t *pu32Change);

/** 1 powers the port up and 0 down. */
BSP_API uint32_t BSPPHY_SetEnable(uint32_t u32Id, uint32_t u32PortID, uint32_t u32Mode);
BSP_API uint32_t BSPPHY_GetEnable(uint32_t u32Id, uint32_t u32PortID, uint32_t *pu32Mode);

/** BSPPHY_DUPLEX_FULL or BSPPHY_DUPLEX_HALF. */
BSP_API uint32_t BSPPHY_SetDuplex(uint32_t u32Id, uint32_t u32PortID, uint32_t u32Mode);
BSP_API uint32_t BSPPHY_GetDuplex(uint32_t u32Id, uint32_t u32PortID, uint32_t *pu32Mode);

/** A speed code. */
BSP_API uint32_t BSPPHY_SetSpeed(uint32_t u32Id, uint32_t u32PortID, uint32_t u32Mode);
BSP_API uint32_t BSPPHY_GetSpeed(uint32_t u32Id, uint32_t u32PortID, uint32_t *pu32Mode);

/** Auto-negotiation: 1 on, 0 off. */
BSP_API uint32_t BSPPHY_SetAutoNeg(uint32_t u32Id, uint32_t u32PortID, uint32_t u32Mode);
BSP_API uint32_t BSPPHY_GetAutoNeg(uint32_t u32Id, uint32_t u32PortID, uint32_t *pu32Mode);

/** MDI crossover, in the driver's values. Both getters give the same answer. */
BSP_API uint32_t BSPPHY_SetPortMdix(uint32_t u32Id, uint32_t u32PortID, uint32_t u32Mode);
BSP_API uint32_t BSPPHY_GetPortMdix(uint32_t u32Id, uint32_t u32PortID, uint32_t *pu32Mode);
BSP_API uint32_t BSPPHY_GetPortActMdix(uint32_t u32Id, uint32_t u32PortID, uint32_t *pu32Mode);

/** The medium in use and, for the last, the configured one. The getters give 5 when the driver cannot tell,
 *  and return 1 for a NULL output. */
BSP_API uint32_t BSPPHY_SetPortType(uint32_t u32Id, uint32_t u32PortID, uint32_t u32Mode);
BSP_API uint32_t BSPPHY_GetPortType(uint32_t u32Id, uint32_t u32PortID, uint32_t *pu32Mode);
BSP_API uint32_t BSPPHY_GetPortMode(uint32_t u32Id, uint32_t u32PortID, uint32_t *pu32Mode);

/** What the port is capable of. */
BSP_API uint32_t BSPPHY_GetSpeedCapacity(uint32_t u32Id, uint32_t u32PortID, uint32_t *pu32Mode);

/** 0 is no loopback; other values are the driver's. */
BSP_API uint32_t BSPPHY_SetLoopBack(uint32_t u32Id, uint32_t u32PortID, uint32_t u32Mode);
BSP_API uint32_t BSPPHY_GetLoopBack(uint32_t u32Id, uint32_t u32PortID, uint32_t *pu32Mode);

/** The advertised ability mask. */
BSP_API uint32_t BSPPHY_SetAutoNegAbility(uint32_t u32Id, uint32_t u32PortID, uint32_t u32Mode);
BSP_API uint32_t BSPPHY_GetAutoNegAbility(uint32_t u32Id, uint32_t u32PortID, uint32_t *pu32Mode);

/** Runs a cable test, which interrupts the link. */
BSP_API uint32_t BSPPHY_GetCableTest(uint32_t u32Id, uint32_t u32PortID, PHY_VCT_RESULT *pstResult);

/** LED mode, flow control and energy-efficient Ethernet, in the driver's values. */
BSP_API uint32_t BSPPHY_SetLedStatus(uint32_t u32Id, uint32_t u32PortID, uint32_t u32Mode);
BSP_API uint32_t BSPPHY_SetFlowCtrl(uint32_t u32Id, uint32_t u32PortID, uint32_t u32Mode);
BSP_API uint32_t BSPPHY_AutoEEESet(uint32_t u32Id, uint32_t u32PortID, uint32_t u32Enable);

BSP_END_DECLS

#endif
