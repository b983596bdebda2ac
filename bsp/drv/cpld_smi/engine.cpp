#include "bsp/drv/cpld_smi/engine.hpp"

#include "bsp/cpld.h"
#include "bsp/cpld_mdio.h"
#include "bsp/drv/cpld/device_file.hpp"
#include "bsp/support/bits.hpp"

namespace bsp::cpld {

board_epldinfos board_epldinfo;

namespace {

constexpr Bits kPhyAddress{0, 4};
constexpr Bits kChannel{5, 7};

bool mdio_get_reg(int fid, uint32_t regad, uint16_t mask, uint8_t &val)
{
    if (epld_get_byfid(fid, regad, &val) != 1) {
        printf("get reg fail, reg=%04X \n", regad);
        return false;
    }
    val &= low_byte(mask);
    return true;
}

}  // namespace

bool mdio_set_reg(int fid, uint32_t regad, uint16_t mask, uint16_t val)
{
    uint8_t byte = 0;
    if (epld_get_byfid(fid, regad, &byte) != 1) {
        printf("get reg fail, reg=%04X val=%04X \n", regad, val);
        return false;
    }
    byte = with_masked(byte, mask, val);
    if (epld_set_byfid(fid, regad, &byte) != 1) {
        printf("set reg fail, reg=%04X val=%04X \n", regad, val);
        return false;
    }
    return true;
}

bool mdio_choice_phy(int fid, uint8_t prtad)
{
    const board_epldinfos &info = board_epldinfo;
    return mdio_set_reg(fid, info.mdio_reg_ch_sel, info.mdio_reg_ch_sel_mask,
                        low_byte(bit(kChannel.of(prtad)))) &&
           mdio_set_reg(fid, info.mdio_reg_phy_addr, info.mdio_reg_phy_addr_mask,
                        low_byte(kPhyAddress.of(prtad)));
}

bool mdio_choice_dev(int fid, uint8_t devad)
{
    return mdio_set_reg(fid, board_epldinfo.mdio_reg_dev_addr, board_epldinfo.mdio_reg_dev_addr_mask, devad);
}

bool mdio_op_cmd(int fid, phy_op_cmd cmd)
{
    return mdio_set_reg(fid, board_epldinfo.mdio_reg_op_cmd, board_epldinfo.mdio_reg_op_cmd_mask, cmd);
}

bool mdio_open_start(int fid, phy_op op)
{
    return mdio_set_reg(fid, board_epldinfo.mdio_reg_open, board_epldinfo.mdio_reg_open_mask, op);
}

bool mdio_write_data(int fid, uint16_t data)
{
    const board_epldinfos &info = board_epldinfo;
    return mdio_set_reg(fid, info.mdio_reg_wr_datah, info.mdio_reg_data_mask, high_byte(data)) &&
           mdio_set_reg(fid, info.mdio_reg_wr_datal, info.mdio_reg_data_mask, low_byte(data));
}

bool mdio_read_data(int fid, uint16_t &data)
{
    const board_epldinfos &info = board_epldinfo;
    uint8_t high = 0;
    uint8_t low = 0;
    if (!mdio_get_reg(fid, info.mdio_reg_rd_datah, info.mdio_reg_data_mask, high)) return false;
    if (!mdio_get_reg(fid, info.mdio_reg_rd_datal, info.mdio_reg_data_mask, low)) return false;
    data = join_bytes(high, low);
    return true;
}

bool mdio_check_op_status(int fid, int n, int lineno)
{
    const board_epldinfos &info = board_epldinfo;
    uint8_t state = OP_DOING;
    for (int poll = 0; poll < n; ++poll) {
        if (!mdio_get_reg(fid, info.mdio_reg_busy, info.mdio_reg_busy_mask, state)) {
            printf("mdio_get_reg error line %d \n", __LINE__);
            return false;
        }
        if (state == OP_FINISH) return true;
    }
    printf(" mdio_get_reg(fid[%d], cpldreg[0x%x], cpldreg_mask[0x%x],value[0x%x])\n", fid, info.mdio_reg_busy,
           info.mdio_reg_busy_mask, state);
    printf(" mdio_check_op_status delay timeout(%d) error\n", lineno);
    return false;
}

}  // namespace bsp::cpld

using namespace bsp::cpld;

int epld_phy_parameter_init(void)
{
    puts(" board_epldinfo init ");
    board_epldinfo = {
        .board_type = 0,
        .epld_num = 1,
        .phy_num = 3,
        .phy_reginfo0 = {.epld = 1, .phy_reg = 0x0D, .phy_reg_mask = 0x0E},
        .phy_reginfo1 = {},
        .phy_reginfo2 = {},
        .phy_reginfo3 = {},
        .phy_acs = EPLD_MDIO,
        .mdio_reg_open = 0x280,
        .mdio_reg_open_mask = 0x01,
        .mdio_reg_phy_addr = 0x283,
        .mdio_reg_phy_addr_mask = 0x1F,
        .mdio_reg_dev_addr = 0x284,
        .mdio_reg_dev_addr_mask = 0x1F,
        .mdio_reg_wr_datal = 0x285,
        .mdio_reg_wr_datah = 0x286,
        .mdio_reg_rd_datal = 0x288,  // the read bytes lie the other way round
        .mdio_reg_rd_datah = 0x287,
        .mdio_reg_data_mask = 0xFF,
        .mdio_reg_op_cmd = 0x289,
        .mdio_reg_op_cmd_mask = 0x03,
        .mdio_reg_ch_sel = 0x28A,
        .mdio_reg_ch_sel_mask = 0x1F,
        .mdio_reg_busy = 0x28B,
        .mdio_reg_busy_mask = 0x01,
    };
    return kDone;
}
