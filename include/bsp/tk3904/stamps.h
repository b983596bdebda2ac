/** @file
 *  The clock chip's IEEE 1588 time-stamp channels 0-6, and the link between two boards' second heads.
 *  Results are 0, 5 for an argument out of range, or 0xFFFFFFFF. For "status only" see access.h. */
#ifndef BSP_TK3904_STAMPS_H
#define BSP_TK3904_STAMPS_H

#include "bsp/tk3904/access.h"

BSP_BEGIN_DECLS

typedef enum { I2C_COMMUNI_MODE_SING, I2C_COMMUNI_MODE_MULTI } I2C_COMMUNI_MODE;

typedef enum {
    TK3904_1588_IIC_STAMP_T1,
    TK3904_1588_IIC_STAMP_T2,
    TK3904_1588_IIC_STAMP_T3,
    TK3904_1588_IIC_STAMP_T4,
    TK3904_1588_IIC_STAMP_T2COR,
    TK3904_1588_IIC_STAMP_T4COR
} TK3904_1588_IIC_STAMP_TYPE;

/** One time stamp: 16 bytes in the processor's order. */
typedef struct {
    uint32_t u48SecHigh; /**< bits 47-32 of the seconds */
    uint32_t u48SecLow;
    uint32_t ulNanoSec;
    uint16_t usFracNanoSec; /**< never written */
} TIMESTAMPADP_S;

/** Sets the I2C_COMMUNI_MODE. */
BSP_API uint32_t TK3904_I2C_CommuniteModeSet(uint32_t ulI2cStampMode, uint32_t ulTk3904Type);

/** Give a channel its 8-bit address and 16-bit compensation and make it the only working, or standby, one. */
BSP_API uint32_t TK3904_I2C_WorkChannelSet(uint32_t ulI2cChn, uint32_t ulI2Addr, uint32_t ulChnComp,
                                           uint32_t ulTk3904Type);
BSP_API uint32_t TK3904_I2C_StandbyChannelSet(uint32_t ulI2cChn, uint32_t ulI2Addr, uint32_t ulChnComp,
                                              uint32_t ulTk3904Type);

/** Gives channel 1 a 7-bit address and sets the bit above it. */
BSP_API uint32_t TK3904_ACR_I2CWorkChannelSet(uint8_t ucI2Addr, uint32_t ulTk3904Type);

/** Selects working channel 0 or 1; any other value selects neither. */
BSP_API uint32_t TK3904_I2C_WorkChannelSelectSet(uint8_t ucI2CSourceSelect, uint32_t ulTk3904Type);

/** Status only: the two settings above. */
BSP_API uint32_t TK3904_ACR_I2CWorkChannelGet(uint8_t ucI2Addr, uint32_t ulTk3904Type);
BSP_API uint32_t TK3904_I2C_WorkChannelSelectGet(uint8_t ucI2CSourceSelect, uint32_t ulTk3904Type);

/** Reads a stamp (three words of seconds, two of nanoseconds) or a correction (four words), highest word
 *  first; 1 for NULL. */
BSP_API uint32_t TK3904_I2C_1588TsGet(uint8_t ucStampType, uint16_t *ausStamp, uint32_t ulTk3904Type);

/** Stores T1 to T4 as four TIMESTAMPADP_S in a buffer of any alignment; 5 for NULL. */
BSP_API uint32_t TK3904_I2C_1588TsGet_OneTime(uint8_t *pucBuffer, uint32_t ulTk3904Type);

/** Set up the link to the other board over I2C, or over the UARTs of the external time channels. */
BSP_API uint32_t TK3904_I2C_MsBilockSet(uint32_t ulTk3904Type);
BSP_API uint32_t TK3904_TRUNK_MsBilockSet(uint32_t ulTk3904Type);

BSP_END_DECLS

#endif
