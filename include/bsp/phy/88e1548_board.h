/** @file
 *  Board-wide operations on the two 88E1548P chips. Links 0-3 are the ports of chip 0 and 4-7 those of
 *  chip 1. A register sequence goes on after a failed transfer, leaving out only what depends on it, and
 *  returns the OR of the transfers' results. */
#ifndef BSP_PHY_88E1548_BOARD_H
#define BSP_PHY_88E1548_BOARD_H

#include "bsp/types.h"

BSP_BEGIN_DECLS

/** Resets and brings up both chips, their ports and their 1588 units; on the board this takes minutes. Call
 *  it once, after epld_phy_parameter_init() and before any other operation. The arguments are not used.
 *  @return 0, or 1 when a chip cannot be brought up. Later failures are only printed. */
BSP_API uint32_t PHY88E1548_Init(uint32_t u32Id, uint32_t u32PortID);

/** Give the four ports of chip 0 or 1 fast link-down detection, and the working QSGMII transmit setting. */
BSP_API void PHY88E1548_SetFastLink(uint32_t ulLinkNum);
BSP_API void PHY88E1548_Qsgmii_SetTx(uint32_t ulLinkNum);

/** Power link 0 to 7, and all eight, up (1) or down (0). @return also 2 for a bad argument. */
BSP_API uint32_t PHY88E1548_SetPowerEnable(uint32_t ulLinkNum, uint32_t ulEnable);
BSP_API uint32_t PHY88E1548_SetGlobalPowerEnable(uint32_t ulEnable);

/** Makes port 0 to 3 of chip 0 or 1 drive recovered-clock output 0 (none) to 3 with frequency select 0 or 1,
 *  and takes that output from any other port. Takes no lock. @return also 2 for a bad argument. */
BSP_API uint32_t PHY88E1548_SyncOutRclkCfg_Simple(uint32_t ulLinkNum, uint32_t ulPortIndex,
                                                  uint32_t ulRclkNum, uint32_t ulRclkRreq);

/** Reads that setting back. Takes no lock. @return also 2 for a bad argument. */
BSP_API uint32_t PHY88E1548_SyncOutRclkCfgCheck_Simple(uint32_t ulLinkNum, uint32_t ulPortIndex,
                                                       uint32_t *pulRclkNum, uint32_t *pulRclkRreq);

/* ---- Logical ports ---- */

typedef struct {
    uint32_t ulLogicSlotNum;
    uint32_t ulLogicChipNum;
    uint32_t ulLogicPortNum;
    uint32_t ulPhySlotNum;
    uint32_t ulPhyChipNum;
    uint32_t ulPhyPortNum;     /**< the link */
    uint32_t ulPtpEnableState; /**< 0 or 1 */
} PHY1548_LOGIC_TO_PHY_S;

/** The port map: eight ports each of slots 0 (this board), 1 and 3, and an end row of 0xFFFFFFFF. It has no
 *  lock. */
BSP_API extern PHY1548_LOGIC_TO_PHY_S g_stLogicToPhyTable[25];

/** Looks a logical port up in the port map; on slot 0, the physical port is the link number.
 *  @return 0, 1 for a port that is not in the map, or 3 for a NULL output. */
BSP_API uint32_t PHY88E1548_GetPhyPortInfoByLogicPortInfo(uint32_t ulLogicSlotNum, uint32_t ulLogicChipNum,
                                                          uint32_t ulLogicPortNum, uint32_t *pulPhySlotNum,
                                                          uint32_t *pulPhyChipNum, uint32_t *pulPhyPortNum,
                                                          uint32_t *pulPtpEnable);

/** Change a row of the map, and only its PTP state. Neither touches a chip.
 *  @return 0, 1 for a port that is not in the map, or 2 for a state above 1. */
BSP_API uint32_t PHY88E1548_SetPhyPortInfoByLogicPortInfo(uint32_t ulLogicSlotNum, uint32_t ulLogicChipNum,
                                                          uint32_t ulLogicPortNum, uint32_t ulPhySlotNum,
                                                          uint32_t ulPhyChipNum, uint32_t ulPhyPortNum,
                                                          uint32_t ulPtpEnable);
BSP_API uint32_t PHY88E1548_UpdatePortInfoMapTable(uint32_t ulLogicSlotNum, uint32_t ulLogicChipNum,
                                                   uint32_t ulLogicPortNum, uint32_t ulEnable);

/** Switches PTP on (1) or off (0) on a port of slot 0 and, if that succeeds, records it in the map.
 *  @return 0, 1 for an unknown port, 2 for another slot or value, or PHY88E1548_PTP_FucEnable()'s failure. */
BSP_API uint32_t PHY88E1548_SetPtpEnable(uint32_t ulLogicSlotNum, uint32_t ulLogicChipNum,
                                         uint32_t ulLogicPortNum, uint32_t ulEnable);

/** Gives the recorded PTP state. @return 0, 1 for an unknown port, or 3 for a NULL output. */
BSP_API uint32_t PHY88E1548_GetPtpEnable(uint32_t ulLogicSlotNum, uint32_t ulLogicChipNum,
                                         uint32_t ulLogicPortNum, uint32_t *pulEnable);

/** Forces a port's 1000BASE-T role to slave (0) or master (1); any other state has it negotiated. Every slot
 *  means this board's chips. @return also 1 for an unknown port, or 2 when its link is above 7. */
BSP_API uint32_t PHY88E1548_SetPortMS(uint32_t ulLogicSlotNum, uint32_t ulLogicChipNum,
                                      uint32_t ulLogicPortNum, uint32_t ulMSState);

/** Reads a forced role; the output is left alone for a negotiated one.
 *  @return as PHY88E1548_SetPortMS(), or 3 for a NULL output. */
BSP_API uint32_t PHY88E1548_GetPortMS(uint32_t ulLogicSlotNum, uint32_t ulLogicChipNum,
                                      uint32_t ulLogicPortNum, uint32_t *pulMSState);

/** Forces all eight links to slave (0) or master (1). @return also 2 for another state. */
BSP_API uint32_t PHY88E1548_SetDeviceMS(uint32_t ulMSState);

BSP_END_DECLS

#endif
