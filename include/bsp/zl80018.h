/** @file
 *  The ZL80018 clock generator, the I2C device "ZL80018", and the start-up step that brings it up.
 *  An access selects its page in a transfer of its own, so callers must not overlap. */
#ifndef BSP_ZL80018_H
#define BSP_ZL80018_H

#include "bsp/types.h"

BSP_BEGIN_DECLS

typedef struct {
    uint8_t reg;
    uint8_t val;
} ST_ZL80018_S;

/** What zl80018_init() writes, in this order. */
BSP_API extern ST_ZL80018_S ZL80018_regmap[62];

/** Resets the chip, initialises it (two attempts) and then switches the SFP transmitters on.
 *  Every later BSPRST_ChipReset() of the process keeps this step's pulse length of 1 s. */
BSP_API uint32_t cpld_init_switch(void);

/** Checks the chip's identity and writes ZL80018_regmap, up to the first failure. Prints the outcome. */
BSP_API uint32_t zl80018_init(void);

/** Read or write one register, 0x00-0xFF. A failure is printed. */
BSP_API uint32_t zl80018_reg_read(uint32_t u32RegAddr, uint8_t *data);
BSP_API uint32_t zl80018_reg_write(uint32_t u32RegAddr, const uint8_t *data);

/** Clears a sticky status register and reads it 60 ms later.
 *  @return 0, or 1 for NULL or when any access failed; the value may then be stale. */
BSP_API uint32_t zl80018_reg_read_stickr(uint32_t u32RegAddr, uint8_t *pucRegValue);

/** Finds the first I2C device of that name. @return 0, or 1 when there is none or a pointer is NULL. */
BSP_API uint32_t cpldi2c_devid_getbyname(const char *name, uint32_t *devid);

/** Sets the level, 0 or 1, of the CPLD's reset line 0-7. @return 0, or 0xFFFFFFFF for other arguments. */
BSP_API uint32_t zlreset_dev(uint32_t chl, uint32_t enable);

/** Switches all SFP transmitters on for 1, else off. @return 0. */
BSP_API uint32_t sfp_tx_enable(uint32_t enable);

BSP_END_DECLS

#endif
