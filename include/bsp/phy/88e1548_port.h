/** @file
 *  Operations on a whole port of an 88E1548P chip object. The handle must be a live object's.
 *
 *  The result is 0, 2 for a NULL pointer or a value out of range, or the code of the step that failed.
 *  Failures are counted in the object and printed; earlier writes stay. An operation is not atomic. */
#ifndef BSP_PHY_88E1548_PORT_H
#define BSP_PHY_88E1548_PORT_H

#include "bsp/phy/88e1548_types.h"

BSP_BEGIN_DECLS

/** Brings a port up as its record says. @return also 2, uncounted and unprinted, for a mode above 5. */
BSP_API uint32_t PHY88E1548_PortInit(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex);

/** Bring a line port or a system port up: errata, identity check, interfaces and the model's last steps. */
BSP_API uint32_t PHY88E1548_LineInit(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex);
BSP_API uint32_t PHY88E1548_SysInit(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex);

/** Sets up a line port's interfaces, clocks and LEDs, advertises every speed and asymmetric pause, and
 *  enables the link-change interrupt. */
BSP_API uint32_t PHY88E1548_LineIntfCfg(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex);

/** Resets a system port's interfaces. An SGMII port in hardware mode 5 also gets that mode, its clocks and
 *  the QSGMII cross-over. */
BSP_API uint32_t PHY88E1548_SysIntfCfg(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex);

/** Writes the errata settings of the object's model; an unknown model has none. */
BSP_API uint32_t PHY88E1548_ErrataInit(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex);

/** Crosses the QSGMII ports over and applies that with a reset. */
BSP_API uint32_t PHY88E1548_QSGMIICrossOver(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex);

/** Resets the QSGMII interface. @return also 8 when the reset has not ended after 101 reads. */
BSP_API uint32_t PHY88E1548_ResetQSGMIIMode(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex);

/** Powers every interface of a port down. */
BSP_API uint32_t PHY88E1548_UnusedPortInit(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex);

/** Checks that the PHY is of the object's model. Takes no lock and leaves page 0 selected.
 *  @return also 12 after three wrong answers. */
BSP_API uint32_t PHY88E1548_PortSelfTest(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex);

/** Stores a port mode and a hardware mode and brings the port up again. They stay stored if that fails. */
BSP_API uint32_t PHY88E1548_ChangeMideaMode(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                            PHY1548_LINK_SDKCFG_E ulMideaMode, uint32_t uInterfaceMode);

/** Reads the hardware mode, 0 to 7. */
BSP_API uint32_t PHY88E1548_GetInterfmode(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                          uint32_t *uLineerfaceMode);

/** Selects hardware mode 0 to 7 (2 is 1000 Mb/s fiber, 3 is 100 Mb/s fiber) and applies it; 8 does nothing.
 */
BSP_API uint32_t PHY88E1548_SetInterfmode(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                          uint32_t uInterfaceMode);

/** Applies the hardware mode with a mode reset. @return also 8 when it has not ended after 101 reads. */
BSP_API uint32_t PHY88E1548_ResetPortMode(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex);

/** Switches Energy Efficient Ethernet on (1) or off (0). @return also the OR of the accesses' results. */
BSP_API uint32_t PHY88E1548_SetEEEEnable(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, uint32_t ulEnable);

/** Enables (1) or disables (0) the link-change interrupt of the copper and the fiber side.
 *  @return also the OR of the accesses' results. */
BSP_API uint32_t PHY88E1548_SetLinkStatusIntEnable(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                                   uint32_t ulEnable);

/** Write one model's errata settings and leave page 0 selected. They take no lock: nothing else may use the
 *  port meanwhile. @return also 10 for a failed write, which ends the series on whatever page it is. */
BSP_API uint32_t PHY88E1548_1322ErrataInit(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex);
BSP_API uint32_t PHY88E1548_1512ErrataInit(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex);
BSP_API uint32_t PHY88E1548_1548MErrataInit(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex);
BSP_API uint32_t PHY88E1548_1548PErrataInit(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex);

/** Restarts an 88E1322's SGMII after a hardware reset or a power change, unless it is in good order. The
 *  repair takes 105 ms and leaves page 1 selected. */
BSP_API uint32_t PHY88E1548_M1322RepairForSGMIIHardResetOrSetPower(PHY1548_HANDLE hdMvlPhy,
                                                                   uint32_t ulPortIndex);

BSP_END_DECLS

#endif
