/** @file
 *  The 88E1512 Gigabit PHY on a processor MDIO bus. This board has none. The first argument is an MDIO
 *  device id; the port is not used. A page stays selected after an access, and no lock is taken.
 *
 *  A result is the OR of the transfers' results, or 1 for a NULL output or a rejected argument. An operation
 *  goes on after a failed transfer, but does not write a register that it could not read. */
#ifndef BSP_PHY_88E1512_H
#define BSP_PHY_88E1512_H

#include "bsp/phy/driver.h"
#include "bsp/types.h"

BSP_BEGIN_DECLS

BSP_API extern const BSP_Phy_Driver g_stPPCPhy1512Drv;

/** 1 after a speed or loopback change: the next link query, of any 88E1512, reports down and clears it. */
BSP_API extern uint32_t g_u32HA_LinkForceDown;

/** Selects a page. */
BSP_API uint32_t PHY88E1512_RegSetPage(uint32_t u32PhyId, uint32_t ulPage);

/** Select the page and, if that succeeds, access the register. */
BSP_API uint32_t PHY88E1512_ReadReg(uint32_t u32PhyId, uint16_t u16RegAdd, uint16_t u16Page,
                                    uint16_t *pValue);
BSP_API uint32_t PHY88E1512_WriteReg(uint32_t u32PhyId, uint32_t ulRegAdd, uint32_t ulPage,
                                     uint16_t u16Value);

/** Replaces 1-16 bits from bit 0-15 on, cut at bit 15, in register 0-31 of page 0-18. */
BSP_API uint32_t PHY88E1512_SetRegField(uint32_t u32PhyId, uint32_t ulRegAddr, uint32_t ulPage,
                                        uint32_t ulFieldOffset, uint32_t ulFieldLength, uint32_t ulData);

/** Selects interface mode 4 and a fixed 1000 Mb/s, full duplex, on the fiber side. Page 1 stays selected. */
BSP_API uint32_t PHY88E1512_PHYInit(uint32_t u32Id, uint32_t u32PortID);

/** Resets the copper side and waits for the end of the reset; 1 after 10000 reads. */
BSP_API uint32_t PHY88E1512_PHYRestart(uint32_t u32Id);

/** Start a reset of the whole PHY, its copper side or its fiber side, and do not wait. */
BSP_API uint32_t PHY88E1512_SwReset(uint32_t u32PhyId);
BSP_API uint32_t PHY88E1512_CopperSwReset(uint32_t u32PhyId);
BSP_API uint32_t PHY88E1512_FiberSwReset(uint32_t u32PhyId);

/** 1 while the link is up or the copper loopback is on, else 0. */
BSP_API uint32_t PHY88E1512_GetLinkStatus(uint32_t u32Id, uint32_t u32PortID, uint32_t *pu32Status);

/** 1 when the link has changed since the last query, else 0. */
BSP_API uint32_t PHY88E1512_GetLinkChange(uint32_t u32Id, uint32_t u32PortID, uint32_t *pu32Change);

/** 0 powers down, any other value up. Acts on the page that is selected. */
BSP_API uint32_t PHY88E1512_SetPortEnable(uint32_t u32Id, uint32_t u32PortID, uint32_t u32Enable);

/** BSPPHY_DUPLEX_FULL or BSPPHY_DUPLEX_HALF. The setter acts on the page that is selected; the getter on
 *  the copper side, where an unfinished negotiation reads as full. */
BSP_API uint32_t PHY88E1512_SetDuplexMode(uint32_t u32Id, uint32_t u32PortID, uint32_t u32Mode);
BSP_API uint32_t PHY88E1512_GetDuplexMode(uint32_t u32Id, uint32_t u32PortID, uint32_t *pu32Mode);

/** A speed code. The setter restarts the PHY. The getter gives 0 without a link, and 0x13 while negotiation
 *  is unfinished. */
BSP_API uint32_t PHY88E1512_SetSpeed(uint32_t u32Id, uint32_t u32PortID, uint32_t u32Mode);
BSP_API uint32_t PHY88E1512_GetSpeed(uint32_t u32Id, uint32_t u32PortID, uint32_t *pu32Mode);

