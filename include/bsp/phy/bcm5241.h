/** @file
 *  The BCM5241, the WAN port's 10/100 PHY. `u32Id` is an MDIO device id; the port is not used.
 *
 *  A result is the OR of the transfers' results, or 1 for a NULL output, a rejected argument or a time-out.
 *  An operation goes on after a failed transfer, but does not write a register that it could not read.
 *  Getters write their output even then. Most operations first sleep 30 ms. No lock is taken. */
#ifndef BSP_PHY_BCM5241_H
#define BSP_PHY_BCM5241_H

#include "bsp/phy/driver.h"
#include "bsp/types.h"

BSP_BEGIN_DECLS

BSP_API extern const BSP_Phy_Driver g_stBCM5241Drv;

/** Both reset the PHY and wait for the end of the reset, at most 16384 reads. */
BSP_API uint32_t BCM5241_Init(uint32_t u32Id, uint32_t u32PortID);
BSP_API uint32_t BCM5241_Restart(uint32_t u32Id);

/** 1 up, 0 down. The output stays as it was when the read fails. */
BSP_API uint32_t BCM5241_GetLinkStatus(uint32_t u32Id, uint32_t u32PortID, uint32_t *pu32Status);

/** 1 is enabled; any other value powers the port down. */
BSP_API uint32_t BCM5241_SetEnable(uint32_t u32Id, uint32_t u32PortID, uint32_t u32Mode);
BSP_API uint32_t BCM5241_GetEnable(uint32_t u32Id, uint32_t u32PortID, uint32_t *pu32Status);

/** 1 is on, any other value off. */
BSP_API uint32_t BCM5241_SetAutoNeg(uint32_t u32Id, uint32_t u32PortID, uint32_t u32Mode);
BSP_API uint32_t BCM5241_GetAutoNeg(uint32_t u32Id, uint32_t u32PortID, uint32_t *pu32Status);

/** BSPPHY_DUPLEX_FULL; any other value is half. An unfinished negotiation reads as full. */
BSP_API uint32_t BCM5241_SetDuplex(uint32_t u32Id, uint32_t u32PortID, uint32_t u32Mode);
BSP_API uint32_t BCM5241_GetDuplex(uint32_t u32Id, uint32_t u32PortID, uint32_t *pu32Status);

/** Takes a speed code for 10 or 100 Mb/s or negotiation. Its duplex is applied even if its speed is refused.
 */
BSP_API uint32_t BCM5241_SetSpeed(uint32_t u32Id, uint32_t u32PortID, uint32_t u32Mode);

/** BSPPHY_SPEED_10 or BSPPHY_SPEED_100, without a duplex value. An unfinished negotiation reads as 100. */
BSP_API uint32_t BCM5241_GetSpeed(uint32_t u32Id, uint32_t u32PortID, uint32_t *pu32Status);

/** Bits 0-3 of an ability mask. Setting them takes an enabled port down for 1 s, so that it negotiates anew.
 */
BSP_API uint32_t BCM5241_SetAutoNegAbility(uint32_t u32Id, uint32_t u32PortID, uint32_t u32Mode);
BSP_API uint32_t BCM5241_GetAutoNegAbility(uint32_t u32Id, uint32_t u32PortID, uint32_t *pu32Status);

/** 1 is on and forces the link up; any other value is off. */
BSP_API uint32_t BCM5241_SetLoopBack(uint32_t u32Id, uint32_t u32PortID, uint32_t u32Mode);
BSP_API uint32_t BCM5241_GetLoopBack(uint32_t u32Id, uint32_t u32PortID, uint32_t *pu32Status);

/** 0 is straight, 2 automatic and any other value crossed. The getter gives 1 while the pairs are crossed. */
BSP_API uint32_t BCM5241_SetMdix(uint32_t u32Id, uint32_t u32PortID, uint32_t u32Mode);
BSP_API uint32_t BCM5241_GetMdix(uint32_t u32Id, uint32_t u32PortID, uint32_t *pu32Status);

/** Sets LED mode 0, 1 or 2; mode 1 forces the link up. Any other mode writes nothing and is no error. */
BSP_API uint32_t BCM5241_SetLedStatus(uint32_t u32Id, uint32_t u32PortID, uint32_t u32Mode);

/** Tests the cable, with the port down meanwhile. Pair 0's status is 0, 1 or 2, pair 1's always 2 and that
 *  of the absent pairs 4; distances are 0.8 of the PHY's counts. A test that does not complete is no error:
 *  it only sets pair 0's status to 3. */
BSP_API uint32_t BCM5241_SetVirtualCableTest(uint32_t u32Id, uint32_t u32PortID, PHY_VCT_RESULT *pstResult);

BSP_END_DECLS

#endif
