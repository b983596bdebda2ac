#pragma once

#include "bsp/drv/qnSms/keys.hpp"
#include "bsp/support/console.hpp"

namespace bsp::sms {

/// is_card_slot(), with a message for any other slot.
inline bool check_card_slot(uint32_t slot)
{
    if (!is_card_slot(slot)) printf("the slot(%u) is invlaid\r\n", slot);
    return is_card_slot(slot);
}

}  // namespace bsp::sms
