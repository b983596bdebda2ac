// One clause-45 transfer through the CPLD's MDIO engine. The caller holds g_1548pMdioMutex.
#pragma once

#include <cstdint>

#include "bsp/cpld_mdio.h"
#include "bsp/support/wrapping.hpp"

namespace bsp::phy1548 {

constexpr uint16_t engine_address(uint32_t channel, uint32_t phy_address)
{
    return static_cast<uint16_t>(channel * 32 + phy_address);
}

inline uint32_t engine_read(uint16_t address, uint8_t mmd, uint16_t number, uint16_t &value)
{
    return as_unsigned(nlp_phy45_read(address, mmd, number, &value));
}

inline uint32_t engine_write(uint16_t address, uint8_t mmd, uint16_t number, uint16_t value)
{
    return as_unsigned(nlp_phy45_write(address, mmd, number, value));
}

}  // namespace bsp::phy1548
