/** @file
 *  The CPLD's relay between the clock chip and the processor: the time of day comes up through
 *  /dev/cpldtk3904 and the time stamps of a PTP exchange go down. The CPLD also selects the line clocks that
 *  feed the chip. Numbers in the two byte records are big-endian. */
#ifndef BSP_TK3904_RELAY_H
#define BSP_TK3904_RELAY_H

#include <pthread.h>

#include "bsp/types.h"

BSP_BEGIN_DECLS

typedef enum {
    CPLDTK3904_RET_OK,
    CPLDTK3904_RET_PARANULL,
    CPLDTK3904_RET_FAIL,
    CPLDTK3904_RET_CRCERR,
    CPLDTK3904_RET_PARAERR
} eCPLDTK3904_RET_TYPE;

/** The recovered clocks that can be the chip's PHY reference. */
typedef enum {
    CPLDTK3904_CLOCK_SOURCE_LPU1_PHY0_RCLK0,
    CPLDTK3904_CLOCK_SOURCE_LPU1_PHY1_RCLK0,
    CPLDTK3904_CLOCK_SOURCE_LPU3_PHY0_RCLK0,
    CPLDTK3904_CLOCK_SOURCE_LPU3_PHY1_RCLK0,
    CPLDTK3904_CLOCK_SOURCE_MPU_PHY0_RCLK0,
    CPLDTK3904_CLOCK_SOURCE_MPU_PHY0_RCLK1,
    CPLDTK3904_CLOCK_SOURCE_MPU_PHY1_RCLK0,
    CPLDTK3904_CLOCK_SOURCE_MPU_PHY1_RCLK1,
    CPLDTK3904_CLOCK_SOURCE_MPU_10GE_RCLK0,
    CPLDTK3904_CLOCK_SOURCE_MPU_10GE_RCLK1,
    CPLDTK3904_CLOCK_SOURCE_UNKNOWN
} eCPLDTK3904_CLOCK_SOURCE;

typedef enum {
    CPLDTK3904_SLOT_NUM_SLOT0,
    CPLDTK3904_SLOT_NUM_SLOT1,
    CPLDTK3904_SLOT_NUM_SLOT2,
    CPLDTK3904_SLOT_NUM_SLOT3,
    CPLDTK3904_SLOT_NUM_SLOT_UNKNOWN
} eCPLDTK3904_SLOT_NUM;

typedef enum {
    CPLDTK3904_PORT_NUM_PORT0,
    CPLDTK3904_PORT_NUM_PORT1,
    CPLDTK3904_PORT_NUM_PORT2,
    CPLDTK3904_PORT_NUM_PORT3,
    CPLDTK3904_PORT_NUM_PORT4,
    CPLDTK3904_PORT_NUM_PORT5,
    CPLDTK3904_PORT_NUM_PORT6,
    CPLDTK3904_PORT_NUM_PORT7,
    CPLDTK3904_PORT_NUM_PORT_UNKNOWN
} eCPLDTK3904_PORT_NUM;

/** The time of day, 12 bytes. */
typedef struct {
    uint8_t aucS[6];
    uint8_t aucNs[4];
    uint8_t CRC[2];
} CPLDTK3904_TOD_S;

/** The stamps of one exchange, 60 bytes. Each CRC covers the 28 bytes before it; the corrections stay 0. */
typedef struct {
    uint8_t aucT1[10];
    uint8_t aucT2[10];
    uint8_t aucT2_COR[8];
    uint8_t aucT1_T2_CRC[2];
    uint8_t aucT3[10];
    uint8_t aucT4[10];
    uint8_t aucT4_COR[8];
    uint8_t aucT3_T4_CRC[2];
} TIMESTAMP_S;

/** The argument of the kernel driver's requests, 16 bytes. */
typedef struct {
    uint64_t pData; /**< the buffer's address, sign-extended */
    uint32_t u32Len;
    uint32_t u32Reserved;
} Tk3904_DATA_S;

typedef struct {
    void (*pInit)(void);
    uint32_t (*pGetTod)(uint8_t *pucTODData);
    uint32_t (*pSetT1T2)(const uint8_t *pT1, const uint8_t *pT2);
    uint32_t (*pSetTS)(const uint8_t *pData, uint32_t ulLen);
    int (*pLock)(void);
    int (*pUnlock)(void);
} CPLDTK3904_FUNC_S;

typedef struct {
    CPLDTK3904_FUNC_S *pstCpldTk3904Func;
    int CpldTk3904_Fd; /**< -1 until the device is open */
    const char *pCpldTk3904_DevName;
} CPLDTK3904_DRV_S;

/** Cleared by CPLDTK3904Usr_Init(); the library counts nothing here. */
typedef struct {
    uint32_t u32TxBytes;
    uint32_t u32RxBytes;
    uint32_t u32TxErr;
    uint32_t u32RxErr;
    uint32_t u32RxIsrTimes;
    uint32_t u32TxIsrTimes;
    uint32_t u32FunCallTimes;
} CPLDTK3904_StatsData_S;

