/** @file
 *  The memories of the clock chip's DSP and its firmware load. Addresses count 16-bit words: program memory
 *  is 0-0x13FFF and data memory 0x20000-0x2BFFF. An image is a plain sequence of little-endian words. */
#ifndef BSP_TK3904_DSP_H
#define BSP_TK3904_DSP_H

#include "bsp/tk3904/access.h"

BSP_BEGIN_DECLS

/** @return 0 once the memory port is ready; 1 after 10,000 polls or without a window. Takes no lock. */
BSP_API uint32_t TK3904_ZSP_MpiReady(uint32_t ulTk3904Type);

/** Move one word under the register mutex. The address is not checked. @return 0, 1, 3, 6 or 7. */
BSP_API uint32_t TK3904_ZSP_SocRead(uint32_t ulAddrOffset, uint16_t *pusData, uint32_t ulTk3904Type);
BSP_API uint32_t TK3904_ZSP_SocWrite(uint32_t ulAddrOffset, uint16_t data, uint32_t ulTk3904Type);

/** Clears and verifies the words from start to end inclusive. @return 0, or 0xFFFFFFFF at the first bad one.
 */
BSP_API uint32_t TK3904_ZSP_XmemInit(uint32_t ulAddrStart, uint32_t ulAddrEnd, uint32_t ulTk3904Type);

/** Loads and verifies an image of `ulFileLen` bytes at 0 or 0x20000; an odd length is padded with 0.
 *  @return 0, or 0xFFFFFFFF, also for another start or an image that is NULL or too large. */
BSP_API uint32_t TK3904_ZSP_MemLoad(const uint8_t *pucFileAddr, uint32_t ulFileLen,
                                    uint32_t ulZSPMemStartAddr, uint32_t ulTk3904Type);

/** Reads and so clears the parity history of both memories; 1 is an error. @return 0, 1 or 3. */
BSP_API uint32_t TK3904_ZSP_RamParityCheck(uint16_t *pusPtyImemHis, uint16_t *pusPtyDmemHis);

/** Holds the DSP in reset, clears both memories, loads both images and, only if all went well, releases it.
 *  @return 0, 10 for a parity error, a parity read's code, or 0xFFFFFFFF. */
BSP_API uint32_t TK3904_ZSP_SocLoad(const uint8_t *pucIFileAddr, uint32_t ulIFileLen,
                                    const uint8_t *pucDFileAddr, uint32_t ulDFileLen, uint32_t ulTk3904Type);

/** Checks the running program's liveness mark and answers it. @return 0 or 0xFFFFFFFF. */
BSP_API uint32_t TK3904_ZSP_RwSelfTest(uint32_t ulTk3904Type);

/** Pulses the reset of the DSP alone. @return 0 or 0xFFFFFFFF. */
BSP_API uint32_t TK3904_ZSP_SocReset(uint32_t ulTk3904Type);

BSP_END_DECLS

#endif
