/*
 * Builds the board's table of six SFP cages at compile time. A single constexpr function fills the
 * whole record, so the entries differ only in port number and presence interrupt, and a changed
 * register or accessor applies to all six.
 */
#include "bsp/board_tables.h"

namespace {

constexpr uint32_t kNoInterrupt = 0xFFFFFFFF;

/// The cages share their CPLD registers, one bit each.
constexpr SFP_CFG_S cage(uint8_t port, uint32_t presence_interrupt)
{
    return {
        .ucValid = 6,
        .ucPortId = port,
        .ucIndex = 0,
        .pDevName = nullptr,
        .u32Present = 0x100,
        .p_SfpPresentRd = SfpHwadp_CpldRead,
        .u32TxFail = 0x101,
        .p_SfpTxFailRd = SfpHwadp_CpldRead,
        .u32RxLos = 0x102,
        .p_SfpRxLosRd = SfpHwadp_CpldRead,
        .u32TxEnable = 0x104,
        .p_SfpTxEnRd = SfpHwadp_CpldRead,
        .p_SfpTxEnWrt = SfpHwadp_CpldWrt,
        .ucIntMode = 0,
        .ucIntConnect = 1,
        .u32IntNumPresent = presence_interrupt,
        .u32IntNumRxLos = kNoInterrupt,
        .u32IntNumTxFault = kNoInterrupt,
        .u32RxLosMask = 0x103,
        .p_SfpRxLosMaskRd = nullptr,
        .p_SfpRxLosMaskWrt = nullptr,
        .u32GeSelect = 0x105,
        .p_SfpGeSelRd = nullptr,
        .p_SfpGeSelWrt = nullptr,
        .au32IiCDevId = {0, 0},
        .p_SfpChanSel = nullptr,
    };
}

}  // namespace

// Port 9 has presence interrupt 11 to itself, while ports 8 down to 4 share interrupt 25, so that
// number alone does not tell which of the five changed. With constinit the table is complete
// before any constructor runs.
constinit SFP_CFG_S g_astSfpConfig_7700[6] = {
    cage(9, 11), cage(8, 25), cage(7, 25), cage(6, 25), cage(5, 25), cage(4, 25),
};
