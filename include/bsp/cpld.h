/** @file
 *  The board's CPLD: its description, access to its byte registers, and the operations table whose CPLD_
 *  wrappers are the program-wide interface. The functions behind the table are in bsp/cpld_registers.h.
 *
 *  Nothing here takes a lock. An access through the register window reports nothing: when it cannot be
 *  made it is dropped, and a read leaves the caller's byte as it was. */
#ifndef BSP_CPLD_H
#define BSP_CPLD_H

#include "bsp/cpld_registers.h"
#include "bsp/types.h"

BSP_BEGIN_DECLS

typedef void (*pFuncCpldWriteReg)(uint32_t ulNum, uint32_t ulRegOffset, uint8_t ucData);
typedef void (*pFuncCpldReadReg)(uint32_t ulNum, uint32_t ulRegOffset, uint8_t *pucOut);
typedef void (*FuncCpldIntIsr)(uint32_t ulParam);

/** One CPLD of a board. A list ends with a row whose window name is NULL. */
typedef struct CPLD_CFG_S {
    uint32_t u32CpldNum; /**< 0 to 3 */
    const char *pcCpldUioName;
    uint32_t u32UioOffset;        /**< of register 0 in the window, in bytes */
    uint32_t u32AddrSize;         /**< register addresses; a board's only CPLD takes its whole window */
    uint32_t u32CpldIrqNum;       /**< not used */
    uint32_t *u32CpldIoremapAdrs; /**< not used */
    void (*pFuncCpldWriteReg)(uint32_t ulNum, uint32_t ulRegOffset, uint8_t ucData);
    void (*pFuncCpldReadReg)(uint32_t ulNum, uint32_t ulRegOffset, uint8_t *pucOut);
    void (*pFuncCpldWrRegInKernel)(uint32_t ulNum, uint32_t ulRegOffset, uint8_t ucData);  /**< not used */
    void (*pFuncCpldRdRegInKernel)(uint32_t ulNum, uint32_t ulRegOffset, uint8_t *pucOut); /**< not used */
} CPLD_CFG_T;

/** The value that routes the serial console to a slot. A list ends with the key 0xFFFFFFFF. */
typedef struct {
    uint32_t u32SlotMap; /**< board-slot key */
    uint8_t u8RegVal;
} CpldSolMap;

/** The CPLD bits that clock a stuck I2C bus free, for each of the processor's two controllers.
 *  0xFFFFFFFF stands for a bit or a channel that does not exist. */
typedef struct {
    uint32_t u32RegAddrChannel;
    uint32_t au32ChannelNum[2];
    uint32_t u32RegAddrUnlockEn;
    uint32_t au32RegUnlockEnBit[2];
    uint32_t u32RegAddrUnlock; /**< drives the two lines */
    uint32_t au32RegUnlockSclBit[2];
    uint32_t au32RegUnlockSdaBit[2];
} CpldI2cUnlockMap;

/** What a board connects to the CPLD's bits: entry i of a map names bit i, and 0xFFFFFFFF is empty. */
typedef struct {
    uint32_t *pResetMap; /**< 16 chip ids */
    uint32_t *pIntMap;   /**< 56 interrupts; not used */
    uint32_t *pLedMap;   /**< 32 LED ids */
    uint32_t *pSlotMap;  /**< 32 board-slot keys */
    uint32_t *pClkMap;   /**< 8 clock ids, or NULL */
    uint32_t u32SlotNum;
    CpldSolMap *pSolMap;
    uint8_t *pucBackPlanName;
    void *pSelfTest; /**< a function like CPLDDRV_SelfTest() */
    CpldI2cUnlockMap *pI2cUnlockMap;
} CpldBitMap;

