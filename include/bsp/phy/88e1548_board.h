/** @file
 *  Board-wide operations on the two 88E1548P chips. */
#ifndef BSP_PHY_88E1548_BOARD_H
#define BSP_PHY_88E1548_BOARD_H

#include "bsp/types.h"

BSP_BEGIN_DECLS

/** Looks a logical port up in the port map; on slot 0, the physical port is the link number.
 *  @return 0, 1 for a port that is not in the map, or 3 for a NULL output. */
BSP_API uint32_t PHY88E1548_GetPhyPortInfoByLogicPortInfo(uint32_t ulLogicSlotNum, uint32_t ulLogicChipNum,
                                                          uint32_t ulLogicPortNum, uint32_t *pulPhySlotNum,
                                                          uint32_t *pulPhyChipNum, uint32_t *pulPhyPortNum,
                                                          uint32_t *pulPtpEnable);

BSP_END_DECLS

#endif
