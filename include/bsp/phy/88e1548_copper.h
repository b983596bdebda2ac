/** @file
 *  The copper side of a port of an 88E1548P chip object. The handle must be a live object's.
 *
 *  The result is 0, 2 for a NULL pointer or a value out of range, or the code of the step that failed.
 *  Failures are counted in the object and printed; earlier writes stay. An operation is not atomic. */
#ifndef BSP_PHY_88E1548_COPPER_H
#define BSP_PHY_88E1548_COPPER_H

#include "bsp/phy/88e1548_types.h"

BSP_BEGIN_DECLS

/** Does nothing. @return 0. */
BSP_API uint32_t PHY88E1548_COPPER_Init(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex);

/** Soft reset, which applies changed settings. An 88E1548P's MACs are off meanwhile, and stay off after a
 *  failure. @return also 8 when the reset has not ended after 101 reads. */
BSP_API uint32_t PHY88E1548_COPPER_ResetPort(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex);

/** Enables and restarts (non-zero) or disables auto-negotiation, then resets. */
BSP_API uint32_t PHY88E1548_COPPER_SetAutoNegEnable(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                                    uint32_t ulEnable);
BSP_API uint32_t PHY88E1548_COPPER_GetAutoNegEnable(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                                    uint32_t *pulEnable);

/** Sets the flagged parts of the advertisement, then resets. @return also 1 for a bad `ulFlowCtrl`. */
BSP_API uint32_t PHY88E1548_COPPER_SetAutoNegCfg(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                                 PHY1588_CFGAUTONEG_S *pstCfgAutoNeg);

/** Reads the flagged parts of the advertisement; `ulMSCfg` only while the role is set by hand. */
BSP_API uint32_t PHY88E1548_COPPER_GetAutoNegCfg(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                                 PHY1588_CFGAUTONEG_S *pstCfgAutoNeg);

/** Sets the flagged ones of forced speed and duplex, then resets. Auto-negotiation stays as it is. */
BSP_API uint32_t PHY88E1548_COPPER_SetFixedCfg(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                               PHY1548_FIXEDCFG_S *pstFixCfg);

/** Reads both forced values when either flag is set; with no flag both are given as 0. */
BSP_API uint32_t PHY88E1548_COPPER_GetFixedCfg(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                               PHY1548_FIXEDCFG_S *pstFixCfg);

/** Chooses the crossover mode, then resets. */
BSP_API uint32_t PHY88E1548_COPPER_SetMdi(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, PHY1548_MDI_E enMdi);

/** Reads the crossover mode. @return also 2 when the PHY holds the reserved code. */
BSP_API uint32_t PHY88E1548_COPPER_GetMdi(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                          PHY1548_MDI_E *penMdi);

/** Gives 1 while the pairs are crossed over. */
BSP_API uint32_t PHY88E1548_COPPER_QryMdi(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                          uint32_t *penMdiStatus);

/** Powers the copper side up (1) or down (0). */
BSP_API uint32_t PHY88E1548_COPPER_SetPower(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, uint32_t ulEnable);
BSP_API uint32_t PHY88E1548_COPPER_GetPower(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                            uint32_t *pulEnable);

/** Opens all loopbacks, even for a bad value, and closes the chosen one. */
BSP_API uint32_t PHY88E1548_COPPER_SetLoop(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                           PHY1548_LOOP_E enLoop);

/** Gives PHY1548_LOOP_UNKNOWN while both loopbacks are closed. */
BSP_API uint32_t PHY88E1548_COPPER_GetLoop(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                           PHY1548_LOOP_E *penLoop);

/** Reads the present state of the link. */
BSP_API uint32_t PHY88E1548_COPPER_QryLinkStatus(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                                 PHY1548_LINKSTATUS_S *pulLinkinfo);

/** Gives 0 when the link has been down since the status register was last read, else 1. */
BSP_API uint32_t PHY88E1548_COPPER_GetHistoryDownStatus(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                                        uint32_t *pulDownStatus);

/** Chooses the energy-detect mode, then resets. */
BSP_API uint32_t PHY88E1548_COPPER_SetEnergyDetect(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                                   PHY1548_ENERGYDETECT_E mode);
BSP_API uint32_t PHY88E1548_COPPER_GetEnergyDetect(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                                   PHY1548_ENERGYDETECT_E *pulEnable);

/** Gives 1 while there is energy on the line. */
BSP_API uint32_t PHY88E1548_COPPER_QryEnergyDetect(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                                   uint32_t *pulEnergyStatus);

/** Gives the resolved 1000BASE-T role: 1 master, 0 slave. */
BSP_API uint32_t PHY88E1548_COPPER_QryMaster(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                             uint32_t *pulMasterOrSlave);

/** Switches the stub test on (1) or off (0), then resets. */
BSP_API uint32_t PHY88E1548_COPPER_SetStupTest(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                               uint32_t ulEnble);

/** The copper side has no noise filter. @return 14. */
BSP_API uint32_t PHY88E1548_COPPER_SetNoiseFilt(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                                uint32_t ulEnable);

/** Set the speed (a PHY1548_SPEED_E) and the duplex (0 half, 1 full) that hold without auto-negotiation. */
BSP_API uint32_t PHY88E1548_COPPER_SetSpeed(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, uint32_t ulSpeed);
BSP_API uint32_t PHY88E1548_COPPER_SetDuplex(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                             uint32_t ulDuplex);

BSP_END_DECLS

#endif
