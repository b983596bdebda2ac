/** @file
 *  Lending the board's console to a card: who holds the route, and the bridge between the two serial ports.
 *  No lock is taken. */
#ifndef BSP_SOL_H
#define BSP_SOL_H

#include "bsp/types.h"

BSP_BEGIN_DECLS

/** The route's holder: 0 for none, a logical slot, or 101 for the plug-in card. */
BSP_API extern uint32_t g_ulSOLCurrentSlot;

/** Does nothing. */
BSP_API void SOL_CtrlInit(void);

/** @return 1 when a logical slot's card is present, else 0. */
BSP_API uint32_t SOL_SlotIsOnline(uint32_t ulSlotNum);

/** Take (1) or give back (0) the route for a logical slot, or for the plug-in card. A holder whose card has
 *  gone loses the route.
 *  @return 1 for slot 0, while another holds the route, for taking it without a card, or after a failed
 *  write, which leaves the holder as it was. */
BSP_API uint32_t SOL_SelectBoard(uint32_t ulSlotNum, uint32_t ulEnable);
BSP_API uint32_t SOL_SetToCard(uint32_t ulEnable);

/** @return g_ulSOLCurrentSlot. */
BSP_API uint32_t SOL_GetCurrentBoard(void);

/** Opens a serial port for reading and writing. @return its descriptor, or -1 after a message. */
BSP_API int OpenDev(const char *Dev);

/** Discards what is pending and sets 300, 1200, 2400, 4800, 9600, 19200 or 38400 bit/s. Another rate
 *  changes no setting. */
BSP_API void set_speed(int fd, int speed);

/** Sets 7 or 8 data bits, 1 or 2 stop bits and the parity 'n', 'o', 'e' or 's', in either case; only 'n'
 *  turns the input parity check off. Reads then time out after 15 s. @return 1 on SUCCESS, 0 on failure. */
BSP_API int set_Parity(int fd, int databits, int stopbits, int parity);

/** Copies bytes between "/dev/ttyS0" and a card's line, both at 9600 bit/s 8N1, and then ENDS THE PROCESS:
 *  with status 0 after Ctrl+D on the console or when a line fails, with 1 when the set-up fails. The tasks
 *  keep running meanwhile. */
BSP_API void sol_ttyclient(int fd);

/** sol_ttyclient() on "/dev/ttyS1". Returns only when that cannot be opened. `ulSlotNum` is not used. */
BSP_API void sol_boardclient(uint32_t ulSlotNum);

BSP_END_DECLS

#endif
