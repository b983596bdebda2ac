// The start-up steps that every driver builds on, without the drivers themselves.
#pragma once

#include <cstdint>

#include "bsp/i2c.h"

/// Brings up the board configuration, the register windows, MDIO, the CPLD table, I2C and GPIO, as the main
/// root does. The CPLD's line stays on the console: call console() before looking for other output.
void start_buses();

/// Appends a device to the board's I2C list and registers the list again, so that a test can reach a driver
/// whose chip this board lacks. Call it after start_buses(). Returns the new device's id.
uint32_t add_i2c_device(const IIC_DEV_S &row);

/// The same for a chip with one-byte register numbers and no pages.
uint32_t add_i2c_device(const char *name, uint32_t bus_row, uint32_t address);