/** The operations table. */
typedef struct tagBSP_CPLD_S {
    pFuncCpldWriteReg regWrite;
    pFuncCpldReadReg regRead;
    pFuncCpldWriteReg writeReg;
    pFuncCpldReadReg readReg;
    uint32_t (*disableInt)(uint32_t ulInt);
    uint32_t (*enableInt)(uint32_t ulInt);
    uint32_t (*intConnect)(uint32_t ulVector, FuncCpldIntIsr pHandler, uint32_t ulParam);
    uint32_t (*resetChip)(uint32_t u32ChipId);
    uint32_t (*getBackBoardInfo)(uint8_t *pucBackPlanVer);
    uint32_t (*getBackBoardId)(uint8_t *pucBackPlanId);
    uint32_t (*ctrlLed)(uint32_t u32LedNum, uint32_t u32Light);
    void (*setActLEDAuto)(uint32_t u32LedNum, uint32_t u32ActLEDAuto);
    uint64_t (*getCPLDVersion)(uint32_t u32ChipId);
    uint32_t (*selfTest)(void);
    uint32_t (*getCardOnline)(void);
    void (*setResetType)(void);
    uint32_t (*getCPLDFormalVersion)(uint32_t u32ChipId);
    uint32_t (*getResetTypeReg)(void);
    uint32_t (*getClkDetect)(uint32_t ulClkNum, uint32_t ulType);
    uint32_t (*selectPllClk)(uint32_t ulClk);
    uint32_t (*selectBackplanClk)(uint32_t ulBpClk);
    uint8_t (*getPllLocked)(void);
    uint32_t (*getPowerCheck)(uint16_t *pu16CheckVal);
    uint32_t (*SetBoardMasterEn)(uint32_t ulEnable);
    uint32_t (*SetBoardMaster)(uint32_t ulIsMaster);
    uint32_t (*GetPowerState)(uint32_t ulPowerIndex);
    uint32_t (*GetPoePowerState)(void);
    uint32_t (*GetBoardMaster)(void);
    uint32_t (*SetSlotID)(uint32_t ulSlotID);
    uint32_t (*GetPeerBoardMaster)(void);
} BSP_CPLD_T;

/** The table that the CPLD_ wrappers call; empty at load. */
BSP_API extern BSP_CPLD_T g_strBspCpldTbl;

/* Start-up. */

/** Sets up register access and, when the board has a bit map, the reset, LED and clock maps and the table.
 *  The three interrupt slots stay empty. NULL is ignored. */
BSP_API void CPLDCFG_UsrInit(BSP_CPLD_T *pstBspCpldTbl);

/** Stores the board's access functions for a CPLD. @return 0, or 1 for NULL or an unknown CPLD. */
BSP_API uint32_t CPLDCFG_GetCpldRWFuncInUsr(uint32_t u32Num, pFuncCpldReadReg *pFuncpldReadRegInUsr,
                                            pFuncCpldWriteReg *pFuncpldWriteRegInUsr);

/** Takes each CPLD's number of register addresses from the board. Until then no window access is made. */
BSP_API void CPLD_RWUsrInit(void);

/** @return the board's row for a CPLD, or NULL. */
BSP_API CPLD_CFG_T *CPLD_GetCpldCfg(uint32_t u32Num);

/** @return the address of a CPLD's register 0, or NULL for an unknown CPLD or an unmapped window. */
BSP_API void *CPLD_GetCpldUioMapAdrs(uint32_t u32Num);

/* Access through the register window. */

/** A board's access functions for a CPLD on an 8-bit bus. */
BSP_API void CPLD_WriteReg8Bit(uint32_t ulNum, uint32_t ulRegOffset, uint8_t ucData);
BSP_API void CPLD_ReadReg8Bit(uint32_t ulNum, uint32_t ulRegOffset, uint8_t *pucOut);

/** The same for a 16-bit bus, where a register is the low byte of a word. */
BSP_API void CPLD_WriteReg16Bit(uint32_t ulNum, uint32_t ulRegOffset, uint8_t ucData);
BSP_API void CPLD_ReadReg16Bit(uint32_t ulNum, uint32_t ulRegOffset, uint8_t *pucOut);

/** Chooses the functions behind the next two. @return 0, or 1 when either is NULL; nothing changes then. */
BSP_API uint32_t CPLDRW_Cfg(pFuncCpldReadReg pFuncReadReg, pFuncCpldWriteReg pFuncWriteReg);

/** Access a register of CPLD `ulNum` with the chosen functions; nothing happens while there are none. */
BSP_API void CPLDRW_WriteReg(uint32_t ulNum, uint32_t ulRegOffset, uint8_t ucData);
BSP_API void CPLDRW_ReadReg(uint32_t ulNum, uint32_t ulRegOffset, uint8_t *pucOut);

