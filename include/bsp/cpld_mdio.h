/** @file
 *  The clause-45 MDIO master inside the CPLD, the PHY chips' reset lines, and the board signals that are
 *  reached through /dev/cpld.
 *
 *  Every function with a result returns 0, or -1 for a NULL output or after a message. The engine takes
 *  no lock: callers serialise their operations. */
#ifndef BSP_CPLD_MDIO_H
#define BSP_CPLD_MDIO_H

#include "bsp/types.h"

BSP_BEGIN_DECLS

/** Describes the engine's registers. The host calls it once; until then nlp_phy45_read(),
 *  nlp_phy45_write() and reset_phy_all() return -1. */
BSP_API int epld_phy_parameter_init(void);

/** Reads register `regad` of MMD `devad`. Bits 0-4 of `phyaddr` are the PHY address and bits 5-7 the
 *  channel, of which 0 to 4 exist; bit 8 forces bit 7. Polls the engine without sleeping. */
BSP_API int nlp_phy45_read(uint16_t phyaddr, uint8_t devad, uint16_t regad, uint16_t *value);

/** Writes a register. Bit 7 of `phyaddr` is ignored here, so channel 4 is reached only with bit 8. */
BSP_API int nlp_phy45_write(uint16_t phyaddr, uint8_t devad, uint16_t regad, uint16_t val);

/** Write and read the MDIO clock setting. */
BSP_API int mdio_set_frequency(uint8_t ucData);
BSP_API int mdio_get_frequency(uint8_t *ucData);

/** Holds PHY chip 0 to 7 in reset (`enable` 0) or releases it (1). */
BSP_API int reset_dev(uint8_t chl, uint32_t enable);

/** The same for chips 1, 2 and 3 at once. */
BSP_API int reset_phy_all(uint32_t enable);

/** Store a whole byte of signals: cards present, main boards seated, supplies present, supplies good. */
BSP_API int read_card_in(uint8_t *value);
BSP_API int read_mpu_fullin(uint8_t *value);
BSP_API int read_power_in(uint8_t *value);
BSP_API int power_good_read(uint8_t *value);

/** Store the state, 0 or 1, of a USB LED. */
BSP_API int usb_green_led_read(uint8_t *value);
BSP_API int usb_red_led_read(uint8_t *value);

/** Set (`enable` 1) or clear (0) one signal. Every `powercard` or `chl` but 0 means the second one. */
BSP_API int power_write_protect(uint32_t powercard, uint32_t enable);
BSP_API int rs422_tx_write_enable(uint32_t chl, uint32_t enable);
BSP_API int usb_voltage_control(uint32_t enable);
BSP_API int switch_out_control(uint32_t enable);

/** Writes the blink setting of the port LEDs. */
BSP_API int led_link_freq(uint8_t ucValue);

/** Shows no link (`enable` 0), a link (1) or activity (2) on port `num`: 0 to 5 of card 0, or 0 to 7 of
 *  card 1 or 2. */
BSP_API int led_link_ack_enable(uint32_t card, uint32_t num, uint32_t enable);

/** Stores the SFP cages' loss-of-signal bits, read with CPLD_RegRead(). */
BSP_API void Sfp_Losstatus_get(uint8_t *ucValue);

BSP_END_DECLS

#endif
