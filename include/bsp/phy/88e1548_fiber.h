/** @file
 *  The fiber (or SGMII) side of a port of an 88E1548P chip object. The handle must be a live object's.
 *
 *  The result is 0, 2 for a NULL pointer or a value out of range, or the code of the step that failed.
 *  Failures are counted in the object and printed; earlier writes stay. An operation is not atomic. */
#ifndef BSP_PHY_88E1548_FIBER_H
#define BSP_PHY_88E1548_FIBER_H

#include "bsp/phy/88e1548_types.h"

BSP_BEGIN_DECLS

/** Soft reset, which applies changed settings. @return also 8 when it has not ended after 101 reads. */
BSP_API uint32_t PHY88E1548_FIBER_ResetPort(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex);

/** Forces PHY1548_SPEED_100 or PHY1548_SPEED_1000 with the matching interface mode, then resets. */
BSP_API uint32_t PHY88E1548_FIBER_SetSpeed(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, uint32_t ulSpeed);
BSP_API uint32_t PHY88E1548_FIBER_GetSpeed(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, uint32_t *pulSpeed);

/** Forces half (0) or full (1) duplex, then resets. */
BSP_API uint32_t PHY88E1548_FIBER_SetDuplex(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, uint32_t ulDuplex);
BSP_API uint32_t PHY88E1548_FIBER_GetDuplex(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                            uint32_t *pulDuplex);

/** Forces the flagged ones of speed and duplex, then resets. A bad duplex is found only after the speed's
 *  interface mode has been set. */
BSP_API uint32_t PHY88E1548_FIBER_SetFixedCfg(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                              PHY1548_FIXEDCFG_S *pstFixCfg);

/** Reads both forced values when either flag is set; with no flag both are given as 0. */
BSP_API uint32_t PHY88E1548_FIBER_GetFixedCfg(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                              PHY1548_FIXEDCFG_S *pstFixCfg);

/** Enables (1) or disables (0) auto-negotiation, then resets. Enabling selects the 1000 Mb/s mode. */
BSP_API uint32_t PHY88E1548_FIBER_SetAutoNegEnable(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                                   uint32_t ulEnable);
BSP_API uint32_t PHY88E1548_FIBER_GetAutoNegEnable(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                                   uint32_t *pulEnable);

/** Restarts auto-negotiation if it is enabled. */
BSP_API uint32_t PHY88E1548_FIBER_RestartAutoNeg(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex);

/** Advertises the flagged ones of pause and abilities, then resets. Only the 1000 Mb/s abilities count, and
 *  at least one of them is needed. */
BSP_API uint32_t PHY88E1548_FIBER_SetAutoNegCfg(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                                PHY1588_CFGAUTONEG_S *pstCfgAutoNeg);

/** Reads `ulSpeedMode` and `ulFlowCtrl`, whatever the flags are. */
BSP_API uint32_t PHY88E1548_FIBER_GetAutoNegCfg(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                                PHY1588_CFGAUTONEG_S *pstCfgAutoNeg);

/** Chooses a loopback; this resets the fiber side. */
BSP_API uint32_t PHY88E1548_FIBER_SetLoop(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                          PHY1548_LOOP_E enLoop);

/** Gives PHY1548_LOOP_UNKNOWN while both loopbacks are closed. */
BSP_API uint32_t PHY88E1548_FIBER_GetLoop(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                          PHY1548_LOOP_E *penLoop);

/** Reads the present state of the link. */
BSP_API uint32_t PHY88E1548_FIBER_QryLinkStatus(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                                PHY1548_LINKSTATUS_S *pulLinkinfo);

/** Gives 0 when the link has been down since the status register was last read, else 1. */
BSP_API uint32_t PHY88E1548_FIBER_GetHistoryDownStatus(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                                       uint32_t *pulDownStatus);

/** Powers the fiber side and the copper transmitter up (1) or down (0); powering down resets. */
BSP_API uint32_t PHY88E1548_FIBER_SetPower(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, uint32_t ulEnable);
BSP_API uint32_t PHY88E1548_FIBER_GetPower(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                           uint32_t *pulEnable);

/** Allows (1) or forbids (0) the bypass of auto-negotiation, then resets. */
BSP_API uint32_t PHY88E1548_FIBER_SetBypass(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, uint32_t ulEnable);

/** Switches the noise filter on (1) or off (0). */
BSP_API uint32_t PHY88E1548_FIBER_SetNoiseFilt(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                               uint32_t ulEnable);

/** The fiber side has none of these. @return 14. */
BSP_API uint32_t PHY88E1548_FIBER_QryMaster(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                            uint32_t *pulMasterOrSlave);
BSP_API uint32_t PHY88E1548_FIBER_SetEnergyDetect(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                                  PHY1548_ENERGYDETECT_E mode);
BSP_API uint32_t PHY88E1548_FIBER_GetEnergyDetect(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                                  PHY1548_ENERGYDETECT_E *pulEnable);
BSP_API uint32_t PHY88E1548_FIBER_QryEnergyDetect(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                                  uint32_t *pulEnergyStatus);
BSP_API uint32_t PHY88E1548_FIBER_SetStupTest(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                              uint32_t ulEnble);

/** These do nothing and leave their outputs alone. @return 0. */
BSP_API uint32_t PHY88E1548_FIBER_Init(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex);
BSP_API uint32_t PHY88E1548_FIBER_SetMdi(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, PHY1548_MDI_E enMdi);
BSP_API uint32_t PHY88E1548_FIBER_GetMdi(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                         PHY1548_MDI_E *penMdi);
BSP_API uint32_t PHY88E1548_FIBER_QryMdi(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                         uint32_t *penMdiStatus);

BSP_END_DECLS

#endif
