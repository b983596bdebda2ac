/** @file
 *  The clock chip's external time channels 0-3 and its external clock ports 0-1.
 *  Results are 0, 5 for an argument out of range, or 0xFFFFFFFF. For "status only" see access.h. */
#ifndef BSP_TK3904_EXTERNAL_TIME_H
#define BSP_TK3904_EXTERNAL_TIME_H

#include "bsp/tk3904/access.h"

BSP_BEGIN_DECLS

typedef enum { EXTTIME_MODE_PPSTOD, EXTTIME_MODE_DCLS, EXTTIME_MODE_SUBDCLS, EXTTIME_MODE_R520 } OUTTIME_MODE;

typedef enum { EXTTIME_MODE_PPSTOD_UBX, EXTTIME_MODE_PPSTOD_NMEA } OUTTIME_PPSTOD_MODE;

typedef enum { TK3904_EXT_CLK_MODE, TK3904_EXT_TIME_MODE } TK3904_EXT_PORT_MODE;

/** Gives a channel its OUTTIME_MODE in both directions. Channel 1 is selected, whichever was named. */
BSP_API uint32_t TK3904_EXTTIME_ChannelSet(uint32_t ulExttimeChnNum, uint32_t ulExttimeMode,
                                           uint32_t ulTk3904Type);

/** Set up a receiver or a transmitter for 1PPS+TOD. */
BSP_API uint32_t TK3904_EXTTIME_PpstodRxSet(uint32_t ulExttimeChnNum, uint32_t ulTk3904Type);
BSP_API uint32_t TK3904_EXTTIME_PpstodTxSet(uint32_t ulExttimeChnNum, uint32_t ulTk3904Type);

/** The same for DCLS. `ulBoardMsState` is 1 on the master board, else 0; it matters on channels 0 and 1. */
BSP_API uint32_t TK3904_EXTTIME_DclsRxSet(uint32_t ulExttimeChnNum, uint32_t ulTk3904Type);
BSP_API uint32_t TK3904_EXTTIME_DclsTxSet(uint32_t ulExttimeChnNum, uint32_t ulBoardMsState,
                                          uint32_t ulTk3904Type);

/** Link two boards back to back: input 0 or 1 with the channel two above, output 2 or 3 with that two below.
 */
BSP_API uint32_t TK3904_EXTTIME_InputPpstodDl2slBisentSet(uint32_t ulExttimeChnNum, uint32_t ulTk3904Type);
BSP_API uint32_t TK3904_EXTTIME_OutputPpstodDl2slBisentSet(uint32_t ulExttimeChnNum, uint32_t ulTk3904Type);

/** Delays the transmitter by `ucDelayValue` ns, cut to steps of 6.43 ns. Protocol 1 has no delay to set. */
BSP_API uint32_t TK3904_EXTTIME_TxDlySet(uint32_t ulExttimeChnNum, uint8_t ucProtype, uint8_t ucDelayValue,
                                         uint32_t ulTk3904Type);

/** Sets the number of data bytes in a transmitted message. */
BSP_API uint32_t TK3904_EXTTIME_TxFormatSet(uint32_t ulExttimeChnNum, uint8_t ucDataNum,
                                            uint32_t ulTk3904Type);

/** Switches the PPS output on for a non-zero mode, else off. */
BSP_API uint32_t TK3904_EXTTIME_PpsTxSet(uint32_t ulExttimeChnNum, uint32_t ulExtPortMode,
                                         uint32_t ulTk3904Type);

/** Gives a receiver its OUTTIME_MODE and the protocol that goes with it. */
BSP_API uint32_t TK3904_EXTTIME_RxchannelProSet(uint32_t ulExttimeChnNum, uint32_t ulExttimeFormat,
                                                uint32_t ulTk3904Type);

/** Defaults: transmitters 0 and 3 on DCLS, 1 and 2 on 1PPS+TOD, with the output off; receivers disabled. */
BSP_API uint32_t TK3904_EXTTIME_TxDefaultSet(uint32_t ulExttimeChnNum, uint32_t ulTk3904Type);
BSP_API uint32_t TK3904_EXTTIME_RXDefaultSet(uint32_t ulExttimeChnNum, uint32_t ulTk3904Type);

/** Select the external time channel in use, and T0A's reference 0-19. */
BSP_API uint32_t TK3904_EXTTIME_ChannelSelectSet(uint32_t ulExttimeChnNum, uint32_t ulTk3904Type);
BSP_API uint32_t TK3904_STG_ChannelSelectSet(uint32_t ulstgChnNum, uint32_t ulTk3904Type);

/** Give a clock port its TK3904_EXT_PORT_MODE. A master's receiver and a slave's transmitter are set up
 *  alike in both modes. */
BSP_API uint32_t TK3904_EXT_ChannelRxModeSlaveSet(uint32_t ulPort, uint32_t ulExtPortMode,
                                                  uint32_t ulTk3904Type);
BSP_API uint32_t TK3904_EXT_ChannelRxModeMasterSet(uint32_t ulPort, uint32_t ulExtPortMode,
                                                   uint32_t ulTk3904Type);
BSP_API uint32_t TK3904_EXT_ChannelTxModeMasterSet(uint32_t ulPort, uint32_t ulExtPortMode,
                                                   uint32_t ulTk3904Type);
BSP_API uint32_t TK3904_EXT_ChannelTxModeSlaveSet(uint32_t ulPort, uint32_t ulExtPortMode,
                                                  uint32_t ulTk3904Type);

/** Stores the two bytes of the received UTC-GPS leap seconds, the second decoded from ASCII; 1 for NULL. */
BSP_API uint32_t TK3904_EXTTIME_RxUtcGspLeapGet(uint32_t ulExttimeChnNum, uint8_t *pucUtcTime,
                                                uint32_t ulTk3904Type);

/** Status only. `ucOffset` counts bytes of the received message. */
BSP_API uint32_t TK3904_EXTTIME_ChannelSelectGet(uint32_t ulSelected, uint32_t ulTk3904Type);
BSP_API uint32_t TK3904_EXTTIME_TxFormatGet(uint32_t ulExttimeChnNum, uint8_t ucDataNum,
                                            uint32_t ulTk3904Type);
BSP_API uint32_t TK3904_EXTTIME_RxSecondtimeGet(uint32_t ulExttimeChnNum, uint8_t ucOffset, uint8_t ucTime,
                                                uint32_t ulTk3904Type);
BSP_API uint32_t TK3904_EXTTIME_RxTimevalidGet(uint32_t ulExttimeChnNum, uint8_t ucOffset, uint8_t ucValid,
                                               uint32_t ulTk3904Type);
BSP_API uint32_t TK3904_EXTTIME_RxPortvalidGet(uint32_t ulExttimeChnNum, uint8_t ucValid,
                                               uint32_t ulTk3904Type);
BSP_API uint32_t TK3904_EXTTIME_DclslocGet(uint32_t ulExttimeChnNum, uint8_t ucLoc, uint32_t ulTk3904Type);
BSP_API uint32_t TK3904_EXTTIME_RxchannelProenGet(uint32_t ulExttimeChnNum, uint8_t ucProtocol,
                                                  uint32_t ulTk3904Type);

BSP_END_DECLS

#endif
