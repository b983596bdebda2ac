#include "bsp/drv/phy/88e1548/ptp/unit.hpp"

namespace bsp::phy1548::ptp {

namespace {

bool can_transfer(const PHY1548_ADP_FUC_S &adapter)
{
    return adapter.PHY1548_MdioRead != nullptr && adapter.PHY1548_MdioWrite != nullptr &&
           adapter.PHY1548_MutexLock != nullptr && adapter.PHY1548_MutexUnLock != nullptr;
}

}  // namespace

PHY1548_PTP_S *Unit::object() const
{
    return PHY88E1548_PTP_Verify(handle_) != 0 ? reinterpret_cast<PHY1548_PTP_S *>(handle_) : nullptr;
}

uint32_t Unit::refusal() const
{
    return object() != nullptr && port_ < kPortsPerChip ? kOk : bad_argument();
}

uint32_t Unit::access_refusal() const
{
    PHY1548_PTP_S *const self = object();
    if (self != nullptr && !can_transfer(self->stAdpFun)) {
        ++self->stStat.ulFunNullErr;
        self->stStat.ulLastErr = PHY1548_PTP_RET_FUNNULL;
        print(self->stAdpFun.PHY1548_DbgPrint, "%s:%d:The function of handle is NULL \n", at_.file, at_.line);
        return PHY1548_PTP_RET_FUNNULL;
    }
    return refusal();
}

PhyPath Unit::path() const
{
    PHY1548_PTP_S &self = *reinterpret_cast<PHY1548_PTP_S *>(handle_);
    return {.adapter = self.stAdpFun,
            .link = self.stLinkCfg.ulChipNum,
            .base_address = self.stLinkCfg.ulChipBasePhyAddr,
            .port = port_,
            .mdio_errors = self.stStat.ulMdioErr,
            .last_error = self.stStat.ulLastErr,
            .failure_code = PHY1548_PTP_RET_MIDOFAIL};
}

uint32_t Unit::bad_argument() const
{
    PHY1548_PTP_S *const self = object();
    if (self == nullptr) return PHY1548_PTP_RET_FUNNULL;
    ++self->stStat.ulParaErr;
    self->stStat.ulLastErr = PHY1548_PTP_RET_PARAERR;
    return print_failure(self->stAdpFun.PHY1548_DbgPrint, PHY1548_PTP_RET_PARAERR, at_);
}

uint32_t Unit::checked(uint32_t result) const
{
    if (result == kOk) return kOk;
    PHY1548_PTP_S *const self = object();
    if (self == nullptr) return PHY1548_PTP_RET_FUNNULL;
    ++self->stStat.ulErr;
    return print_failure(self->stAdpFun.PHY1548_DbgPrint, result, at_);
}

uint32_t Unit::read(uint32_t address, uint32_t &value) const
{
    value = 0;
    return PHY88E1548_PTP_ReadLinkCryptReg(handle_, port_, low_half(address), &value);
}

uint32_t Unit::write(uint32_t address, uint32_t value) const
{
    return PHY88E1548_PTP_WriteReg(handle_, port_, low_half(address), value);
}

uint32_t Unit::write_verified(uint32_t address, uint32_t value) const
{
    return PHY88E1548_PTP_WriteAndCheckReg(handle_, port_, low_half(address), value);
}

}  // namespace bsp::phy1548::ptp
