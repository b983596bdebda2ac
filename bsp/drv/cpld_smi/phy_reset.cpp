// The PHY chips' reset lines, driven through the device file.
#include "bsp/cpld_mdio.h"
#include "bsp/drv/cpld/device_file.hpp"
#include "bsp/drv/cpld/reset_lines.hpp"
#include "bsp/drv/cpld_smi/engine.hpp"
#include "bsp/support/bits.hpp"

using namespace bsp;
using namespace bsp::cpld;

namespace {

constexpr ResetBank kPhyBank = kResetBanks[0];
constexpr uint8_t kLastChip = 7;

int drive_reset_lines(uint16_t mask, uint32_t enable)
{
    const File device = open_device();
    if (!device) return kError;
    if (enable > 1) {
        printf(" reset phy enable %x error \n", enable);
        return kError;
    }

    // Go on after a failure, so that the lines are not left open to writes.
    const int fid = device.descriptor();
    bool done = mdio_set_reg(fid, kPhyBank.write_enable, mask, mask);
    done &= mdio_set_reg(fid, kPhyBank.lines, mask, enable == 1 ? mask : 0);
    done &= mdio_set_reg(fid, kPhyBank.write_enable, mask, 0);
    if (done) return kDone;
    puts("set phy_reg error ");
    return kError;
}

}  // namespace

int reset_dev(uint8_t chl, uint32_t enable)
{
    if (chl > kLastChip) {
        puts("'chl range is 0---7");
        return kError;
    }
    return drive_reset_lines(low_byte(bit(chl)), enable);
}

int reset_phy_all(uint32_t enable)
{
    if (!engine_is_described()) return kError;
    return drive_reset_lines(board_epldinfo.phy_reginfo0.phy_reg_mask, enable);
}
