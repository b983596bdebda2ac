/** @file
 *  The low-speed signals of the SFP cages. */
#ifndef BSP_SFP_H
#define BSP_SFP_H

#include "bsp/types.h"

BSP_BEGIN_DECLS

/** Read or write one cage's signal in a register of a CPLD. They return 0 on success. */
typedef uint32_t (*P_SFP_DRV_READ)(uint32_t u32Cage, const uint8_t *pucDevName, uint32_t u32CpldNum,
                                   uint32_t u32Reg, uint32_t *pu32Value);
typedef uint32_t (*P_SFP_DRV_WRITE)(uint32_t u32Cage, const uint8_t *pucDevName, uint32_t u32CpldNum,
                                    uint32_t u32Reg, uint32_t u32Value);

/** Selects a cage's I2C channel. */
typedef uint32_t (*P_SFP_DRV_CHAN_SEL)(uint32_t u32Channel);

/** One cage: for each signal its register and its functions, which may be NULL. */
typedef struct {
    uint8_t ucValid;
    uint8_t ucPortId;
    uint8_t ucIndex; /**< the CPLD that holds the signals */
    const char *pDevName;
    uint32_t u32Present;
    P_SFP_DRV_READ p_SfpPresentRd;
    uint32_t u32TxFail;
    P_SFP_DRV_READ p_SfpTxFailRd;
    uint32_t u32RxLos;
    P_SFP_DRV_READ p_SfpRxLosRd;
    uint32_t u32TxEnable;
    P_SFP_DRV_READ p_SfpTxEnRd;
    P_SFP_DRV_WRITE p_SfpTxEnWrt;
    uint8_t ucIntMode;
    uint8_t ucIntConnect; /**< whether the presence interrupt is connected */
    uint32_t u32IntNumPresent;
    uint32_t u32IntNumRxLos;   /**< 0xFFFFFFFF = none */
    uint32_t u32IntNumTxFault; /**< 0xFFFFFFFF = none */
    uint32_t u32RxLosMask;
    P_SFP_DRV_READ p_SfpRxLosMaskRd;
    P_SFP_DRV_WRITE p_SfpRxLosMaskWrt;
    uint32_t u32GeSelect;
    P_SFP_DRV_READ p_SfpGeSelRd;
    P_SFP_DRV_WRITE p_SfpGeSelWrt;
    uint32_t au32IiCDevId[2]; /**< the module's two pages */
    P_SFP_DRV_CHAN_SEL p_SfpChanSel;
} SFP_CFG_S;

typedef SFP_CFG_S SfpConfig;

/* Signals in CPLD bits: bit `ulSfpId` % 8 of register `ulOffset` of CPLD `ulIndex`. For a device name that
 * starts with "DC_SFP", cages 0 and 1, and 2 and 3, are swapped. */

/** Stores the bit. @return 0, or 1 for a NULL output. */
BSP_API uint32_t SfpHwadp_CpldRead(uint32_t ulSfpId, const uint8_t *pDevName, uint32_t ulIndex,
                                   uint32_t ulOffset, uint32_t *pulValue);

/** The same for an active-low presence bit, without the swap. */
BSP_API uint32_t SfpHwadp_CpldPresentRead(uint32_t ulSfpId, const uint8_t *pDevName, uint32_t ulIndex,
                                          uint32_t ulOffset, uint32_t *pulValue);

/** Writes 0 or 1 to the bit; a larger value also sets the bits above it. @return 0. */
BSP_API uint32_t SfpHwadp_CpldWrt(uint32_t ulSfpId, const uint8_t *pDevName, uint32_t ulIndex,
                                  uint32_t ulOffset, uint32_t ulValue);

BSP_END_DECLS

#endif
