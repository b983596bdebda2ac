/** @file
 *  This board's functions for the memory and adapter tables of an 88E1548P object, and register access by
 *  chip number. The chips sit behind the CPLD's MDIO engine: call epld_phy_parameter_init() first.
 *
 *  A link or channel number is the chip index, 0 or 1. A failure of the CPLD or its engine is 0xFFFFFFFF. */
#ifndef BSP_PHY_88E1548_ADAPTER_H
#define BSP_PHY_88E1548_ADAPTER_H

#include <pthread.h>

#include "bsp/phy/88e1548_types.h"

BSP_BEGIN_DECLS

/** Held while a register page is selected. Taken before g_1548pMdioMutex. */
BSP_API extern pthread_mutex_t g_1548pRwMutex;

/** Held during one transfer; the engine has no lock of its own. */
BSP_API extern pthread_mutex_t g_1548pMdioMutex;

/** Chip 1's base PHY address: 0 until PHY88E1548_Init() has found the chip, then 28. Chip 0's is 16. */
BSP_API extern uint16_t g_usPhy2Addr;

/** The milliseconds that each phase of a hardware reset lasts; 1000 at load. */
BSP_API extern uint32_t g_ulPHYRegCycle;

/** Reads or writes clause-22 register 0 to 31 on the page that the PHY has selected. No access is made when
 *  the page cannot be read. @return 0, 1 for a bad channel or a NULL output, or the engine's failure. */
BSP_API uint32_t PHY88E1548_MDIO22Read(uint32_t ulChanIndex, uint16_t ulPhyAddr, uint16_t ulRegAddr,
                                       uint16_t *pulVal);
BSP_API uint32_t PHY88E1548_MDIO22Write(uint32_t ulChanIndex, uint16_t ulPhyAddr, uint16_t ulRegAddr,
                                        uint16_t ulVal);

/** The same two, for the adapter table. */
BSP_API uint32_t PHY88E1548_MdioReadOnBrd(uint32_t ulLinkNum, uint16_t ulPhyAddr, uint16_t ulRegAddr,
                                          uint16_t *pulVal);
BSP_API uint32_t PHY88E1548_MdioWriteOnBrd(uint32_t ulLinkNum, uint16_t ulPhyAddr, uint16_t ulRegAddr,
                                           uint16_t ulVal);

/** Selects a page and accesses a register, twice over, then puts the old page back. Neither takes a lock or
 *  masks the interrupt. @return the OR of the transfers' results, or 1 for a NULL output. */
BSP_API uint32_t PHY88E1548_MdioReadOnBrd_Direct(uint32_t ulLinkNum, uint16_t ulPhyAddr, uint16_t ulPage,
                                                 uint16_t ulRegAddr, uint16_t *pulVal);
BSP_API uint32_t PHY88E1548_MdioWriteOnBrd_Direct(uint32_t ulLinkNum, uint16_t ulPhyAddr, uint16_t ulPage,
                                                  uint16_t ulRegAddr, uint16_t ulVal);

/** Enables (1) or masks (0) a chip's interrupt in the CPLD.
 *  @return 0, 2 for an argument above 1, or the CPLD's failure. */
BSP_API uint32_t PHY88E1548_SetPhyIntEnable(uint32_t ulPhyChannel, uint32_t ulEnable);

/** Reads which ports of a chip have an interrupt pending: bit n for port n. Takes no lock.
 *  @return the OR of the transfers' results, or 3 for a NULL output. */
BSP_API uint32_t PHY88E1548_GetLinkIntPortNum(uint32_t ulLinkNum, uint16_t ulPhyAddr, uint16_t *pulVal);

/** Pulses chip 0's reset line for link 0, and chip 1's for any other link. */
BSP_API void PHY88E1548_HdRstOnBrd(uint32_t ulLinkNum);

/** Asserts and then releases a reset line of the CPLD, sleeping g_ulPHYRegCycle ms after each. */
BSP_API void PHY88E1548_ResetPhyDevice(uint32_t ulPhyResetChannel);

/** The adapter's lock pair does nothing on this board. @return 0. */
BSP_API uint32_t PHY88E1548_MutexLock(uint32_t ulLinkNum);
BSP_API uint32_t PHY88E1548_MutexUnLock(uint32_t ulLinkNum);

/** Sleeps for milliseconds. @return 0. */
BSP_API uint32_t PHY88E1548_DelayMs(uint32_t ulMs);

/** Prints to standard output, whatever the label and the level are. */
BSP_API void PHY88E1548_DbgPrintOnBrd(uint32_t ulLabel, uint32_t enLvlMap, const char *pucFmt, intptr_t iArg1,
                                      intptr_t iArg2, intptr_t iArg3, intptr_t iArg4);

/** @return cleared memory, or NULL when the size is 0, exceeds 32 bits or is not available. */
BSP_API void *PHY88E1548_Calloc(uint32_t ulNum, uint32_t ulSize);
BSP_API void PHY88E1548_Free(void *ptr);

/** Fill and copy; they do nothing for a NULL pointer. @return the first argument. */
BSP_API void *PHY88E1548_Memset(void *pBuf, int iCh, uint32_t ulCount);
BSP_API void *PHY88E1548_Memcpy(void *pDst, const void *pSrc, uint32_t ulCount);

/** Initialise, take and release a mutex; NULL is ignored. @return 0, whatever happened. */
BSP_API uint32_t PHY88E1548_InitMutexLock(pthread_mutex_t *pMutex, const pthread_mutexattr_t *pMutexAttr);
BSP_API uint32_t PHY88E1548_RWMutexLock(pthread_mutex_t *pMutex);
BSP_API uint32_t PHY88E1548_RWMutexUnLock(pthread_mutex_t *pMutex);

BSP_END_DECLS

#endif
