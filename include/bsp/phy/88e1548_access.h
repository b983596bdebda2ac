/** @file
 *  The registers of one port of an 88E1548P chip object. The handle must be a live object's.
 *
 *  A paged or LinkCrypt access is atomic against all others and runs with the chip's interrupt masked. It
 *  puts the old page back unless it fails, and always leaves the interrupt enabled. The result is 0, 2 for
 *  a port that the chip does not have or a NULL output, or 10 for a failed transfer; a failure is counted
 *  and printed, and leaves the output unchanged. */
#ifndef BSP_PHY_88E1548_ACCESS_H
#define BSP_PHY_88E1548_ACCESS_H

#include "bsp/phy/88e1548_types.h"

BSP_BEGIN_DECLS

/** Read and write a whole register of a page. */
BSP_API uint32_t PHY88E1548_ReadPortPageReg(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, uint16_t ulPage,
                                            uint16_t ulRegAdr, uint16_t *pulRegData);
BSP_API uint32_t PHY88E1548_WritePortPageReg(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, uint16_t ulPage,
                                             uint16_t ulRegAdr, uint16_t ulRegData);

/** Changes only the bits that are set in the mask. */
BSP_API uint32_t PHY88E1548_WritePortPageRegMaskValue(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                                      uint16_t ulPage, uint16_t ulRegAdr, uint16_t ulRegValue,
                                                      uint16_t ulMaskValue);

/** Write and read a field, whose value is right-aligned. A field ends at bit 15 at the latest. */
BSP_API uint32_t PHY88E1548_WritePortPageRegBitValue(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                                     uint16_t ulPage, uint16_t ulRegAdr,
                                                     uint8_t ulBitBeginOffset, uint8_t ulBitLen,
                                                     uint16_t ulRegBitValue);
BSP_API uint32_t PHY88E1548_ReadPortPageRegBitValue(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                                    uint16_t ulPage, uint16_t ulRegAddr,
                                                    uint8_t ulBitBeginOffset, uint8_t ulBitLen,
                                                    uint16_t *pulRegBitValue);

/** Read and write a 32-bit register of the LinkCrypt (MACsec and PTP) space. */
BSP_API uint32_t PHY88E1548_ReadLinkCryptReg(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, uint16_t RegAddr,
                                             uint32_t *pulRegData);
BSP_API uint32_t PHY88E1548_WriteLinkCryptReg(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, uint16_t RegAddr,
                                              uint32_t ulRegData);

/** Switches the port's wire and system MACs by bit 0 of `ulEnable`. A MAC whose control register cannot be
 *  read is left alone. @return the OR of the accesses' results. */
BSP_API uint32_t PHY88E1548_SwitchMacEnable(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, uint32_t ulEnable);

/** Read and write a clause-45 register, straight through the CPLD's MDIO engine.
 *  @return 0, 2 as above, or 0xFFFFFFFF (not counted) when the engine fails. */
BSP_API uint32_t PHY88E1548_XMDIOReadReg(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, uint8_t DevAddr,
                                         uint16_t RegAddr, uint16_t *pulRegData);
BSP_API uint32_t PHY88E1548_XMDIOWriteReg(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, uint8_t DevAddr,
                                          uint16_t RegAddr, uint16_t ulRegData);

BSP_END_DECLS

#endif
