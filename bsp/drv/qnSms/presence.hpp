#pragma once

#include <cstdint>

#include "bsp/sms/card.h"
#include "bsp/support/status.hpp"

namespace bsp::sms {

inline bool is_card_present(uint32_t logical_slot)
{
    uint8_t absent = 0;
    return BSPSMS_GetCardOnline(logical_slot, &absent) == kOk && absent == 0;
}

}  // namespace bsp::sms
