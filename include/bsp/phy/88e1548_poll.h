/** @file
 *  Link polling on the two 88E1548P chips. `ulLinkNum` is the chip, 0 or 1; `usCombox` is the side, 0 copper
 *  or 1 fiber; bit n of a map is port n. Bad arguments leave the output alone, and a port that cannot be
 *  read counts as down. A poll changes the MDIO engine's clock while it runs, so run one at a time. */
#ifndef BSP_PHY_88E1548_POLL_H
#define BSP_PHY_88E1548_POLL_H

#include "bsp/types.h"

BSP_BEGIN_DECLS

/** Set and read the clock setting of the CPLD's MDIO engine. A NULL output is ignored. @return 0 or -1. */
BSP_API int PHY88E1548_SetMdioBusFre(uint8_t ucFreVal);
BSP_API int PHY88E1548_GetMdioBusFre(uint8_t *pucFreVal);

/** Gives 1 when a side of port `usChl` (0 to 3) has a link now, else 0. */
BSP_API void PHY88E1548_ReadChlLinkStatus(uint32_t ulLinkNum, uint16_t usCombox, uint16_t usChl,
                                          uint16_t *usLinkValue);

/** Gives the map of ports with a link on one side; it is 0 for an unknown side. */
BSP_API void PHY88E1548_COMBOX_ReadLinkStatus(uint32_t ulLinkNum, uint16_t usCombox, uint16_t *usLinkValue);

/** Gives the map of ports with a link on either side, read until two in a row agree but at most 21 times. */
BSP_API void PHY88E1548_ReadLinkStatus(uint32_t ulLinkNum, uint16_t *usLinkValue);

/** Gives the map of ports whose link has changed, and clears all of the chip's interrupt flags. */
BSP_API void PHY88E1548_ReadToClearIntFlag(uint32_t ulLinkNum, uint16_t *usIntBitMap);

BSP_END_DECLS

#endif
