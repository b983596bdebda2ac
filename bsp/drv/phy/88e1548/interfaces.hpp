#pragma once

#include <cstdint>

#include "bsp/drv/phy/88e1548/registers.hpp"

namespace bsp::phy1548 {

struct Interfaces {
    bool copper;
    bool serdes;
    bool qsgmii;
};

constexpr Interfaces interfaces_of(uint32_t hardware_mode)
{
    if (hardware_mode > kHardwareMode.largest()) return {};
    return {.copper = hardware_mode <= 1 || hardware_mode >= 6,
            .serdes = hardware_mode != 0,
            .qsgmii = hardware_mode != 1};
}

}  // namespace bsp::phy1548
