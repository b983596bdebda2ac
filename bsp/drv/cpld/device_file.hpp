// CPLD registers through /dev/cpld, with the messages that its users share.
#pragma once

#include <cstdint>

#include "bsp/support/console.hpp"
#include "bsp/support/file.hpp"

namespace bsp::cpld {

constexpr const char *kDevicePath = "/dev/cpld";

/// The results of the operations on the device file.
constexpr int kDone = 0;
constexpr int kError = -1;

/// Prints a message when the device cannot be opened.
File open_device();

/// A failed transfer is reported in the name of the function at `caller`.
[[nodiscard]] bool read_byte(const File &device, uint32_t reg, uint8_t *value, Place caller);
[[nodiscard]] bool write_byte(const File &device, uint32_t reg, uint8_t value, Place caller);

/// Opens the device for a single read.
int read_once(uint32_t reg, uint8_t *value, Place caller = Place::here());

}  // namespace bsp::cpld
