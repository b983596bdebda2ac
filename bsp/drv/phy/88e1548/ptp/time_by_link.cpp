// The time of day and single registers, addressed by link.
#include "bsp/drv/phy/88e1548/ptp/links.hpp"
#include "bsp/phy/88e1548_ptp/tai.h"

using namespace bsp;
using namespace bsp::phy1548;
using namespace bsp::phy1548::ptp;

namespace {

// The links through which the chips' counters are reached.
constexpr uint32_t kChip0Link = 0;
constexpr uint32_t kChip1Link = kPortsPerChip;

/// nullptr, after a message, for a link without an object.
const PHY1548_PTP_LINK_CFG_S *link_with_object(uint32_t number, Place at = Place::here())
{
    const PHY1548_PTP_LINK_CFG_S *const link = find_link(number);
    if (link != nullptr && link->hdM1548PTPObj != 0) return link;
    printf("%s: LinkObj is null \r\n", at.function);
    return nullptr;
}

struct Time {
    uint32_t fraction;
    uint32_t ns;
    uint32_t sec_lo;
    uint32_t sec_hi;
};

Time read_time(uint32_t link, uint32_t group)
{
    const auto read = [&](uint32_t word) {
        return PHY88E1548_PTP_GetReg(link, low_half(tai_register(group + word)));
    };
    return {read(0), read(1), read(2), read(3)};
}

void print_load_and_capture(uint32_t link, const char *load_format, const char *capture_format)
{
    const Time load = read_time(link, PHY1548_PTP_1STEP_TAI_REGS_TOD_LOAD_0);
    const Time capture = read_time(link, PHY1548_PTP_1STEP_TAI_REGS_TOD_CAP_0);
    printf(load_format, load.fraction, load.ns, load.sec_lo, load.sec_hi);
    printf(capture_format, capture.fraction, capture.ns, capture.sec_lo, capture.sec_hi);
}

}  // namespace

uint32_t PHY88E1548_PTP_SetTaiTodLoadOnetime(uint32_t ns, uint32_t sec_lo, uint32_t sec_hi)
{
    if (find_link(kChip1Link) == nullptr) return PHY1548_PTP_RET_PARANULL;
    FirstFailure failure;
    for (const uint32_t number : {kChip0Link, kChip1Link}) {
        const PHY1548_PTP_LINK_CFG_S &link = *find_link(number);
        failure.add(PHY88E1548_PTP_SetTaiTodLoad(link.hdM1548PTPObj, link.ulPortIndex, ns, sec_lo, sec_hi));
    }
    return failure.result();
}

uint32_t PHY88E1548_PTP_SetReg(uint32_t LinkLogicNum, uint16_t reg_addr, uint32_t data)
{
    const PHY1548_PTP_LINK_CFG_S *const link = link_with_object(LinkLogicNum);
    if (link == nullptr) return PHY1548_PTP_RET_PARANULL;
    return PHY88E1548_PTP_WriteReg(link->hdM1548PTPObj, link->ulPortIndex, reg_addr, data);
}

uint32_t PHY88E1548_PTP_GetReg(uint32_t LinkLogicNum, uint16_t reg_addr)
{
    const PHY1548_PTP_LINK_CFG_S *const link = link_with_object(LinkLogicNum);
    return link != nullptr ? PHY88E1548_PTP_ReadReg(link->hdM1548PTPObj, link->ulPortIndex, reg_addr) : 0;
}

void PHY88E1548_PTP_GetLoadAndCapture()
{
    print_load_and_capture(kChip0Link, "PHY0 load FraNs=0x%x NS=0x%x SLo=0x%x SHi=0x%x \r\n",
                           "PHY0 capture FraNS=0x%x NS=0x%x SLo=0x%x SHi=0x%x \r\n");
    print_load_and_capture(kChip1Link, "PHY1 load FraNs=0x%x NS=0x%x SLo=0x%x SHi=0x%x \r\n",
                           "PHY1 capture FraNS=0x%x NS=0x%x SLo=0x%x SHi=0x%x \r\n");
}
