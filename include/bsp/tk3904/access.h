/** @file
 *  The TK3904 clock chip: its 16-bit registers, its mutexes, reset and self test.
 *
 *  Results of the whole driver: 0 success, 1 NULL pointer or no register window, 3 a mutex cannot be locked,
 *  4 no such register, 5 an argument out of range, 6 and 7 the DSP's memory port not ready before and after a
 *  transfer, 10 a DSP parity error, 0xFFFFFFFF a failure within a sequence. A sequence makes all its accesses
 *  even after a failure, and it is not atomic: each field is locked on its own.
 *
 *  A getter marked "status only" takes its results BY VALUE: it reads the chip and delivers nothing. Its
 *  parameters are the selectors, one ignored value for each result, and the chip type. */
#ifndef BSP_TK3904_ACCESS_H
#define BSP_TK3904_ACCESS_H

#include <pthread.h>

#include "bsp/types.h"

BSP_BEGIN_DECLS

/** The chip type, `ulTk3904Type` everywhere, only chooses the register mutex. This board uses type A. */
typedef enum { TK3904_TYPEA, TK3904_TYPEB } TK3904_TYPE;

/** The register mutexes of the two types, and the engine mutex, which is taken first. None is recursive. */
BSP_API extern pthread_mutex_t g_semTK3904DescA;
BSP_API extern pthread_mutex_t g_semTK3904DescB;
BSP_API extern pthread_mutex_t g_semTK3904DescCCB;

/** The mutexes exist from load, so these leave them alone. @return 0. */
BSP_API uint32_t TK3904_SEM_CreateRegRw(uint32_t ulTk3904Type);
BSP_API uint32_t TK3904_SEM_CreateCbbRw(uint32_t ulTk3904Type);

/** Take (non-zero is failure) and give back (always 0) a register mutex. */
BSP_API uint32_t TK3904_SEM_TakeRegRw(uint32_t ulTk3904Type);
BSP_API uint32_t TK3904_SEM_GiveRegRw(uint32_t ulTk3904Type);

/** Take (0 or 3) and give back (always 0) the engine mutex. */
BSP_API uint32_t TK3904_SEM_TakeCbbRw(void);
BSP_API uint32_t TK3904_SEM_GiveCbbRw(void);

/** @return the address of the named window, or NULL after a message. */
BSP_API void *TK3904_GetUioMapAdrs(const char *pName);

/** One access without a lock. @return 0, 1, or 4 for a register outside the window (0x80000 and above). */
BSP_API uint32_t TK3904_WriteReg(uint32_t u32RegOffset, uint16_t u16RegData, uint32_t u323904Type);
BSP_API uint32_t TK3904_ReadReg(uint32_t u32RegOffset, uint16_t *pu16RegData, uint32_t u323904Type);

/** Read, or change, a right-aligned bit field of a register in 0-0x18FF or 0x3000-0x6FFF under the mutex.
 *  @return 0, 1, 3, 4, or 5 for bad bit positions or a value wider than the field. */
BSP_API uint32_t TK3904_REG_Read(uint32_t ulAddrOffset, uint16_t *pusData, uint32_t ulStartBitPosit,
                                 uint32_t ulEndBitPosit, uint32_t ulTk3904Type);
BSP_API uint32_t TK3904_REG_Write(uint32_t ulAddrOffset, uint16_t usData, uint32_t ulStartBitPosit,
                                  uint32_t ulEndBitPosit, uint32_t ulTk3904Type);

/** The same on type A, for the engine's table. */
BSP_API uint32_t TK3904_REG_ReadForCbb(uint32_t ulAddrOffset, uint16_t *pusData, uint8_t ulStartBitPosit,
                                       uint8_t ulEndBitPosit);
BSP_API uint32_t TK3904_REG_WriteForCbb(uint32_t ulAddrOffset, uint16_t usData, uint8_t ulStartBitPosit,
                                        uint8_t ulEndBitPosit);

/** Reads the identity register. @return 0 or 1. */
BSP_API uint32_t TK3904_GetId(uint16_t *pID);

/** Checks that the test register answers with the complement; sleeps 10 ms. @return 0 or 1. */
BSP_API uint32_t TK3904_SelfTest(uint16_t u16TestData);

/** Pulse the chip's reset line in the CPLD. @return the result of BSPRST_ChipReset(). */
BSP_API uint32_t TK3904_Reset(uint32_t u32tk3904type);
BSP_API uint32_t TK3904_SOC_Reset(uint32_t ulTk3904Type);

/** @return a file's size in bytes, or 0 after a message. */
BSP_API uint32_t TK3904_File_GetSize(const char *pFilepath);

/** Uncalibrated busy waits: `ulTime` empty passes, and for the last `ulTime` / 200 + 1. */
BSP_API void TK3904_Delay_1ns(uint32_t ulTime);
BSP_API void TK3904_DELAY_10ns(uint32_t ulTime);
BSP_API void TK3904_Delay_200ns(uint32_t ulTime);

BSP_END_DECLS

#endif
