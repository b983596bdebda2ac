/** @file
 *  Interfaces, clocks, LEDs and diagnostics of a port of an 88E1548P chip object. Handles, results and
 *  failures are as in 88e1548_port.h. */
#ifndef BSP_PHY_88E1548_FEATURES_H
#define BSP_PHY_88E1548_FEATURES_H

#include "bsp/phy/88e1548_types.h"

BSP_BEGIN_DECLS

/* ---- Interfaces ---- */

/** The SGMII output amplitude, in millivolts. */
typedef uint32_t ePHY1548_SGMII_AMP;
enum {
    PHY1548_AMP014MV,
    PHY1548_AMP112MV,
    PHY1548_AMP210MV,
    PHY1548_AMP308MV,
    PHY1548_AMP406MV,
    PHY1548_AMP504MV,
    PHY1548_AMP602MV,
    PHY1548_AMP700MV
};

/** Tells which interfaces the port's stored hardware mode uses (1) or does not (0). */
BSP_API uint32_t PHY88E1548_InterfaceIsUsed(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                            uint32_t *pulCopper, uint32_t *pulSerdes, uint32_t *pulQsgmii);

/** Resets each used interface to 1000 Mb/s full duplex with auto-negotiation; the SerDes gets 504 mV. */
BSP_API uint32_t PHY88E1548_InitInterface(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex);

/** Sets the SerDes output amplitude. */
BSP_API uint32_t PHY88E1548_SetSgmiiAmp(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                        ePHY1548_SGMII_AMP enAmp);

/** Writes the bring-up value of the QSGMII transmit setting. */
BSP_API uint32_t PHY88E1548_QsgmiiAdjust(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex);

/** Switches the MACsec block by bit 0 of `ulEnable` and resets the mode. The 1588 unit shares this switch.
 *  On an 88E1548P the copper reference clock's select bit gets the same value. */
BSP_API uint32_t PHY88E1548_SwitchMacSec(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, uint32_t ulEnable);

/** Switches the 1588 unit on (1) or off (0). A change also selects copper reference clock 0 and resets the
 *  mode. @return also the OR of those steps' results. */
BSP_API uint32_t PHY88E1548_1588FunctionEnable(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                               uint32_t ulEnable);

/* ---- Clocks ---- */

typedef struct {
    uint32_t ulInterftype;   /**< 0 copper, 1 SerDes, 2 QSGMII */
    uint32_t ulReferenceClk; /**< 0 or 1 */
} PHY1548_REFERENCECLK_S;

/** Selects one interface's reference clock and starts the reset that applies it. An 88E1512 has no choice. */
BSP_API uint32_t PHY88E1548_SetRefernceClkSelect(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                                 PHY1548_REFERENCECLK_S *pstReferClk);

/** Gives each used interface the port's stored reference clock; QSGMII gets 0 except on an 88E1322. */
BSP_API uint32_t PHY88E1548_InterfaceReferenceClkCfg(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex);

/** Stores and applies the port's reference clock, 0 or 1. */
BSP_API uint32_t PHY88E1548_SetReferenceClk(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                            uint32_t ulReferenceClk);

/** Gives the stored reference clock, without asking the chip. */
BSP_API uint32_t PHY88E1548_GetReferenceClk(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                            uint32_t *pulReferenceClk);

/** Sets up clock recovery on an 88E1548P. */
BSP_API uint32_t PHY88E1548_SetClkRecover(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex);

/** Makes the port drive its stored recovered-clock output (0 to 3; an 88E1512 has no 2) with frequency
 *  select 0 or 1. */
BSP_API uint32_t PHY88E1548_SyncOutRclkCfg(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                           uint32_t ulRclkRreq);

/** Stores and applies the port's recovered-clock output. Rejected values are not stored. */
BSP_API uint32_t PHY88E1548_SyncSetOutRclk(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                           PHY1548_RCLKINFO_S *pstRclk);

/** Reads the recovered-clock setting from the chip. An 88E1512 does not give back the output that was set. */
BSP_API uint32_t PHY88E1548_SyncGetOutRclk(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                           PHY1548_RCLKINFO_S *pstRclk);

/* ---- LEDs and diagnostics ---- */

/** Sets the LEDs' timing and polarity and switches them on. */
BSP_API uint32_t PHY88E1548_InitLED(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex);

/** Gives the LEDs their stored functions (1) or turns them off (0). Chip 0 always gets one fixed setting. */
BSP_API uint32_t PHY88E1548_SetLED(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, uint32_t ulOpenEnbale);

/** Reads the receive fault. The transmit fault is always 0, and the reserved bytes are left alone. */
BSP_API uint32_t PHY88E1548_GetAlarm(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                     PHY1548_ALARM_S *pstrAlarm);

/** Print the registers of one page, and of pages 0 to 12 and 18. Reading clears latched bits. A register that
 *  cannot be read shows the value before it. @return 0. */
BSP_API uint32_t PHY88E1548_PrintRegInPage(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, uint16_t ulPage);
BSP_API uint32_t PHY88E1548_PrintRegInPort(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex);

BSP_END_DECLS

#endif
