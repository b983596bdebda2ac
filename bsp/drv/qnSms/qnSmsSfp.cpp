#include "bsp/drv/cpld/access.hpp"
#include "bsp/sms/sfp.h"
#include "bsp/support/status.hpp"

using namespace bsp;

namespace {

// One bit for each SFP.
constexpr uint32_t kTransmitFault = 0x101;
constexpr uint32_t kReceiveLoss = 0x102;
constexpr uint32_t kTransmitEnable = 0x104;
constexpr uint32_t kSfpCount = 8;

uint32_t read_signal(uint32_t reg, uint32_t sfp, uint32_t *level)
{
    if (sfp >= kSfpCount || level == nullptr) return kFailed;
    return deliver(level, cpld::via_table.test({reg, sfp}));
}

}  // namespace

uint32_t BSPSMS_SetSfpTxEnable(uint32_t ulSfpNum, uint32_t ulEnable)
{
    if (ulSfpNum >= kSfpCount) return kFailed;
    cpld::via_table.set({kTransmitEnable, ulSfpNum}, ulEnable == 1);
    return kOk;
}

uint32_t BSPSMS_GetSfpTxEnable(uint32_t ulSfpNum, uint32_t *pulEnable)
{
    return read_signal(kTransmitEnable, ulSfpNum, pulEnable);
}

uint32_t BSPSMS_GetRxStatus(uint32_t ulSfpNum, uint32_t *pulStatus)
{
    return read_signal(kReceiveLoss, ulSfpNum, pulStatus);
}

uint32_t BSPSMS_GetFxStatus(uint32_t ulSfpNum, uint32_t *pulStatus)
{
    return read_signal(kTransmitFault, ulSfpNum, pulStatus);
}