/* Access through /dev/cpld. */

/** Move one byte at register `addr` of the open device `fid`.
 *  @return the bytes moved, or -1 after an error or for a descriptor that is not above 0. */
BSP_API int epld_get_byfid(int fid, uint32_t addr, uint8_t *buf);
BSP_API int epld_set_byfid(int fid, uint32_t addr, uint8_t *buf);

/** Open the device, move one byte and close it. `ulNum` is not used. @return 0, or -1 after a message. */
BSP_API int CPLDDEBUG_ReadReg(uint32_t ulNum, uint32_t ulRegOffset, uint8_t *pucOut);
BSP_API int CPLDDEBUG_WriteReg(uint32_t ulNum, uint32_t ulRegOffset, uint8_t ucData);

/* The wrappers. Each calls one slot of g_strBspCpldTbl and returns its result. */

/** These do nothing when their slot is empty. */
BSP_API void CPLD_RegWrite(uint32_t ulNum, uint32_t ulRegOffset, uint8_t ucData);
BSP_API void CPLD_RegRead(uint32_t ulNum, uint32_t ulRegOffset, uint8_t *pucOut);
BSP_API void CPLD_SetActLEDAuto(uint32_t u32LedNum, uint32_t u32ActLEDAuto);
BSP_API void CPLD_SetResetType(void);

/** These return 1 when their slot is empty. */
BSP_API uint32_t CPLD_DisableInt(uint32_t ulInt);
BSP_API uint32_t CPLD_EnableInt(uint32_t ulInt);
BSP_API uint32_t CPLD_IntConnect(uint32_t ulVector, FuncCpldIntIsr pHandler, uint32_t ulParam);
BSP_API uint32_t CPLD_ResetChip(uint32_t u32ChipId);
BSP_API uint32_t CPLD_GetBackBoardInfo(uint8_t *pucBackPlanVer);
BSP_API uint32_t CPLD_GetBackBoardId(uint8_t *pucBackPlanId);
BSP_API uint32_t CPLD_CtrlLed(uint32_t u32LedNum, uint32_t u32Light);
BSP_API uint64_t CPLD_GetCPLDVersion(uint32_t u32ChipId);
BSP_API uint32_t CPLD_GetCPLDFormalVersion(uint32_t u32ChipId);
BSP_API uint32_t CPLD_SelfTest(void);
BSP_API uint32_t CPLD_TestClk(uint32_t ulClkNum, uint32_t ulType);
BSP_API uint32_t CPLD_SelectPllClk(uint32_t ulClk);
BSP_API uint32_t CPLD_SelectBackplanClk(uint32_t ulBpClk);
BSP_API uint32_t CPLD_IsPowerGood(uint32_t ulPowerIndex); /**< 0 means present */
BSP_API uint32_t CPLD_IsPoePowerIn(void);
BSP_API uint32_t CPLD_GetPeerBoardMaster(void);
BSP_API uint32_t CPLD_SetSlotID(uint32_t ulSlotID);

/** These return 0 when their slot is empty. */
BSP_API uint32_t CPLD_GetCardOnline(void);
BSP_API uint32_t CPLD_GetResetTypeReg(void); /**< an enRESETTYPE */
BSP_API uint8_t CPLD_GetPllLocked(void);
BSP_API uint32_t CPLD_GetPowerCheck(uint16_t *pu16CheckVal);
BSP_API uint32_t CPLD_SetBoardMastEnalbe(uint32_t ulEnable);
BSP_API uint32_t CPLD_SetBoardMast(uint32_t ulIsMaster);
BSP_API uint32_t CPLD_GetBoardMaster(void);

/** Drive JTAG pin 0 to 7 high or low, when the table can both read and write. */
BSP_API void CPLD_HiJtagGpio(uint32_t u32Gpio);
BSP_API void CPLD_LowJtagGpio(uint32_t u32Gpio);

/** @return the level of a JTAG pin; 0 for a pin above 7, and 1 when the table cannot read. */
BSP_API uint32_t CPLD_GetJtagGpio(uint32_t u32Gpio);

BSP_END_DECLS

#endif
