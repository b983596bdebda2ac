/** @file
 *  I2C buses and the devices on them. A device's id is its index in the board's device list.
 *  A transfer never waits: it fails while another thread holds the bus. The holder may nest transfers. */
#ifndef BSP_I2C_H
#define BSP_I2C_H

#include "bsp/types.h"

BSP_BEGIN_DECLS

/** One I2C device. A list ends with a row whose name is NULL. */
typedef struct {
    const char *pcIicDevName;
    uint32_t u32IicDevId;        /**< set by I2CBUS_Init() */
    uint32_t u32IicBusId;        /**< index in the bus list */
    void *pstIIC_BUS_S;          /**< the bus row, set by I2CBUS_Init() */
    uint32_t u32IicSubBusId;     /**< multiplexer branch */
    uint32_t u32IicDevFreq;      /**< 0 selects the bus's clock */
    uint32_t u32IicDevAddr;      /**< slave address, as the kernel driver takes it */
    uint32_t u32IicDevAddrWidth; /**< register-address bytes: 0, 1 or 2 */
    uint32_t u32IicDevSize;      /**< informational */
    uint32_t u32IicDevPageSize;  /**< bytes, a power of two; 0 = writes are not split */
    uint32_t u32I2cDevDataWidth; /**< 1 or 2 bytes, for a CPLD bus; 0 counts as 2 */
    uint32_t u32IicNoWriteWait;
} IIC_DEV_S;

/* A back-end's operations. `pBus` is an IIC_BUS_S. */
typedef void (*PFUNCI2C_init)(void *pBus);
typedef uint32_t (*PFUNCI2C_setclock)(void *pBus, uint32_t u32Clock);
typedef uint32_t (*PFUNCI2C_selectsubbus)(uint32_t u32SubBusId);
typedef uint32_t (*PFUNCI2C_read)(IIC_DEV_S *pDev, uint32_t u32Offset, void *pBuffer, uint32_t u32Len);
typedef uint32_t (*PFUNCI2C_write)(IIC_DEV_S *pDev, uint32_t u32Offset, const void *pData, uint32_t u32Len);
typedef uint32_t (*PFUNCI2C_unlock)(IIC_DEV_S *pDev, uint32_t u32BusId);

/** A bus back-end. Any operation may be NULL. */
typedef struct {
    PFUNCI2C_init pInit;
    PFUNCI2C_setclock pSetClock;
    PFUNCI2C_selectsubbus pSelectBus;
    PFUNCI2C_read pRead;
    PFUNCI2C_write pWrite;
    PFUNCI2C_unlock pUnlock; /**< frees a stuck bus after a failed transfer */
} IIC_BUS_FUNC_S;

/** One I2C bus. A list ends with a row whose back-end is NULL. */
typedef struct {
    IIC_BUS_FUNC_S *pstIicBusFunc;
    void *pPriveData;
    uint32_t u32IicBusId;   /**< the processor's controller, 0 or 1 */
    uint32_t u32PhyBusId;   /**< the CPLD's channel */
    uint32_t u32IicBusFreq; /**< default clock, in the kernel driver's unit */
    intptr_t u32TaskId;     /**< BSP_taskIdSelf() of the holder, 0 when free; accessed atomically */
    void *semBus;           /**< created by I2CBUS_Init() */
    int i2c_fd;             /**< below 1 while the file is not open */
    const char *pI2cBusName;
    const char *pI2cBus_DevName; /**< path of the device file */
    uint32_t u32GpioClock;
    uint32_t u32GpioData;
} IIC_BUS_S;

/** The registered lists and their row counts; only I2CBUS_Init() sets them. */
BSP_API extern IIC_BUS_S *g_stIicBusList;
BSP_API extern uint32_t g_u32IicBusNumber;
BSP_API extern IIC_DEV_S *g_stIicDevList;
BSP_API extern uint32_t g_u32IicDevNumber;

/** Transfers that stayed failed after their bus's unlock operation. Buses without one do not count. */
BSP_API extern uint32_t g_u32IicBusErrorCount;

/** The rounds of 500 reads that I2C_test() still has to do; 1 at load. Set it to 0 to stop the test. */
BSP_API extern uint32_t g_ulI2cTestTime;

/** Registers both lists, which must stay valid, and opens the buses. It may be called again while no
 *  transfer runs; a bus then keeps its mutex and its file.
 *  @return 0, or 1 for a NULL list, a mutex that cannot be created or a device on an unknown bus; the rows
 *  before the failing one stay registered. */
BSP_API uint32_t I2CBUS_Init(IIC_BUS_S *pvBusList, IIC_DEV_S *pvDevList);

/** Finds the first device of exactly that name. @return 0, or 1 when there is none or a pointer is NULL. */
BSP_API uint32_t I2CBUS_FindDeviceIdByName(const char *pDevName, uint32_t *pDevId);

/** Stores a device's row and its bus's row. @return 0, or 1 for an unknown id or a NULL output. */
BSP_API uint32_t I2CBUS_GetDevAndBusByDevId(uint32_t u32DevId, IIC_DEV_S **pDev, IIC_BUS_S **pBus);

/** Selects the device's multiplexer branch, where the bus has any. Takes no lock. */
BSP_API void I2CBUS_SelectSubBus(IIC_DEV_S *pDev, IIC_BUS_S *pBus);

/** Sets the bus to the device's clock, or to its own default when the device has none. Takes no lock. */
BSP_API void I2CBUS_SetClock(IIC_DEV_S *pDev, IIC_BUS_S *pBus);

/** Reads `u32Len` bytes from register `u32Offset` on. On a bus that can be unlocked, a failed read is
 *  tried once more. After a failure the buffer's content is undefined.
 *  @return 0; 1 for an unknown id, a busy bus or a bus that cannot read; or the back-end's status. */
BSP_API uint32_t I2CBUS_ApiRead(uint32_t u32DevId, uint32_t u32Offset, void *pucDstAddr, uint32_t u32Len);

/** Writes `u32Len` bytes, one transfer for each page of the device, and stops at the first that fails.
 *  @return as I2CBUS_ApiRead(). */
BSP_API uint32_t I2CBUS_ApiWrite(uint32_t u32DevId, uint32_t u32Offset, const void *pucSrcAddr,
                                 uint32_t u32Len);

/** Sets a device's data width to 1 or 2 bytes. @return 0, or 1 for another width or an unknown id. */
BSP_API uint32_t I2CBUS_SetDevDataWidth(uint32_t u32DevId, uint32_t u32DataWidth);

/** Print a bus, by its index in the bus list, or a device. */
BSP_API void I2CBUS_ShowBusData(uint32_t u32BusId);
BSP_API void I2CBUS_ShowDevData(uint32_t u32DevId);

/** Soak test: reads device 1 and prints each outcome, until g_ulI2cTestTime has run down. */
BSP_API void I2C_test(void);

BSP_END_DECLS

#endif
