// Board-slot keys: the numbers that name pluggable places. 1 to 16 are the physical slots.
#pragma once

#include <cstdint>

namespace bsp::sms {

constexpr uint32_t kPlugInCard = 201;
constexpr uint32_t kPowerModule1 = 210;
constexpr uint32_t kPowerModule2 = 211;
constexpr uint32_t kNoPlace = 0xFFFFFFFF;

/// The slots that hold interface cards on this board.
constexpr bool is_card_slot(uint32_t slot)
{
    return slot >= 1 && slot <= 4;
}

}  // namespace bsp::sms
