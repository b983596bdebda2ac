// The heating resistor and the temperature sensor of an interface card.
#include "bsp/drv/qnSms/keys.hpp"
#include "bsp/drv/qnSms/qnSmsFrame/expander.hpp"
#include "bsp/host.h"
#include "bsp/sms/frame.h"
#include "bsp/temperature.h"

using namespace bsp;
using namespace bsp::sms;

namespace {

constexpr uint32_t kHeaterPin = 0;

/// The I2C device list starts with each slot's sensor and heater expander in turn.
Expander heater_expander(uint32_t slot)
{
    return Expander(2 * slot - 1);
}

}  // namespace

uint32_t BSP_CtrlHeatResis(uint32_t ulSlot, uint32_t ulOn)
{
    return status_of(is_card_slot(ulSlot) && heater_expander(ulSlot).drive(kHeaterPin, ulOn != 0));
}

uint32_t BSP_GetHeatResisCtrl(uint32_t ulSlot, uint32_t *pulOn)
{
    if (!is_card_slot(ulSlot) || pulOn == nullptr) return kFailed;
    const auto heating = heater_expander(ulSlot).drives_high(kHeaterPin);
    return heating ? deliver(pulOn, *heating) : kFailed;
}

uint32_t BSP_GetTempera(uint32_t ulSlot, int *pTemperature)
{
    char name[20] = {};
    int hundredths = 0;
    if (sprintf_s(name, sizeof name, "lm75Slot%d", static_cast<int>(ulSlot)) < 0) return kFailed;
    if (LM75_GetTemperature(name, &hundredths) != kOk) return kFailed;
    return deliver(pTemperature, hundredths / 100);
}
