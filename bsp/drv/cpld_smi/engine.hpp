// The CPLD's MDIO engine: its description and its single steps.
#pragma once

#include <cstdint>

namespace bsp::cpld {

enum phy_access : uint8_t { EPLD_MDIO = 0, EPLD_I2C = 1, EPLD_LSW = 2 };
enum phy_op : uint8_t { OP_STOP = 0, OP_START = 1 };
enum phy_op_cmd : uint8_t { CMD_ADDR = 0, CMD_WRITE = 1, CMD_RDIN = 2, CMD_READ = 3 };
enum phy_op_indicate : uint8_t { OP_FINISH = 0, OP_DOING = 1 };

/// The reset lines of a group of PHY chips.
struct phy_reginfo {
    uint8_t epld;
    uint16_t phy_reg;
    uint16_t phy_reg_mask;
};

/// The engine's register numbers and masks.
struct board_epldinfos {
    uint32_t board_type;
    uint8_t epld_num;
    uint16_t phy_num;
    phy_reginfo phy_reginfo0, phy_reginfo1, phy_reginfo2, phy_reginfo3;
    phy_access phy_acs;
    uint16_t mdio_reg_open, mdio_reg_open_mask;
    uint16_t mdio_reg_phy_addr, mdio_reg_phy_addr_mask;
    uint16_t mdio_reg_dev_addr, mdio_reg_dev_addr_mask;
    uint16_t mdio_reg_wr_datal, mdio_reg_wr_datah;
    uint16_t mdio_reg_rd_datal, mdio_reg_rd_datah;
    uint16_t mdio_reg_data_mask;
    uint16_t mdio_reg_op_cmd, mdio_reg_op_cmd_mask;
    uint16_t mdio_reg_ch_sel, mdio_reg_ch_sel_mask;
    uint16_t mdio_reg_busy, mdio_reg_busy_mask;
};

/// All zero until the host calls epld_phy_parameter_init().
extern board_epldinfos board_epldinfo;

inline bool engine_is_described()
{
    return board_epldinfo.epld_num != 0;
}

// Each step works on the open device `fid`, and returns false after a message when it fails.

/// Replaces the bits of `mask` in a register.
[[nodiscard]] bool mdio_set_reg(int fid, uint32_t regad, uint16_t mask, uint16_t val);

/// Selects the channel in bits 5-7 of `prtad` and the PHY address in its bits 0-4.
[[nodiscard]] bool mdio_choice_phy(int fid, uint8_t prtad);
[[nodiscard]] bool mdio_choice_dev(int fid, uint8_t devad);
[[nodiscard]] bool mdio_op_cmd(int fid, phy_op_cmd cmd);
[[nodiscard]] bool mdio_open_start(int fid, phy_op op);
[[nodiscard]] bool mdio_write_data(int fid, uint16_t data);
[[nodiscard]] bool mdio_read_data(int fid, uint16_t &data);

/// Polls up to `n` times, without a pause, until the engine is idle. A time-out names the line `lineno`.
[[nodiscard]] bool mdio_check_op_status(int fid, int n, int lineno);

}  // namespace bsp::cpld
