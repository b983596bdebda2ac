#include "bsp/drv/phy/88e1548/port.hpp"

#include "bsp/phy/88e1548_access.h"

namespace bsp::phy1548 {
namespace {

constexpr int kResetPolls = 101;

constexpr uint8_t length_of(Bits bits)
{
    return static_cast<uint8_t>(bits.last - bits.first + 1);
}

}  // namespace

PhyPath Port::path() const
{
    PHY1548_S &object = chip();
    return {.adapter = object.stAdpFun,
            .link = object.stLinkCfg.ulChipIndex,
            .base_address = object.stLinkCfg.ulChipBasePhyAddr,
            .port = index_,
            .mdio_errors = object.stStat.ulMdioErr,
            .last_error = object.stStat.ulLastErr,
            .failure_code = PHY1548_RET_MIDOFAIL};
}

uint32_t Port::bad_argument() const
{
    ++chip().stStat.ulParaErr;
    chip().stStat.ulLastErr = PHY1548_RET_PARAERR;
    return print_failure(chip().stAdpFun.PHY1548_DbgPrint, PHY1548_RET_PARAERR, at_);
}

uint32_t Port::checked(uint32_t result) const
{
    if (result == kOk) return kOk;
    ++chip().stStat.ulErr;
    return print_failure(chip().stAdpFun.PHY1548_DbgPrint, result, at_);
}

uint32_t Port::read(Register reg, uint16_t &value) const
{
    return PHY88E1548_ReadPortPageReg(handle_, index_, reg.page, reg.number, &value);
}

uint32_t Port::read(Field field, uint16_t &value) const
{
    return PHY88E1548_ReadPortPageRegBitValue(handle_, index_, field.reg.page, field.reg.number,
                                              field.bits.first, length_of(field.bits), &value);
}

uint32_t Port::write(Register reg, uint32_t value) const
{
    return PHY88E1548_WritePortPageReg(handle_, index_, reg.page, reg.number, low_half(value));
}

uint32_t Port::write(Field field, uint32_t value) const
{
    return PHY88E1548_WritePortPageRegBitValue(handle_, index_, field.reg.page, field.reg.number,
                                               field.bits.first, length_of(field.bits), low_half(value));
}

uint32_t Port::write_masked(Register reg, uint32_t value, uint32_t mask) const
{
    return PHY88E1548_WritePortPageRegMaskValue(handle_, index_, reg.page, reg.number, low_half(value),
                                                low_half(mask));
}

uint32_t Port::apply(uint32_t written, uint32_t (*soft_reset)(PHY1548_HANDLE, uint32_t)) const
{
    return checked(written != kOk ? written : soft_reset(handle_, index_));
}

uint32_t Port::reset_quietly(Field reset_bit) const
{
    if (const uint32_t failure = checked(write(reset_bit, 1))) return failure;
    for (int poll = 0; poll < kResetPolls; ++poll) {
        uint16_t resetting = 0;
        if (const uint32_t failure = checked(read(reset_bit, resetting))) return failure;
        if (resetting == 0) return kOk;
    }
    return PHY1548_RET_TIMEOUT_ERR;
}

uint32_t Port::reset(Field reset_bit) const
{
    const uint32_t result = reset_quietly(reset_bit);
    if (result == PHY1548_RET_TIMEOUT_ERR) {
        print(chip().stAdpFun.PHY1548_DbgPrint, "%s:%d:%s TimeOut[%d]\n", at_.file, at_.line, at_.function,
              result);
    }
    return result;
}

}  // namespace bsp::phy1548