BSP_API extern CPLDTK3904_FUNC_S g_stCpldTk3904Func;
BSP_API extern CPLDTK3904_DRV_S g_stCpldTk3904;
BSP_API extern CPLDTK3904_DRV_S *g_pstCpldTk3904; /**< NULL until CPLDTK3904Usr_Init() */
BSP_API extern CPLDTK3904_StatsData_S g_stCpldTK3904StatsData;

/** Held during each transfer of a record. */
BSP_API extern pthread_mutex_t g_semUploadTS;

BSP_API extern CPLDTK3904_TOD_S g_stCpldTK3904TodBuffer; /**< what the per-second hand-over read last */
BSP_API extern CPLDTK3904_TOD_S g_stCpldTK3904TOD;       /**< spare */
BSP_API extern uint32_t g_ulCpldTK3904TODSize;
BSP_API extern uint32_t g_ulTodCrcCount; /**< records read with a wrong CRC */

BSP_API extern TIMESTAMP_S g_st1588TimeStampUsr; /**< the stamps sent last */
BSP_API extern TIMESTAMP_S *g_pst1588TimpStampUsr;
BSP_API extern uint8_t g_u81588StampIndex;
BSP_API extern uint8_t g_u81588StampMax; /**< how many of their bytes are sent */

/** Opens the device unless it is open. After a failure, which is printed, every transfer fails. */
BSP_API void CPLDTK3904Usr_Init(void);

/** The mutex exists from load, so this leaves it alone. @return 0. */
BSP_API int CPLDTK3904Usr_Initlock(void);

/** Take and give back g_semUploadTS. @return 0 or an error number. */
BSP_API int CPLDTK3904Usr_Lock(void);
BSP_API int CPLDTK3904Usr_Unlock(void);

/** @return the CRC-16/GENIBUS of the bytes; NULL counts as no bytes. */
BSP_API uint16_t CPLDTK3904Usr_Crc16Cal(const uint8_t *ptr, uint32_t ulLen);

/** Reads a CPLDTK3904_TOD_S.
 *  @return 0, 1 for NULL, 2 for a device failure, or 3 for a wrong CRC; the buffer then holds what came. */
BSP_API uint32_t CPLDTK3904Usr_GetTod(uint8_t *pucTODData);

/** @return the address of g_stCpldTK3904TodBuffer, and its size (0 before CPLDTK3904Usr_Init()). */
BSP_API uint8_t *CPLDTK3904Usr_ApiGetTodBuffer(void);
BSP_API uint32_t CPLDTK3904Usr_ApiGetTodSize(void);

/** Sends a finished TIMESTAMP_S. @return 0, 1 for NULL, or 0xFFFFFFFC after a device failure's message. */
BSP_API uint32_t CPLDTK3904Usr_SetTS(const uint8_t *pData, uint32_t ulLen);

/** Put 10-byte stamps into g_st1588TimeStampUsr, renew both CRCs and send it. The record is filled outside
 *  the mutex, so the host serialises these calls. @return as CPLDTK3904Usr_SetTS(). */
BSP_API uint32_t CPLDTK3904Usr_UpdateT1T2(const uint8_t *pT1, const uint8_t *pT2);
BSP_API uint32_t CPLDTK3904Usr_UpdateTS(const uint8_t *pT1, const uint8_t *pT2, const uint8_t *pT3,
                                        const uint8_t *pT4);

/* The rest goes straight to the CPLD's registers and takes no lock. */

/** Fills the time-stamp window, waits for the previous send to end and starts the next.
 *  @return 0, 1 for NULL, 4 for more than 60 bytes, or 2 when the CPLD fails or stays busy. */
BSP_API uint32_t CPLDTK3904Usr_SendData(const uint8_t *pData, uint32_t ulLen);

/** Read the 60 bytes of the time-stamp window, and the start of the receive window. @return 0, 1 for NULL. */
BSP_API uint32_t CPLDTK3904Usr_GetTS(uint8_t *pData);
BSP_API uint32_t CPLDTK3904Usr_ReceiveData(uint8_t *pData, uint32_t ulLen);

/** Makes the PHY that serves a logical port the chip's reference.
 *  @return 0, or 1 for an unknown port, a physical slot other than 0, 1 and 3, or a CPLD failure. */
BSP_API uint32_t CPLDTK3904Usr_SetPhyRefClockSource(uint32_t ulLogicSlotNum, uint32_t ulLogicChipNum,
                                                    uint32_t ulLogicPortNum);

/** Selects a slot's clock channel, sleeps 10 ms and tells the engine that its sources have changed. The port
 *  and the type count only on slot 0. @return 1 for a CPLD failure, else the OR of the engine's codes. */
BSP_API uint32_t BSP_ApiClkChSel(uint32_t ulSlotId, uint32_t ulPortId, uint32_t ulType);

BSP_END_DECLS

#endif
