/** @file
 *  The CPLD's signals of SFP 0 to 7. Another number or a NULL output gives 1. */
#ifndef BSP_SMS_SFP_H
#define BSP_SMS_SFP_H

#include "bsp/types.h"

BSP_BEGIN_DECLS

/** Enables the transmitter for exactly 1, otherwise disables it. */
BSP_API uint32_t BSPSMS_SetSfpTxEnable(uint32_t ulSfpNum, uint32_t ulEnable);

/** Store a signal, 0 or 1: transmitter enabled, loss of the received signal, transmitter fault. */
BSP_API uint32_t BSPSMS_GetSfpTxEnable(uint32_t ulSfpNum, uint32_t *pulEnable);
BSP_API uint32_t BSPSMS_GetRxStatus(uint32_t ulSfpNum, uint32_t *pulStatus);
BSP_API uint32_t BSPSMS_GetFxStatus(uint32_t ulSfpNum, uint32_t *pulStatus);

BSP_END_DECLS

#endif