/** Does nothing and returns 0: negotiation is switched by the speed code. */
BSP_API uint32_t PHY88E1512_SetAutoNegotiation(uint32_t u32Id, uint32_t u32PortID, uint32_t u32Enable);

/** Stores 1 when the copper side negotiates, else 0. */
BSP_API uint32_t PHY88E1512_GetAutoNegotiation(uint32_t u32Id, uint32_t u32PortID, uint32_t *u32Enable);

/** Bit 0 of the mode switches one side's negotiation on or off. The copper side also restarts it. */
BSP_API uint32_t PHY88E1512_CopperSetAutoNego(uint32_t u32PhyId, uint32_t ulMode);
BSP_API uint32_t PHY88E1512_FiberSetAutoNego(uint32_t u32PhyId, uint32_t ulMode);

/** Advertises one BSPPHY_ABILITY_ bit when `u32Enable` is 16, else withdraws it. */
BSP_API uint32_t PHY88E1512_SetAutoNegAdvert(uint32_t u32Id, uint32_t u32Type, uint32_t u32Enable);

/** The advertised ability mask. The setter restarts the PHY. */
BSP_API uint32_t PHY88E1512_SetAutoNegAbility(uint32_t u32Id, uint32_t u32PortID, uint32_t u32Mode);
BSP_API uint32_t PHY88E1512_GetAutoNegAbility(uint32_t u32Id, uint32_t u32PortID, uint32_t *pu32Mode);

/** 0 pause off, 1 on, 2 asymmetric pause off, 3 on. Restarts the PHY, even for a rejected type. */
BSP_API uint32_t PHY88E1512_SetFlowCtrl(uint32_t u32Id, uint32_t u32PortID, uint32_t u32Type);

/** 0 MDI, 1 MDIX, 2 automatic, on the page that is selected. Restarts the PHY, even for a rejected type. */
BSP_API uint32_t PHY88E1512_SetMDICrossoverStatus(uint32_t u32Id, uint32_t u32PortID, uint32_t u32Type);

/** 0 off, 1 copper, 2 external stub, 3 line loopback. A rejected mode leaves them all off. */
BSP_API uint32_t PHY88E1512_SetLoopback(uint32_t u32Id, uint32_t u32PortID, uint32_t u32Mode);
BSP_API uint32_t PHY88E1512_GetLoopback(uint32_t u32Id, uint32_t u32PortID, uint32_t *pu32Mode);

/** Not supported. @return 1. */
BSP_API uint32_t PHY88E1512_SetLed(uint32_t u32Id, uint32_t u32PortID, uint32_t u32Mode);

/** Gives the LEDs their functions and blink rate. */
BSP_API void PHY88E1512_LedInit(uint32_t u32PhyId);

/** Sets the MAC interface's output impedance from two 4-bit values. Bit 0 of the mode is always set. */
BSP_API uint32_t PHY88E1512_SetImpedanceValue(uint32_t u32PhyId, uint32_t ulMode, uint32_t ulPMOS_Value,
                                              uint32_t ulNMOS_Value);

/** Selects the fiber side's highest output amplitude. */
BSP_API uint32_t PHY88E1512_FiberAdjustOutputAmp(uint32_t u32PhyId);

/** Set the interface mode (3 bits), the preferred medium (2 bits) and the MAC clocks' delays (2 bits). */
BSP_API uint32_t PHY88E1512_SetMode(uint32_t u32PhyId, uint32_t ulMode);
BSP_API uint32_t PHY88E1512_SetMedia(uint32_t u32PhyId, uint32_t ulMedia);
BSP_API uint32_t PHY88E1512_SetDelay(uint32_t u32PhyId, uint32_t ulMode);

/** @return 1 when the port counts as copper, else 0. A failed read also gives its result, 1. */
BSP_API uint32_t PHY88E1512_IsCopper(uint32_t u32Id);

BSP_END_DECLS

#endif
