// A chip's time-of-day counter.
#include "bsp/phy/88e1548_ptp/tai.h"

#include <iterator>

#include "bsp/drv/phy/88e1548/ptp/unit.hpp"
#include "bsp/support/wrapping.hpp"

using namespace bsp;
using namespace bsp::phy1548;
using namespace bsp::phy1548::ptp;

namespace {

// By ePHY1548_PTP_TAI_TOD_CFG_GEN.
constexpr uint8_t tai_tod_cfg_gen_pos[] = {0, 2, 3, 4, 5, 7, 8, 9};
constexpr uint8_t tai_tod_cfg_gen_sz[] = {2, 1, 1, 1, 2, 1, 1, 1};

constexpr int kClockFields[] = {
    PHY1548_PTP_TAI_TOD_CFG_GEN_CLK_MODE,
    PHY1548_PTP_TAI_TOD_CFG_GEN_IN_CLK_EN,
    PHY1548_PTP_TAI_TOD_CFG_GEN_EN_SYNCE_TAI_CLK,
    PHY1548_PTP_TAI_TOD_CFG_GEN_EXT_CLK_EN,
};

/// Writes a group of four registers, with a fraction of 0.
uint32_t write_time(const Unit &unit, uint32_t group, uint32_t ns, uint32_t sec_lo, uint32_t sec_hi)
{
    const uint32_t first = tai_register(group);
    return first_failure({unit.write(first, 0), unit.write(first + 1, ns), unit.write(first + 2, sec_lo),
                          unit.write(first + 3, sec_hi)});
}

}  // namespace

uint32_t PHY88E1548_PTP_SetTaiReg(PHY1548_PTP_HANDLE handle, uint32_t port,
                                  PHY1548_PTP_1STEP_TAI_REGS_E regname, uint32_t value)
{
    const Unit unit(handle, port);
    const PHY1548_PTP_S *const object = unit.object();
    if (object == nullptr) return PHY1548_PTP_RET_FUNNULL;
    if (low_half(regname) > PHY1548_PTP_1STEP_TAI_REGS_TAI_INTR_MASK) {
        print(object->stAdpFun.PHY1548_DbgPrint, "Error: register %d not found", regname);
        return PHY1548_PTP_RET_PARAERR;
    }
    return unit.write(tai_register(regname), value);
}

uint32_t PHY88E1548_PTP_SetDriftAdj(PHY1548_PTP_HANDLE handle, uint32_t port, uint32_t frac_ns)
{
    return PHY88E1548_PTP_SetTaiReg(handle, port, PHY1548_PTP_1STEP_TAI_REGS_DRIFT_ADJ_CFG, frac_ns);
}

uint32_t PHY88E1548_PTP_SetDriftAdjStep(PHY1548_PTP_HANDLE handle, uint32_t port, uint32_t frac_ns)
{
    return PHY88E1548_PTP_SetTaiReg(handle, port, PHY1548_PTP_1STEP_TAI_REGS_TOD_STEP_FS, frac_ns);
}

uint32_t PHY88E1548_PTP_TaiTodCfgGenSetField(uint32_t oldvalue, int field, uint32_t value)
{
    if (as_unsigned(field) >= std::size(tai_tod_cfg_gen_pos)) return oldvalue;
    const uint32_t position = tai_tod_cfg_gen_pos[field];
    return with_masked(oldvalue, (bit(tai_tod_cfg_gen_sz[field]) - 1) << position, value << position);
}

uint32_t PHY88E1548_PTP_DisableTai(PHY1548_PTP_HANDLE handle, uint32_t port)
{
    const Unit unit(handle, port);
    const uint32_t address = tai_register(PHY1548_PTP_1STEP_TAI_REGS_TOD_CFG_GEN);
    uint32_t config = 0;
    if (const uint32_t failure = unit.checked(unit.read(address, config))) return failure;
    for (const int field : kClockFields) config = PHY88E1548_PTP_TaiTodCfgGenSetField(config, field, 0);
    return unit.checked(unit.write_verified(address, config));
}

uint32_t PHY88E1548_PTP_GetTaiTod(PHY1548_PTP_HANDLE handle, uint32_t port, uint32_t *ns, uint32_t *sec_lo,
                                  uint32_t *sec_hi)
{
    if (ns == nullptr || sec_lo == nullptr || sec_hi == nullptr) return PHY1548_PTP_RET_PARANULL;
    const Unit unit(handle, port);
    return first_failure({unit.read(tai_register(PHY1548_PTP_1STEP_TAI_REGS_TOD_1), *ns),
                          unit.read(tai_register(PHY1548_PTP_1STEP_TAI_REGS_TOD_2), *sec_lo),
                          unit.read(tai_register(PHY1548_PTP_1STEP_TAI_REGS_TOD_3), *sec_hi)});
}

uint32_t PHY88E1548_PTP_SetTaiTod(PHY1548_PTP_HANDLE handle, uint32_t port, uint32_t ns, uint32_t sec_lo,
                                  uint32_t sec_hi)
{
    return write_time(Unit(handle, port), PHY1548_PTP_1STEP_TAI_REGS_TOD_0, ns, sec_lo, sec_hi);
}

uint32_t PHY88E1548_PTP_SetTaiTodLoad(PHY1548_PTP_HANDLE handle, uint32_t port, uint32_t ns, uint32_t sec_lo,
                                      uint32_t sec_hi)
{
    return write_time(Unit(handle, port), PHY1548_PTP_1STEP_TAI_REGS_TOD_LOAD_0, ns, sec_lo, sec_hi);
}
