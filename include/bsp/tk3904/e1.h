/** @file
 *  The clock chip's two E1 ports, used for synchronisation at 2.048 Mbit/s or 2.048 MHz.
 *  The set-ups return 0, 5 for a port above 1, or 0xFFFFFFFF; the others return 1 for a bad argument or a
 *  failed access. Where the result is a value, it cannot be told from an error code. */
#ifndef BSP_TK3904_E1_H
#define BSP_TK3904_E1_H

#include "bsp/tk3904/access.h"

BSP_BEGIN_DECLS

typedef enum {
    EXT_SLOT_ALL,
    EXT_SLOT_SA4,
    EXT_SLOT_SA5,
    EXT_SLOT_SA6,
    EXT_SLOT_SA7,
    EXT_SLOT_SA8
} EXT_SA_SLOT;

/** A port's clock mode. It has a tag only, because an enumerator in external_time.h has the same name. */
enum TK3904_EXT_CLK_MODE { TK3904_SYNC_2MBIT, TK3904_SYNC_2MHZ, TK3904_SYNC_CLOSE };

/** Sets up both line interfaces. Call it before TK3904_FRAMER_Init(), which overrides part of it. */
BSP_API uint32_t TK3904_LIU_IntfInit(uint32_t ulTk3904Type);

/** Set up a framer as a whole, or only its receiver or its transmitter. */
BSP_API uint32_t TK3904_FRAMER_Init(uint32_t ulFramerChn, uint16_t usBoardType, uint32_t ulTk3904Type);
BSP_API uint32_t TK3904_E1_RxIntfSet(uint32_t ulChnNum, uint32_t ulTk3904Type);
BSP_API uint32_t TK3904_E1_TxIntfSet(uint32_t ulChnNum, uint32_t ulTk3904Type);

/** @return the S1 byte received in an EXT_SA_SLOT; 5 for channels 2 and 3. Channel 0 is framer 1 and
 *  channel 1 framer 0. */
BSP_API uint8_t TK3904_S1_ByteGet(uint8_t ucChannel, uint8_t ucSlot, uint32_t ulTk3904Type);

/** Sends the low four bits of `ucS1Byte` in an EXT_SA_SLOT and all ones in the others; a slot above 5
 *  changes none. Here channel n is framer n. Fails unless the framing is CRC-4. */
BSP_API uint32_t TK3904_S1_ByteOutputSet(uint8_t ucChannel, uint8_t ucS1Byte, uint8_t ucSlot,
                                         uint32_t ulTk3904Type);

/** @return 0 in alarm, else 1; channels as for TK3904_S1_ByteGet(). Loss of signal always counts; AIS and
 *  loss of frame count when their flag is 1 or `ucSet` is 0. `ucAlmPara` is not used. */
BSP_API uint8_t TK3904_EXIT_StateGet(uint8_t ucChannel, uint8_t ucAlmPara, uint8_t ucSet, uint8_t ucAISFlag,
                                     uint8_t ucLOFFlag, uint32_t ulTk3904Type);

/** Enable both outputs in clock mode 0 or 1, and disable both. */
BSP_API uint32_t TK3904_2MMODE_OutputSet(uint8_t ucClkMode, uint32_t ulTk3904Type);
BSP_API uint32_t TK3904_EXTCLK_OutputDisable(uint32_t ulTk3904Type);

/** Status only (see access.h): an output's clock mode. */
BSP_API uint32_t TK3904_2MMODE_OutputGet(uint8_t ucChannel, uint8_t ucClkMode, uint32_t ulTk3904Type);

/** Puts an input into clock mode 0 or 1. */
BSP_API uint32_t TK3904_2MMODE_InputSet(uint8_t ucChannel, uint8_t ucClkMode, uint32_t ulTk3904Type);

/** Switch the sending of AIS, and return that switch. */
BSP_API uint32_t TK3904_AIS_OutputSet(uint8_t ucChannel, uint8_t ucEnable, uint32_t ulTk3904Type);
BSP_API uint8_t TK3904_AIS_OutputGet(uint8_t ucChannel, uint32_t ulTk3904Type);

BSP_END_DECLS

#endif
