/** @file
 *  The three I2C back-ends and the record of their kernel drivers. They take no lock and make one request
 *  for each call. A bus whose file is not open fails like a refused request. */
#ifndef BSP_I2C_BACKENDS_H
#define BSP_I2C_BACKENDS_H

#include "bsp/i2c.h"

BSP_BEGIN_DECLS

/** The record of every I2C request. Members that a back-end has no use for are 0. */
typedef struct i2c_data_type {
    uint32_t i2c_bus;
    uint32_t u32PhyBusId;
    uint32_t i2c_addr;
    uint32_t reg_addr;
    uint64_t pData; /**< address of the caller's buffer */
    uint32_t u32Len;
    uint32_t bus_freq;
    uint32_t u32AddrWidth;
    uint32_t u32DevDataWidth;
    uint32_t u32GpioClock;
    uint32_t u32GpioData;
    uint32_t u32NoWriteWait;
    uint32_t u32Reserved;
    uint64_t pPriveData;
} i2c_data_st;

/** While its switch is exactly 1, a back-end prints failed requests: processor, CPLD, fan. */
BSP_API extern uint32_t g_IICDebug;
BSP_API extern uint32_t g_I2CDebug;
BSP_API extern uint32_t g_drv_i2c_fan_dbg;

/** The processor's two controllers. */
BSP_API extern IIC_BUS_FUNC_S g_stI2cFunc;

/** Opens the bus's device file, unless it is open, and initialises the driver. */
BSP_API void i2c_bus_Init(void *pBus);

/** @return 0, 1 for a bad argument or a controller number above 1, or 0xFFFFFFFC for a failed request. */
BSP_API uint32_t i2c_bus_setclock(void *pBus, uint32_t u32Clock);
BSP_API uint32_t i2c_bus_read(IIC_DEV_S *pDev, uint32_t u32Offset, void *pBuffer, uint32_t u32Len);
BSP_API uint32_t i2c_bus_write(IIC_DEV_S *pDev, uint32_t u32Offset, const void *pData, uint32_t u32Len);

/** Does nothing, but its presence makes I2CBUS_ApiRead() retry. @return 0. */
BSP_API uint32_t i2c_bus_unlock(IIC_DEV_S *pDev, uint32_t u32BusId);

/** The channels that the CPLD drives. */
BSP_API extern IIC_BUS_FUNC_S g_stCpldI2cFunc;

/** Opens the bus's device file, unless it is open, and initialises the driver. */
BSP_API void cpldi2c_init(void *pBus);

/** @return 0, or 1 for a NULL argument or a failed request. */
BSP_API uint32_t cpldi2c_read(IIC_DEV_S *pDev, uint32_t u32Offset, void *pBuffer, uint32_t u32Len);
BSP_API uint32_t cpldi2c_write(IIC_DEV_S *pDev, uint32_t u32Offset, const void *pData, uint32_t u32Len);

/** A fan controller's CPLD bus, whose driver knows its one device. This board has none. */
BSP_API extern IIC_BUS_FUNC_S g_stCpldI2cFanFunc;

/** @return 0, -1 for a NULL bus or a file that cannot be opened, or -4 for a failed request. */
BSP_API int i2ccpld_init(void *pBus);

/** @return 0, -1 for a NULL argument, or -4 for a failed request. */
BSP_API int i2ccpld_read(IIC_DEV_S *pDev, uint32_t u32Offset, void *pBuffer, uint32_t u32Len);
BSP_API int i2ccpld_write(IIC_DEV_S *pDev, uint32_t u32Offset, const void *pData, uint32_t u32Len);

BSP_END_DECLS

#endif
