/** @file
 *  The host's second way to the 88E1548P registers: through the MDIO devices "phy1548P0_0" to
 *  "phy1548P1_3". It takes none of the driver's locks. */
#ifndef BSP_PHY_88E1548_SMI_H
#define BSP_PHY_88E1548_SMI_H

#include "bsp/types.h"

BSP_BEGIN_DECLS

/** Clause-45 access to an MDIO device; 0 is success. */
typedef uint32_t (*PFUNC1548PHY_Read_test)(uint32_t u32DevId, uint8_t u8Devad, uint16_t u16Reg,
                                           uint16_t *pValue);
typedef uint32_t (*PFUNC1548PHY_Write_test)(uint32_t u32DevId, uint8_t u8Devad, uint16_t u16Reg,
                                            uint16_t u16Value);

/** The bound functions; NULL at load. */
BSP_API extern PFUNC1548PHY_Read_test g_p1548Read;
BSP_API extern PFUNC1548PHY_Write_test g_p1548Write;

/** Binds SMI45BUS_ReadReg() and SMI45BUS_WriteReg(). The main start-up root calls it. */
BSP_API void PHY88E1548_PHYDRV_Init_So(void);

/** Binds two access functions. @return 0, or 1, with the binding unchanged, when either is NULL. */
BSP_API uint32_t PHY88E1548_PHYDRV_Init_Temp(PFUNC1548PHY_Read_test pRead, PFUNC1548PHY_Write_test pWrite);

/** Read and write a register of the page that the PHY's register 22 selects; `u16Page` is not used. Pass MMD
 *  3. No access is made when the page cannot be read.
 *  @return the bound function's result, or 1 while nothing is bound or for a NULL output. */
BSP_API uint32_t PHY88E1548_ReadRegTemp(uint32_t u32DevId, uint8_t u8Devad, uint16_t u16Reg, uint16_t u16Page,
                                        uint16_t *pValue);
BSP_API uint32_t PHY88E1548_WriteRegTemp(uint32_t u32DevId, uint8_t u8Devad, uint16_t u16Reg,
                                         uint16_t u16Page, uint16_t u16Value);

/** Resets a chip with a pulse of `u32TaskDelay` x 10 ms and then sleeps as long again. That width stays in
 *  force for every later chip reset. @return the result of BSPRST_ChipReset(). */
BSP_API uint32_t PHY88E1548_PHYReset(uint32_t u32ChipId, uint32_t u32TaskDelay);

BSP_END_DECLS

#endif
